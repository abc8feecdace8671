// Shows where paint belongs: a white line round the main texture's design, and a ghost of what is not painted yet.
// Use it unlit, with Blend::Alpha. It fades with the alpha of _TintColor.

slot texture _Mask black

const float kEdgeAlpha = 0.25;

void Describe(inout Surface s) {
  float design = _MainTex(s.uv).a;
  float line = 1.0 - smoothstep(0.0, 3.5 * fwidth(design) + 1e-4, abs(design - kEdgeAlpha));
  s.albedo = mix(s.albedo, vec3(1.0), line);
  s.alpha = _TintColor.a * max(0.45 * design * (1.0 - _Mask(s.uv).r), 2.0 * line);
}
