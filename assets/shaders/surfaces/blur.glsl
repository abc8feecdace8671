// What was drawn before, blurred. The painter supplies the picture.
slot float _Size 4
slot vec4 _Veil 0 0 0 0

uniform sampler2D uScreen;

void Describe(inout Surface s) {
  s.albedo *= mix(textureLod(uScreen, ScreenUv(), 0.0).rgb, _Veil.rgb, _Veil.a);
  // The blurred picture is a small one, so the first of the blur is a fade to it.
  s.alpha *= Saturate(_Size);
}
