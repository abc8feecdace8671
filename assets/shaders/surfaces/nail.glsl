// A toe nail. The alpha of its pictures is their finish: about 0.8 is a bare nail, 1 is polish, and stains are lower.

// A second picture, shown through the red of its mask.
slot texture _Details1Texture clear
slot texture _Mask1 white
// Ripples in fresh polish.
slot texture _NormalMap flat

// A lamp mirrored in the polish: a rounded box in the space of the normal's x and y.
float Lamp(vec2 normal, vec2 center, vec2 half_size, float radius, float blur) {
  return 1.0 - smoothstep(0.0, blur, length(max(abs(normal - center) - half_size, 0.0)) - radius);
}

void Describe(inout Surface s) {
  vec4 design = _Details1Texture(s.uv);
  float cover = smoothstep(0.0, 0.3, design.a) * _Mask1(s.uv).r;
  Coat(s, design.rgb, cover);
  float finish = mix(s.alpha, design.a, cover);
  float polish = smoothstep(0.88, 0.98, finish);
  float stain = smoothstep(0.78, 0.70, finish) * step(0.5, finish);
  s.smoothness = mix(mix(0.74, 0.3, stain), 0.93, polish);
  s.alpha = 1.0;

  // A thick coat is deeper where it curves away.
  float turned = dot(s.normal.xy, s.normal.xy);
  s.albedo *= mix(vec3(1.0), 0.25 + 0.7 * s.albedo, polish * smoothstep(0.04, 0.36, turned) * 0.7);

  // The edge of a stroke stands up, and its wake takes a moment to level out.
  Lean(s, -0.5 * polish * SLOPE(_Mask1, r, s.uv, 1.0 / 96.0));
float wet = 0.0;
#ifdef HAS_NormalMap
  vec4 ripple = _NormalMap(s.uv);
  vec2 lean = polish * (ripple.xy * 2.0 - 1.0) * step(0.25, ripple.z);
  wet = smoothstep(0.01, 0.09, length(lean));
  Lean(s, 0.7 * lean);
#endif

  vec2 normal = s.normal.xy + vec2(1.6 * s.normal.y * s.normal.y * sign(s.normal.x), 0.0);
  float lamps = 0.66 * Lamp(normal, vec2(-0.355, 0.0), vec2(0.0, 0.05), 0.02, 0.014 + 0.03 * wet) +
                0.6 * Lamp(normal, vec2(-0.355, -0.102), vec2(0.0), 0.011, 0.01) +
                0.3 * Lamp(normal, vec2(0.39, -0.03), vec2(0.0, 0.07), 0.006, 0.03) +
                0.12 * Lamp(normal, vec2(-0.28, 0.02), vec2(0.0, 0.06), 0.02, 0.2);
  float shine = Saturate(lamps + 0.12 * wet) * mix(0.3 * (1.0 - stain), 1.0, polish);
  s.albedo *= 1.0 - shine;
  s.emission += shine;
}
