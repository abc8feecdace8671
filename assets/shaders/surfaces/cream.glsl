// Cream on the face, which dries to a sheet. The alpha of _MainTex is its thickness. Use Blend::Alpha and both sides.

// Red where cream has been spread; an empty one is the whole sheet.
slot texture _Mask white
// Red where it has dried.
slot texture _DryTexture black

#define INVISIBLE_LEAVES_NO_DEPTH

const vec2 kStep = vec2(0.008);

float Spread(vec2 uv) {
  vec2 across = kStep * vec2(1.0, -1.0);
  return 0.25 * (_Mask(uv + kStep).r + _Mask(uv - kStep).r + _Mask(uv + across).r + _Mask(uv - across).r);
}

float Height(vec2 uv) { return _MainTex(uv).a * smoothstep(0.3, 1.0, Spread(uv)); }

// The soft ridges that spreading leaves.
vec2 Swirl(vec2 uv) { return cos(uv.yx * vec2(61.0, 53.0) + 2.6 * sin(uv * vec2(23.0, 29.0))); }

vec4 Bake(vec2 uv) {
  vec2 slope = vec2(Height(uv + vec2(kStep.x, 0.0)), Height(uv + vec2(0.0, kStep.y))) - Height(uv);
  return vec4(PackSlope(slope), Spread(uv), 1.0 - _DryTexture(uv).r);
}

void Describe(inout Surface s) {
  vec4 baked = Baked(s.uv);
  float height = _MainTex(s.uv).a * smoothstep(0.3, 1.0, baked.z);
  float wet = baked.w;
  Lean(s, -1.3 * UnpackSlope(baked.xy) + 0.075 * wet * Swirl(s.uv));

  s.alpha = _Color.a * smoothstep(0.03, 0.13, height);
  s.albedo = mix(s.albedo * s.albedo, s.albedo, 0.55 + 0.45 * height);
  s.albedo = mix(s.albedo, vec3(1.0), gl_FrontFacing ? 0.3 * (1.0 - wet) : 0.55);
  s.smoothness = mix(0.2, 0.86, wet);
  s.emission += 0.06 * s.albedo;
}
