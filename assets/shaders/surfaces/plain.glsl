// Just the slots that every surface has.
void Describe(inout Surface s) {}
