// Dirt or dead skin that a tool takes off the skin. Use Blend::Alpha.

// It shows by its alpha, which is also its relief, where the mask is red.
slot texture _Details1Texture clear
slot texture _Mask1 white
// Optional lather along the edge of what has been cleaned. Red: the bubbles' height. Green: their shade.
slot texture _Suds black

#define INVISIBLE_LEAVES_NO_DEPTH

const float kTexel = 1.0 / 512.0;
const float kLatherWidth = 0.022;

void Describe(inout Surface s) {
  vec4 film = _Details1Texture(s.uv);
  float left = smoothstep(0.3, 0.6, _Mask1(s.uv).r);
  s.albedo = film.rgb;
  s.alpha *= film.a * left;
  vec2 slope = SLOPE(_Details1Texture, a, s.uv, 2.0 * kTexel);

#if defined(HAS_Suds) && defined(HAS_Mask1)
  vec2 across = vec2(kLatherWidth, -kLatherWidth);
  float around = 0.2 * (left + _Mask1(s.uv + kLatherWidth).r + _Mask1(s.uv - kLatherWidth).r +
                        _Mask1(s.uv + across).r + _Mask1(s.uv - across).r);
  vec2 suds = _Suds(s.uv).rg;
  float lather = smoothstep(0.38, 0.5, 4.0 * around * (1.0 - around) * (0.25 + suds.r) * Saturate(4.0 * film.a));
  Coat(s, mix(vec3(0.84, 0.9, 1.0), vec3(1.0), suds.g), left > 0.0 ? lather : 1.0);
  s.alpha = max(s.alpha, 0.92 * lather);
  s.smoothness = mix(s.smoothness, 0.85, lather);
  s.emission += 0.1 * lather;
  slope = mix(slope, 2.0 * SLOPE(_Suds, r, s.uv, 2.0 * kTexel), lather);
#endif
  Lean(s, -1.3 * slope);
}
