// One wrapped key light with coloured shadows, a rim, and the reflection of a small photo studio.
#ifndef SHADING_UNLIT

#ifdef STUDIO_LIGHT
const vec3 uToLight = STUDIO_LIGHT;
const vec3 uLightColor = vec3(1.0);
const vec3 uAmbientColor = vec3(1.0);
#else
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
#endif

// kShadow multiplies the side away from the light; kCrease is what the light tends to where the surface is shut in.
const vec3 kPlainShadow = vec3(0.68, 0.63, 0.76);
const vec3 kPlainCrease = vec3(0.06, 0.02, 0.10);
const vec3 kPlainRim = vec3(0.10, 0.09, 0.11);
#if defined(SHADING_SKIN)
const vec3 kShadow = vec3(0.81, 0.63, 0.60);
const vec3 kCrease = vec3(0.42, -0.06, -0.08);
const vec3 kRim = vec3(0.17, 0.16, 0.19);
#elif defined(SHADING_HAIR)
const vec3 kShadow = vec3(0.74, 0.56, 0.56);
const vec3 kCrease = vec3(0.26, -0.02, -0.06);
const vec3 kRim = vec3(0.20, 0.15, 0.20);
#elif defined(SHADING_CLOTH)
const vec3 kShadow = vec3(0.66, 0.61, 0.75);
const vec3 kCrease = vec3(0.06, 0.02, 0.10);
const vec3 kRim = vec3(0.20, 0.18, 0.22);
#elif defined(SHADING_EYE)
const vec3 kShadow = vec3(0.86, 0.83, 0.90);
const vec3 kCrease = vec3(0.10, 0.04, 0.08);
const vec3 kRim = vec3(0.0);
#else
const vec3 kShadow = kPlainShadow;
const vec3 kCrease = kPlainCrease;
const vec3 kRim = kPlainRim;
#endif

const vec3 kLit = vec3(1.035, 1.035, 1.02);
const vec3 kHairGain = vec3(1.14, 1.10, 1.06);  // Makes up for the grey of the strands.
const vec3 kToFill = vec3(0.80, -0.36, -0.48);

#ifdef SHADOWED
uniform sampler2D uShadow;

// Red is how much of the light the casters hide; green is red times their nearness to the light.
float Unshadowed() {
  vec2 casters = textureLod(uShadow, vShadow.xy, 0.0).rg;
  float behind = vShadow.z - 1.0 + casters.g / max(casters.r, 0.02);
  return 1.0 - 0.7 * casters.r * smoothstep(-0.02, 0.04, behind) * (1.0 - smoothstep(0.8, 3.0, behind));
}
#else
float Unshadowed() { return 1.0; }
#endif

// The key light's rounded window, mirrored along `ray`. It melts into a broad glow as the surface gets rough.
float KeyWindow(vec3 ray, float roughness) {
  vec3 side = normalize(vec3(-uToLight.z, 0.0, uToLight.x + 1e-4));
  vec3 offset = ray - uToLight;
  vec3 along = abs(vec3(dot(offset, side), dot(offset, cross(side, uToLight)), dot(offset, uToLight)));
  float blur = 0.07 + 2.6 * roughness * roughness;
  float outside = length(max(along - vec3(0.09, 0.15, 0.0) * (1.0 - roughness), 0.0));
  float glow = 1.0 - smoothstep(0.0, 0.08 + blur, outside - 0.04 + 0.1 * roughness);
  return glow * mix(1.0, glow, Saturate(2.0 * roughness));
}

// A weaker lamp, low on the other side.
float FillLamp(vec3 ray, float roughness) { return smoothstep(0.93 - 0.6 * roughness, 0.97, dot(ray, kToFill)); }

// The room's brightness along `ray`: a bright ceiling, a dark band and a pale floor. It is tilted, so that upright
// and lying rods both show the bands.
float Room(vec3 ray, float roughness) {
  float height = dot(ray, vec3(-0.55, 0.83, 0.0));
  float soft = 0.04 + 0.45 * roughness;
  float ceiling = smoothstep(-0.20 - soft, -0.20 + soft, height) * (0.86 + 0.24 * height);
  float floor_glow = 1.0 - smoothstep(-0.92, -0.42 + soft, height);
  // The walls behind the subject are dim, which draws a dark line inside every outline.
  float behind = smoothstep(-0.35 - soft, 0.25 + soft, ray.z) * (1.0 - 0.6 * smoothstep(0.6, 1.0, ray.z));
  return max(ceiling, 0.04 + 0.72 * floor_glow) * (1.0 - 0.62 * behind);
}

vec3 MetalColor(Surface s, vec3 ray, float roughness) {
  vec3 deep = s.albedo * s.albedo * vec3(0.40, 0.31, 0.40);
  return mix(deep, s.albedo * 1.10 + 0.03, Room(ray, roughness));
}

// Each facet looks into a different part of the stone; the three colours part a little, as in a prism.
vec3 GemColor(Surface s, vec3 ray) {
  vec3 inside = 0.5 + 0.5 * sin(dot(ray, vec3(5.0, 3.0, -1.0)) + 1.6 * sin(ray.y * 6.0) + vec3(-0.3, 0.0, 0.3));
  vec3 deep = s.albedo * s.albedo * vec3(0.58, 0.60, 0.76);
  return mix(deep, s.albedo * 0.84 + 0.18, inside * (0.62 + 0.4 * Room(ray, 0.2)));
}

