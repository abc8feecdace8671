// A nail sticker with a hole in it, and the polish that has gone over its edge. Use Blend::Cutout.

slot texture _Details1Texture clear
slot texture _Mask1 white
// Opaque where the hole is.
slot texture _Stencil clear

float Hole(vec2 uv) { return _Stencil(uv).a; }

void Describe(inout Surface s) {
  const vec2 kRim = vec2(0.012, 0.008);
  float smear = _Details1Texture(s.uv).a * _Mask1(s.uv).r;
  Coat(s, _Details1Texture(s.uv).rgb, smear);
  s.smoothness = mix(s.smoothness, 0.9, smear);

  // The cut edge shows through any polish, so that the player still sees what there is to fill.
  vec2 other = kRim * vec2(1.0, -1.0);
  float rim = Hole(s.uv + kRim) + Hole(s.uv - kRim) + Hole(s.uv + other) + Hole(s.uv - other);
  Coat(s, vec3(0.42, 0.30, 0.66), 0.6 * Saturate(rim));
  s.alpha *= 1.0 - Hole(s.uv);
}
