// A tool that is faded to show the work behind it. Its outline stays, so that the player does not lose it.

void Describe(inout Surface s) {
  float faded = 1.0 - s.alpha;
  float outline = smoothstep(0.82, 0.45, abs(s.normal.z));
  s.albedo *= 1.0 - 0.25 * outline * faded;
  s.alpha = mix(s.alpha, 1.0, (0.15 + 0.85 * outline) * Saturate(6.0 * s.alpha));
}
