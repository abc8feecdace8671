// One direction of a Gaussian blur over the whole target: nine pixels in five look-ups.
#ifdef VERTEX_STAGE

out vec2 vUv;

void main() {
  vUv = 2.0 * vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D uScreen;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;

vec4 Pair(float steps) { return texture(uScreen, vUv - uStep * steps) + texture(uScreen, vUv + uStep * steps); }

void main() { oColor = texture(uScreen, vUv) * 0.228 + Pair(1.385) * 0.316 + Pair(3.231) * 0.070; }

#endif
