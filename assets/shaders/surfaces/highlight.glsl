// An oval on the face, in the hue of _TintColor: a wash inside a dashed ring. Use Blend::Alpha.
// The oval fills the picture. The tints are very faint, so their alpha is amplified.

const float kDashes = 16.0;
const float kRingHalfWidth = 0.04;

void Describe(inout Surface s) {
  vec2 place = 2.0 * s.uv - 1.0;
  float outward = length(place);
  float pixel = fwidth(outward);
  float wash = sqrt(s.alpha) * (0.75 + 0.6 * outward * outward) * (1.0 - smoothstep(0.9, 0.96, outward));
  float dash = smoothstep(-0.75, -0.45, sin(atan(place.y, place.x) * kDashes));
  float ring = dash * (1.0 - smoothstep(kRingHalfWidth - pixel, kRingHalfWidth + pixel, abs(outward - 0.93)));

  vec3 hue = s.albedo / max(max(s.albedo.r, s.albedo.g), 0.001);
  s.albedo = mix(hue, vec3(1.0), 0.15 + 0.6 * ring);
  s.alpha = max(wash, ring * Saturate(30.0 * s.alpha));
}
