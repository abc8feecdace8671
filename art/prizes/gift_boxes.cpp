// The gift pack's boxes: one unit wide, standing on the origin, with the nodes "Box" and "Lid".

#include "kit/canvas.h"
#include "kit/solids.h"
#include "prizes/prizes.h"

namespace art {
namespace {

// It sets the box's size, the lid's place and the end of the box's shading, so these stay in step.
constexpr float kBoxHeight = 0.8f;
constexpr float kRibbonWidth = 0.21f;

// `motif` gets the centre of a mark and returns its outline.
Image Paper(Color color, const std::function<Contour(Vec2)>& motif) {
  constexpr int kRows = 5;
  Canvas canvas(256, 256);
  canvas.Fill(Contour::Rectangle({0, 0}, {1, 1}), Ink::Linear({0, 0}, {0, 1}, {color, Lighter(color, 0.15f)}));
  for (int row = 0; row < kRows; ++row) {
    // One column more than needed, so that the unshifted rows have a mark on both edges, at x = 0
    // and x = 1.
    for (int column = 0; column <= kRows; ++column) {
      canvas.Fill(motif(Vec2(column + 0.5f * (row % 2), row + 0.5f) / float{kRows}), WithAlpha(kWhite, 0.85f));
    }
  }
  return canvas.ToImage();
}

/// Two bands that cross round a block of that size.
Mesh Bands(Vec3 size) {
  // The band stands out by 0.015 on each side of the block. The second is the first one turned, so
  // the block must be as deep as it is wide.
  const Mesh band = RoundedBox({size.x + 0.03f, size.y + 0.03f, kRibbonWidth}, 0.045f, 3);
  return Mesh(band).Add(Mesh(band).Rotate(0, 90, 0)).Material("Ribbon");
}

Mesh Bow() {
  // The loop leaves the middle and comes back above its start. Its open ends are hidden by the
  // knot.
  const Path loop = Spline(Path{{0.02f, 0.03f, 0},
                                {0.22f, 0.04f, 0},
                                {0.43f, 0.13f, 0},
                                {0.44f, 0.33f, 0},
                                {0.26f, 0.35f, 0},
                                {0.02f, 0.09f, 0}});
  const SweepOptions ribbon{
      .radius = {{0, 0.06f}, {0.5f, 0.15f}, {1, 0.06f}}, .flatten = 0.26f, .sides = 12, .up = kUp};
  const Mesh wings = Sweep(loop, ribbon).AddMirrored();
  // Two pairs of loops cross at right angles, the second smaller so that they don't look alike.
  Mesh bow = Mesh(wings).Rotate(0, -45, 0);
  bow.Add(Mesh(wings).Scale({0.85f, 0.7f, 0.9f}).Rotate(0, 45, 0));
  return bow.Add(Ellipsoid({0.13f, 0.115f, 0.13f}).Move({0, 0.09f, 0})).Material("Ribbon");
}

Model GiftBox(Color color, Color ribbon, const std::function<Contour(Vec2)>& motif) {
  constexpr Vec3 kBox{0.92f, kBoxHeight, 0.92f};
  constexpr Vec3 kLid{1.04f, 0.24f, 1.04f};
  Material satin = Glossy("Ribbon", ribbon);
  // A faint glow of its own colour keeps the ribbon from going dull in shadow.
  satin.emissive = Darker(ribbon, 0.84f);
  Model model({Plastic("Paper").Textured(Paper(color, motif)), Glossy("Lid", Lighter(color, 0.12f)), satin});

  Mesh box = RoundedBox(kBox, 0.06f, 3).Material("Paper").Add(Bands(kBox)).Move(kUp * (kBoxHeight / 2));
  // Darkens towards the top, under the lid's edge. It reads heights from the ground, so it must
  // come after the move.
  box.Tint([](Vec3 point) { return Mix(kWhite, Rgb(0xe6cfe6), Smooth(0.2f, kBoxHeight, point.y)); });
  model.Add("Box", box);
  Mesh lid = RoundedBox(kLid, 0.06f, 3).Material("Lid").Add(Bands(kLid));
  // The lid is centred on its node, so it spans 0.68 to 0.92 and overlaps the box's top 0.12.
  model.Add("Lid", lid.Add(Bow().Move(kUp * (kLid.y / 2)))).At(kUp * kBoxHeight);
  return model;
}

}  // namespace

void AddGiftBoxes(Workshop& workshop) {
  workshop.Add("Models/Prizes/GiftRose", [] {
    return GiftBox(Rgb(0xff4f97), Rgb(0xffd23f), [](Vec2 place) { return Contour::Heart(place, 0.055f); });
  });
  workshop.Add("Models/Prizes/GiftMint", [] {
    return GiftBox(Rgb(0x2fd0b8), Rgb(0xff6fae), [](Vec2 place) { return Contour::Circle(place, 0.04f); });
  });
  workshop.Add("Models/Prizes/GiftLilac", [] {
    return GiftBox(Rgb(0x8f62f5), Rgb(0xffd23f), [](Vec2 place) { return Contour::Star(place, 0.062f, 0.03f); });
  });
}

}  // namespace art
