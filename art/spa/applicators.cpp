// The wax applicators and the face brush. Each has its head at the origin, its handle along -y and its face towards -z.

#include "kit/noise.h"
#include "kit/shape.h"
#include "kit/solids.h"
#include "spa/spa.h"

namespace art {
namespace {

/// Wax that clings round a head of that size, with a drip on its way down.
Mesh Dollop(Vec3 radii) {
  // The drip starts low on the head's -x flank, on the side of the face: for radii (0.14, 0.165,
  // 0.062) at about (-0.112, -0.074, -0.019). Its run is a fixed offset and not a share of the
  // radii, so it is as long on a small head as on a big one.
  const Vec3 drip{-radii.x * 0.8f, -radii.y * 0.45f, -radii.z * 0.3f};
  return Shape::Egg({0, 0.01f, 0}, radii)
      .Add(Shape::Egg({0.02f, -radii.y * 0.55f, -radii.z * 0.35f}, radii * Vec3(0.55f, 0.5f, 0.7f)), 0.03f)
      .Add(Shape::Egg({-0.02f, 0.035f, -radii.z * 0.6f}, radii * Vec3(0.5f, 0.42f, 0.7f)), 0.03f)
      .Add(Shape::Limb(drip, drip + Vec3(-0.085f, -0.105f, 0), 0.014f, 0.032f), 0.04f)
      .ToMesh(1400)
      .Material("Wax");
}

/// A turned grip from `top` down, with a collar.
Mesh Handle(float top, float length, float radius) {
  // The profile is a unit grip of (radius, height) that hangs from 0 to -1. It is scaled before it
  // is moved, so the grip runs from `top` to `top - length`: Rose's -0.38 and 0.58 end at -0.96.
  const Outline profile = {{0, -1}, {0.75f, -0.97f}, {1, -0.78f}, {0.86f, -0.42f}, {0.58f, -0.12f}, {0.62f, 0}};
  Mesh handle = Lathe(Spline(profile)).Scale({radius, length, radius}).Move({0, top, 0}).Material("Handle");
  // The collar's height is fixed, so it doesn't stretch with a longer grip. A model that calls
  // Handle must list both a Handle and a Collar material.
  handle.Add(Cone(radius * 0.74f, radius * 0.56f, 0.09f, 0.01f).Move({0, top + 0.02f, 0}).Material("Collar"));
  return handle.Add(Torus(radius * 0.72f, 0.012f).Move({0, top - 0.025f, 0}).Material("Collar"));
}

Material Wood(std::string name) {
  // The uneven periods, 14 across and 2 along, draw the noise out into streaks along v. The darker
  // tan is half mixed in at a noise of 0.25, midway between -0.3 and 0.8.
  const Image grain(128, 256, [](Vec2 uv) {
    return Mix(Rgb(0xf3cf9a), Rgb(0xd9a468), Smooth(-0.3f, 0.8f, TilingNoise(uv, {14, 2})));
  });
  return Plastic(std::move(name)).Textured(grain);
}

Model Classic() {
  const Outline paddle = RoundCorners(Outline{{-0.115f, 0.13f},
                                              {-0.115f, -0.2f},
                                              {-0.055f, -0.42f},
                                              {-0.07f, -1.05f},
                                              {0.07f, -1.05f},
                                              {0.055f, -0.42f},
                                              {0.115f, -0.2f},
                                              {0.115f, 0.13f}},
                                      0.11f, 6, true);
  Mesh tool = Extrude(paddle, 0.04f, 0.015f).Material("Wood");
  tool.Add(Torus(0.026f, 0.009f).Rotate(90, 0, 0).Move({0, -0.96f, -0.018f}).Material("Collar"));
  tool.Add(Dollop({0.14f, 0.165f, 0.062f}));
  return {"Applicator", tool, {Wood("Wood"), Gold("Collar"), Glossy("Wax", Rgb(0x7fb6fa))}};
}

Model Rose() {
  const Outline blade = RoundCorners(
      Outline{{-0.13f, 0.12f}, {-0.125f, -0.2f}, {-0.03f, -0.36f}, {0.03f, -0.36f}, {0.125f, -0.2f}, {0.13f, 0.12f}},
      0.08f, 5, true);
  Mesh tool = Extrude(blade, 0.045f, 0.02f).Material("Blade");
  // The blade's neck ends at -0.36, just where Handle sets its collar cone for a top of -0.38, so
  // the collar covers the joint.
  tool.Add(Handle(-0.38f, 0.58f, 0.075f)).Add(Dollop({0.155f, 0.15f, 0.066f}));
  tool.Add(Extrude(HeartOutline(0.21f), 0.09f, 0.04f, 4).Rotate(0, 0, 180).Move({0, -1.0f, 0}).Material("Heart"));
  return {"Applicator",
          tool,
          {Plastic("Blade", Rgb(0xfff4f8)), Glossy("Handle", Rgb(0xffb3d2)), Gold("Collar"),
           Glossy("Heart", Rgb(0xf5418f)), Glossy("Wax", Rgb(0xfa5aa2))}};
}

Model Honey() {
  Mesh tool = Handle(-0.5f, 0.55f, 0.066f);
  // The rod spans 0 to -0.5 and so ties the rings to the top of the grip.
  tool.Add(Cylinder(0.03f, 0.5f).Move({0, -0.25f, 0}).Material("Handle"));
  for (int ring = 0; ring < 5; ++ring) {
    // The radius falls off with the square of the distance from the middle ring: 0.091, 0.124,
    // 0.135, 0.124, 0.091. The rings sit 0.07 apart and are 0.046 thick, which leaves grooves of
    // 0.024.
    const float radius = 0.135f - 0.011f * static_cast<float>((ring - 2) * (ring - 2));
    tool.Add(Cylinder(radius, 0.046f, 0.02f).Move({0, 0.09f - 0.07f * static_cast<float>(ring), 0}).Material("Handle"));
  }
  tool.Add(Dollop({0.14f, 0.125f, 0.14f}).Move({0, 0.03f, 0}));
  // This core of wax fills the grooves. The three middle rings are wider than its 0.095 and still
  // stand out of it.
  tool.Add(Cylinder(0.095f, 0.27f, 0.03f).Move({0, -0.05f, 0}).Material("Wax"));
  return {"Applicator", tool, {Wood("Handle"), Gold("Collar"), Glossy("Wax", Rgb(0xffab1a))}};
}

/// A roll-on cartridge.
Model Aloe() {
  Mesh tool = Cylinder(0.078f, 0.29f, 0.02f).Rotate(0, 0, 90).Material("Wax");
  tool.Add(RoundedBox({0.36f, 0.13f, 0.17f}, 0.045f, 4).Move({0, -0.125f, 0}).Material("Cap"));
  // The bracket's inner face is at 0.163 - 0.0175 = 0.1455, just clear of the roller's end at
  // 0.145. Change the two together.
  tool.Add(RoundedBox({0.035f, 0.17f, 0.11f}, 0.017f).Move({0.163f, -0.035f, 0}).AddMirrored().Material("Cap"));
  tool.Add(RoundedBox({0.31f, 0.66f, 0.15f}, 0.07f, 5).Move({0, -0.48f, 0}).Material("Body"));
  tool.Add(RoundedBox({0.32f, 0.03f, 0.16f}, 0.014f).Move({0, -0.21f, 0}).Material("Collar"));
  tool.Add(Extrude(RectOutline({0.21f, 0.4f}, 0.09f), 0.02f, 0.008f).Move({0, -0.5f, -0.072f}).Material("Cap"));
  for (const float degrees : {-27.f, 0.f, 27.f}) {
    const Outline leaf = Spline(Outline{{0, 0}, {0.027f, 0.07f}, {0, 0.25f}, {-0.027f, 0.07f}}, 5, true);
    // Scaling and turning come before the move, while the leaf's root is at the origin, so the
    // three leaves fan out from one point.
    Mesh blade = Extrude(leaf, 0.018f, 0.006f).Scale(degrees == 0 ? 1 : 0.72f).Rotate(0, 0, degrees);
    tool.Add(blade.Move({0, -0.63f, -0.084f}).Material("Leaf"));
  }
  return {"Applicator",
          tool,
          {Glossy("Body", Rgb(0x9cebcf)), Plastic("Cap", Rgb(0xfffdf8)), Gold("Collar"), Glossy("Leaf", Rgb(0x2aa876)),
           Glossy("Wax", Rgb(0x4fd196))}};
}

Model Galaxy() {
  const Outline star = RoundCorners(StarOutline(5, 0.27f, 0.14f), 0.04f, 4, true);
  Mesh tool = Extrude(star, 0.05f, 0.022f).Material("Star");
  tool.Add(Cylinder(0.026f, 0.3f).Move({0, -0.25f, 0}).Material("Collar"));
  tool.Add(Handle(-0.4f, 0.56f, 0.068f)).Add(Dollop({0.135f, 0.135f, 0.07f}));
  // Turning by -80 degrees tips the gem's upright axis almost to -z, so that it faces the viewer.
  // Its setting on the next line needs the same turn and place.
  tool.Add(Gem(0.085f).Rotate(-80, 0, 0).Move({0, -1.0f, -0.02f}).Material("Gem"));
  tool.Add(Torus(0.088f, 0.016f).Rotate(-80, 0, 0).Move({0, -1.0f, -0.02f}).Material("Collar"));
  return {"Applicator",
          tool,
          {Glossy("Handle", Rgb(0x4b3aa8)), Gold("Collar"), Glossy("Star", Rgb(0xffdc62)), Jewel("Gem", Rgb(0x8fe3ff)),
           Glossy("Wax", Rgb(0x8f4ce6))}};
}

/// A fan of bristles, for disinfecting the face.
Model FaceBrush() {
  Mesh tool = Handle(-0.3f, 0.62f, 0.06f);
  // Steps of 5.5 are exact in a float, so the loop does reach 33 and lays 13 tufts.
  for (float degrees = -33; degrees <= 33; degrees += 5.5f) {
    Mesh tuft = Tube({{0, 0, 0}, {0, 0.2f, 0}, {0, 0.38f, 0}}, {{0, 0.014f}, {0.75f, 0.026f}, {1, 0.016f}}, 8);
    // The tint goes by the height along the tuft, so it must come before the turn and the move.
    // After them the blue would no longer start equally far up each tuft.
    tuft.Tint([](Vec3 point) { return Mix(kWhite, Rgb(0x8fd6ff), Smooth(0.15f, 0.36f, point.y)); });
    tool.Add(tuft.Rotate(0, 0, degrees).Move({0, -0.29f, 0}).Material("Bristles"));
  }
  return {"Brush", tool, {Glossy("Handle", Rgb(0x4f9df0)), Metal("Collar"), Cloth("Bristles")}};
}

}  // namespace

void AddApplicators(Workshop& workshop) {
  constexpr float kRoll = 42;
  AddSkin(workshop, "WaxClassic", Classic, kRoll);
  AddSkin(workshop, "WaxRose", Rose, kRoll);
  AddSkin(workshop, "WaxHoney", Honey, kRoll);
  AddSkin(workshop, "WaxAloe", Aloe, kRoll);
  AddSkin(workshop, "WaxGalaxy", Galaxy, kRoll);
  workshop.Add("Models/Spa/FaceBrush", FaceBrush);
}

}  // namespace art
