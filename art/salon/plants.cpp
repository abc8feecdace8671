/*
 * Builds the salon's plants as pieces: four of them handed out together as one set of looks, and a
 * large palm handed out alone. A builder sets its vessel on the origin, then loops over leaves or
 * flowers, with the position in the loop steering such things as size, tilt, height and colour. No
 * random numbers are drawn, so the numbers in the loops fix each shape. Stems start a little below
 * the soil or the vase's mouth, which hides their lower ends.
 */
#include "kit/noise.h"
#include "salon/salon.h"

namespace art::salon {
namespace {

/// Leaves that each turn by this from the last never hide one another.
constexpr float kGoldenAngle = 137.5f;
constexpr Color kStem = Rgb(0x6fcf86);
constexpr Color kDeepLeaf = Rgb(0x38bf8c);

// The disc's top lies exactly at `height`, so a pot moved up by the same amount stands on it. The
// legs lean inwards and run 0.05 past the disc, to hold the pot's sides.
Mesh Stand(float radius, float height) {
  Mesh leg = Wire({{0, 0, radius * 1.15f}, {0, height + 0.05f, radius * 0.95f}}, 0.01f);
  return leg.RepeatAround(3).Add(Drum(radius, 0.016f, kUp * (height - 0.016f), 16));
}

// The middle point has gone 0.3 of the way sideways but 0.6 of the way up, so the stem first
// climbs and then bends out to its tip.
Mesh Stem(Vec3 foot, Vec3 tip, float radius) {
  return Chalk(Wire({foot, glm::mix(foot, tip, Vec3(0.3f, 0.6f, 0.3f)), tip}, radius), kStem);
}

Piece RubberPlant() {
  Piece plant;
  plant.Add(Pot(0.14f, 0.26f, kCream)).Add(Stem(kUp * 0.2f, kUp * 0.78f, 0.009f));
  for (int i = 0; i < 16; ++i) {
    const Color green = Mix(kDeepLeaf, kLeaf, i / 15.f);
    // From the first leaf to the last, the length shrinks from 0.26 to 0.2, the tilt steepens from
    // 32 to 74 degrees above level, and the foot climbs from 0.32 to 0.77, just below the stem's
    // tip at 0.78.
    plant.Add(Leaf(0.26f - 0.004f * i, 0.14f, 0.4f, green)
                  .Rotate(-32 - 2.8f * i, kGoldenAngle * i, 0)
                  .Move(kUp * (0.32f + 0.03f * i)));
  }
  return plant;
}

Piece Tulips() {
  constexpr float kMouth = 0.56f;
  Piece vase;
  vase.Add(Lacquer(Turned({{0.07f, 0}, {0.13f, 0.16f}, {0.125f, 0.32f}, {0.06f, 0.47f}, {0.085f, kMouth}}, 20), kSky));
  vase.Add(Brass(Torus(0.085f, 0.008f, 20, 5).Move(kUp * kMouth)))
      .Add(Lacquer(Torus(0.132f, 0.012f, 20, 5).Move(kUp * 0.24f), kWhite));
  for (int i = 0; i < 13; ++i) {
    const Quat heading = Euler(0, kGoldenAngle * i, 0);
    // The square root spreads the heads evenly over the bunch instead of crowding its middle.
    // Flower 0 stands upright at 0.96; flower 3 has a spread of 0.5, so it is 0.105 out and 0.91
    // high.
    const float spread = glm::sqrt(i / 12.f);
    const Vec3 head{0, 0.96f - 0.2f * spread * spread, 0.21f * spread};
    Mesh cup = Ellipsoid({0.028f, 0.05f, 0.024f}, 6).Move({0, 0.04f, 0.014f}).RepeatAround(3);
    vase.Add(Chalk(cup.Rotate(28 * spread, 0, 0).Move(head), i % 3 == 0   ? kButter
                                                             : i % 3 == 1 ? kBerry
                                                                          : kRose)
                 .Rotate(heading));
    // The cup was turned by `heading` as a whole, but the stem's foot stays on the axis, so here
    // the head's position has to be turned instead.
    vase.Add(Stem(kUp * (kMouth - 0.05f), heading * head, 0.005f));
    if (i > 4)
      vase.Add(Leaf(0.27f, 0.06f, 0.45f, kLeaf).Rotate(-68, kGoldenAngle * i + 50, 0).Move(kUp * (kMouth - 0.03f)));
  }
  return vase;
}

/// A heart-shaped leaf with slits in its edges, hanging from its stalk and facing -z.
Mesh SplitLeaf(float size, Color green) {
  Outline half{{0, -0.02f}, {0.14f, 0.13f}, {0.32f, 0.11f}};
  const Outline fingers{{0.46f, -0.05f}, {0.47f, -0.33f}, {0.33f, -0.62f}};
  for (const Vec2& tip : fingers) {
    // Each finger adds its outer edge, the bottom of the slit below it, and the slit's far lip.
    // The first runs (0.46, -0.05), (0.47, -0.17), in to (0.13, -0.1375), and out again to (0.45,
    // -0.23).
    half.insert(half.end(),
                {tip, tip + Vec2(0.01f, -0.12f), Vec2(0.13f, tip.y * 0.75f - 0.1f), tip + Vec2(-0.01f, -0.18f)});
  }
  half.emplace_back(0, -0.95f);
  // Turning the half before mirroring it folds the leaf along its midrib, with both edges towards
  // the viewer.
  Mesh leaf = Fill(RoundCorners(half, 0.05f, 1)).Rotate(0, 14, 0).AddMirrored();
  // The tint measures the distance from the midrib in the outline's own units, so it must come
  // before the scaling.
  return Thin(leaf, kWhite)
      .Tint([green](Vec3 point) { return Lighter(green, 0.25f * Smooth(0.3f, 0, glm::abs(point.x))); })
      .Scale(size);
}

Piece Monstera() {
  Piece plant;
  plant.Add(Chalk(Stand(0.13f, 0.14f), kOak)).Add(Pot(0.15f, 0.24f, kRose).Move(kUp * 0.14f));
  int index = 0;
  for (const Vec3 tip :
       {Vec3(0, 1.02f, 0.08f), Vec3(-0.15f, 0.88f, 0.04f), Vec3(0.16f, 0.9f, 0.03f), Vec3(0.02f, 0.78f, -0.06f),
        Vec3(-0.17f, 0.66f, -0.07f), Vec3(0.18f, 0.66f, -0.06f), Vec3(-0.02f, 0.56f, -0.15f)}) {
    // A leaf swings to the side it grows on: at x = 0.18 it rolls by 46.8 degrees, at x = 0 not at
    // all.
    const Mesh leaf = SplitLeaf(0.27f, index++ % 2 == 0 ? kDeepLeaf : kLeaf).Rotate(32, tip.x * -90, tip.x * 260);
    plant.Add(Stem(kUp * 0.34f, tip + kForward * 0.01f, 0.006f)).Add(Mesh(leaf).Move(tip));
  }
  return plant;
}

Piece Orchid() {
  constexpr float kTop = 0.42f;
  Piece plant;
  plant.Add(Brass(Stand(0.13f, kTop))).Add(Pot(0.115f, 0.15f, kWhite).Move(kUp * kTop));
  for (int i = 0; i < 6; ++i) {
    plant.Add(Leaf(0.24f, 0.1f, 0.55f, kDeepLeaf).Rotate(-42, 60.f * i + 20, 0).Move(kUp * (kTop + 0.13f)));
  }
  for (const float side : {-1.f, 1.f}) {
    const float top = side < 0 ? 1.04f : 0.94f;
    const Path spray{{0, kTop + 0.1f, 0},
                     {side * 0.02f, top - 0.16f, 0},
                     {side * 0.1f, top, -0.02f},
                     {side * 0.23f, top - 0.1f, -0.05f}};
    plant.Add(Chalk(Wire(spray, 0.005f), kStem));
    for (int i = 0; i < 6; ++i) {
      // The sixth blossom sits at 0.45 + 0.55 = 1, the very end of the spray. Each stands 0.004
      // further forward than the last, so that overlapping petals do not share a plane.
      const Vec3 place =
          PointAlong(Spline(spray), 0.45f + 0.11f * i) + Vec3(0, i % 2 == 0 ? 0.02f : -0.025f, -0.015f - 0.004f * i);
      plant.AddBright(
          Blossom(0.062f - 0.003f * i, side < 0 ? Rgb(0xe96fe0) : kBerry).Rotate(10, side * -12, 25.f * i).Move(place));
    }
  }
  return plant;
}

}  // namespace

Piece Palm() {
  Piece palm;
  palm.Add(Pot(0.17f, 0.32f, kPeach));
  for (int i = 0; i < 9; ++i) {
    const float spread = 0.2f + 0.035f * i;
    const float height = 1.45f - 0.08f * i;
    const Path rib = Spline(
        Path{{0, 0.28f, 0}, {0, height * 0.7f, spread * 0.25f}, {0, height, spread * 0.7f}, {0, height, spread * 1.2f}},
        3);
    Mesh frond = Chalk(Sweep(rib, {.radius = 0.005f, .sides = 3}), kStem);
    for (int pair = 0; pair < 8; ++pair) {
      // Built 0.09 long and then enlarged, because `Leaf` gives anything shorter than 0.1 only 3
      // rows instead of 7. With 144 leaflets on the palm this saves many triangles.
      Mesh leaflet = Leaf(0.09f, 0.032f, 0.4f, i % 2 == 0 ? kLeaf : kDeepLeaf).Scale(2.3f - 0.1f * pair);
      // The rib lies in the plane x = 0, so mirroring the leaflet before moving it gives a pair
      // that meets on the rib. The frond is turned to its heading only once it is complete.
      frond.Add(leaflet.Rotate(-12 + 5.f * pair, 70 - 7.f * pair, -35)
                    .AddMirrored()
                    .Move(PointAlong(rib, 0.5f + 0.07f * pair)));
    }
    palm.Add(frond.Rotate(0, kGoldenAngle * i, 0));
  }
  return palm;
}

Looks FlowerPots() { return {RubberPlant(), Tulips(), Monstera(), Orchid()}; }

}  // namespace art::salon
