// Dirt or dead skin that a tool takes off the skin. Use Blend::Alpha.

// It shows by its alpha, which is also its relief, where the mask is red.
slot texture _Details1Texture clear
slot texture _Mask1 white
// Where the film is thickest.
slot float _WetSmoothness 0.4
// Optional lather along the edge of what has been cleaned. Red: how readily a bubble forms. Green: its light.
slot texture _Suds black

#define INVISIBLE_LEAVES_NO_DEPTH

const float kTexel = 1.0 / 512.0;
const float kLatherWidth = 0.024;

vec4 Bake(vec2 uv) {
  vec2 across = vec2(kLatherWidth, -kLatherWidth);
  float around = _Mask1(uv + kLatherWidth).r + _Mask1(uv - kLatherWidth).r + _Mask1(uv + across).r + _Mask1(uv - across).r;
  return vec4(PackSlope(SLOPE(_Details1Texture, a, uv, 3.0 * kTexel)), 0.25 * around, 0.0);
}

void Describe(inout Surface s) {
  vec4 baked = Baked(s.uv);
  vec4 film = _Details1Texture(s.uv);
  float left = smoothstep(0.3, 0.6, _Mask1(s.uv).r);
  s.albedo = film.rgb;
  s.alpha *= film.a * left;
  s.smoothness = mix(s.smoothness, _WetSmoothness, smoothstep(0.75, 0.95, film.a));
  vec2 slope = UnpackSlope(baked.xy);

#if defined(HAS_Suds) && defined(HAS_Mask1)
  float around = 0.2 * left + 0.8 * baked.z;
  vec2 suds = _Suds(s.uv).rg;
  float nearness = 4.0 * around * (1.0 - around) * Saturate(5.0 * film.a);
  float lather = smoothstep(0.0, 0.1, 1.15 * nearness + 0.9 * suds.r - 1.12);
  float alpha = max(s.alpha, 0.94 * lather);
  Coat(s, mix(vec3(0.66, 0.78, 0.95), vec3(0.97), suds.g), Saturate(lather / (alpha + 0.001)));
  s.alpha = alpha;
  s.emission += 0.04 * lather;
  slope *= 1.0 - lather;
#endif
  Lean(s, -2.4 * slope);
}
