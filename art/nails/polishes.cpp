// The polishes, and a bottle of each for its card.

#include "kit/noise.h"
#include "kit/snapshot.h"
#include "kit/solids.h"
#include "kit/uv.h"
#include "nails/nails.h"

namespace art {
namespace {

/// A cream, lighter along the nail's ridge as if lit from within.
Color Cream(Vec2 point, Color deep, Color light) {
  return Mix(deep, light, Bell(point, {0.47f, 1}, Vec2(0.3f, 0.62f)));
}

Image Plain(unsigned deep, unsigned light) {
  return Design([=](Vec2 point) { return Cream(point, Rgb(deep), Rgb(light)); });
}

/// Calls `draw` at every point of a staggered grid, with the origin there; it gets the point and a number to vary by.
void Stagger(Canvas& canvas, Vec2 pitch, const std::function<void(Vec2, int)>& draw) {
  constexpr int kReach = 9;
  // High y comes first, so where figures overlap, the row with the lower y lies on top.
  for (int row = kReach; row >= -kReach; --row) {
    for (int column = -kReach; column <= kReach; ++column) {
      // `row & 1` is 1 for negative odd rows too, where `row % 2` would give -1 and shift them the
      // other way.
      const Vec2 place = kDesignCenter + Vec2(column + 0.5f * (row & 1), row) * pitch;
      // The number is 90 in the middle and runs from 0 to 180. It is never negative, so callers
      // can use `%` on it to choose between variants.
      canvas.Placed(place, 0, 1, [&] { draw(place, (row + kReach) * 7 + (column + kReach) * 3); });
    }
  }
}

/// Four-pointed glints with a halo.
Image Glints(int count, int seed) {
  return Design(Rgb(0xffffff, 0), [=](Canvas& canvas) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
      // Glint i falls in the i-th of `count` equal slices of the height, less a margin of 0.1 at
      // each end, so the glints cannot crowd together at one end.
      const Vec2 place{dice.Between(0.12f, 0.88f), (i + dice.Between(0, 1)) / count * (kDesignHeight - 0.2f) + 0.1f};
      const float size = dice.Between(0.03f, 0.07f);
      canvas.Fill(Contour::Circle(place, size),
                  Ink::Radial(place, size * 0.7f, {Rgb(0xffffff, 0.6f), Rgb(0xffffff, 0)}));
      canvas.Fill(Contour::Star(place, size, size * 0.16f, 4), kWhite);
    }
  });
}

/// Fine dust and larger flakes, each of which catches more or less of the light.
Image Glitter(unsigned deep, unsigned main, unsigned bright) {
  Image dust = Design([=](Vec2 point) {
    const float light = Bell(point, {0.42f, 1.05f}, Vec2(0.34f, 0.7f));
    const float grain = CellAt(point * 95.f, 1).pick;
    Color color = Mix(Rgb(deep), Rgb(main), 0.2f + 0.45f * light + 0.75f * (grain - 0.4f));
    // In full light a grain starts to sparkle at 0.68, in none at 0.84, so the ridge glitters more
    // than the sides.
    color = Mix(color, Rgb(bright), Smooth(0.84f - 0.16f * light, 1, grain));
    const NoiseCell flake = CellAt(point * 24.f, 2);
    const Color shine = Mix(Mix(Rgb(main), Rgb(bright), 0.3f + 1.5f * flake.pick), kWhite, 4 * flake.pick - 1.4f);
    // Cells with a pick of 0.55 or more get no flake and show the dust. The whitening in `shine`
    // starts above a pick of 0.35 and comes to 0.8 at that limit.
    return Mix(color, shine, flake.pick < 0.55f ? Smooth(0.3f, 0.24f, flake.distance) : 0);
  });
  // The main colour doubles as the seed, so each glitter has its own scatter of glints.
  return dust.Overlay(Glints(11, static_cast<int>(main)));
}

