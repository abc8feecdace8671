// A paper strip: its print in front, and behind, what it has taken off the skin. Use both sides.

slot texture _Underside white

void Describe(inout Surface s) {
  // Paper is thin, so a little fading shows the skin well enough.
  s.alpha = sqrt(s.alpha);
  if (gl_FrontFacing) return;
  s.albedo = _Underside(s.uv).rgb;
  s.smoothness = 0.6;
  s.emission += 0.1 * s.albedo;
}
