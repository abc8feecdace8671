/*
 * Assembles props from simple solids and returns each as a Model with the list of materials that
 * its parts name. A material call covers the mesh as built so far, so parts are tagged before they
 * join the prop, and a new tag needs an entry in the list at the function's end. Turns go about
 * the origin, so a part is tilted first, then moved out, and only then repeated or swung round the
 * axis.
 */
#include "kit/solids.h"
#include "vip/vip.h"

namespace art {
namespace {

// The petal is moved off the axis before it is repeated, or the five copies would cross in the
// middle. The flower lies flat, facing up, until its user turns it.
Mesh Flower(float radius, const std::string& petals) {
  Mesh flower = Ellipsoid(Vec3(0.36f, 0.14f, 0.55f) * radius, 6).Rotate(-18, 0, 0).Move({0, 0, radius * 0.55f});
  flower.RepeatAround(5).Material(petals);
  return flower.Add(Sphere(radius * 0.27f, 6).Move(kUp * radius * 0.08f).Material("Pollen"));
}

Image QuiltPicture() {
  return Image(128, 128, [](Vec2 uv) {
    // Both sums slope, so their seams cross as diamonds, and whole factors make the picture repeat
    // without a break. At uv (0.125, 0) both are 0.5, the middle of a diamond, which gives 0 and
    // stays white; at (0, 0) both give 0.5, a seam, darkened by 0.2.
    const Vec2 cell = glm::abs(glm::fract(Vec2(uv.x * 4 + uv.y * 3, uv.x * 4 - uv.y * 3)) - 0.5f);
    return Darker(kWhite, 0.2f * Smooth(0.3f, 0.5f, glm::max(cell.x, cell.y)));
  });
}

/// Half of a guitar's body, from its tail to its neck.
Outline GuitarOutline() {
  const Outline half{{0.06f, -0.155f}, {0.115f, -0.09f}, {0.1f, -0.02f},
                     {0.07f, 0.025f},  {0.085f, 0.085f}, {0.05f, 0.135f}};
  Outline whole = half;
  // The mirrored points go in backwards, so that the outline carries on from (0.05, 0.135) to
  // (-0.05, 0.135) and runs once around without crossing itself.
  for (auto point = half.rbegin(); point != half.rend(); ++point) whole.push_back({-point->x, point->y});
  return Spline(whole, 4, true);
}

}  // namespace

Model Tiara() {
  constexpr float kRadius = 0.058f;
  constexpr int kSpiresEachSide = 3;
  // Zero degrees is the front. The radius grows with the height, so that the spires lean outwards.
  const auto on_band = [](float degrees, float height) {
    return Euler(0, degrees, 0) * Vec3(0, height, kRadius + height * 0.15f);
  };
  // The band stops at 120 degrees on either side and stays open at the back.
  Mesh tiara = Tube(Trace(24, [&](float t) { return on_band(glm::mix(-120.f, 120.f, t), 0); }), 0.0035f, 6);
  tiara.Material("Gold");
  for (int spire = -kSpiresEachSide; spire <= kSpiresEachSide; ++spire) {
    const float yaw = spire * 24.f;
    const float height = 0.052f - 0.01f * glm::abs(spire);
    // An arch reaches 12 degrees to each side of its yaw, half the step of 24, so neighbours share
    // their feet. Heights fall from 0.052 in the middle to 0.022 at the ends.
    const Path arch{on_band(yaw - 12, 0), on_band(yaw - 9, height * 0.55f), on_band(yaw, height),
                    on_band(yaw + 9, height * 0.55f), on_band(yaw + 12, 0)};
    tiara.Add(Tube(RoundCorners(arch, 0.006f, 2), 0.0022f, 6).Material("Gold"));
    tiara.Add(Sphere(0.0045f, 8).Move(on_band(yaw, height + 0.002f)).Material("Pearl"));
    tiara.Add(Gem(height * 0.19f).Rotate(90, yaw, 0).Move(on_band(yaw, height * 0.42f)).Material("Gem"));
  }
  return {"Tiara", tiara, {Gold("Gold"), Glossy("Pearl", Rgb(0xfff6f0)), Jewel("Gem", Rgb(0xff5fa8))}};
}

Model PartyHat() {
  constexpr float kRadius = 0.04f;
  constexpr float kHeight = 0.105f;
  const Image stripes(128, 128, [](Vec2 uv) {
    // Three whole periods across and four along let the stripes meet at the picture's edges; a
    // fraction would show as a seam on the cone.
    return Mix(Rgb(0xff7fb5), Rgb(0xfff3c4), Smooth(-0.1f, 0.1f, glm::sin((uv.x * 3 + uv.y * 4) * 2 * kPi)));
  });
  Mesh hat = Lathe({{kRadius, 0}, {kRadius / 2, kHeight / 2}, {0.002f, kHeight}}).Material("Paper");
  hat.Add(Sphere(0.009f, 8).Move({0, 0.002f, kRadius}).RepeatAround(16).Material("Fluff"));
  hat.Add(Sphere(0.013f, 10).Move(kUp * kHeight).Material("Fluff"));
  return {"PartyHat", hat, {Plastic("Paper").Textured(stripes), Cloth("Fluff", Rgb(0x8ff0dc))}};
}

Model FlowerCrown() {
  constexpr float kRadius = 0.088f;
  constexpr int kFlowers = 13;
  const std::string kPetals[] = {"Rose", "White", "Lilac"};
  Mesh crown = Torus(kRadius, 0.004f, 28, 6).Material("Leaf");
  for (int i = 0; i < kFlowers; ++i) {
    const float yaw = 360.f * i / kFlowers;
    Mesh sprig =
        Flower(i % 2 == 0 ? 0.023f : 0.018f, kPetals[i % 3]).Rotate(65, 0, 0).Move({0, 0.003f, kRadius + 0.005f});
    sprig.Add(Ellipsoid({0.006f, 0.015f, 0.002f}, 6).Rotate(0, 0, -35).Move({0.02f, 0.012f, kRadius}).Material("Leaf"));
    // Flower and leaf are laid out together at the front and then turned as one, which keeps the
    // leaf beside its flower.
    crown.Add(sprig.Rotate(0, yaw, 0));
  }
  return {"FlowerCrown",
          crown,
          {Matte("Leaf", Rgb(0x6fc77a)), Matte("Rose", Rgb(0xff8fb8)), Matte("White", Rgb(0xfffaf2)),
           Matte("Lilac", Rgb(0xc9a6ff)), Matte("Pollen", Rgb(0xffd34d))}};
}

Model Handbag() {
  // Narrows the bag towards its top: at y = 0.05 the width shrinks to 0.94 and the depth to 0.85,
  // and below the middle both grow.
  const auto taper = [](Vec3 point) { return point * Vec3(1 - point.y * 1.2f, 1, 1 - point.y * 3); };
  Mesh bag = RoundedBox({0.15f, 0.105f, 0.05f}, 0.016f, 3).Material("Quilt");
  // Body and flap are tapered together, so that the flap stays just outside the body. The heart
  // and the handle come later and keep their shape.
  bag.Add(RoundedBox({0.153f, 0.056f, 0.056f}, 0.016f, 3).Move({0, 0.026f, 0.001f}).Material("Leather")).Deform(taper);
  bag.Add(Extrude(HeartOutline(0.026f, 24), 0.007f, 0.002f, 2).Move({0, 0.002f, 0.029f}).Material("Gold"));
  bag.Add(Tube(ToPath(Arc({0, 0.052f}, 0.042f, 0, 180)), 0.004f, 6).Material("Gold"));
  constexpr Color kLeather = Rgb(0xf8559a);
  return {
      "Handbag", bag, {Plastic("Quilt", kLeather).Textured(QuiltPicture()), Glossy("Leather", kLeather), Gold("Gold")}};
}

Model Guitar() {
  // Half the body's depth. The extrusion is centred on z = 0, so this is also the front face, from
  // which the fittings are placed.
  constexpr float kFront = 0.026f;
  Mesh guitar = Extrude(GuitarOutline(), 2 * kFront, 0.008f).Material("Lacquer");
  guitar.Add(Cylinder(0.03f, 0.003f).Rotate(90, 0, 0).Move({0, 0.04f, kFront}).Material("Dark"));
  guitar.Add(Torus(0.033f, 0.003f, 24, 6).Rotate(90, 0, 0).Move({0, 0.04f, kFront}).Material("Gold"));
  guitar.Add(RoundedBox({0.07f, 0.016f, 0.01f}, 0.004f).Move({0, -0.075f, kFront}).Material("Dark"));
  guitar.Add(RoundedBox({0.034f, 0.31f, 0.018f}, 0.006f).Move({0, 0.235f, kFront - 0.004f}).Material("Dark"));
  guitar.Add(RoundedBox({0.048f, 0.078f, 0.016f}, 0.007f).Move({0, 0.42f, kFront - 0.006f}).Material("Lacquer"));
  for (int peg = 0; peg < 3; ++peg) {
    // With their mirror images, the three strings make six at an even 0.005 apart, because the
    // innermost pair lies at plus and minus 0.0025.
    const float x = 0.0025f + 0.005f * peg;
    Mesh tuner = Ellipsoid({0.008f, 0.006f, 0.003f}, 8).Move({0.032f, 0.398f + 0.022f * peg, kFront - 0.006f});
    tuner.Add(Capsule({x, -0.075f, kFront + 0.007f}, {x, 0.4f, kFront + 0.007f}, 0.0007f, 4));
    guitar.Add(tuner.AddMirrored().Material("Gold"));
  }
  return {"Guitar", guitar, {Glossy("Lacquer", Rgb(0xff5f6d)), Plastic("Dark", Rgb(0x4a2c33)), Gold("Gold")}};
}

Model ViewFinder() {
  // The profile starts and ends on the axis, which closes both ends. Its last point lies below the
  // rim before it, so the eyepiece is hollow.
  const Outline barrel{{0, -0.04f},     {0.02f, -0.04f}, {0.02f, -0.015f}, {0.015f, -0.008f}, {0.015f, 0.018f},
                       {0.01f, 0.022f}, {0.01f, 0.032f}, {0.014f, 0.04f},  {0, 0.037f}};
  Mesh finder = Lathe(RoundCorners(barrel, 0.002f, 2), 16).Material("Barrel");
  finder.Add(Torus(0.02f, 0.002f, 16, 6).Move({0, -0.034f, 0}).Material("Gold"));
  finder.Add(Torus(0.015f, 0.002f, 16, 6).Move({0, 0.008f, 0}).Material("Gold"));
  finder.Add(Ellipsoid({0.017f, 0.004f, 0.017f}, 14).Move({0, -0.04f, 0}).Material("Lens"));
  return {"ViewFinder", finder, {Plastic("Barrel", Rgb(0x3a3048)), Gold("Gold"), Jewel("Lens", Rgb(0x7fd4ff))}};
}

Model NoteBook() {
  constexpr Vec2 kCover{0.1f, 0.135f};
  Mesh book = RoundedBox({kCover * 0.95f, 0.014f}, 0.002f).Material("Pages");
  for (const float side : {-1.f, 1.f}) {
    book.Add(Extrude(RectOutline(kCover, 0.008f), 0.003f, 0.001f, 1).Move({0, 0, side * 0.008f}).Material("Cover"));
    book.Add(Extrude(StarOutline(5, 0.026f, 0.012f), 0.002f).Move({0, 0.005f, side * 0.01f}).Material("Gold"));
  }
  for (int ring = -3; ring <= 3; ++ring) {
    // The rings lie flat and so loop around the cover's edge. Their radius of 0.011 clears the
    // covers, whose outer faces are at 0.0095.
    book.Add(Torus(0.011f, 0.0013f, 12, 4).Move({kCover.x / 2 - 0.003f, ring * 0.017f, 0}).Material("Gold"));
  }
  return {"NoteBook", book, {Matte("Pages", Rgb(0xfffaf0)), Plastic("Cover", Rgb(0x4fd6c0)), Gold("Gold")}};
}

}  // namespace art
