// What a file of surfaces/ works on. It defines `void Describe(inout Surface s)`, which gets the surface as the slots
// of slots.glsl made it. Its own slots are declared in the same way; a texture slot is a function, `_Mask1(s.uv)`, and
// HAS_Mask1 is defined while it holds a texture.
//
// To move vertices it also defines, under `#ifdef VERTEX_STAGE` (and Describe under `#else`),
//   void Displace(inout vec3 position, vec3 normal, vec2 uv, mat4 to_world)
//
// What takes many look-ups and varies softly, such as a relief, goes into
//   vec4 Bake(vec2 uv)
// which may read texture slots only and returns values from 0 to 1. It is worked out into a small picture whenever one
// of the textures that the file names outside Describe changes, and Describe reads it with `Baked(s.uv)`. So a mask that
// only Describe reads may be painted in every frame without a bake.

struct Surface {
  vec2 uv;
  vec3 albedo;
  float alpha;
  vec3 normal;  // Unit length, in view space.
  float smoothness;
  float metallic;
  float occlusion;  // 1 is open.
  vec3 emission;
  // Under Shading::Skin, how much of it is skin; the rest, such as a coat of dirt, is lit as a plain surface. A surface
  // that lowers it defines COATS_SKIN.
  float skin;
};

uniform vec2 uPixelSize;
uniform sampler2D uBaked;

vec4 Baked(vec2 uv) { return textureLod(uBaked, uv, 0.0); }

// For baking a slope, from -1 to 1. Gentle ones, where steps would show, get most of the values.
vec2 PackSlope(vec2 slope) { return (128.0 + 127.0 * slope * inversesqrt(abs(slope) + 1e-9)) / 255.0; }
vec2 UnpackSlope(vec2 stored) {
  vec2 root = (255.0 * stored - 128.0) / 127.0;
  return root * abs(root);
}

// Where this pixel lies in the view, from 0 to 1.
vec2 ScreenUv() { return gl_FragCoord.xy * uPixelSize; }

// Lays `color` over the surface by `cover`.
void Coat(inout Surface s, vec3 color, float cover) { s.albedo = mix(s.albedo, color, cover); }

// Leans the normal towards +u by `lean.x` and towards +v by `lean.y`; 1 is 45 degrees.
void Lean(inout Surface s, vec2 lean) {
#ifndef FLAT
  vec3 across_x = cross(s.normal, dFdy(vPosition));
  vec3 across_y = cross(dFdx(vPosition), s.normal);
  vec3 along_u = across_x * dFdx(s.uv).x + across_y * dFdy(s.uv).x;
  vec3 along_v = across_x * dFdx(s.uv).y + across_y * dFdy(s.uv).y;
  float longest = max(dot(along_u, along_u), dot(along_v, along_v));
  s.normal = normalize(s.normal + (along_u * lean.x + along_v * lean.y) * inversesqrt(longest + 1e-36));
#endif
}

// The slope of a channel of a texture slot over `step` texture units. `Lean(s, -k * SLOPE(...))` raises a relief.
#define SLOPE(slot, channel, uv, step) \
  (vec2(slot(uv + vec2(0.5, -0.5) * step).channel, slot(uv + vec2(-0.5, 0.5) * step).channel) - \
   slot(uv - 0.5 * step).channel)
