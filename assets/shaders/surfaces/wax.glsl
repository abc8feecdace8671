// A sheet of wax on the shin, with the hairs that it will take along. Use Blend::Alpha and both sides.

// Red where wax has been spread; an empty one is the whole sheet.
slot texture _Mask white
// Its red is the height of fresh ripples.
slot texture _NormalMap black
// Red: hairs. Green: the outline that shows where to spread. Blue: how thick the wax lies.
slot texture _Markings black
// How strongly the outline shows.
slot float _Guide 0

#define INVISIBLE_LEAVES_NO_DEPTH

// A unit of v is this many units of u on the skin.
const float kAspect = 3.0;
const vec2 kStep = vec2(0.03, 0.03 / kAspect);
const vec3 kHair = vec3(0.23, 0.14, 0.10);

float Spread(vec2 uv) {
  vec2 across = kStep * vec2(1.0, -1.0);
  return 0.25 * (_Mask(uv + kStep).r + _Mask(uv - kStep).r + _Mask(uv + across).r + _Mask(uv - across).r);
}

float Height(vec2 uv) { return _Markings(uv).b * smoothstep(0.2, 1.1, Spread(uv)) + 0.45 * _NormalMap(uv).r; }

vec4 Bake(vec2 uv) {
  vec2 slope = vec2(Height(uv + vec2(kStep.x, 0.0)), Height(uv + vec2(0.0, kStep.y))) - Height(uv);
  return vec4(PackSlope(slope), Spread(uv), 0.0);
}

void Describe(inout Surface s) {
  vec3 markings = _Markings(s.uv).rgb;
  vec4 baked = Baked(s.uv);
  float spread = baked.z;
  float wax = smoothstep(0.02, 0.16, markings.b) * smoothstep(0.34, 0.46, spread);
  float thickness = markings.b * spread;
  Lean(s, -1.5 * wax * UnpackSlope(baked.xy) * vec2(1.0, kAspect));

  // Wet wax is deep and a little clear; it clouds as it dries.
  float wet = s.smoothness;
  vec3 color = mix(s.albedo * s.albedo, s.albedo, smoothstep(0.1, 0.7, thickness));
  color = mix(color, vec3(1.0), 0.24 * (1.0 - wet));
  color = mix(color, kHair, markings.r * (0.08 + 0.14 * wet));
  if (!gl_FrontFacing) color = mix(mix(s.albedo, vec3(1.0), 0.5), kHair, markings.r);

  float guide = markings.g * _Guide;
  float shade = 0.3 * smoothstep(0.0, 0.4, spread) * smoothstep(0.0, 0.02, markings.b);
  float bare = max(max(markings.r * 0.92, guide), shade);
  vec3 on_skin = mix(mix(0.45 * s.albedo, kHair, Saturate(3.0 * markings.r)), vec3(1.0), Saturate(3.0 * guide));
  s.albedo = mix(on_skin, color, wax);
  s.alpha *= max(wax, bare);
  s.smoothness = wax * mix(0.42, 0.95, wet);
  // The key light alone would leave an upright shin dull, so wet wax mirrors two tall windows.
  float across = s.normal.x - 0.45 * s.normal.y;
  float windows = smoothstep(0.13, 0.06, abs(across + 0.36)) + 0.35 * smoothstep(0.1, 0.02, abs(across - 0.62));
  Coat(s, vec3(1.0), 0.62 * windows * wax * wet * wet);
  s.emission += 0.25 * guide * (1.0 - wax) + 0.07 * wax * color;
}
