// Dead skin that the fish take off the foot. Use Blend::Alpha.

// It shows by its alpha, which is also its relief, where the mask is red.
slot texture _Details1Texture clear
slot texture _Mask1 white
// Where the film is thickest.
slot float _WetSmoothness 0.4

#define INVISIBLE_LEAVES_NO_DEPTH

const float kTexel = 1.0 / 512.0;

vec4 Bake(vec2 uv) { return vec4(PackSlope(SLOPE(_Details1Texture, a, uv, 3.0 * kTexel)), 0.0, 0.0); }

void Describe(inout Surface s) {
  vec4 film = _Details1Texture(s.uv);
  s.albedo = film.rgb;
  s.alpha *= film.a * smoothstep(0.3, 0.6, _Mask1(s.uv).r);
  s.smoothness = mix(s.smoothness, _WetSmoothness, smoothstep(0.75, 0.95, film.a));
  Lean(s, -2.4 * UnpackSlope(Baked(s.uv).xy));
}
