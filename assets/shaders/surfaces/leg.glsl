// The working leg's skin, which can wear a coat of dirt. The dirt's pictures are laid on as the scrubber's camera sees
// the foot, so a stamp of its mask is round on the screen, and the skin and its dirt are lit once.

// The dirt shows by its alpha, which is also its relief, where the red of _Mask1 is.
slot texture _Details1Texture clear
slot texture _Mask1 white
// Take a point of the leg's mesh, in metres, to the dirt's pictures: u = dot(_DirtU, vec4(point, 1)), v likewise.
slot vec4 _DirtU 0 0 0 0
slot vec4 _DirtV 0 0 0 0
slot float _DirtSmoothness 0.4
// Where the dirt is thickest.
slot float _WetSmoothness 0.8
// Lather along the edge of what has been cleaned. Red: how readily a bubble forms. Green: its light.
slot texture _Suds black

const float kTexel = 1.0 / 512.0;
const float kLatherWidth = 0.024;

vec4 Bake(vec2 uv) {
  vec2 across = vec2(kLatherWidth, -kLatherWidth);
  float around = _Mask1(uv + kLatherWidth).r + _Mask1(uv - kLatherWidth).r + _Mask1(uv + across).r + _Mask1(uv - across).r;
  return vec4(PackSlope(SLOPE(_Details1Texture, a, uv, 3.0 * kTexel)), 0.25 * around, 0.0);
}

// A bake is flat, and needs none of this.
#if defined(HAS_Details1Texture) && !defined(FLAT)
#define DIRTY
#define COATS_SKIN

// The vertex stage's. A leg is turned and evenly scaled, so the inverse of this is its transpose over its scale squared.
uniform mat4 uModelView;

vec2 DirtUv() {
  mat3 turn = mat3(uModelView);
  vec4 point = vec4((vPosition - uModelView[3].xyz) * turn / dot(turn[0], turn[0]), 1.0);
  return clamp(vec2(dot(_DirtU, point), dot(_DirtV, point)), 0.0, 1.0);
}
#endif

void Describe(inout Surface s) {
#ifdef DIRTY
  // From here on the texture coordinates are the dirt's, which its relief leans along.
  s.uv = DirtUv();
  vec4 baked = Baked(s.uv);
  vec4 dirt = _Details1Texture(s.uv);
  float left = smoothstep(0.3, 0.6, _Mask1(s.uv).r);
  float cover = dirt.a * left;
  vec3 coat = dirt.rgb;
  float smoothness = mix(_DirtSmoothness, _WetSmoothness, smoothstep(0.75, 0.95, dirt.a));
  vec2 slope = UnpackSlope(baked.xy);

#if defined(HAS_Suds) && defined(HAS_Mask1)
  float around = 0.2 * left + 0.8 * baked.z;
  vec2 suds = _Suds(s.uv).rg;
  float nearness = 4.0 * around * (1.0 - around) * Saturate(5.0 * dirt.a);
  float lather = smoothstep(0.0, 0.1, 1.15 * nearness + 0.9 * suds.r - 1.12);
  float foamed = max(cover, 0.94 * lather);
  coat = mix(coat, mix(vec3(0.66, 0.78, 0.95), vec3(0.97), suds.g), Saturate(lather / (foamed + 0.001)));
  cover = foamed;
  s.emission += 0.04 * lather;
  slope *= 1.0 - lather;
#endif
  // The skin's vertex colours blush it after this, which the dirt should not take.
  vec3 tint = vColor.rgb / max(max(vColor.r, vColor.g), max(vColor.b, 0.004));
  Coat(s, coat / tint, cover);
  s.skin = 1.0 - cover;
  s.smoothness = mix(s.smoothness, smoothness, cover);
  Lean(s, -2.4 * Saturate(2.0 * cover) * slope);
#endif
}
