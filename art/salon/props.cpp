/*
 * Builds the small goods, cushions and plants that dress the larger furniture, each returned as a
 * mesh with its finishes already on. Colours are chosen by index from one repeating list, so a row
 * or a stack needs only a count and a first index to look varied. The plants share `Pot`, `Leaf`
 * and `Blossom`, which are shaped about their own origins and then tilted, turned and moved into
 * place, in that order.
 */
#include "salon/props.h"

#include <array>

#include "kit/noise.h"

namespace art::salon {
namespace {

// Centres the row on x = 0. Four items at a pitch of 0.062 stand at -0.093, -0.031, 0.031 and
// 0.093; a count of zero gives an empty mesh.
Mesh InRow(int count, float pitch, const std::function<Mesh(int)>& item) {
  Mesh row;
  for (int i = 0; i < count; ++i) row.Add(item(i).Move(kRight * pitch * (i - (count - 1) / 2.f)));
  return row;
}

}  // namespace

// The remainder wraps the index round the seven colours, so 8 gives the same as 1, `kButter`. The
// array's size is unsigned, so a negative index also lands inside it.
Color Candy(int index) {
  static constexpr std::array kColors{kBerry, kButter, kTeal, kViolet, kPeach, kSky, kRose};
  return kColors[index % kColors.size()];
}

Mesh PolishBottle(Color color) {
  Mesh bottle = Lacquer(Lathe({{0.024f, 0}, {0.027f, 0.03f}, {0.02f, 0.048f}, {0.009f, 0.054f}}, 8), color);
  // The cap starts at 0.047, below the bottle's top at 0.054, and is wider there, so it hides the
  // open neck.
  return bottle.Add(Lacquer(Lathe({{0.012f, 0.047f}, {0.009f, 0.092f}, {0, 0.094f}}, 6), kCream));
}

Mesh PolishRow(int count, int first_color) {
  return InRow(count, 0.062f, [&](int i) { return PolishBottle(Candy(first_color + i)); });
}

// Shapes repeat after 4 and colours after 7, so the same pairing comes back only after 28 items.
Mesh Cosmetic(int index) {
  constexpr int kSides = 10;
  const Color color = Lighter(Candy(index), 0.15f);
  switch (index % 4) {
    case 0:
      return Lacquer(Lathe({{0.03f, 0}, {0.033f, 0.01f}, {0.033f, 0.1f}, {0.026f, 0.118f}, {0.01f, 0.125f}}, kSides),
                     color)
          .Add(Chalk(Lathe({{0.034f, 0.035f}, {0.034f, 0.08f}}, kSides), kCream))
          .Add(Brass(Drum(0.009f, 0.04f, {0, 0.12f, 0}, 6).Add(Block({0.04f, 0.012f, 0.016f}, {0.01f, 0.16f, 0}, 0))));
    case 1:
      return Lacquer(Lathe({{0.034f, 0}, {0.042f, 0.012f}, {0.042f, 0.052f}}, kSides), color)
          .Add(Lacquer(Lathe({{0.044f, 0.05f}, {0.044f, 0.072f}, {0, 0.076f}}, kSides), kCream));
    case 2:
      return Lacquer(Ball(0.043f, {0, 0.04f, 0}).Scale({1, 1, 0.65f}), color)
          .Add(Brass(Drum(0.009f, 0.02f, {0, 0.078f, 0}, 6).Add(Ball(0.017f, {0, 0.11f, 0}, 8))));
    default: {
      Mesh tube = Lathe({{0.022f, 0.024f}, {0.027f, 0.08f}, {0.03f, 0.14f}}, kSides);
      // Flattens the tube towards its upper end: its depth is multiplied by about 0.88 at the cap
      // and by 0.05 at the top, which leaves a thin crimped edge rather than none.
      tube.Deform([](Vec3 point) { return point * Vec3(1, 1, 1.05f - point.y / 0.14f); });
      return Lacquer(tube, color).Add(Lacquer(Drum(0.022f, 0.026f, {}, kSides), kCream));
    }
  }
}

Mesh CosmeticRow(int count, int first) {
  return InRow(count, 0.092f, [&](int i) { return Cosmetic(first + i); });
}

Mesh Towels(Color color) {
  constexpr float kRadius = 0.042f;
  // Winds about one and three quarter turns, out to a radius of 0.031, in the plane of the roll's
  // front end at z = -0.08. Half the wire's thickness stands out as the towel's visible edge.
  const Path spiral = Trace(16, [](float t) {
    return Vec3(glm::cos(t * 11), glm::sin(t * 11), 0) * (0.004f + 0.027f * t) - kForward * 0.08f;
  });
  const auto roll = [&](Vec3 center, Color cloth) {
    // The profile starts on the axis and so closes the front end, but stops at the full radius and
    // leaves the back open.
    return Velvet(Lathe({{0, -0.08f}, {0.035f, -0.08f}, {kRadius, -0.07f}, {kRadius, 0.08f}}, 12).Rotate(90, 0, 0),
                  cloth)
        .Add(Velvet(Sweep(spiral, {.radius = 0.003f, .sides = 3}), Mix(cloth, kShade, 0.25f)))
        .Move(center);
  };
  // Resting exactly on the lower two, the top roll's centre would be about 0.115 high; at 0.113 it
  // sinks in slightly, like soft cloth.
  return Merge({roll({-kRadius, kRadius, 0}, color), roll({kRadius, kRadius, 0}, color), roll({0, 0.113f, 0}, kCream)});
}

Mesh Books(int count, int first_color) {
  constexpr float kThickness = 0.022f;
  Mesh stack;
  for (int i = 0; i < count; ++i) {
    Mesh book = Lacquer(Block({0.16f, kThickness, 0.12f}, {}, 0), Lighter(Candy(first_color + i), 0.2f));
    // The pages stand out of the cover by 0.001 at +x and 0.002 at the front, where they show as
    // cream edges. At -x they end short of it and leave a coloured spine.
    book.Add(Chalk(Block({0.152f, kThickness * 0.6f, 0.12f}, {0.005f, 0, -0.002f}, 0), kCream));
    stack.Add(book.Rotate(0, i % 2 == 0 ? -8.f : 12.f, 0).Move(kUp * kThickness * (i + 0.5f)));
  }
  return stack;
}

Mesh Shelf(float width) {
  Mesh bracket = Wire({{0, -0.02f, -0.1f}, {0, -0.06f, -0.04f}, {0, -0.09f, 0}}, 0.006f);
  return Lacquer(Block({width, 0.026f, 0.14f}, {0, -0.013f, -0.07f}), kCream)
      .Add(Brass(bracket.Move(kRight * width * 0.35f).AddMirrored()));
}

Mesh Pillow(float size, Color color) {
  Mesh front = Surface(8, 8, [size](Vec2 uv) {
    // The sine sets the grid lines closer together near the seams, where the cushion curves most.
    const Vec2 at = glm::sin((uv - 0.5f) * kPi);
    // Falls from 1 in the middle to 0 at a seam. The limit keeps rounding from passing a negative
    // number to the square root.
    const Vec2 full = glm::max(1.f - at * at, 0.f);
    // The thickness vanishes along the seams, so front and back meet there. Each side is drawn in
    // from 0.5 at the corners to 0.45 at its middle.
    return size * Vec3(at * (0.5f - 0.05f * Vec2(full.y, full.x)), 0.2f * glm::sqrt(full.x * full.y));
  });
  return Velvet(front.Add(Mesh(front).Rotate(0, 180, 0)).SmoothNormals(), color);
}

Mesh PuffyHeart(float width, float depth) { return Extrude(HeartOutline(width, 28), depth, depth * 0.3f, 2); }

Mesh PuffyStar(float radius, float depth) {
  return Extrude(RoundCorners(StarOutline(5, radius, radius * 0.52f), radius * 0.16f, 1, true), depth, depth * 0.3f, 1);
}

Mesh Leaf(float length, float width, float droop, Color color) {
  const int rows = length < 0.1f ? 3 : 7;
  Mesh leaf = Surface(2, rows, [=](Vec2 uv) {
    // The exponent moves the widest part towards the stalk, to about 0.38 of the length. The added
    // 0.03 keeps the two ends from closing to a point.
    const float across = (0.5f - uv.x) * width * (0.03f + glm::sin(kPi * glm::pow(uv.y, 0.72f)));
    // The edges rise with their distance from the midrib, which folds the leaf, and the droop
    // grows with the square of the length, so the stalk starts level.
    return Vec3(across, 0.35f * glm::abs(across) - droop * length * uv.y * uv.y, length * uv.y);
  });
  return Thin(leaf, kWhite).Tint([=](Vec3 point) {
    // With two columns the middle vertices lie at x = 0, and the narrow limit picks out just those
    // to draw a paler midrib. This must happen before a caller moves the leaf.
    return Mix(color, Rgb(0xd8f7a0), 0.3f * point.z / length + (glm::abs(point.x) < 1e-4f ? 0.15f : 0));
  });
}

Mesh Blossom(float radius, Color color, int petals) {
  const Outline rim = ScallopOutline(radius, petals, radius * 0.45f);
  Mesh flower;
  const uint32_t middle = flower.AddVertex({0, 0, 0});
  for (const Vec2& point : rim) flower.AddVertex(Vec3(point, -0.25f * radius));
  // A fan about vertex 0, with the rim's vertices starting at 1. The remainder joins the last
  // triangle to the first rim vertex, and the order of the corners turns the faces to -z.
  for (uint32_t i = 0; i < rim.size(); ++i) flower.AddTriangle(middle, 1 + (i + 1) % rim.size(), 1 + i);
  std::ranges::fill(flower.normals, -kForward);
  flower.Material("Thin").Tint([=](Vec3 point) { return Lighter(color, 0.35f * glm::length(point) / radius); });
  return flower.Add(Chalk(Ball(radius * 0.24f, {0, 0, -0.12f * radius}, 6), kButter));
}

Mesh Pot(float radius, float height, Color color) {
  const Outline profile{{0.62f, 0}, {0.84f, 0.18f}, {0.98f, 0.6f}, {1, 0.95f}, {0.95f, 1}, {0.88f, 0.9f}};
  const int sides = radius < 0.08f ? 10 : 20;
  Mesh pot = Lacquer(Lathe(profile, sides), color).Add(Chalk(Lathe({{0.9f, 0.9f}, {0, 0.92f}}, sides), Rgb(0x9c6a58)));
  // The profile is drawn at unit size and stretched here. The soil therefore lies at 0.9 to 0.92
  // of `height`, and plants should be rooted just below that.
  return pot.Scale({radius, height, radius});
}

Mesh Succulent(Color pot) {
  Mesh plant = Pot(0.045f, 0.065f, pot);
  for (int i = 0; i < 11; ++i) {
    plant.Add(Leaf(0.095f, 0.04f, 0.25f, kLeaf).Rotate(-85 + 4.5f * i, 137.5f * i, 0).Move(kUp * 0.055f));
  }
  return plant;
}

Mesh Posy(Color vase, Color flowers) {
  Mesh posy = Lacquer(Turned({{0.022f, 0}, {0.04f, 0.035f}, {0.02f, 0.085f}, {0.026f, 0.105f}}, 10), vase);
  int index = 0;
  for (const Vec3 head : {Vec3(-0.05f, 0.17f, -0.01f), Vec3(0.005f, 0.215f, 0), Vec3(0.05f, 0.165f, -0.02f)}) {
    posy.Add(Chalk(Wire({{0, 0.08f, 0}, head + kForward * 0.005f}, 0.003f), kLeaf));
    posy.Add(Blossom(0.04f, Lighter(flowers, 0.2f * index)).Rotate(20, head.x * -400, 0).Move(head));
    // The index also sets the flower's tint above, so it may only advance here, in its last use.
    posy.Add(Leaf(0.08f, 0.035f, 0.4f, kLeaf).Rotate(-50, 70 + 115.f * index++, 0).Move(kUp * 0.1f));
  }
  return posy;
}

Mesh Ivy(float drop, Color pot) {
  constexpr int kStems = 6;
  Dice dice(4);
  Mesh ivy = Pot(0.065f, 0.09f, pot);
  for (int stem = 0; stem < kStems; ++stem) {
    const float length = drop * dice.Between(0.35f, 1);
    const Path trail = Spline(Path{{0, 0.08f, 0}, {0, 0.14f, 0.05f}, {0, 0.06f, 0.1f}, {0.015f, -length, 0.1f}}, 3);
    // The headings run from 85 to 275 degrees, centred on 180, so the stems fall to the front and
    // sides and none goes straight back.
    const Quat heading = Euler(0, 85 + 38.f * stem, 0);
    // Longer stems get more leaves, to keep them about equally dense: a length of 0.5 gives 4 + 11
    // = 15.
    const int leaves = 4 + static_cast<int>(length * 22);
    for (int i = 0; i < leaves; ++i) {
      const Color green = Mix(kLeaf, Rgb(0x35b389), dice.Between(0, 1));
      // Only the leaf's position follows the stem's heading. Its own turn stays within 70 degrees
      // of the front, so the leaves show their faces wherever the stem hangs. The first two are
      // raised, as they lie over the rim.
      ivy.Add(Leaf(0.07f, 0.055f, 0.2f, green)
                  .Rotate(i < 2 ? -30.f : 55.f, 180 + dice.Between(-70, 70), 0)
                  .Move(heading * PointAlong(trail, (i + 1.f) / leaves)));
    }
  }
  return ivy;
}

}  // namespace art::salon
