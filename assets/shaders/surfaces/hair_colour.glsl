// Hair in _OverlayColor, which turns _Color where it has been sprayed.

slot texture _Mask white
slot vec4 _OverlayColor 1 1 1 1

void Describe(inout Surface s) { s.albedo = mix(_MainTex(s.uv).rgb * _OverlayColor.rgb, s.albedo, _Mask(s.uv).r); }
