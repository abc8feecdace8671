// Comes first in both stages. Colours stay in sRGB throughout, as they were painted.

#ifdef VERTEX_STAGE
#define SAMPLE(picture, uv) textureLod(picture, uv, 0.0)
#define VARYING out
#else
// Only the nearest mipmap is read; leaning to the larger one keeps pictures sharp.
#define SAMPLE(picture, uv) texture(picture, uv, -0.4)
#define VARYING in
#endif

VARYING vec2 vUv;
VARYING vec4 vColor;
#ifdef FLAT
VARYING vec2 vRamp;
#else
VARYING vec3 vNormal;    // In view space: x right, y up, z away from the viewer.
VARYING vec3 vPosition;  // In view space.
VARYING vec2 vScreen;    // -1 to 1 over the view's height.
#endif
#ifdef SHADOWED
VARYING vec3 vShadow;
#endif

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
