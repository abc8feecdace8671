// The six nail shapes: plates, bare pictures and card icons.

#include "kit/noise.h"
#include "kit/snapshot.h"
#include "nails/nails.h"
#include "people/skin_tones.h"

#include <fmt/format.h>

#include <algorithm>

namespace art {
namespace {

/// A free edge from its +x half, which ends on the middle line.
Outline Mirrored(Outline half) {
  // Starts at the last point but one, as the middle point must not come twice: four points become
  // seven.
  for (int i = static_cast<int>(half.size()) - 2; i >= 0; --i) half.push_back({-half[i].x, half[i].y});
  return half;
}

// In millimetres. The corners of each free edge start at (12.5, 2) and end at (-12.5, 2), clear of
// the root part that `OutlineOf` keeps, which stops below 1 mm. The order of the cut angles sets
// the numbers in the names of the cutter's places.
std::vector<NailShape> Shapes() {
  return {
      {"Square",
       RoundCorners(Mirrored({{12.5, 2}, {12.3, 17.6}, {6, 18.2}, {0, 18.3}}), 3, 6),
       {38, -38, 0},
       {45, -45},
       3},
      {"Round",
       Spline(Mirrored({{12.5, 2}, {12.1, 8}, {9.8, 13.8}, {5.4, 17.4}, {0, 18.6}}), 5),
       {48, -48, 0},
       {56, -56},
       4},
      {"Almond",
       Spline(Mirrored({{12.5, 2}, {11.7, 9}, {8.7, 16.6}, {4.6, 22}, {2, 24}, {0, 24.6}}), 5),
       {56, -56, 0},
       {64, -64},
       5},
      {"Coffin",
       RoundCorners(Mirrored({{12.5, 2}, {12.3, 7}, {11.4, 11}, {7.2, 24}, {0, 24.3}}), 1.8f, 4),
       {70, -70, 0},
       {68, -68},
       3},
      {"Stiletto",
       RoundCorners(Mirrored({{12.5, 2}, {12.1, 6.5}, {10.6, 11.2}, {6.8, 18.6}, {0, 28.6}}), 2, 4),
       {58, -58, 0},
       {58, -58},
       3},
      {"Lipstick",
       RoundCorners(Outline{{12.5, 2}, {12.2, 9}, {11.2, 15.6}, {0, 20.6}, {-10, 24.6}, {-11.9, 12}, {-12.5, 2}}, 2.2f,
                    5),
       {52, -48, 22},
       {60, -48},
       4},
  };
}

Mesh Plate(const NailShape& shape) { return NailPlate(9, OutlineOf(shape)); }

/// Its alpha reaches a hair beyond the plate, so that polish leaves no bare rim.
Image BarePicture(const NailShape& shape) {
  const Outline outline = OutlineOf(shape);
  std::vector<Vec2> uvs;
  for (const Vec2 point : outline) uvs.push_back(NailUv(point));
  Canvas canvas(kNailPixels, kNailPixels);
  // The stroke is centred on the outline, so half its width, 0.006 of the picture or about 3
  // pixels, lies beyond the plate.
  canvas.Fill(Contour::Polygon(uvs), kWhite).Stroke(Contour::Polygon(uvs), kWhite, 0.012f);
  // Keeps just the alpha of the canvas; the colour comes from the matching spot on the nail.
  return canvas.ToImage().Change(
      [](Vec2 uv, Color inside) { return WithAlpha(BareNailColor(NailGround(uv)), inside.a * kBareNailAlpha); });
}

Model Nail(const NailShape& shape) {
  Model model({Glossy("Nail", Rgb(0xf9c6c0)), OvergrownMaterial(), CrustMaterial()});
  model.Add("Plate", Plate(shape).Material("Nail"));
  AddOvergrowth(model, shape);
  return model;
}

Image Icon(const NailShape& shape) {
  // Static, so the toe is meshed once and shared by the icons of all shapes.
  static const Mesh toe = ToeTip(NailFold::With).ToMesh(2500, 0.0006f).Material("Skin");
  Model model({Glossy("Nail", Rgb(0xff5c93)), {.name = "Skin", .color = kSkinTones[0], .shading = Shading::Skin}});
  // Seen from above, the free edge down.
  model.Add("Toe", Merge({toe, Plate(shape).Material("Nail")}).Rotate(Euler(-90, 0, 0) * Euler(0, 180, 0)));
  // A fixed frame keeps all icons at one scale. It reaches 29 mm down, enough for the longest tip,
  // Stiletto's at 28.6 mm.
  Image icon = Snapshot(model, {.frame = Bounds{{-0.02f, -0.029f, 0}, {0.02f, 0.026f, 0}}, .margin = 0.02f});
  return icon.Change([](Vec2 uv, Color color) { return WithAlpha(color, color.a * Smooth(1, 0.86f, uv.y)); });
}

/// Alpha only: chipped patches of old polish that have grown away from the root, and the stain that it has left.
Image RoughMarks(int seed) {
  return Design([seed](Vec2 point) {
    const float wear = 0.5f * FractalNoise(point * Vec2(4.4f, 3.2f), 4, seed) + 0.2f * CellAt(point * 13.f, seed).pick;
    // Adds to the polish within 0.24 / 0.62 = 0.39 of the point (0.5, 0.88) and takes from it
    // beyond; distance along y counts for 0.72.
    const float kept = 0.24f - 0.62f * glm::length((point - Vec2(0.5f, 0.88f)) * Vec2(1, 0.72f));
    const float scratches = Smooth(0.5f, 0.62f, Noise(Vec2(point.x * 44 + point.y * 12, point.y * 4), seed + 1));
    // The narrow range gives the chips a crisp border, and scratches thin the polish by up to 60%.
    const float patch = Smooth(0, 0.012f, wear + kept) * (1 - 0.6f * scratches);
    const float stain = 0.24f + 0.16f * FractalNoise(point * Vec2(26, 5), 3, seed + 2);
    return WithAlpha(kWhite, glm::mix(stain, 0.86f, patch));
  });
}

}  // namespace

Outline OutlineOf(const NailShape& shape) {
  constexpr float kLongestSide = 0.002f;
  Outline corners;
  for (const Vec2 point : PlainNailOutline(60)) {
    if (point.y < kMillimetre) corners.push_back(point);
  }
  // The free edge runs from +x to -x and is added backwards, so that the loop goes on in one
  // direction from the root part.
  for (auto point = shape.free_edge.rbegin(); point != shape.free_edge.rend(); ++point) {
    corners.push_back(*point * kMillimetre);
  }
  // The plate is curved, so straight sides need points too.
  Outline outline;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 next = corners[(i + 1) % corners.size()];
    // A side of 5 mm gives ceil(2.5) = 3 pieces of 1.67 mm. Two equal points give no pieces, which
    // drops the duplicate.
    const int pieces = static_cast<int>(glm::ceil(glm::distance(corners[i], next) / kLongestSide));
    for (int piece = 0; piece < pieces; ++piece) outline.push_back(glm::mix(corners[i], next, 1.f * piece / pieces));
  }
  return outline;
}

void AddShapes(Workshop& workshop) {
  for (const NailShape& shape : Shapes()) {
    // Each job copies its shape, as the list from `Shapes` ends with the loop.
    workshop.Add("Models/Nails/" + shape.name, [shape] { return Nail(shape); });
    workshop.Add("Nails/Bare/" + shape.name, [shape] { return BarePicture(shape); });
    workshop.Add("Icons/Nails/Shapes/" + shape.name, [shape] { return Icon(shape); });
  }
  for (int mark = 0; mark < 4; ++mark) {
    // `RoughMarks` uses its seed and the next two, so steps of 10 keep the marks' seeds apart.
    workshop.Add(fmt::format("Nails/Rough/{}", mark), [mark] { return RoughMarks(10 * mark + 3); });
  }
}

}  // namespace art