Image Polka() {
  return Plain(0xf5524f, 0xff8571).Overlay(Design(Rgb(0xffffff, 0), [](Canvas& canvas) {
    Stagger(canvas, {0.24f, 0.19f}, [&](Vec2, int) { canvas.Fill(Contour::Circle({0, 0}, 0.052f), Rgb(0xfffaf4)); });
  }));
}

Image Galaxy() {
  Image sky = Design([](Vec2 point) {
    const float cloud = FractalNoise(point * 3.f, 4, 1);
    // A slanting band round the line y = 0.9 * x + 0.52, which the cloud pushes out of true.
    const float band = Bell(point.y - 0.9f * point.x + 0.3f * cloud, 0.52f, 0.26f);
    Color color = Mix(Rgb(0x1b1464), Rgb(0x5a2bc4), 0.35f + 0.8f * cloud);
    color = Mix(color, Rgb(0xff5fc8), band * (0.65f + cloud));
    color = Mix(color, Rgb(0x37d5ff), 0.7f * Smooth(0.1f, 0.6f, FractalNoise(point * 2.4f, 3, 5)) * (1 - band));
    const NoiseCell star = CellAt(point * 22.f, 3);
    // `pick` sets both size and brightness: at 1 a star is full up to a distance of 0.1 and gone
    // at 0.18, at 0 it vanishes.
    return Mix(color, kWhite, Smooth(0.05f + 0.13f * star.pick, 0.1f * star.pick, star.distance) * star.pick);
  });
  return sky.Overlay(Glints(9, 4));
}

Image Daisies() {
  return Plain(0x4fa4f5, 0x86cbff).Overlay(Design(Rgb(0xffffff, 0), [](Canvas& canvas) {
    Stagger(canvas, {0.42f, 0.29f}, [&](Vec2, int number) {
      canvas.Placed({0, 0}, 17.f * number, 0.125f, [&] {
        DrawPetals(canvas, 7, kWhite);
        canvas.Fill(Contour::Circle({0, 0}, 0.3f), Ink::Radial({-0.1f, 0.1f}, 0.4f, {Rgb(0xffe76b), Rgb(0xffb52e)}));
      });
      // Outside the scaled block, so in canvas units: 0.21 is half the pitch, which puts a dot
      // midway between two daisies of a row.
      canvas.Fill(Contour::Circle({0.21f, 0}, 0.016f), Rgb(0xfff3a8));
    });
  }));
}

Image Mermaid() {
  Image scales = Design(kWhite, [](Canvas& canvas) {
    constexpr float kRadius = 0.108f;
    // Drawn from the tip to the root, so that each scale lies over the next one down.
    canvas.Placed(2.f * kDesignCenter, 180, 1, [&] {
      Stagger(canvas, {2 * kRadius, 1.05f * kRadius}, [&](Vec2 place, int number) {
        // `place` is in the turned space, so its y runs against the canvas's. At x = 0.5 the hue
        // falls from 262 to 167 as y goes from 0.45 to 1.45; the number then adds 0, 9, 18 or 27.
        const float hue = 262 - 95 * Smooth(0.45f, 1.45f, place.y + 0.25f * (place.x - 0.5f)) + 9 * (number % 4);
        const Contour scale = Contour::Circle({0, 0}, kRadius);
        canvas.Fill(scale,
                    Ink::Linear({0, -0.02f}, {0, kRadius}, {Hsv(hue + 12, 0.78f, 0.8f), Hsv(hue - 8, 0.36f, 1)}));
        canvas.Stroke(scale, Rgb(0xfff0c2), 0.012f);
      });
    });
  });
  return scales.Overlay(Glints(6, 9));
}

