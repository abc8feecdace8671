// The film over the lips while lipstick goes on: her own tint, with _Color through the red of _Mask. The stick dents it.

slot texture _Mask white
slot vec4 _BareColor 1 1 1 0
// In metres, at a point of the world.
slot float _DeformAmount 0
slot vec4 _HitPosition 0 0 0 0

#ifdef VERTEX_STAGE

const float kDentRadius = 0.12;

// Only the film moves, so it slides down the lip instead of sinking into the skin under it.
void Displace(inout vec3 position, vec3 normal, vec2 uv, mat4 to_world) {
  float away = distance((to_world * vec4(position, 1.0)).xyz, _HitPosition.xyz);
  float dent = _DeformAmount * (1.0 - smoothstep(0.0, kDentRadius, away));
  position += vec3(0.0, -0.12, 0.1) * dent;
}

#else

void Describe(inout Surface s) {
  vec4 bare = _MainTex(s.uv) * _BareColor;
  float painted = _Mask(s.uv).r;
  s.albedo = mix(bare.rgb, s.albedo, painted);
  s.alpha = mix(bare.a, s.alpha, painted);
  s.smoothness = mix(s.smoothness, 0.88, painted);
}

#endif
