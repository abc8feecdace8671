/*
 * Builds glasses for the +x half of the face and mirrors them into a whole pair. A style is a
 * seven-point rim outline with a tube radius and a frame material; the builder looks it up by
 * name, smooths the outline, and derives the rim, bridge, arm and lens from those same points. The
 * front parts are drawn flat and then bent round the face, while the arm is placed directly in the
 * bent space. The change from head units to bone space comes last.
 */
#include "heads/glasses.h"

#include <algorithm>
#include <stdexcept>

#include "heads/face_plan.h"
#include "kit/solids.h"

namespace art {
namespace {

struct GlassesStyle {
  std::string name;
  /// Round the +x lens in the front view, starting at the bridge and passing the hinge as its fourth point.
  Outline rim;
  float rim_radius;
  Material frame;
};

std::vector<GlassesStyle> Styles() {
  return {
      {"Round",
       {{0.1f, 0.02f}, {0.25f, 0.19f}, {0.5f, 0.2f}, {0.67f, 0.02f}, {0.62f, -0.21f}, {0.39f, -0.32f}, {0.15f, -0.21f}},
       0.013f,
       Gold("Frame")},
      {"CatEye",
       {{0.1f, 0.03f},
        {0.26f, 0.165f},
        {0.55f, 0.2f},
        {0.72f, 0.17f},
        {0.66f, -0.12f},
        {0.44f, -0.28f},
        {0.18f, -0.22f}},
       0.02f,
       Glossy("Frame", Rgb(0xd9488a))},
      {"Square",
       {{0.1f, 0.06f}, {0.2f, 0.17f}, {0.56f, 0.18f}, {0.69f, 0.09f}, {0.65f, -0.19f}, {0.42f, -0.26f}, {0.16f, -0.2f}},
       0.022f,
       Glossy("Frame", Rgb(0x3a3358))}};
}

/// The front of the glasses curves round the face.
Vec3 Wrapped(Vec3 point) { return point + kForward * (0.875f - 0.36f * point.x * point.x); }

}  // namespace

std::vector<std::string> GlassesStyleNames() {
  std::vector<std::string> names;
  for (const GlassesStyle& style : Styles()) names.push_back(style.name);
  return names;
}

Model Glasses(const std::string& style) {
  const std::vector<GlassesStyle> styles = Styles();
  const auto found = std::ranges::find(styles, style, &GlassesStyle::name);
  if (found == styles.end()) throw std::invalid_argument("no glasses " + style);
  const float radius = found->rim_radius;
  const Outline rim = Spline(found->rim, 4, true);
  const Vec2 bridge = found->rim[0];
  // The arm is not bent with the front, so its start must be bent here: a hinge at x 0.67 lands
  // 0.875 - 0.36 * 0.45 = 0.71 forward.
  const Vec3 hinge = Wrapped({found->rim[3], 0});

  Mesh frame = Sweep(ToPath(rim), {.radius = radius, .sides = 6, .up = kForward, .closed = true});
  // The bridge starts at x -0.01, just past the middle, so that the mirrored halves overlap and
  // leave no gap.
  frame.Add(Sweep(ToPath(Spline(Outline{{-0.01f, bridge.y + 0.03f}, {0.05f, bridge.y + 0.022f}, bridge}, 2)),
                  {.radius = radius, .sides = 6}));
  frame.Deform(Wrapped);
  const Path arm = {hinge, {0.8f, hinge.y, 0.55f}, {0.885f, 0.1f, 0.1f}, {0.87f, 0.1f, -0.12f}, {0.8f, -0.05f, -0.3f}};
  frame.Add(Tube(Spline(arm, 3), radius * 0.9f, 6)).Material("Frame");
  frame.Add(Fill(rim).Flip().Deform(Wrapped).Material("Lens"));
  return {"Glasses", ToBoneSpace(frame.AddMirrored()), {found->frame, Glass("Lens", Rgb(0xe8f6ff, 0.1f))}};
}

}  // namespace art
