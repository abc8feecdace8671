// Single hairs to pluck, in metres.

#include <fmt/format.h>

#include "grooming/grooming.h"
#include "kit/solids.h"

namespace art {
namespace {

constexpr int kShapes = 3;

/// From the origin up the y axis; the higher the shape's number, the curlier.
Path Wire(int shape, float length) {
  const float curl = 1.3f + static_cast<float>(shape);
  // Odd shapes bend first towards -x, even ones towards +x.
  const float side = shape % 2 == 0 ? 1 : -1;
  return Trace(20, [&](float share) {
    // The wave grows with the share, so the root stays on the axis while the tip swings most.
    const float wave = 0.17f * share * glm::sin(share * curl * kPi);
    // The root starts a little below the origin: a length of 0.03 runs from y -0.0018 to 0.0282.
    return Vec3(side * wave, share - 0.06f, 0) * length;
  });
}

/// It grows along +z and arches over the skin. Blend shape 0 pulls it straight.
Mesh FootHair(int shape) {
  constexpr float kLength = 0.029f;
  constexpr float kRadius = 0.00085f;
  const auto lift = [](float z) { return 0.004f * Smooth(-0.002f, 0.014f, z); };
  Path slack = Wire(shape, kLength);
  Path taut = slack;
  for (size_t i = 0; i < slack.size(); ++i) {
    // Saved first, because the next line replaces y with the lift. The x value survives, so the
    // taut path can still read it.
    const float along = slack[i].y;
    slack[i] = {slack[i].x, lift(along), along};
    // Keeps 15% of the sideways wave and lengthens the reach by 22%, moving the tip from z 0.0273
    // to about 0.0333. The lift still uses the slack distance.
    taut[i] = {0.15f * slack[i].x, lift(along), 1.22f * along};
  }
  const auto sweep = [](const Path& path) {
    return Sweep(path, {.radius = {{0, kRadius}, {0.7f, 0.75f * kRadius}, {1, 0.15f * kRadius}}, .sides = 6});
  };
  // Both paths have the same number of points and sides, so the vertices of the two sweeps pair up
  // for the blend shape.
  return sweep(slack).AddShape("Stretch", sweep(taut));
}

Model Hairs() {
  Model model({{"Hair", Rgb(0x33201c), Shading::Standard, 0.45f}});
  for (int shape = 0; shape < kShapes; ++shape) {
    model.Add(fmt::format("Stray{}", shape), Strand(Wire(shape, 0.023f), 0.00135f));
    model.Add(fmt::format("EarHair{}", shape), Strand(Wire(shape, 0.03f), 0.00135f));
    Node& foot_hair = model.Add(fmt::format("FootHair{}", shape), FootHair(shape));
    // Just above the hair, whose middle has risen to its full 0.004 at this distance.
    foot_hair.Add("PickPoint").At({0, 0.005f, 0.019f});
    foot_hair.Add("PickLookAtPoint").At({0.06f, -0.12f, -0.2f});
  }
  return model;
}

/// With the pale bulb of its root.
Image PluckedHair() {
  Mesh hair = Strand(Wire(0, 1), 0.05f, 8).Material("Hair");
  // Centred on the strand's first point, which Wire puts at y -0.06 for a length of 1.
  hair.Add(Ellipsoid({0.075f, 0.11f, 0.075f}).Move({0, -0.06f, 0}).Material("Root"));
  return Snapshot({"Hair", hair, {Plastic("Hair", Rgb(0x33201c)), Glossy("Root", Rgb(0xfff0e6))}},
                  {.width = 128, .height = 128});
}

}  // namespace

void AddHairs(Workshop& workshop) {
  workshop.Add("Models/Grooming/Hairs", Hairs);
  workshop.Add("Grooming/PluckedHair", PluckedHair);
  workshop.Add("Grooming/Clipping", [] {
    return Snapshot({"Hair", Strand(Wire(0, 1), 0.08f, 8), {Unlit("Hair")}}, {.width = 64, .height = 64});
  });
}

}  // namespace art
