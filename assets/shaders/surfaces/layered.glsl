// Skin or nail with things on it: a face, a leg, a toe nail, a sticker, a pad. From the bottom up:

slot texture _FaceHair clear
slot float _FaceHairDetail 1
slot texture _Pimples clear
slot float _PimplesDetail 1

// A plain colour, by its alpha, through the red of _Mask1.
slot vec4 _FinalColour 0 0 0 0

// Two designs, each by its alpha times the red of its mask. A negative smoothness keeps that of the skin.
slot texture _Details1Texture clear
slot texture _Mask1 white
slot float _Detail1Strength 1
slot float _Detail1Smoothness -1
slot texture _Details2Texture2 clear
slot texture _Mask2 white
slot float _Detail2Strength 1
slot float _Detail2Smoothness -1

// A guide, drawn by its alpha and untouched by shadow.
slot texture _OutlineMask clear
slot vec4 _OutlineColor 1 1 1 0.8

// Ripples in fresh polish, which shine while they last.
slot texture _NormalMap flat

// The surface is cut away where this is opaque; use Blend::Cutout or Blend::Alpha.
slot texture _Stencil clear

void Layer(inout Surface s, vec4 design, float strength) { Coat(s, design.rgb, design.a * strength); }

void GlossyLayer(inout Surface s, vec4 design, float strength, float smoothness) {
  Layer(s, design, strength);
  s.smoothness = mix(s.smoothness, smoothness, design.a * strength * step(0.0, smoothness));
}

void Describe(inout Surface s) {
  Layer(s, _FaceHair(s.uv), _FaceHairDetail);
  Layer(s, _Pimples(s.uv), _PimplesDetail);
  float mask = _Mask1(s.uv).r;
  Layer(s, _FinalColour, mask);
  GlossyLayer(s, _Details1Texture(s.uv), mask * _Detail1Strength, _Detail1Smoothness);
  GlossyLayer(s, _Details2Texture2(s.uv), _Mask2(s.uv).r * _Detail2Strength, _Detail2Smoothness);

  vec4 outline = _OutlineMask(s.uv) * _OutlineColor;
  Coat(s, 0.6 * outline.rgb, outline.a);
  s.emission += 0.4 * outline.rgb * outline.a;

#ifdef HAS_NormalMap
  // A target that no camera has drawn yet is all zeroes, which is no normal at all.
  vec4 ripple = _NormalMap(s.uv);
  vec2 lean = (ripple.xy * 2.0 - 1.0) * step(0.25, ripple.z);
  Lean(s, lean);
  s.smoothness = mix(s.smoothness, 0.95, Saturate(4.0 * length(lean) - 0.05));
#endif
  s.alpha *= 1.0 - _Stencil(s.uv).a;
}
