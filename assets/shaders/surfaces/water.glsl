// Clear water in "_Color", with a net of light drifting on it. Use Blend::Alpha and no lighting.

// Red: the net. Green: a slow swell. Move its offset to make the water flow.
slot texture _Caustics black
// Optional: a second such picture, which crosses and bends the first.
slot texture _Ripples black

void Describe(inout Surface s) {
  vec2 ripples = _Ripples(s.uv).rg;
  float net = _Caustics(s.uv + 0.12 * ripples.g).r;
  float light = 0.2 * net + 0.1 * ripples.r + 0.32 * net * ripples.r;
  Coat(s, vec3(1.0), Saturate(light / (light + s.alpha)));
  s.alpha += light;
}
