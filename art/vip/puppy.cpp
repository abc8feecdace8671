/*
 * Models a puppy in a basket, with a head that can move on its own. Rounded fur parts are blended
 * as shapes, meshed and coloured by tints, since the fur material has no colour; hard details are
 * plain solids with coloured materials. Basket and chest merge into one still part, while the head
 * is a node at the neck with the eyes as its children. One skull shape serves both the head's mesh
 * and the search for the eye sockets.
 */
#include "kit/occlusion.h"
#include "kit/shape.h"
#include "kit/solids.h"
#include "vip/vip.h"

namespace art {
namespace {

constexpr Color kCoat = Rgb(0xf0b573);
constexpr Color kBib = Rgb(0xfff5e6);
constexpr Color kEars = Rgb(0xbd7440);
constexpr float kBasketHeight = 0.095f;
constexpr Vec3 kNeck{0, 0.125f, 0.008f};

/// In the space of the neck.
Shape Skull() {
  // Lobes off the middle are given for positive x only, and the symmetry at the end supplies the
  // other side.
  Shape skull = Shape::Egg({0, 0.042f, 0}, {0.052f, 0.046f, 0.046f});
  skull.Add(Shape::Egg({0.024f, 0.022f, 0.016f}, {0.032f, 0.024f, 0.028f}), 0.015f);
  skull.Add(Shape::Egg({0.009f, 0.023f, 0.047f}, {0.017f, 0.014f, 0.018f}), 0.008f);
  skull.Add(Shape::Egg({0, 0.009f, 0.04f}, {0.014f, 0.008f, 0.015f}), 0.003f);
  return skull.Symmetric();
}

Color FaceMarkings(Vec3 point) {
  const float muzzle = Bell(point, Vec3(0, 0.015f, 0.055f), Vec3(0.036f, 0.026f, 0.04f));
  const float blaze = Bell(point, Vec3(0, 0.055f, 0.045f), Vec3(0.009f, 0.035f, 0.04f));
  // The bells are summed before the threshold, so that muzzle and blaze join in one patch: where
  // each is 0.25, neither alone would reach 0.3, but their sum of 0.5 is well into the white.
  return Mix(kCoat, kBib, Smooth(0.3f, 0.6f, muzzle + blaze));
}

Mesh Head(const Shape& skull) {
  Mesh head = skull.ToMesh(2200).Tint(FaceMarkings);
  Shape ear = Shape::Limb({0.036f, 0.076f, 0}, {0.058f, 0.062f, 0.004f}, 0.011f, 0.012f);
  ear.Add(Shape::Egg({0.064f, 0.036f, 0.004f}, {0.013f, 0.032f, 0.021f}), 0.012f);
  head.Add(ear.ToMesh(400).Tint(kEars).AddMirrored());
  // Shade is baked once the ears are on, so that skull and ears darken each other, and before
  // nose, tongue and bow, which stay unshaded and keep their own materials.
  BakeOcclusion(head, {.reach = 0.02f, .strength = 0.35f}).Material("Fur");
  head.Add(Ellipsoid({0.0105f, 0.0075f, 0.007f}, 12).Move({0, 0.032f, 0.064f}).Material("Dark"));
  head.Add(Ellipsoid({0.0075f, 0.011f, 0.003f}, 10).Rotate(-25, 0, 0).Move({0, 0.005f, 0.058f}).Material("Pink"));
  Mesh bow = Cone(0.012f, 0.003f, 0.022f, 0.003f, 12).Rotate(0, 0, 90).Move({0.012f, 0, 0}).AddMirrored();
  bow.Add(Sphere(0.0055f, 10)).Scale({1, 1, 0.6f}).Rotate(-20, 0, 25);
  return head.Add(bow.Move({-0.026f, 0.084f, 0.02f}).Material("Pink"));
}

Mesh Eye() {
  Mesh eye = Ellipsoid({0.0095f, 0.011f, 0.006f}, 14).Material("Dark");
  // Both eyes use this same mesh unmirrored, so their glints sit on the same side, as from one
  // light.
  return eye.Add(Sphere(0.0028f, 8).Move({0.003f, 0.004f, 0.0045f}).Material("Glint"));
}

/// What shows above the basket's rim: his chest, his collar and two paws.
Mesh Chest() {
  Shape chest = Shape::Limb({0, 0.06f, -0.005f}, kNeck, 0.046f, 0.03f);
  chest.Add(Shape::Limb({0.024f, 0.1f, 0.02f}, {0.028f, 0.104f, 0.06f}, 0.014f, 0.014f), 0.006f);
  chest.Add(Shape::Egg({0.028f, 0.097f, 0.068f}, {0.016f, 0.016f, 0.012f}), 0.005f).Symmetric();
  Mesh mesh = chest.ToMesh(1000).Tint([](Vec3 point) { return Mix(kCoat, kBib, Smooth(0.025f, 0.06f, point.z)); });
  mesh.Material("Fur").Add(Torus(0.032f, 0.005f, 20, 6).Rotate(14, 0, 0).Move(kNeck - kUp * 0.004f).Material("Pink"));
  return mesh.Add(Extrude(HeartOutline(0.016f, 20), 0.004f, 0.0015f, 2).Move({0, 0.106f, 0.046f}).Material("Gold"));
}

Mesh Basket() {
  constexpr Vec3 kOval{1.25f, 1, 1};
  // The last point closes the top a little below the rim, so the basket is a filled dish and needs
  // no inside.
  const Outline wall{{0, 0}, {0.046f, 0}, {0.056f, 0.04f}, {0.057f, kBasketHeight}, {0, kBasketHeight - 0.01f}};
  Mesh basket = Lathe(RoundCorners(wall, 0.014f)).Material("Basket");
  // The stretch to an oval comes before the heart is added, so the heart keeps its shape. Depth is
  // unchanged, so the heart still meets the wall at z = 0.056.
  basket.Add(Torus(0.054f, 0.009f, 28, 8).Move({0, kBasketHeight - 0.006f, 0}).Material("Fleece")).Scale(kOval);
  return basket.Add(Extrude(HeartOutline(0.034f, 24), 0.006f, 0.002f, 2).Move({0, 0.044f, 0.056f}).Material("Gold"));
}

}  // namespace

Model Puppy() {
  Model model({Cloth("Fur"), Glossy("Dark", Rgb(0x2e1c22)), Unlit("Glint"), Plastic("Pink", Rgb(0xff6f9f)),
               Gold("Gold"), Plastic("Basket", Rgb(0xc5a3ff)), Cloth("Fleece", Rgb(0xfff3f6))});
  model.Add("Basket", Merge({Basket(), Chest()}));
  const Shape skull = Skull();
  Node& head = model.Add("PuppyHead", Head(skull)).At(kNeck);
  for (const float side : {-1.f, 1.f}) {
    // A ray from in front of the face finds the skull's surface, so the eyes follow if the skull
    // is reshaped. They are sunk by 0.001 to leave no gap.
    const Vec3 socket = skull.Hit({side * 0.022f, 0.046f, 0.2f}, -kForward) - kForward * 0.001f;
    head.Add(side < 0 ? "PuppyEyeL" : "PuppyEyeR", Eye()).At(socket).Turned(0, side * 20, 0);
  }
  return model;
}

}  // namespace art
