// Works out a surface's `Bake` over the whole of its texture space.
#ifdef VERTEX_STAGE

void main() {
  vUv = 2.0 * vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}

#else

out vec4 oColor;

void main() { oColor = Bake(vUv); }

#endif
