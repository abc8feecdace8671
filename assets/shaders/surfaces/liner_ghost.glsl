// The shape of an eyeliner in _Color, wherever it has not been drawn yet. Use it unlit, with Blend::Alpha.

slot texture _EyeLiner clear
slot texture _Mask black
// 0 shows nothing.
slot float _Step 0

void Describe(inout Surface s) { s.alpha *= _Step * _EyeLiner(s.uv).a * (1.0 - _Mask(s.uv).r); }
