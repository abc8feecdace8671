// The photo adjustments; engine/render/photo_adjustments.h gives their ranges.

// Hue in radians, saturation, lightness, greyscale.
slot vec4 _Hsl 0 0 0 0
// Brightness, contrast, gamma, and the side of the lookup table's squares.
slot vec4 _Tone 0 0 1 1
// Input black and white, output black and white.
slot vec4 _Levels 0 1 0 1
slot vec4 _Overlay 0 0 0 0
slot texture _LookupTable white
slot texture _Scatter white
slot vec4 _ScatterCells 7 7 7 7

vec3 TurnHue(vec3 color, float angle) {
  const vec3 kGreyAxis = vec3(0.57735);
  return mix(kGreyAxis * dot(kGreyAxis, color), color, cos(angle)) + cross(kGreyAxis, color) * sin(angle);
}

#ifdef HAS_LookupTable
vec3 LookUp(vec3 color, float side) {
  vec3 cell = color * (side - 1.0);
  float square = floor(cell.b);
  vec2 uv = (cell.rg + vec2(square * side, 0.0) + 0.5) / vec2(side * side, side);
  vec2 next = uv + vec2(min(1.0, side - 1.0 - square) / side, 0.0);
  return mix(textureLod(t_LookupTable, uv, 0.0).rgb, textureLod(t_LookupTable, next, 0.0).rgb, cell.b - square);
}
#endif

#ifdef HAS_Scatter
// Each cell away from the middle holds one copy, of its own size and in its own place.
vec3 Scatter(vec3 color, vec2 uv) {
  vec2 cell = floor(uv * _ScatterCells.xy);
  vec3 dice = fract(sin(dot(cell, vec2(12.99, 78.23)) + vec3(1.0, 2.0, 3.0)) * 437.58);
  float size = mix(0.35, 0.8, dice.z);
  vec2 place = (fract(uv * _ScatterCells.xy) - dice.xy * (1.0 - size)) / size;
  vec4 copy = textureLod(t_Scatter, clamp(place, 0.01, 0.99), 0.0);
  return mix(color, copy.rgb, copy.a * step(0.34, length((cell + 0.5) / _ScatterCells.xy - 0.5)));
}
#endif

void Describe(inout Surface s) {
  vec3 color = TurnHue(s.albedo, _Hsl.x);
  color = mix(vec3(Luminance(color)), color, 1.0 + _Hsl.y);
  color = mix(color, vec3(step(0.0, _Hsl.z)), abs(_Hsl.z));
  color = clamp((color + _Tone.x - 0.5) * (1.0 + _Tone.y) + 0.5, 0.0, 1.0);
#ifdef HAS_LookupTable
  color = LookUp(color, _Tone.w);
#endif
  color = clamp((color - _Levels.x) / max(_Levels.y - _Levels.x, 1e-4), 0.0, 1.0);
  color = mix(vec3(_Levels.z), vec3(_Levels.w), pow(color, vec3(1.0 / _Tone.z)));
  vec3 overlaid = mix(2.0 * color * _Overlay.rgb, 1.0 - 2.0 * (1.0 - color) * (1.0 - _Overlay.rgb), step(0.5, color));
  color = mix(color, overlaid, _Overlay.a);
  s.albedo = mix(color, vec3(Luminance(color)), _Hsl.w);
#ifdef HAS_Scatter
  s.albedo = Scatter(s.albedo, s.uv);
#endif
}
