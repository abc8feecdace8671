out vec4 oColor;

void main() {
  vec4 base = _MainTex(vUv);
#ifdef PREMULTIPLIED
  base.rgb /= max(base.a, 0.004);
#endif
#ifdef FLAT
  base.a = Saturate(base.a * vRamp.x + vRamp.y);
  vec3 normal = vec3(0.0, 0.0, -1.0);
#else
  vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-20);
  if (!gl_FrontFacing) normal = -normal;
#endif
  base *= _Color * _TintColor;

  Surface s = Surface(vUv, base.rgb, base.a, normal, _Smoothness, _Metallic, _OcclusionMap(vUv).r, _EmissionColor.rgb,
                      1.0);
  Describe(s);
  s.alpha *= vColor.a;

#ifdef SHADING_UNLIT
  vec4 color = vec4(s.albedo * vColor.rgb * s.occlusion + s.emission, s.alpha);
#else
  // The grey part of a vertex colour is baked shadow, and takes the shadow's colour; the rest is a tint.
  float grey = max(max(vColor.r, vColor.g), max(vColor.b, 0.004));
  s.albedo *= vColor.rgb / grey;
  s.occlusion *= grey;
  vec4 color = Light(s);
#endif

#if defined(BLEND_OPAQUE) && !defined(FLAT)
  color.a = 1.0;
#elif defined(BLEND_CUTOUT)
  // An edge one pixel wide, which multisampling turns into coverage.
  color.a = Saturate((color.a - _AlphaCutoff) / max(fwidth(color.a), 1e-4) + 0.5);
  if (color.a < 0.05) discard;
#elif defined(BLEND_MULTIPLY)
  color.rgb = mix(vec3(1.0), color.rgb, color.a);
#elif defined(INVISIBLE_LEAVES_NO_DEPTH)
  if (color.a < 0.02) discard;
#endif
  oColor = color;
}
