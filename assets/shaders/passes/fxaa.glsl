// Copies a picture that was drawn without multisampling, blurring each stepped edge along its own direction.
#ifdef VERTEX_STAGE

out vec2 vUv;

void main() {
  vUv = 2.0 * vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D uScreen;
in vec2 vUv;
out vec4 oColor;

const float kFaintestEdge = 0.06;

vec4 At(vec2 pixels) { return textureLod(uScreen, vUv + pixels / vec2(textureSize(uScreen, 0)), 0.0); }
float Brightness(vec2 pixels) { return dot(At(pixels).rgb, vec3(0.3, 0.59, 0.11)); }

void main() {
  // A look-up at a pixel's corner averages the four pixels around it.
  float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
  float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
  vec2 slope = vec2(rising + falling, rising - falling);
  oColor = At(vec2(0.0));
  if (length(slope) < kFaintestEdge) return;

  vec2 along = normalize(vec2(-slope.y, slope.x));
  oColor = (oColor + At(along * 0.7) + At(along * -0.7) + At(along * 1.8) + At(along * -1.8)) / 5.0;
}

#endif
