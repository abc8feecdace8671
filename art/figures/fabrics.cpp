/*
 * Paints the square pictures of the clothes from tables that give each number a print and its
 * colours. AddFabrics puts a recipe for each entry into the workshop, while lookups such as
 * ShirtFabric give a material just the path of a picture. Both take that path from From, so they
 * cannot drift apart. A recipe fills in the ground colour, draws the print, and then lets Weave go
 * over the pixels for the cloth and the plain swatches.
 */
#include "figures/fabrics.h"

#include <fmt/format.h>

#include <map>

#include "figures/tailor.h"
#include "kit/canvas.h"
#include "kit/noise.h"

namespace art {
namespace {

enum class Print { Plain, Stripes, Band, Dots, Hearts, Daisies, Checks, Leaves, Heart, Star, Sun, Denim, Sequins };

// Colours are 0xRRGGBB. `ink` draws the print and is also the worn tone of denim and the glint of
// sequins; Plain does not use it, hence the zeros on shoes. `hem` and `accent` fill the swatches,
// and some prints take `accent` as their second colour.
struct Fabric {
  Print print;
  unsigned ground;
  unsigned ink;
  unsigned hem;
  unsigned accent = 0xffffff;
};

struct Rack {
  /// With a place for the fabric's number.
  const char* path;
  int size;
  std::map<int, Fabric> fabrics;
};

using enum Print;

// Numbers may have gaps: there is no shirt 7, and asking for it throws. Number 3 becomes
// Shirts/Tshirt03.
const Rack kShirts{"Shirts/Tshirt{:02}",
                   512,
                   {{1, {Heart, 0xff8fb1, 0xffffff, 0xffffff}},
                    {2, {Stripes, 0xfffaf2, 0x3f5ba9, 0x3f5ba9, 0xf2545b}},
                    {3, {Daisies, 0x52c7c0, 0xffffff, 0x2fa39f, 0xffd45e}},
                    {4, {Dots, 0xffd45e, 0xffffff, 0xffffff, 0xf2708f}},
                    {5, {Hearts, 0xfff3f0, 0xf2545b, 0xf2545b, 0xf2545b}},
                    {6, {Sun, 0x5db4f0, 0xffd45e, 0x3a8fd0, 0xff8a65}},
                    {8, {Band, 0xb79cf0, 0xfff3f8, 0x9678db, 0xff9ec4}},
                    {9, {Plain, 0xff8a65, 0xff8a65, 0xfff3e6}},
                    {10, {Checks, 0xf0fbf4, 0x45b787, 0x45b787}},
                    {11, {Star, 0x46508f, 0xffd45e, 0x333b70}},
                    {12, {Leaves, 0xffe9c9, 0x3aa981, 0x3aa981, 0xff7f8e}}}};
const Rack kTrousers{"Legs/Legs{:02}",
                     256,
                     {{1, {Denim, 0x5583c4, 0x8db4e6, 0xa9c6ec}},
                      {3, {Denim, 0x92bce8, 0xc6def7, 0xe2eefb}},
                      {4, {Plain, 0xfff6ec, 0xfff6ec, 0xf0e2d2}},
                      {7, {Plain, 0xdcbb8a, 0xdcbb8a, 0xeed5ad}},
                      {10, {Plain, 0xf2708f, 0xf2708f, 0xffc2d1}},
                      {13, {Denim, 0x36477a, 0x5c72ad, 0x7f94c9}},
                      {14, {Checks, 0xd9c8f5, 0x8565c9, 0x8565c9}},
                      {15, {Plain, 0x76c9a8, 0x76c9a8, 0xb4e8d2}},
                      {16, {Denim, 0x4a4458, 0x736c85, 0x8a839b}},
                      {21, {Dots, 0x7a4d8f, 0xffe3f0, 0xffe3f0}}}};
const Rack kShoes{"Shoes/Shoes{:02}",
                  64,
                  {{1, {Plain, 0xf2545b, 0, 0xffffff}},
                   {2, {Plain, 0xffc94d, 0, 0xffe9a8, 0xe3b583}},
                   {3, {Plain, 0xff9ec4, 0, 0xffffff, 0xfff0e0}},
                   {4, {Plain, 0x9678db, 0, 0xd9c8f5}},
                   {5, {Plain, 0x9a6440, 0, 0x7a4b2e, 0xe9c9a0}},
                   {6, {Plain, 0x3fb6c9, 0, 0xffffff}},
                   {kGoldShoes, {Plain, 0xffcf6b, 0, 0xfff0b8, 0xd9a24a}},
                   {kDarkShoes, {Plain, 0x352a40, 0, 0x4d3f5c, 0x241c2c}}}};
const Rack kFrocks{"Vip/Frock{:02}",
                   512,
                   {{1, {Sequins, 0xd81f52, 0xff9fb0, 0x9c1238}},
                    {2, {Sequins, 0xff7fc0, 0xffffff, 0xd6559b}},
                    {3, {Sequins, 0x12a58a, 0xb8ffe6, 0x0b7562}},
                    {4, {Sequins, 0x4a4fd6, 0xcfe0ff, 0x31349c}}}};
const Rack kJumpsuits{"Vip/ShirtPant{:02}",
                      512,
                      {{1, {Sequins, 0x8a45d9, 0xf0cfff, 0x5f2ba0}},
                       {2, {Sequins, 0x2c2440, 0xffd98a, 0x1d172b}},
                       {3, {Sequins, 0xf2b84b, 0xfff6d6, 0xc48a28}}}};
const Rack kSuits{"Vip/Suit{:02}",
                  256,
                  {{1, {Plain, 0xff6fa8, 0, 0xe04f8c}},
                   {2, {Plain, 0xfff6ea, 0, 0xeadcc8}},
                   {3, {Sequins, 0x8f1f4b, 0xd9628f, 0x6b1436}},
                   {4, {Plain, 0x3557c9, 0, 0x27409a}}}};
const Rack kUniforms{"Uniforms/Uniform{:02}", 64, {{1, {Plain, 0xc9a7f5, 0, 0xfff7f2}}}};

/// Draws a motif of radius 1 in staggered rows, turned this way and that.
void Scatter(Canvas& canvas, int across, float size, const std::function<void()>& motif) {
  Dice dice(across);
  // Both loops run one past `across`, so motifs sit on the near and the far edge alike. Odd rows
  // move by half a space: with 20 across, row 1 starts at (0.025, 0.05).
  for (int row = 0; row <= across; ++row) {
    for (int column = 0; column <= across; ++column) {
      canvas.Placed(Vec2(column + row % 2 * 0.5f, row) / static_cast<float>(across), dice.Between(-35, 35), size,
                    motif);
    }
  }
}

void Bars(Canvas& canvas, int count, Color ink, bool upright = false) {
  for (int bar = 0; bar < count; ++bar) {
    // The cast avoids a whole-number division, which would put every bar at 0. A bar fills 0.42 of
    // its space: with 28 on 512 pixels, about 7.7 pixels.
    const float from = static_cast<float>(bar) / count, to = from + 0.42f / count;
    canvas.Fill(upright ? Contour::Rectangle({from, 0}, {to, 1}) : Contour::Rectangle({0, from}, {1, to}), ink);
  }
}

void Petals(Canvas& canvas, int count, float step_degrees, Vec2 radii, Color ink) {
  for (int petal = 0; petal < count; ++petal) {
    canvas.Placed({0, 0}, petal * step_degrees, 1, [&] {
      // Keeps the outer tip at radius 1 whatever the petal's length: a half-length of 0.42 puts
      // the centre at 0.58, and the petal runs from 0.16 to 1.
      canvas.Fill(Contour::Ellipse({0, 1 - radii.y}, radii), ink);
    });
  }
}

void DrawPrint(Canvas& canvas, const Fabric& fabric) {
  const Color ink = Rgb(fabric.ink), accent = Rgb(fabric.accent);
  const auto on_chest = [&](const std::function<void()>& motif) { canvas.Placed(kChestUv, 0, 0.052f, motif); };
  const auto heart = [&] { canvas.Fill(Contour::Heart({0, 0}, 1), ink); };
  switch (fabric.print) {
    case Stripes:
      return Bars(canvas, 28, ink);
    case Checks:
      // At half strength the two sets of bars add up to 0.75 of the ink where they cross, which
      // gives the check its stronger squares.
      Bars(canvas, 24, WithAlpha(ink, 0.5f));
      return Bars(canvas, 24, WithAlpha(ink, 0.5f), true);
    case Band:
      canvas.Fill(Contour::Rectangle({0, 0.72f}, {1, 0.77f}), ink)
          .Fill(Contour::Rectangle({0, 0.685f}, {1, 0.705f}), accent);
      return;
    case Dots:
      return Scatter(canvas, 28, 0.0065f, [&] { canvas.Fill(Contour::Circle({0, 0}, 1), ink); });
    case Hearts:
      return Scatter(canvas, 20, 0.011f, heart);
    case Daisies:
      return Scatter(canvas, 16, 0.017f, [&] {
        Petals(canvas, 6, 60, {0.26f, 0.42f}, ink);
        canvas.Fill(Contour::Circle({0, 0}, 0.3f), accent);
      });
    case Leaves:
      return Scatter(canvas, 14, 0.03f, [&] {
        // Three petals in steps of 48 degrees make an open fan, not a ring.
        Petals(canvas, 3, 48, {0.17f, 0.46f}, ink);
        canvas.Fill(Contour::Circle({0.15f, -0.15f}, 0.2f), accent);
      });
    case Heart:
      return on_chest(heart);
    case Star:
      return on_chest([&] { canvas.Fill(Contour::Star({0, 0}, 1.1f, 0.5f), ink); });
    case Sun:
      return on_chest([&] {
        // The rays run from 0.66 to 1, so a gap of 0.1 stays between them and the disc.
        Petals(canvas, 12, 30, {0.09f, 0.17f}, ink);
        canvas.Fill(Contour::Circle({0, 0}, 0.56f), Ink::Linear({0, 0.5f}, {0, -0.6f}, {ink, accent}));
      });
    // Plain, Denim and Sequins draw nothing here; Weave makes the last two.
    default:
      return;
  }
}

/// What the cloth itself does to the colour.
Color Weave(const Fabric& fabric, Vec2 uv, Color color) {
  // Comes first so that the swatches stay flat whatever the print or cloth: hem on the left half,
  // accent on the right.
  if (uv.y < kSwatchHeight) return Rgb(uv.x < 0.5f ? fabric.hem : fabric.accent);
  if (fabric.print == Denim) {
    const float faded = Bell(uv, {0.14f, 0.6f}, {0.05f, 0.2f});
    // The noise changes faster across than along, which draws its grains out into upright threads.
    return Mix(color, Rgb(fabric.ink), 0.15f + 0.5f * faded + 0.16f * Noise(uv * Vec2(110, 50)));
  }
  if (fabric.print == Sequins) {
    const NoiseCell sequin = CellAt(uv * 130.f);
    // The ninth power leaves the glint to a few sequins: a pick of 0.95 gives 0.63, but 0.5 only
    // 0.002. It fades away from the middle of each.
    const float glint = glm::pow(sequin.pick, 9.f) * Smooth(0.55f, 0.25f, sequin.distance);
    return Mix(Darker(color, 0.1f * sequin.pick), Rgb(fabric.ink), glint + 0.12f * Smooth(0.5f, 0, uv.y));
  }
  return color;
}

Image Picture(const Fabric& fabric, int size) {
  Canvas canvas(size, size, Rgb(fabric.ground));
  DrawPrint(canvas, fabric);
  return canvas.ToImage().Change([&](Vec2 uv, Color color) { return Weave(fabric, uv, color); });
}

Texture From(const Rack& rack, int number) {
  // Without this check a wrong number would give the path of a picture that no recipe makes.
  if (!rack.fabrics.contains(number)) throw std::invalid_argument(fmt::format("no fabric {} in {}", number, rack.path));
  return Texture(fmt::format(fmt::runtime(rack.path), number));
}

}  // namespace

Texture ShirtFabric(int number) { return From(kShirts, number); }
Texture TrouserFabric(int number) { return From(kTrousers, number); }
Texture ShoeFabric(int number) { return From(kShoes, number); }
Texture FrockFabric(int number) { return From(kFrocks, number); }
Texture JumpsuitFabric(int number) { return From(kJumpsuits, number); }
Texture SuitFabric(int number) { return From(kSuits, number); }
Texture UniformFabric() { return From(kUniforms, 1); }

void AddFabrics(Workshop& workshop) {
  for (const Rack* rack : {&kShirts, &kTrousers, &kShoes, &kFrocks, &kJumpsuits, &kSuits, &kUniforms}) {
    for (const auto& [number, fabric] : rack->fabrics) {
      // The recipe owns copies, since `rack` and the bindings end with the loop. From cannot throw
      // here, as the number comes from the rack itself.
      workshop.Add(From(*rack, number).path, [fabric = fabric, size = rack->size] { return Picture(fabric, size); });
    }
  }
}

}  // namespace art
