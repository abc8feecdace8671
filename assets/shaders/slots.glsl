// The slots of every surface. A line reads: slot TYPE NAME VALUE-WHILE-UNSET.
slot texture _MainTex white
slot vec4 _Color 1 1 1 1
slot vec4 _TintColor 1 1 1 1
slot float _Smoothness 0.5
slot float _Metallic 0
slot vec4 _EmissionColor 0 0 0 0
slot texture _OcclusionMap white
slot float _AlphaCutoff 0.5