Image Hearts() {
  return Plain(0xffc4dc, 0xffe3ee).Overlay(Design(Rgb(0xff3d7f, 0), [](Canvas& canvas) {
    Stagger(canvas, {0.3f, 0.22f}, [&](Vec2, int number) {
      canvas.Placed({0, 0}, number % 2 ? 14 : -14, 1, [&] {
        // Columns add multiples of 3 to `number`, so `number % 3` depends on the row alone and
        // every third row is pale. The tilt alternates along a row.
        canvas.Fill(Contour::Heart({0, 0}, 0.07f), Rgb(number % 3 ? 0xf02d66 : 0xff77ab));
      });
    });
  }));
}

Image BottleIcon(const Image& polish) {
  Model model(
      {Glossy("Polish").Textured(polish), Gold("Collar"), Glossy("Cap", Rgb(0x5a3668)), Glossy("Foot", Rgb(0xe9f2ff))});
  Mesh flask =
      Lathe(Spline(Outline{{0, -0.42f}, {0.42f, -0.4f}, {0.55f, -0.12f}, {0.5f, 0.2f}, {0.3f, 0.43f}, {0, 0.48f}}), 32);
  flask.Scale({1, 1, 0.7f});
  // Projects the picture straight from the front. Dividing by the design's height makes up for the
  // square picture's squeeze, so the pattern keeps its proportions. The profile's widest point,
  // 0.55, gives u = 0.97, still inside the picture.
  MapUvs(flask,
         [](Vec3 point) { return Vec2(0.5f + 0.85f * point.x, (kDesignCenter.y + 0.85f * point.y) / kDesignHeight); });
  model.Add("Flask", flask.Material("Polish"));
  model.Add("Foot", Cylinder(0.43f, 0.13f, 0.05f, 32).Scale({1, 1, 0.7f}).Move({0, -0.44f, 0}).Material("Foot"));
  model.Add("Collar", Cylinder(0.22f, 0.14f, 0.03f).Move({0, 0.52f, 0}).Material("Collar"));
  model.Add("Cap", Cone(0.2f, 0.15f, 0.5f, 0.05f).Move({0, 0.83f, 0}).Material("Cap"));
  return Snapshot(model, {.width = 192, .height = 192, .yaw = -12, .pitch = -8, .margin = 0.01f});
}

}  // namespace

void AddPolishes(Workshop& workshop) {
  const std::pair<std::string, std::function<Image()>> recipes[] = {
      {"Cherry", [] { return Plain(0xc80d35, 0xf5284b); }},
      {"Bubblegum", [] { return Plain(0xf53f96, 0xff74b8); }},
      {"Mint", [] { return Plain(0x14bfa3, 0x4fe6c4); }},
      {"Violet", [] { return Plain(0x7434d6, 0xa266f7); }},
      {"Nude", [] { return Plain(0xcf917c, 0xe8b49e); }},
      {"Sunshine", [] { return Plain(0xffb81f, 0xffdd45); }},
      {"PinkGlitter", [] { return Glitter(0xb3166b, 0xff5fb0, 0xffd9f0); }},
      {"Polka", Polka},
      {"BlueGlitter", [] { return Glitter(0x123fb0, 0x2f9bff, 0xc9f6ff); }},
      {"Galaxy", Galaxy},
      {"Daisies", Daisies},
      {"Mermaid", Mermaid},
      {"Snow", [] { return Plain(0xf1eefa, 0xffffff); }},
      {"GoldGlitter", [] { return Glitter(0xc27c14, 0xffcb45, 0xfff7cf); }},
      {"Midnight", [] { return Plain(0x1f1a4a, 0x3b3380); }},
      {"Hearts", Hearts},
  };
  for (const auto& [name, recipe] : recipes) {
    // Copies the name and the recipe, since `recipes` ends with this function.
    workshop.Add(name, [name = name, recipe = recipe](Output& output) {
      // Runs the recipe once for both files, and makes the polish opaque before either is saved.
      const Image polish = recipe().Change([](Vec2, Color color) { return WithAlpha(color, 1); });
      output.Save("Nails/Polishes/" + name, polish);
      output.Save("Icons/Nails/Polishes/" + name, BottleIcon(polish));
    });
  }
}

}  // namespace art
