// The towel under her foot, in the working leg's space, with a few blossoms where the camera looks.

#include "kit/noise.h"
#include "kit/solids.h"
#include "leg/leg_shape.h"
#include "nails/nails.h"

namespace art {
namespace {

constexpr Vec2 kTowelSize{0.17f, 0.34f};
constexpr Vec2 kTowelCenter{-0.004f, 0.095f};
constexpr float kTowelHeight = 0.0008f;

struct Blossom {
  Vec2 place;
  float radius;
  float degrees;
  int petals;
};

constexpr Blossom kBlossoms[] = {{{-0.0075f, 0.1715f}, 0.0078f, 12, 5},
                                 {{-0.0195f, 0.1855f}, 0.0052f, 50, 5},
                                 {{-0.0445f, 0.1535f}, 0.0044f, 30, 5},
                                 {{-0.0005f, 0.1835f}, 0.0052f, 200, 1},
                                 {{-0.0385f, 0.1775f}, 0.0048f, 120, 1}};

Vec2 GroundAt(Vec2 uv) { return kTowelCenter + (uv - 0.5f) * kTowelSize; }

/// Repeats. The game lays it many times over the towel.
Image Terry() {
  return Image(256, 256, [](Vec2 uv) {
    const float loops = TilingNoise(uv, {30, 30}, 2, 1);
    const float ribs = glm::sin((uv.y * 3 + 0.04f * loops) * 2 * kPi);
    return Mix(Rgb(0xa9dcee), Rgb(0xdcf6fd), 0.56f + 0.42f * loops + 0.09f * ribs);
  });
}

/// What the foot and the blossoms hide of the light, which comes from the screen's upper left.
Image Shade() {
  const Shape foot = Foot(NailFold::Without);
  return Image(256, 512, [&](Vec2 uv) {
    const Vec2 ground = GroundAt(uv);
    const float gap = foot({ground.x + 0.0014f, 0.008f, ground.y - 0.0022f});
    float shade = 0.26f * Smooth(0.006f, -0.003f, gap);
    for (const Blossom& blossom : kBlossoms) {
      const float away = glm::distance(ground, blossom.place + Vec2(-0.0007f, 0.001f)) / blossom.radius;
      if (blossom.petals > 1) shade += 0.2f * Smooth(1.2f, 0.5f, away);
    }
    return Darker(kWhite, shade);
  });
}

/// A frangipani of radius 1, whose petals overlap like a pinwheel.
Mesh Petals(int count) {
  Mesh petal = Surface(8, 14, [](Vec2 uv) {
    const float along = Smooth(0, 1, uv.y);
    const float across = (1 - 2 * uv.x) * 0.66f * glm::sqrt(along * (1 - along)) * (0.45f + 0.85f * along);
    return Vec3(across + 0.12f * along * (1 - along),
                0.1f + 0.3f * along * (1.3f - along) + 0.5f * across * across + 0.25f * across, along);
  });
  petal.Tint([](Vec3 point) {
    const Color pale = Mix(Rgb(0xffc93d), kWhite, Smooth(0.12f, 0.55f, point.z));
    return Mix(pale, Rgb(0xff8fbd), Smooth(0.55f, 1.1f, point.z + 0.5f * point.x));
  });
  return petal.RepeatAround(count);
}

}  // namespace

Model Towel() {
  Material terry = Matte("Towel").Textured(Terry());
  terry.occlusion = Shade();
  Model model({terry, Matte("Petal").TwoSided()});
  Mesh towel = Surface(1, 1, [](Vec2 uv) { return Vec3(GroundAt(uv).x, kTowelHeight, GroundAt(uv).y); }).Flip();
  model.Add("Towel", towel.Material("Towel"));

  Mesh blossoms;
  for (const Blossom& blossom : kBlossoms) {
    const Vec3 place{blossom.place.x, kTowelHeight, blossom.place.y};
    blossoms.Add(Petals(blossom.petals).Scale(blossom.radius).Rotate(0, blossom.degrees, 0).Move(place));
  }
  model.Add("Blossoms", blossoms.Material("Petal"));
  return model;
}

}  // namespace art
