// A coat that is only there where a mask is red, with a raised edge: wax, cream, dead skin. Use Blend::Alpha or Cutout.

// Either may be used; an empty one hides nothing.
slot texture _Mask white
slot texture _Mask1 white
// How steeply the edge rises.
slot float _Thickness 1
// Its red is the height of ripples.
slot texture _NormalMap black

#define INVISIBLE_LEAVES_NO_DEPTH

const float kEdgeWidth = 1.0 / 64.0;

void Describe(inout Surface s) {
  s.alpha *= smoothstep(0.0, 0.4, _Mask(s.uv).r * _Mask1(s.uv).r);
  vec2 edge = SLOPE(_Mask, r, s.uv, kEdgeWidth) + SLOPE(_Mask1, r, s.uv, kEdgeWidth);
  Lean(s, -_Thickness * edge - 1.5 * SLOPE(_NormalMap, r, s.uv, kEdgeWidth));
}
