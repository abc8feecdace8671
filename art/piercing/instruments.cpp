/*
 * Builds the marker pen, the two needles and the gun, and paints the patterned skins that the gun
 * and the needles wear. Straight parts are measured by their distance back from the tool's point,
 * and the helpers lay them out along -z so that the point stays at the origin; the curved needle
 * is set out by angles on a circle instead. Parts are merged into one mesh, and each finds its
 * look through a material name that must be in the model's list.
 */
#include "kit/canvas.h"
#include "kit/solids.h"
#include "piercing/piercing.h"

namespace art {
namespace {

// Refers to the skin by the name it is registered under in main, so the needles don't have to
// paint it.
const Texture kPlainSkin{std::string{"Piercing/Skin0"}};

/// Turns (radius, distance from the point) about the tool's axis.
Mesh Turned(const Outline& profile, const std::string& material, float rounding = 0.006f) {
  // The lathe turns about y, and the rotation takes +y to -z: a ring given at distance 0.2 ends up
  // at z = -0.2.
  return Lathe(RoundCorners(profile, rounding, 3), 20).Rotate(-90, 0, 0).Material(material);
}

// Its distance counts as in Turned, so the same number puts a collar right over the joint of two
// turned parts.
Mesh Collar(float distance, float radius, float girth) {
  return Torus(radius, girth, 20, 8).Rotate(90, 0, 0).Move({0, 0, -distance}).Material("Gold");
}

/// A side view, given as (distance from the point, height).
Mesh Profile(const Outline& side, float width, const std::string& material) {
  // The quarter turn takes the outline's x to -z and its thickness to x, so (0.27, -0.02) lies
  // 0.27 behind the point and 0.02 below the axis.
  return Extrude(side, width, width * 0.42f, 4).Rotate(0, 90, 0).Material(material);
}

// One list serves the needles and the gun, so a model may carry materials that none of its parts
// use.
std::vector<Material> Materials(const Texture& skin) {
  return {Glossy("Skin").Textured(skin), Glossy("Shell", Rgb(0xfffafc)), Metal("Steel"), Gold("Gold"),
          Jewel("Stone", Rgb(0xff4f9e))};
}

}  // namespace

Image ToolSkin(int number) {
  constexpr int kColumns = 6;
  constexpr int kRows = 6;
  constexpr std::array kGrounds{Rgb(0xff7fb6), Rgb(0x8d5cf0), Rgb(0x45d9bd), Rgb(0x2a2038)};
  // `number` must be from 0 to 3. `at` throws for anything else, before `marks` is indexed without
  // a check. A further skin needs a ground, a mark and a higher kSkinCount.
  Canvas canvas(256, 256, kGrounds.at(number));
  for (int row = 0; row < kRows; ++row) {
    // The extra column closes the even rows: their marks at x = 0 and x = 1 are cut in half by the
    // edges and make a whole one where the picture repeats. Odd rows are shifted left by half a
    // column.
    for (int column = 0; column <= kColumns; ++column) {
      const Vec2 center = Vec2(column - 0.5f * static_cast<float>(row % 2), row + 0.5f) / Vec2(kColumns, kRows);
      const Contour marks[] = {Contour::Circle(center, 0.022f), Contour::Star(center, 0.055f, 0.026f),
                               Contour::Heart(center, 0.045f), Contour::Star(center, 0.07f, 0.025f, 4)};
      canvas.Fill(marks[number], number % 2 ? Rgb(0xffdf70) : kWhite);
    }
  }
  return canvas.ToImage();
}

Model MarkerPen() {
  Mesh pen = Turned({{0, 0}, {0.012f, 0.004f}, {0.027f, 0.085f}, {0, 0.085f}}, "Ink", 0.012f);
  // Each part starts slightly before the last one ends, here at 0.08 against 0.085, so no gap
  // shows between them.
  pen.Add(Turned({{0, 0.08f}, {0.031f, 0.08f}, {0.036f, 0.13f}, {0.062f, 0.2f}, {0, 0.2f}}, "Steel"));
  pen.Add(Turned(Spline(Outline{{0.06f, 0.2f}, {0.066f, 0.24f}, {0.06f, 0.32f}, {0.07f, 0.41f}}, 4), "Grip"));
  pen.Add(Turned({{0.07f, 0.41f}, {0.074f, 0.55f}, {0.07f, 0.7f}}, "Shell"));
  pen.Add(Turned({{0, 0.69f}, {0.079f, 0.69f}, {0.076f, 0.93f}, {0, 0.94f}}, "Ink", 0.04f));
  pen.Add(Collar(0.2f, 0.058f, 0.01f)).Add(Collar(0.41f, 0.067f, 0.011f)).Add(Collar(0.69f, 0.072f, 0.011f));
  // The clip starts inside the cap, whose radius is about 0.077 there, and then rises clear of it.
  const Path clip = RoundCorners(Path{{0, 0.06f, -0.88f}, {0, 0.105f, -0.87f}, {0, 0.09f, -0.6f}}, 0.03f);
  pen.Add(Tube(clip, 0.013f).Material("Gold"));
  pen.Add(Extrude(HeartOutline(0.085f), 0.02f, 0.008f).Rotate(0, 90, 0).Move({-0.072f, 0, -0.55f}).Material("Grip"));
  return {"Pen",
          pen,
          {Glossy("Shell", Rgb(0xfffafc)), Glossy("Ink", Rgb(0x2fd45a)), Plastic("Grip", Rgb(0xa078f5)), Metal("Steel"),
           Gold("Gold")}};
}

Model StraightNeedle() {
  Mesh needle = Turned({{0, 0}, {0.001f, 0}, {0.011f, 0.09f}, {0.011f, 0.37f}}, "Steel");
  needle.Add(Turned({{0, 0.34f}, {0.016f, 0.34f}, {0.034f, 0.39f}, {0, 0.39f}}, "Gold"));
  needle.Add(Turned(Spline(Outline{{0.032f, 0.39f}, {0.042f, 0.43f}, {0.036f, 0.5f}, {0.044f, 0.57f}, {0.034f, 0.61f}}),
                    "Skin"));
  needle.Add(Collar(0.61f, 0.03f, 0.009f)).Add(Gem(0.034f).Rotate(-90, 0, 0).Move({0, 0, -0.622f}).Material("Stone"));
  return {"Needle", needle, Materials(kPlainSkin)};
}

Model CurvedNeedle() {
  // The needle is a circle about the origin: at(90) is {0, 0, -0.125}.
  constexpr float kRadius = 0.125f;
  // Degrees from the top, through the -z side.
  const auto at = [](float degrees) { return Euler(-degrees, 0, 0) * kUp * kRadius; };
  const auto arc = [&at](float from, float to) {
    return Trace(24, [&](float t) { return at(glm::mix(from, to, t)); });
  };
  // The radius grows from 0.001 at the tip to 0.011 after 30% of the arc, at about 62 degrees. The
  // handle starts at 165 degrees, so it covers the end of the steel at 170.
  Mesh needle = Tube(arc(16, 170), Ramp{{0, 0.001f}, {0.3f, 0.011f}, {1, 0.012f}}).Material("Steel");
  needle.Add(Tube(arc(165, 225), Ramp{{0, 0.022f}, {0.5f, 0.028f}, {1, 0.026f}}, 14).Material("Skin"));
  needle.Add(Tube(arc(150, 158), 0.018f).Material("Gold")).Add(Sphere(0.024f).Move(at(240)).Material("Gold"));
  Model model("Needle", needle, Materials(kPlainSkin));
  // Here the tip is not at the origin, so the anchor marks it. Its angle must stay the one at
  // which the steel starts.
  model.Add("Point").At(at(16));
  return model;
}

Model Gun(const Texture& skin) {
  Mesh gun = Turned({{0, 0.05f}, {0.03f, 0.045f}, {0.021f, 0.075f}, {0.024f, 0.13f}, {0.04f, 0.15f}}, "Steel");
  const Outline barrel{{0.036f, 0.14f}, {0.06f, 0.18f}, {0.071f, 0.27f}, {0.07f, 0.36f}, {0.054f, 0.42f}, {0, 0.435f}};
  gun.Add(Turned(Spline(barrel), "Skin")).Add(Collar(0.145f, 0.038f, 0.011f)).Add(Collar(0.405f, 0.056f, 0.009f));

  const Outline grip{{0.27f, -0.02f},  {0.39f, -0.02f}, {0.39f, -0.11f},
                     {0.455f, -0.28f}, {0.34f, -0.31f}, {0.3f, -0.14f}};
  gun.Add(Profile(RoundCorners(grip, 0.045f, 4, true), 0.082f, "Shell"));
  gun.Add(Capsule({0, -0.305f, -0.35f}, {0, -0.278f, -0.44f}, 0.03f).Material("Gold"));
  const Path guard{{0, -0.05f, -0.19f}, {0, -0.125f, -0.195f}, {0, -0.165f, -0.25f}, {0, -0.16f, -0.32f}};
  gun.Add(Tube(Spline(guard), 0.009f).Material("Gold"));
  Mesh heart = Extrude(HeartOutline(0.062f, 16), 0.022f, 0.01f, 1).Facet().Rotate(0, 90, -14).Material("Stone");
  // Mirroring comes after the move, so that the copy lands on the other side of the grip.
  gun.Add(heart.Move({0.04f, -0.19f, -0.365f}).AddMirrored());

  const Path lever{{0, -0.05f, -0.255f}, {0, -0.1f, -0.255f}, {0, -0.132f, -0.232f}};
  Mesh trigger = Tube(Spline(lever), 0.012f).Material("Steel");
  // The push grows with the depth below y = -0.05, where the lever is fixed: its lower end at
  // -0.132 goes back by about 0.049.
  trigger.AddShape("Squeeze", [](Vec3 point) { return point + kForward * 0.6f * (point.y + 0.05f); });

  Model model("Gun", gun.Add(trigger), Materials(skin));
  Mesh stick = Capsule({0, 0, -0.3f}, {0, 0, 0.06f}, 0.036f).Material("Steel");
  stick.Add(Ellipsoid({0.1f, 0.1f, 0.06f}).Move({0, 0, 0.09f}).Material("Gold"));
  // The half turn makes the stick's own +z point backwards, out of the gun. At a scale of 0.35 its
  // front end reaches 0.105 into the barrel.
  model.Add("Breech").At({0, 0, -0.43f}).Turned(0, 180, 0).Scaled(0.35f).Add("Stick", stick);
  return model;
}

}  // namespace art
