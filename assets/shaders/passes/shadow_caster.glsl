// Marks where a caster hides the light (red) and how near to the light it is (green).
#ifdef VERTEX_STAGE

layout(location = 0) in vec3 aPosition;
uniform mat4 uShadowMatrix;
out float vNearness;

void main() {
  vec3 in_map = (uShadowMatrix * vec4(aPosition, 1.0)).xyz;
  vNearness = 1.0 - in_map.z;
  gl_Position = vec4(in_map.xy * 2.0 - 1.0, 0.0, 1.0);
}

#else

in float vNearness;
out vec4 oColor;

void main() { oColor = vec4(1.0, vNearness, 0.0, 1.0); }

#endif
