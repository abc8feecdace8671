layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aRamp;

uniform mat4 uModelView;
uniform mat4 uProjection;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;

// A mesh that is drawn twice, as with an overlay, must land on the same depth.
invariant gl_Position;

void main() {
  vec3 position = aPosition;
#ifdef DISPLACES
  Displace(position, aNormal, aUv, uWorld);
#endif
  vec4 in_view = uModelView * vec4(position, 1.0);
  gl_Position = uProjection * in_view;
  vUv = aUv;
  vColor = aColor;
#ifdef FLAT
  vRamp = aRamp;
#else
  vNormal = uNormalMatrix * aNormal;
  vPosition = in_view.xyz;
  vScreen = vec2(gl_Position.x * uProjection[1][1] / uProjection[0][0], gl_Position.y) / max(gl_Position.w, 0.01);
#endif
#ifdef SHADOWED
  vShadow = (uShadowMatrix * in_view).xyz;
#endif
}