// Rings of light around the head, which the locks' own normals and strands break up.
vec3 HairSheen(Surface s, float facing) {
  float strands = Luminance(_MainTex(s.uv).rgb);
  float height = dot(s.normal, vec3(-0.18, 0.98, 0.0)) + (strands - 0.8) * 0.5;
  float crown = 1.0 - smoothstep(0.0, 0.24, abs(height - 0.46));
  float lower = 1.0 - smoothstep(0.0, 0.30, abs(height + 0.10));
  vec3 tint = s.albedo * (1.15 - Luminance(s.albedo)) * 0.62 + vec3(0.11, 0.10, 0.10);
  return tint * (crown * crown + 0.22 * lower) * facing * strands * (0.3 + 1.5 * s.smoothness);
}

vec4 Light(Surface s) {
  // Even an orthographic view is lit as if through a long lens, so that a highlight travels across flat things.
  vec3 to_eye = normalize(vec3(-0.2 * vScreen, -1.0));
  float facing = Saturate(dot(s.normal, to_eye));
  float edge = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
  vec3 ray = reflect(-to_eye, s.normal);
  float roughness = 1.0 - s.smoothness;
  float open = s.occlusion * s.occlusion;
  float unshadowed = Unshadowed();
#if defined(SHADING_SKIN) && defined(COATS_SKIN)
  // What lies on the skin is lit as a plain surface.
  float skin = s.skin;
#else
  const float skin = 1.0;
#endif
  vec3 crease = mix(kPlainCrease, kCrease, skin);
  vec3 rim = mix(kPlainRim, kRim, skin);

  // Wrapped, and eased only on the dark side, so that the lit side keeps its roundness.
  float wrapped = Saturate((dot(s.normal, uToLight) + 0.45) / 1.45);
  float lit = wrapped * wrapped * (2.0 - wrapped) * unshadowed;
  vec3 light = mix(mix(kPlainShadow, kShadow, skin) * uAmbientColor, kLit * uLightColor, lit);
  light += vec3(0.09, 0.07, 0.08) * Saturate(dot(s.normal, kToFill)) * (1.0 - lit);
#ifdef SHADING_SKIN
  // Light that went under the skin comes out red where the shadow begins, and where the skin turns away.
  light += skin * (vec3(0.07, 0.0, 0.0) * lit * (1.0 - lit) - vec3(0.035, 0.07, 0.07) * (1.0 - facing));
#endif
  vec3 color = s.albedo * light;

#ifdef GLOSSY
  float gloss = smoothstep(0.55, 0.95, s.smoothness);
#else
  const float gloss = 0.0;
#endif
  float shine = KeyWindow(ray, roughness) * unshadowed;
#if defined(SHADING_HAIR)
  color = color * kHairGain + HairSheen(s, facing) * open * unshadowed;
  shine *= 0.04;
#elif defined(SHADING_CLOTH)
  color += s.albedo * 0.16 * (1.0 - facing) * (1.0 - facing);
  shine *= 0.25 * s.smoothness;
#elif defined(SHADING_EYE)
  // The glints are painted. An eye is nearly flat, so a sharp reflection would lie across it as a white slab.
  shine = 0.08 * smoothstep(0.85, 1.0, dot(ray, uToLight));
#elif defined(SHADING_GEM)
  color = GemColor(s, ray);
  shine = 0.85 * KeyWindow(ray, 0.25) + 0.5 * FillLamp(ray, 0.1);
#elif defined(SHADING_METAL)
  color = mix(color, MetalColor(s, ray, roughness), 0.88);
  shine = 0.85 * shine + 0.3 * FillLamp(ray, roughness);
#else
#ifdef SHADING_SKIN
  // Deep tones get their form from a broad warm glow more than from shadow.
  color += skin * vec3(0.26, 0.18, 0.15) * Saturate(0.85 - Luminance(s.albedo)) * s.albedo.r * 2.0 * lit * lit * lit * lit * open;
  shine *= mix(1.0, 0.55 + 0.45 * gloss, skin);
#ifdef COATS_SKIN
  color = mix(color, vec3(Room(ray, roughness)), (1.0 - skin) * gloss * (0.07 + 0.3 * edge));
#endif
#else
#ifdef METALLIC
  color = mix(color, MetalColor(s, ray, roughness), 0.88 * s.metallic);
#endif
  color = mix(color, vec3(Room(ray, roughness)), gloss * (0.07 + 0.3 * edge));
#endif
  shine = shine * (0.62 * s.smoothness * s.smoothness + 0.34 * gloss) + 0.16 * gloss * FillLamp(ray, roughness);
#endif

  color *= max(mix(crease, vec3(1.0), s.occlusion), 0.04);
  color += rim * edge * open * (0.45 + 0.55 * Saturate(Luminance(s.albedo) * 1.6));
  shine = Saturate(shine * open);
  color = mix(color, max(uLightColor, color), shine);

  float alpha = s.alpha;
#ifdef SHADING_GLASS
  // Glass shows by its edges and highlights, unless it is being faded out altogether.
  float outline = (1.0 - facing) * (1.0 - facing);
  color *= 1.0 - vec3(0.34, 0.30, 0.18) * outline * (1.0 - shine);
  alpha = mix(alpha, 1.0, Saturate(0.8 * outline + shine) * Saturate(alpha * 8.0));
#endif
  return vec4(color + s.emission, alpha);
}

#endif
