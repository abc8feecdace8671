// What lies behind and under the customer during a treatment.

#include "kit/canvas.h"
#include "kit/noise.h"
#include "kit/solids.h"
#include "kit/uv.h"
#include "kit/workshop.h"

namespace art {
namespace {

/// The salon, far out of focus: a window, a shelf of bottles, a plant and a string of lights.
Image Backdrop() {
  constexpr int kWidth = 360;
  constexpr int kHeight = 640;
  constexpr float kTop = 16 / 9.f;
  Canvas room(kWidth, kHeight);
  room.Fill(Contour::Rectangle({0, 0}, {1, kTop}),
            Ink::Linear({0, 0}, {0, kTop}, {Rgb(0xffc9dc), Rgb(0xf3c9f0), Rgb(0xcdb4f6)}));
  room.Fill(Contour::Rectangle({-0.16f, 0.72f}, {0.3f, 1.56f}, 0.2f), Rgb(0xfff7fb, 0.75f));
  room.Fill(Contour::Rectangle({-0.12f, 0.77f}, {0.25f, 1.51f}, 0.17f),
            Ink::Linear({0, 0.8f}, {0, 1.5f}, {Rgb(0xe9fbff), Rgb(0xbfe6ff)}));
  for (const float shelf : {0.86f, 1.16f}) {
    room.Fill(Contour::Rectangle({0.68f, shelf - 0.03f}, {1.1f, shelf}, 0.01f), Rgb(0xffffff, 0.85f));
    float x = 0.72f;
    for (const unsigned color : {0xff9cc6u, 0x9fe8d6u, 0xffe08au, 0xb897f5u}) {
      room.Fill(Contour::Rectangle({x, shelf}, {x + 0.055f, shelf + 0.11f + 0.03f * std::sin(40 * x * shelf)}, 0.02f),
                Rgb(color, 0.8f));
      x += 0.078f;
    }
  }
  for (int leaf = 0; leaf < 6; ++leaf) {
    room.Placed({1, 0.2f}, -12 + 17.f * leaf, 1, [&] {
      room.Fill(Contour::Ellipse({0, 0.24f}, {0.045f, 0.17f}), Rgb(0x8fdcc0, 0.7f));
    });
  }

  Canvas lights(kWidth, kHeight);
  Dice dice(7);
  for (int i = 0; i < 34; ++i) {
    const Vec2 place{dice.Between(0, 1), dice.Between(0.1f, kTop)};
    const float radius = dice.Between(0.012f, 0.055f);
    lights.Fill(Contour::Circle(place, radius), Rgb(i % 3 == 0 ? 0xfff2c8 : 0xffffff, dice.Between(0.1f, 0.3f)));
  }
  return room.ToImage().Blurred(13).Overlay(lights.ToImage().Blurred(1.5f));
}

/// The same with a pool of light, which lifts the work off the room.
Image BackdropLit() {
  return Backdrop().Change([](Vec2 uv, Color room) {
    return Lighter(room, 0.35f * Bell(uv, {0.5f, 0.48f}, {0.5f, 0.32f}));
  });
}

/// A round floor that fades out at its rim. Only the rim is see-through, so only the rim blends.
Mesh FloorDisc(float radius) {
  constexpr float kPatternWidth = 3;
  Outline profile;
  for (const float share : {1.f, 0.92f, 0.84f, 0.76f, 0.68f, 0.6f}) profile.push_back({radius * share, 0});
  // In rings, so that what is hidden of it need not be drawn.
  constexpr int kRings = 12;
  for (int ring = kRings - 1; ring >= 0; --ring) profile.push_back({0.6f * radius * ring / kRings, 0});
  Mesh disc = Lathe(profile, 40);
  MapUvs(disc, [](Vec3 point) { return Vec2(point.x, point.z) / kPatternWidth; });
  disc.Tint([radius](Vec3 point) { return WithAlpha(kWhite, Smooth(radius, 0.6f * radius, glm::length(point))); });
  disc.Material("FloorRim");
  return disc.MaterialWhere("Floor", [radius](Vec3 center) { return glm::length(center) < 0.6f * radius; });
}

Model Floor() {
  Material rim = Matte("FloorRim");
  rim.alpha = Alpha::Blend;
  Model model({Matte("Floor"), rim});
  model.Add("Inner", FloorDisc(16));
  model.Add("Large", FloorDisc(30));
  return model;
}

// The floor's patterns repeat, and are quiet enough to lie behind a toe nail.

constexpr int kPatternSide = 512;

/// The offset from the middle of the nearest of `count` x `count` tiles, in tiles.
Vec2 InTile(Vec2 uv, float count) { return glm::fract(uv * count) - 0.5f; }

Image Tiles(Color even, Color odd) {
  return Image(kPatternSide, kPatternSide, [=](Vec2 uv) {
    const Vec2 turned{uv.x + uv.y, uv.x - uv.y + 1};
    const glm::ivec2 tile{turned * 2.f};
    const Vec2 offset = glm::abs(InTile(turned, 2));
    const Color glaze = Lighter((tile.x + tile.y) % 2 == 0 ? even : odd, 0.12f + 0.12f * TilingNoise(uv, {5, 5}));
    return Mix(glaze, kWhite, Smooth(0.475f, 0.49f, std::max(offset.x, offset.y)));
  });
}

Image Dots(Color ground, Color dot) {
  return Image(kPatternSide, kPatternSide, [=](Vec2 uv) {
    const float distance = std::min(glm::length(InTile(uv, 4)), glm::length(InTile(uv + 0.125f, 4)));
    return Darker(Mix(ground, dot, Smooth(0.15f, 0.135f, distance)), 0.02f + 0.02f * TilingNoise(uv, {64, 64}, 2));
  });
}

Image Waves(Color ground, Color crest) {
  return Image(kPatternSide, kPatternSide, [=](Vec2 uv) {
    const float band = std::sin(2 * kPi * (5 * uv.y + 0.16f * std::sin(2 * kPi * 4 * uv.x)));
    return Darker(Mix(ground, crest, Smooth(0.35f, 0.55f, band)), 0.02f + 0.02f * TilingNoise(uv, {64, 64}, 2));
  });
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  using namespace art;
  Workshop workshop;
  workshop.Add("Treatment/Backdrop", Backdrop);
  workshop.Add("Treatment/BackdropLit", BackdropLit);
  workshop.Add("Models/Treatment/Floor", Floor);
  workshop.Add("Treatment/Floors/MintTiles", [] { return Tiles(Rgb(0x9fe6d6), Rgb(0xc9f5e9)); });
  workshop.Add("Treatment/Floors/SkyTiles", [] { return Tiles(Rgb(0xa9d8f8), Rgb(0xd2ecff)); });
  workshop.Add("Treatment/Floors/LilacDots", [] { return Dots(Rgb(0xcfb8f7), Rgb(0xe9ddff)); });
  workshop.Add("Treatment/Floors/AquaWaves", [] { return Waves(Rgb(0xa5e4ea), Rgb(0xcdf4f4)); });
  return workshop.Run(argc, argv);
}
