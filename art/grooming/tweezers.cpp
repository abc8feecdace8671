// Each is a unit long, with its tips at the origin and its heel up the y axis, and opens along x.

#include "grooming/grooming.h"
#include "kit/solids.h"
#include "kit/uv.h"

namespace art {
namespace {

const Shot kIconShot{.yaw = 165, .roll = 38, .margin = 0.03f};

/// How far the middle of an open arm lies from the axis, by height.
const Ramp kSpread = {{0, 0.052f}, {0.12f, 0.066f}, {0.4f, 0.088f}, {0.7f, 0.056f}, {0.92f, 0.016f}, {1, 0.013f}};

/// A stretch of the +x arm, grown by `coat`.
Mesh Arm(float from, float to, float coat) {
  // Keyed by height on the whole arm, not by share of the piece, so pieces that meet or overlap
  // agree in width.
  const Ramp half_width = {{0, 0.006f}, {0.1f, 0.017f}, {0.3f, 0.03f}, {0.55f, 0.035f}, {0.85f, 0.026f}, {1, 0.02f}};
  // Turns a share of this piece into a height: for a piece from 0 to 0.3, share 1 reads the width
  // at 0.3, which is 0.03.
  const auto at = [&](float share) { return half_width(glm::mix(from, to, share)) + coat; };
  const Path path = Trace(22, [&](float share) {
    const float y = glm::mix(from, to, share);
    return Vec3(kSpread(y), y, 0);
  });
  // The section is 2 by 1.5, so a radius of 0.03 gives a strip 0.06 by 0.045.
  return Sweep(path, {.radius = {{0, at(0)}, {0.15f, at(0.15f)}, {0.35f, at(0.35f)}, {0.6f, at(0.6f)}, {1, at(1)}},
                      .section = RectOutline({2, 1.5f}, 0.6f, 4),
                      .up = kForward});
}

/// Seen from above, true metal would mirror only the floor.
const Material kBrightSteel = Glossy("", Rgb(0xe4eaf6));
const Material kBrightGold = Glossy("", Rgb(0xffcb52));

Model Tweezers(Material shell, Material steel, const Mesh& charm, Material charm_material) {
  Mesh arm = Arm(0, 0.3f, 0).Material("Steel");
  // The coats are layered: the shell overlaps the steel from 0.27 to 0.3, and the thicker gold
  // band covers where it begins.
  arm.Add(Arm(0.27f, 0.97f, 0.004f).Material("Shell"));
  arm.Add(Arm(0.25f, 0.285f, 0.008f).Material("Trim"));
  for (const float y : {0.4f, 0.44f, 0.48f}) arm.Add(Arm(y, y + 0.012f, 0.007f).Material("Trim"));
  Mesh tool = arm.AddMirrored();
  // Mapped after mirroring, so the pattern runs on from one arm to the other instead of being
  // reflected. The heel and charm come later and keep their own mapping.
  MapUvs(tool, [](Vec3 point) { return Vec2(point.x + 0.5f, point.y); });
  tool.Add(RoundedBox({0.095f, 0.07f, 0.055f}, 0.022f, 3).Move({0, 0.965f, 0}).Material("Trim"));
  tool.Add(Mesh(charm).Move({0, 1.06f, 0}).Material("Charm"));
  // Added last, so that it covers every part of the tool.
  tool.AddShape("Shut", [](Vec3 point) {
    // Fades with height: 0.047 at the tips, half that at 0.45 and nothing from 0.9 up, so the heel
    // stays put.
    const float squeeze = 0.047f * glm::max(1 - point.y / 0.9f, 0.f);
    // Each side moves towards x 0, with the full shift beyond 0.005 from the axis and a smooth
    // change of sign between. The middle of a tip goes from 0.052 to 0.005.
    return point - Vec3(squeeze * glm::clamp(point.x * 200, -1.f, 1.f), 0, 0);
  });
  // The mesh parts use these names, so whatever the caller's materials were called is replaced.
  // They are copies, so the shared constants do not change.
  shell.name = "Shell";
  steel.name = "Steel";
  charm_material.name = "Charm";
  return {"Tweezers", tool, {shell, steel, Glossy("Trim", kBrightGold.color), charm_material}};
}

Mesh Cushion(const Outline& outline) { return Extrude(outline, 0.07f, 0.03f, 4); }

// Moved outwards before being repeated, which makes a ring; the final turn stands the flower
// upright.
Mesh Petals() { return Ellipsoid({0.055f, 0.022f, 0.036f}, 12).Move({0.07f, 0, 0}).RepeatAround(7).Rotate(90, 0, 0); }

Model Daisy() {
  Model model = Tweezers(Glossy("", Rgb(0x56d6a8)), kBrightSteel, Petals().Move({0, 0.02f, 0}), Plastic(""));
  // Height 1.08 is the charm's 1.06 plus the petals' own 0.02. As a separate node it takes no part
  // in "Shut", which moves nothing up there.
  model.Find("Tweezers").Add("Eye", Sphere(0.04f, 14).Material("Trim")).At({0, 1.08f, 0});
  return model;
}

void AddCard(Workshop& workshop, const std::string& name, Model model) {
  // The entry owns its name and finished model, so it does not depend on the caller's variables.
  workshop.Add(name, [name, model = std::move(model)](Output& output) {
    output.Save("Models/Grooming/Tweezers" + name, model);
    output.Save("Icons/Grooming/Tweezers" + name, Snapshot(model, kIconShot));
  });
}

}  // namespace

void AddTweezers(Workshop& workshop) {
  // Lowered so that its underside, at 0.985 once placed, sinks into the heel, whose top is at 1.
  const Mesh pearl = Sphere(0.055f, 16).Move({0, -0.02f, 0});
  AddSkinnedTool(
      workshop, "Tweezers", [pearl] { return Tweezers(Glossy(""), Metal(""), pearl, Glossy("", Rgb(0xfff4f8))); },
      Rgb(0x9a6cf0), kIconShot);

  // The card name is only a suffix in the output: "Classic" gives Models/Grooming/TweezersClassic,
  // apart from the skinned pair's Models/Grooming/Tweezers.
  AddCard(workshop, "Classic", Tweezers(Glossy("", Rgb(0xaebbd8)), kBrightSteel, pearl, kBrightSteel));
  AddCard(workshop, "Heart",
          Tweezers(Glossy("", Rgb(0xff7fb2)), kBrightSteel, Cushion(HeartOutline(0.24f)), Glossy("", Rgb(0xf0306e))));
  AddCard(workshop, "Daisy", Daisy());
  AddCard(workshop, "Star",
          Tweezers(Glossy("", Rgb(0x4fa8f5)), kBrightSteel,
                   Cushion(RoundCorners(StarOutline(5, 0.16f, 0.08f), 0.025f, 3, true)), Glossy("", Rgb(0xffd84a))));
  AddCard(workshop, "Royal", Tweezers(kBrightGold, kBrightGold, Gem(0.115f), Jewel("", Rgb(0xc06cff))));
}

}  // namespace art
