// A sheet with a hole where a design is opaque, and a bright lip round the hole. Use Blend::Alpha.

slot texture _mainTexture clear

const float kLipWidth = 0.014;

void Describe(inout Surface s) {
  vec2 slope = SLOPE(_mainTexture, a, s.uv, kLipWidth);
  float lip = smoothstep(0.0, 0.5, length(slope));
  Coat(s, vec3(1.0), lip);
  Lean(s, 0.5 * slope);
  s.alpha = mix(s.alpha, 1.0, lip) * (1.0 - smoothstep(0.4, 0.65, _mainTexture(s.uv).a));
}
