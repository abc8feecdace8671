/*
 * Builds the face gems as one model: for each of four figures a domed metal gem, a set stone and a
 * dashed guide wire. The three share an index, so entry i of every table must belong to the same
 * figure. Parts are shaped at a radius of about 1 and scaled to the final size last, so the
 * offsets before that are in figure units.
 */
#include "jewellery/pieces.h"
#include "jewellery/stones.h"

namespace art {
namespace {

constexpr float kRadius = 0.105f;

/// A closed wire whose picture repeats along it, so that scrolling the picture makes the dashes march.
Mesh Guide(const Outline& figure) {
  constexpr float kDashes = 7;
  const Path path = Around(RoundCorners(figure, 0.15f, 2, true), 48);
  Mesh wire = Sweep(path, {.radius = 0.15f, .sides = 6, .up = kForward, .closed = true}).Material("Guide");
  // A whole number of repeats lets the dashes meet where the wire closes.
  for (Vec2& uv : wire.uvs) uv.y *= kDashes;
  return wire;
}

}  // namespace

Model Beads() {
  Model model(JewelleryMaterials());
  const Image dash(4, 32, [](Vec2 uv) { return uv.y < 0.5f ? kWhite : Rgb(0xf8308a); });
  model.materials.push_back(Unlit("Guide").Textured(dash));

  const Outline smooth[] = {RoundFigure(24), RoundCorners(StarFigure(), 0.18f, 3, true), HeartFigure(), DropFigure()};
  // Fewer corners than the smooth figures, since each corner of a cut stone makes facets.
  const Outline cut[] = {RoundFigure(), StarFigure(), HeartFigure(14), DropFigure(12)};
  const char* const metals[] = {"Gold", "Gold", "RoseGold", "Silver"};
  const char* const stones[] = {"Diamond", "Aqua", "Rose", "Amethyst"};
  for (int i = 0; i < 4; ++i) {
    const std::string number = std::to_string(i);
    Mesh metallic = Puff(Scaled(smooth[i], i == 0 ? 0.72f : 1), 0.5f, metals[i]);
    if (i == 0) {
      // The disc shrinks to 0.72 to make room for pearls that span 0.64 to 1.04.
      for (const Vec3 place : Around(Scaled(smooth[i], 0.84f), 12)) metallic.Add(Ball(place, 0.2f, "Pearl"));
    }
    model.Add("Metallic" + number, metallic.Move({0, 0, 0.1f}).Scale(kRadius));
    model.Add("Chromium" + number, Bezel(cut[i], stones[i], "Silver").Move({0, 0, 0.12f}).Scale(kRadius));
    // Guides are shown mirrored in z.
    model.Add("Guide" + number, Guide(smooth[i]).Move({0, 0, -0.15f}).Scale(kRadius));
  }
  return model;
}

}  // namespace art
