// The spray bottles. Each stands upright with its nozzle near the origin, spraying towards -x, and its label towards
// -z.

#include "kit/shape.h"
#include "kit/solids.h"
#include "spa/spa.h"

namespace art {
namespace {

/// The bottles' axis lies this far behind the nozzle.
constexpr float kAxisX = 0.11f;

Mesh Turned(const Outline& profile, const std::string& material) {
  return Lathe(RoundCorners(profile, 0.06f, 5), 32).Material(material);
}

Mesh Nozzle(float reach) {
  Mesh nozzle = Cylinder(0.03f, 0.06f, 0.01f).Material("Nozzle");
  // The hole is 0.004 longer than the nozzle, so it shows as a dark disc at the mouth instead of
  // lying in the same plane.
  nozzle.Add(Cylinder(0.012f, 0.064f).Material("Hole"));
  // The quarter turn points the nozzle along -x. Its middle lands at -reach, so the mouth is 0.03
  // further out.
  return nozzle.Rotate(0, 0, 90).Move({-reach, 0, 0});
}

/// A push button on a ribbed collar, which ends at y = -0.22.
Mesh PumpHead() {
  Mesh head = Cylinder(0.066f, 0.13f, 0.025f).Move({0, -0.005f, 0}).Material("Cap");
  head.Add(Cylinder(0.035f, 0.08f).Move({0, -0.09f, 0}).Material("Collar"));
  head.Add(Cylinder(0.088f, 0.11f, 0.016f).Move({0, -0.165f, 0}).Material("Collar"));
  // The ribs reach 0.086 + 0.007 = 0.093 from the axis, 0.005 beyond the collar that they stand
  // on.
  head.Add(Capsule({0.086f, -0.2f, 0}, {0.086f, -0.13f, 0}, 0.007f, 6).RepeatAround(20).Material("Collar"));
  return head.Add(Nozzle(0.06f));
}

/// A raised figure, bent round a body of that radius.
Mesh Emblem(const Outline& figure, float radius, float height, float relief, const std::string& material) {
  // The figure is made twice as thick as its relief, as half of it sinks into the body and only
  // the other half stands out.
  Mesh emblem = Extrude(figure, 2 * relief, 0.006f, 2);
  // A flat figure has too few points inside its outline to bend, so it is subdivided before it is
  // deformed.
  return Subdivide(emblem, 2)
      .Deform([=](Vec3 point) {
        // Taking x as a length along the curve keeps the figure's width. On a radius of 0.18, an x
        // of 0.125 becomes 0.69 radians, or about 40 degrees. The bend is round x = 0, so emblems
        // must be added before Bottle moves the mesh.
        const float angle = point.x / radius;
        return Vec3(glm::sin(angle), 0, -glm::cos(angle)) * (radius - point.z) + kUp * (point.y + height);
      })
      .Material(material);
}

Mesh RoundLabel(const Outline& figure, float radius, float height) {
  // The figure's relief is twice the label's, so it stands 0.012 above it.
  return Emblem(EllipseOutline(Vec2(0.125f), 32), radius, height, 0.012f, "Label")
      .Add(Emblem(figure, radius, height, 0.024f, "Figure"));
}

Outline CrossOutline() {
  Outline cross;
  // Each pass adds an arm's two outer corners and the inner corner that leads to the next arm,
  // then turns the arm by a quarter. The first gives (0.085, -0.03), (0.085, 0.03) and (0.03,
  // 0.03); four passes make the 12 points.
  for (Vec2 arm{1, 0}; cross.size() < 12; arm = {-arm.y, arm.x}) {
    const Vec2 side{-arm.y, arm.x};
    cross.insert(cross.end(), {arm * 0.085f - side * 0.03f, arm * 0.085f + side * 0.03f, (arm + side) * 0.03f});
  }
  return RoundCorners(cross, 0.014f, 2, true);
}

Model Bottle(Mesh mesh, std::vector<Material> materials) {
  // The label and the nozzle's hole are common to all the bottles, so callers list only their
  // other materials.
  materials.insert(materials.end(), {Plastic("Label", Rgb(0xfffdf8)), Matte("Hole", Rgb(0x4a3358))});
  return {"Bottle", mesh.Move({kAxisX, 0, 0}), std::move(materials)};
}

Model Classic() {
  // The profile goes from the axis at the bottom to the axis at the top, so the body is closed. It
  // ends at -0.22, where the pump's collar does.
  Mesh bottle = Turned({{0, -0.92f}, {0.18f, -0.92f}, {0.18f, -0.33f}, {0.07f, -0.22f}, {0, -0.22f}}, "Body");
  bottle.Add(PumpHead()).Add(RoundLabel(CrossOutline(), 0.18f, -0.6f));
  return Bottle(bottle, {Glossy("Body", Rgb(0x7cc4ff)), Glossy("Cap"), Plastic("Collar"),
                         Plastic("Nozzle", Rgb(0x4f9df0)), Glossy("Figure", Rgb(0x35c08d))});
}

/// With a trigger.
Model Mint() {
  const Outline body =
      Spline(Outline{{0, -0.98f}, {0.15f, -0.975f}, {0.205f, -0.9f}, {0.205f, -0.62f}, {0.12f, -0.4f}, {0.07f, -0.2f}});
  Mesh bottle = Lathe(body, 32).Material("Body");
  // The collar spans -0.14 to -0.23 and so hides both the neck's end at -0.2 and the underside of
  // the head at -0.15.
  bottle.Add(Cylinder(0.086f, 0.09f, 0.016f).Move({0, -0.185f, 0}).Material("Collar"));
  const Outline head = {{-0.17f, 0.055f}, {-0.17f, -0.05f}, {-0.06f, -0.06f}, {-0.06f, -0.15f},
                        {0.07f, -0.15f},  {0.09f, -0.05f},  {0.19f, -0.04f},  {0.12f, 0.085f}};
  bottle.Add(Extrude(RoundCorners(head, 0.04f, 4, true), 0.12f, 0.03f).Material("Cap"));
  const Path trigger = Spline(Path{{-0.11f, -0.04f, 0}, {-0.125f, -0.15f, 0}, {-0.19f, -0.27f, 0}});
  bottle.Add(Tube(trigger, {{0, 0.032f}, {1, 0.018f}}).Material("Nozzle")).Add(Nozzle(0.185f));
  const Outline drop = Spline(Outline{{0, 0.095f}, {-0.062f, -0.025f}, {0, -0.085f}, {0.062f, -0.025f}}, 6, true);
  bottle.Add(RoundLabel(drop, 0.21f, -0.75f));
  // The trigger head reaches further forward than a pump, so the bottle is first set back by 0.08.
  // The mouth ends up at -0.215 + 0.08 + 0.11 = -0.025, against 0.02 on a pump bottle.
  return Bottle(bottle.Move({0.08f, 0, 0}),
                {Glossy("Body", Rgb(0x2fcf9b)), Glossy("Cap"), Plastic("Collar", Rgb(0xff8fbb)),
                 Plastic("Nozzle", Rgb(0xff7fb2)), Glossy("Figure", Rgb(0x45b4f5))});
}

/// An atomiser with a bulb.
Model Rose() {
  Mesh bottle = Surface(72, 20, [](Vec2 uv) {
    const float around = 2 * kPi * uv.x;
    const float up = kPi * (uv.y - 0.5f);
    // The sine's absolute value gives 12 lobes, with creases at 93% of the full radius. The 72
    // columns put 6 on each lobe, so every crease falls on a column and stays sharp.
    const float radius = 0.25f * glm::cos(up) * (0.93f + 0.07f * glm::abs(glm::sin(6 * around)));
    return Vec3(radius * glm::sin(around), 0.25f * glm::sin(up) - 0.45f, radius * glm::cos(around));
  });
  // Material applies to the whole mesh, so it is set before the pump is added, which brings its
  // own.
  bottle.Material("Body").Add(PumpHead());
  bottle.Add(Cone(0.15f, 0.09f, 0.07f, 0.015f).Move({0, -0.715f, 0}).Material("Collar"));
  bottle.Add(Tube(Spline(Path{{0.04f, 0, 0}, {0.13f, 0.01f, 0}, {0.19f, -0.03f, 0}}), 0.018f).Material("Collar"));
  bottle.Add(Ellipsoid({0.075f, 0.105f, 0.075f}).Rotate(0, 0, 40).Move({0.245f, -0.1f, 0}).Material("Bulb"));
  bottle.Add(Extrude(HeartOutline(0.17f), 0.05f, 0.02f).Move({0, -0.45f, -0.245f}).Material("Label"));
  return Bottle(bottle, {Glossy("Body", Rgb(0xff86bd)), Gold("Cap"), Gold("Collar"), Gold("Nozzle"),
                         Cloth("Bulb", Rgb(0xc79bff))});
}

/// An aerosol can.
Model Lemon() {
  Mesh can = Cylinder(0.165f, 0.66f, 0.01f, 32).Move({0, -0.61f, 0}).Material("Body");
  // The dome starts at the can's top edge, at -0.28, and closes on the axis at -0.12.
  can.Add(Lathe(Arc({0, -0.28f}, 0.16f, 0, 90), 32).Material("Steel"));
  for (const float height : {-0.28f, -0.94f}) can.Add(Torus(0.16f, 0.016f).Move({0, height, 0}).Material("Steel"));
  // The bands are only 0.003 wider than the can, enough to lie over it like print.
  for (const float height : {-0.37f, -0.85f})
    can.Add(Cylinder(0.168f, 0.05f, 0, 32).Move({0, height, 0}).Material("Cap"));
  can.Add(Torus(0.065f, 0.016f).Move({0, -0.125f, 0}).Material("Steel"));
  can.Add(Cylinder(0.06f, 0.17f, 0.022f).Move({0, -0.03f, 0}).Material("Cap")).Add(Nozzle(0.055f));
  can.Add(Emblem(EllipseOutline(Vec2(0.135f), 32), 0.165f, -0.61f, 0.012f, "Label"));
  for (float degrees = 0; degrees < 360; degrees += 60) {
    // Six slices of 48 degrees leave gaps of 12 between them.
    Outline segment = Arc(Vec2(0), 0.112f, degrees + 6, degrees + 54, 4);
    // The middle of the arc, drawn in to 0.16 of its distance, becomes the slice's tip. It lies
    // 0.018 from the centre, so the tips don't touch.
    segment.push_back(segment[2] * 0.16f);
    can.Add(Emblem(segment, 0.165f, -0.61f, 0.02f, "Figure"));
  }
  return Bottle(can, {Glossy("Body", Rgb(0xffdc4a)), Metal("Steel"), Glossy("Cap", Rgb(0x62cf6a)), Plastic("Nozzle"),
                      Glossy("Figure", Rgb(0xffb81f))});
}

Model Crystal() {
  const Outline cut = {{0, -0.88f}, {0.11f, -0.88f}, {0.2f, -0.66f}, {0.26f, -0.4f}, {0.2f, -0.29f}, {0.08f, -0.22f}};
  // Ten sides and flat facets make it look cut, which is why the profile's corners aren't rounded
  // as Turned would do.
  Mesh bottle = Lathe(cut, 10).Facet().Material("Body");
  bottle.Add(PumpHead()).Add(Cone(0.17f, 0.115f, 0.07f, 0.015f).Move({0, -0.9f, 0}).Material("Collar"));
  bottle.Add(Gem(0.06f).Move({0, 0.085f, 0}).Material("Stone"));
  const Outline star = RoundCorners(StarOutline(5, 0.11f, 0.055f), 0.015f, 2, true);
  // The lean follows the body's side, which widens by 0.06 over a height of 0.26, or about 13
  // degrees. At -0.52 that side is 0.232 from the axis, so the star sits right on it. Change the
  // profile and these numbers together.
  bottle.Add(Extrude(star, 0.04f, 0.012f).Rotate(-13, 0, 0).Move({0, -0.52f, -0.235f}).Material("Label"));
  return Bottle(bottle, {Jewel("Body", Rgb(0xb48cff)), Gold("Cap"), Gold("Collar"), Gold("Nozzle"),
                         Jewel("Stone", Rgb(0xff8fc0))});
}

}  // namespace

void AddBottles(Workshop& workshop) {
  constexpr float kRoll = 14;
  AddSkin(workshop, "SprayClassic", Classic, kRoll);
  AddSkin(workshop, "SprayMint", Mint, kRoll);
  AddSkin(workshop, "SprayRose", Rose, kRoll);
  AddSkin(workshop, "SprayLemon", Lemon, kRoll);
  AddSkin(workshop, "SprayCrystal", Crystal, kRoll);
}

}  // namespace art
