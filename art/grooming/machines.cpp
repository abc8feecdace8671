// The electric tools. A trimmer is a unit long, with its blade at the origin, its body up the y axis and its switch
// towards +z.

#include "grooming/grooming.h"
#include "kit/shape.h"
#include "kit/solids.h"
#include "kit/uv.h"

namespace art {
namespace {

std::vector<Material> MachineMaterials(Color accent) {
  // The meshes below refer to these materials by name, and AddSkinnedTool looks up "Shell" to
  // paint it. Only the accent colour differs between the machines.
  return {Glossy("Shell"), Metal("Steel"), Gold("Trim"), Plastic("Casing", Rgb(0xfffaf4)), Glossy("Accent", accent)};
}

Mesh Shell(Mesh mesh, float size = 1) {
  // Projects the picture along z, so front and back share it. The axis lands on u 0.5, and `size`
  // is the stretch that one picture covers: with 0.7, a point at y 0.7 gets v 1.
  return MapUvs(mesh, [size](Vec3 point) { return Vec2(point) / size + Vec2(0.5f, 0); }).Material("Shell");
}

/// A row of teeth along x that point down.
Mesh Teeth(int count, float width, float length) {
  const float pitch = width / static_cast<float>(count);
  // Narrow at y 0 and wide at the root: 0.4 of the pitch against 0.84, which leaves a slit between
  // neighbours even at the roots.
  const Outline tooth = {{-0.2f * pitch, 0}, {0.2f * pitch, 0}, {0.42f * pitch, length}, {-0.42f * pitch, length}};
  Mesh teeth;
  for (int i = 0; i < count; ++i) {
    // Half a pitch in from each end, so the row is centred. With 7 teeth, number 3 lands on x 0.
    teeth.Add(Extrude(tooth, 0.016f, 0.1f * pitch, 1).Move({(static_cast<float>(i) + 0.5f) * pitch - width / 2, 0, 0}));
  }
  return teeth.Material("Steel");
}

Mesh Switch(float radius) {
  // Flattened along z but alike on both sides, so it can sit on the front or the back of a tool
  // without being turned.
  Mesh button = Ellipsoid({radius, radius, radius * 0.45f}, 16).Material("Accent");
  return button.Add(Torus(radius * 1.05f, radius * 0.2f, 24, 6).Rotate(90, 0, 0).Material("Trim"));
}

Model BrowTrimmer() {
  // Pairs of radius and height, turned about the y axis. The last point lies on the axis and
  // closes the top.
  const Outline body = {{0.052f, 0.27f}, {0.068f, 0.38f}, {0.078f, 0.58f}, {0.068f, 0.84f}, {0.046f, 0.97f}, {0, 1}};
  Mesh tool = Shell(Lathe(Spline(body)), 0.7f);
  // The neck ends at radius 0.052 and height 0.27, exactly where the body starts. Change both
  // together; the gold ring below covers the seam.
  tool.Add(
      Lathe(Spline(Outline{{0.026f, 0.09f}, {0.027f, 0.15f}, {0.04f, 0.22f}, {0.052f, 0.27f}})).Material("Casing"));
  tool.Add(Cylinder(0.058f, 0.03f, 0.01f).Move({0, 0.275f, 0}).Material("Trim"));
  tool.Add(Cylinder(0.069f, 0.02f, 0.007f).Move({0, 0.86f, 0}).Material("Trim"));
  tool.Add(RoundedBox({0.125f, 0.058f, 0.05f}, 0.02f, 3).Move({0, 0.068f, 0}).Material("Casing"));
  tool.Add(RoundedBox({0.115f, 0.032f, 0.024f}, 0.006f).Move({0, 0.03f, 0.004f}).Material("Steel"));
  // The roots reach y 0.018, inside the steel bar above them, so no gap shows.
  tool.Add(Teeth(7, 0.113f, 0.032f).Move({0, -0.014f, 0.004f}));
  // Stretched before it is moved; the other way round, the height of 0.45 would be scaled too.
  tool.Add(Switch(0.028f).Scale({1, 1.5f, 1}).Move({0, 0.45f, 0.07f}));
  return {"Trimmer", tool, MachineMaterials(Rgb(0xff6fa8))};
}

Model BeardTrimmer() {
  const Outline body = {{0.15f, 0.2f}, {0.14f, 0.3f}, {0.112f, 0.5f}, {0.122f, 0.76f}, {0.095f, 0.95f}, {0, 1}};
  Mesh tool = Shell(Lathe(Spline(body), 28).Scale({1, 1, 0.68f}));
  const Outline head =
      RoundCorners(Outline{{-0.19f, 0.07f}, {0.19f, 0.07f}, {0.14f, 0.24f}, {-0.14f, 0.24f}}, 0.03f, 4, true);
  tool.Add(Extrude(head, 0.15f, 0.05f, 4).Material("Casing"));
  // Scaled to 0.7 in depth against the body's 0.68, so the band stands proud all round.
  tool.Add(Cylinder(0.155f, 0.035f, 0.012f, 28).Scale({1, 1, 0.7f}).Move({0, 0.235f, 0}).Material("Trim"));
  tool.Add(RoundedBox({0.36f, 0.075f, 0.04f}, 0.012f).Move({0, 0.055f, 0.01f}).Material("Steel"));
  tool.Add(Teeth(13, 0.355f, 0.06f).Move({0, -0.03f, 0.012f}));
  // A raised panel from y 0.38 to 0.78. The switch and the three bars lie within that stretch and
  // further out in z, so move them with it.
  tool.Add(Extrude(RectOutline({0.115f, 0.4f}, 0.057f), 0.04f, 0.018f).Move({0, 0.58f, 0.07f}).Material("Casing"));
  tool.Add(Switch(0.036f).Move({0, 0.455f, 0.09f}));
  for (const float y : {0.58f, 0.64f, 0.7f}) {
    tool.Add(RoundedBox({0.05f, 0.022f, 0.014f}, 0.007f).Move({0, y, 0.09f}).Material("Accent"));
  }
  return {"Trimmer", tool, MachineMaterials(Rgb(0xff9a3c))};
}

/// A soft screw on a shaft, which turns about the x axis. Wax gathers from x -0.25 to -0.3.
Mesh SpiralTip() {
  Mesh tip = Capsule({-0.3f, 0, 0}, {-0.215f, 0, 0}, 0.011f).Material("Accent");
  const Path thread = Trace(60, [](float share) {
    // Three and a half turns along the tip.
    const float angle = share * 7 * kPi;
    // Share 0 is the far end, so the screw starts narrow there and doubles its radius to 0.024
    // before halfway.
    const float radius = 0.012f + 0.012f * Smooth(0, 0.45f, share);
    return Vec3(glm::mix(-0.305f, -0.225f, share), radius * glm::cos(angle), radius * glm::sin(angle));
  });
  tip.Add(Tube(thread, {{0, 0.005f}, {0.3f, 0.0085f}, {1, 0.008f}}, 8).Material("Accent"));
  // Overlaps the soft core by 0.005 and lies on the x axis, so the tip spins without wobbling.
  return tip.Add(Capsule({-0.22f, 0, 0}, {0, 0, 0}, 0.0085f).Material("Steel"));
}

/// In the units of the ear view, pointing along -x with its muzzle near the origin.
Model WaxGun() {
  // Turns the y axis onto +x, so a height in the outline becomes an x position: the nozzle's -0.13
  // end points along -x.
  const auto along_x = [](Mesh mesh, float x) { return mesh.Rotate(0, 0, -90).Move({x, 0, 0}); };
  Shape body = Shape::Limb({0.07f, 0, 0}, {0.26f, 0.005f, 0}, 0.052f, 0.072f);
  body.Add(Shape::Limb({0.2f, -0.04f, 0}, {0.275f, -0.29f, 0}, 0.042f, 0.05f), 0.04f);
  // The grip reaches well below y 0, where the picture would start. Lifting the body by 0.4 while
  // it is mapped keeps v positive; moving it back leaves the mapping as it is.
  Mesh gun = Shell(body.ToMesh(2600).Move({0, 0.4f, 0}), 0.55f).Move({0, -0.4f, 0});
  gun.Add(along_x(Lathe(Spline(Outline{{0.012f, -0.13f}, {0.018f, -0.07f}, {0.034f, 0}, {0.05f, 0.055f}})), 0)
              .Material("Casing"));
  gun.Add(along_x(Cylinder(0.056f, 0.02f, 0.007f), 0.06f).Material("Trim"));
  gun.Add(along_x(Cylinder(0.016f, 0.018f, 0.005f), -0.13f).Material("Trim"));
  gun.Add(Tube(Spline(Path{{0.15f, -0.05f, 0}, {0.148f, -0.09f, 0}, {0.13f, -0.125f, 0}}), 0.015f).Material("Accent"));
  // The 17 degrees follow the lean of the grip, which goes 0.075 across for 0.25 down.
  gun.Add(Cylinder(0.053f, 0.018f, 0.006f).Rotate(0, 0, 17).Move({0.27f, -0.272f, 0}).Material("Trim"));
  gun.Add(Switch(0.026f).Move({0.23f, 0.005f, -0.067f}));
  Model model("Gun", gun, MachineMaterials(Rgb(0x35c8f0)));
  // A node of its own, so it can turn while the gun stays still. Its shaft starts inside the
  // nozzle and comes out at x -0.13.
  model.Add("Tip", SpiralTip());
  return model;
}

/// A test tube with a funnel, whose mouth is a little above the origin.
Model WaxTube() {
  // Starts on the axis, which closes the bottom, and ends at radius 0.082, which leaves the mouth
  // open.
  const Outline wall = Spline(
      Outline{{0, -0.3f}, {0.036f, -0.28f}, {0.046f, -0.22f}, {0.046f, -0.02f}, {0.054f, 0.03f}, {0.082f, 0.085f}});
  Mesh tube = Lathe(wall).Material("Glass");
  tube.Add(Torus(0.083f, 0.009f).Move({0, 0.085f, 0}).Material("Rim"));
  // Slightly wider than the glass, 0.049 against 0.046, so the band wraps round it and carries the
  // heart.
  tube.Add(Cylinder(0.049f, 0.085f, 0.004f).Move({0, -0.06f, 0}).Material("Rim"));
  tube.Add(Extrude(HeartOutline(0.05f), 0.01f, 0.004f).Move({0, -0.06f, -0.047f}).Material("Label"));
  for (const float y : {-0.14f, -0.18f, -0.22f}) {
    // Both ends lie about 0.048 from the axis, just outside the wall, so each mark hugs the round
    // glass.
    tube.Add(Capsule({-0.03f, y, -0.037f}, {0, y, -0.048f}, 0.003f, 6).Material("Rim"));
  }
  // The finished tube is tilted as one, so the positions above are all for an upright tube.
  return {"Tube",
          tube.Rotate(-10, 0, 0),
          {Glossy("Rim", Rgb(0xff7fb2)), Plastic("Label"), Glass("Glass", Rgb(0xe8f8ff, 0.5f)).TwoSided()}};
}

}  // namespace

void AddMachines(Workshop& workshop) {
  const Shot kUpright{.yaw = 170, .roll = 145};
  // These two get a picture and an icon for each skin; the beard trimmer and the tube are
  // registered as plain models.
  AddSkinnedTool(workshop, "BrowTrimmer", BrowTrimmer, Rgb(0x3fcfb4), kUpright);
  AddSkinnedTool(workshop, "WaxGun", WaxGun, Rgb(0x9a6cf0), {.yaw = -12, .roll = -28});
  workshop.Add("Models/Grooming/BeardTrimmer", BeardTrimmer);
  workshop.Add("Models/Grooming/WaxTube", WaxTube);
}

}  // namespace art
