// What the shop levels add. Most have one part at the reception and one by the work chair, so that they show in either
// view of the hub.

#include "kit/shape.h"
#include "salon/salon.h"

namespace art::salon {
namespace {

// Both halves go into one model under fixed names. They share a single `mount`, so a pair that is
// fixed in different ways, such as candles on a desk and a trophy on a wall, has to use one that
// suits both.
Model Both(Piece reception, Vec3 reception_place, Piece station, Vec3 station_place, Mount mount) {
  Model model;
  Install(model, "Reception", std::move(reception), reception_place, mount);
  Install(model, "Station", std::move(station), station_place, mount);
  return model;
}

/// A cord that sags between hooks along the back wall, with `count` things on each span.
Piece Garland(float sag, int count, const std::function<Mesh(int index)>& trinket) {
  constexpr float kSpan = 1.2f;
  constexpr int kSpans = 6;
  Piece garland;
  for (int span = 0; span < kSpans; ++span) {
    // A parabola stands in for the hanging cord: the height is 0 at the hooks, t = 0 and 1, and
    // exactly -`sag` at t = 0.5. Six spans of 1.2 run from x = -3.6 to 3.6.
    const auto along = [&](float t) { return Vec3(kSpan * (span + t - kSpans / 2.f), -4 * sag * t * (1 - t), 0); };
    garland.AddBright(Chalk(Sweep(Trace(10, along), {.radius = 0.004f, .sides = 3}), kCream));
    for (int i = 0; i < count; ++i) {
      // Each thing takes the middle of its share of the span, so none lands on a hook. With a
      // count of 8 the first is at t = 0.0625.
      const float t = (i + 0.5f) / count;
      // The derivative of the cord's height by t, divided by the span, is its slope. For a sag of
      // 0.17 and t = 0.0625 that gives about -26 degrees, and 0 in the middle.
      const float slope = glm::degrees(glm::atan(4 * sag * (2 * t - 1) / kSpan));
      // The index runs on across the spans, so colours chosen by it don't start afresh at each
      // hook. The trinket must hang from its origin, because it is turned there before it moves to
      // the cord.
      garland.AddBright(trinket(span * count + i).Rotate(0, 0, slope).Move(along(t)));
    }
  }
  return garland;
}

Model Strung(Piece garland, float height, float from_wall) {
  Model model;
  Install(model, "Garland", std::move(garland), {-0.6f, height, kBackWall - from_wall}, Mount::Free);
  return model;
}

Model Bunting() {
  const auto flag = [](int index) {
    return Thin(Fill({{-0.065f, 0}, {0, -0.15f}, {0.065f, 0}}), Lighter(Candy(index), 0.1f));
  };
  return Strung(Garland(0.17f, 8, flag), 2.36f, 0.22f);
}

Model FairyLights() {
  const auto bulb = [](int) {
    // The halo is 0.02 in front of the bulb's middle, just clear of its radius of 0.018, so the
    // bulb doesn't cut through the glow.
    return Unshaded(Ball(0.018f, kUp * -0.02f, 6), Rgb(0xfffbe4)).Add(Halo({0, -0.02f, -0.02f}, 0.085f, Rgb(0xffe9a0)));
  };
  // The lights hang lower than the bunting and 0.04 further from the wall. The flags reach down to
  // about 2.04, past the lights' hooks at 2.1, so at an equal distance the two would run into each
  // other.
  return Strung(Garland(0.12f, 9, bulb), 2.1f, 0.26f);
}

// The balloons take three colours in a row from `first_color` and the box takes the fourth: 0
// gives 0, 1, 2 and 3 for the box.
Piece Balloons(int first_color) {
  Piece bunch;
  int color = first_color;
  for (const Vec3 knot : {Vec3(-0.09f, 0.62f, 0), Vec3(0.09f, 0.7f, 0.03f), Vec3(-0.01f, 0.86f, 0.05f)}) {
    const Outline profile{{0.012f, 0}, {0.006f, 0.012f}, {0.05f, 0.06f}, {0.085f, 0.14f}, {0.062f, 0.21f}, {0, 0.235f}};
    // A balloon leans outwards in proportion to its knot's x, 10.8 degrees at 0.09. It is turned
    // about the knot, at its origin, so the string still meets it after the move.
    bunch.Add(Lacquer(Turned(profile, 14).Rotate(0, 0, knot.x * -120).Move(knot), Candy(color++)));
    bunch.Add(Chalk(Wire({kUp * 0.1f, knot}, 0.002f), kCream));
  }
  bunch.Add(Lacquer(Block(Vec3(0.13f), kUp * 0.065f), Candy(color)));
  // The ribbons are 0.136 across against the box's 0.13, so they stand out by 0.003 on each side
  // and don't flicker.
  return bunch.Add(
      Brass(Block({0.136f, 0.136f, 0.026f}, kUp * 0.066f, 0).Add(Block({0.026f, 0.136f, 0.136f}, kUp * 0.066f, 0))));
}

Piece HangingPlant(Color pot) {
  Piece plant;
  // The ivy alone is scaled. The three wires are repeated round the pot and meet at 0.45, where
  // the single one takes over and runs up to 1.4.
  return plant.Add(Ivy(0.3f, pot).Scale(1.3f))
      .Add(Brass(
          Wire({{0, 0.1f, 0.08f}, kUp * 0.45f}, 0.003f).RepeatAround(3).Add(Wire({kUp * 0.45f, kUp * 1.4f}, 0.003f))));
}

Piece Candles() {
  Piece candles;
  candles.Add(Brass(Drum(0.12f, 0.014f)));
  // `top` is where the flame sits, and its y doubles as the candle's height. The shorter the
  // candle, the pinker: 0.2 mixes in 0.08 of rose, 0.1 mixes in 0.48.
  for (const Vec3 top : {Vec3(-0.05f, 0.15f, 0.02f), Vec3(0.045f, 0.2f, 0.035f), Vec3(0.02f, 0.1f, -0.05f)}) {
    candles.Add(Chalk(Drum(0.036f, top.y, {top.x, 0, top.z}, 12), Mix(kCream, kRose, 4 * (0.22f - top.y))));
    candles.AddBright(Unshaded(Turned({{0, 0}, {0.011f, 0.016f}, {0, 0.05f}}, 6).Move(top), Rgb(0xffd45c)));
    candles.AddBright(Halo(top + Vec3(0, 0.025f, -0.04f), 0.1f));
  }
  return candles;
}

Piece FootSpa() {
  Piece spa;
  spa.Add(Brass(Turned({{0.09f, 0}, {0.16f, 0.05f}, {0.185f, 0.12f}, {0.17f, 0.122f}, {0.16f, 0.09f}}, 24)));
  spa.AddBright(Unshaded(Lying(Fill(EllipseOutline(Vec2(0.168f))), 0.1f), Rgb(0xa6ecf7)));
  // Steps of 137.5 degrees, the golden angle, keep the blossoms from lining up while their
  // distance grows from 0.04 to 0.12. They float 0.003 above the water so that the two surfaces
  // don't flicker.
  for (int i = 0; i < 5; ++i) {
    spa.AddBright(Lying(Blossom(0.04f, i % 2 == 0 ? kBerry : kCream), 0.103f)
                      .Move(kForward * (0.04f + 0.02f * i))
                      .Rotate(0, 137.5f * i, 0));
  }
  return spa;
}

Piece TowelBasket() {
  Piece basket;
  // The coils rise by 0.03 but are 0.036 thick, so they overlap and leave no gaps. The radius
  // grows with each, which makes the basket flare.
  for (int coil = 0; coil < 5; ++coil)
    basket.Add(Chalk(Torus(0.115f + 0.005f * coil, 0.018f, 18, 5).Move(kUp * (0.016f + 0.03f * coil)), kOak));
  return basket.Add(Towels(kSky).Scale(1.2f).Move(kUp * 0.09f));
}

/// Curled up asleep on a cushion.
Piece Cat(Color fur, Color cushion) {
  constexpr Vec3 kHead{-0.075f, 0.135f, -0.075f};
  Shape cat = Shape::Egg({0.025f, 0.115f, 0.01f}, {0.125f, 0.07f, 0.095f});
  cat.Add(Shape::Egg(kHead, {0.068f, 0.055f, 0.058f}), 0.012f);
  cat.Add(
      Shape::Rope(Spline(Path{{0.13f, 0.09f, 0.02f}, {0.13f, 0.085f, -0.08f}, {0.02f, 0.085f, -0.125f}}, 3), 0.022f),
      0.008f);
  for (const float side : {-1.f, 1.f}) {
    cat.Add(Shape::Limb(kHead + Vec3(side * 0.036f, 0.03f, 0), kHead + Vec3(side * 0.052f, 0.078f, 0), 0.024f, 0.005f),
            0.008f);
  }
  Piece piece;
  piece.Add(Velvet(cat.ToMesh(1000), fur)).Add(Velvet(Cylinder(0.2f, 0.07f, 0.032f, 20).Move(kUp * 0.035f), cushion));
  // Shoots a ray from in front of the cat and returns where it meets the shape, so that the eyes
  // and nose lie on the face however the head is formed. `at` is measured from the middle of the
  // head.
  const auto on_face = [&](Vec2 at) { return cat.Hit({kHead.x + at.x, kHead.y + at.y, -1}, kForward); };
  // The middle of each wire is 0.008 lower than its ends, which draws a closed, sleeping eye.
  for (const float x : {-0.027f, 0.027f}) {
    piece.AddBright(
        Chalk(Wire({on_face({x - 0.012f, 0.008f}), on_face({x, 0}), on_face({x + 0.012f, 0.008f})}, 0.003f), kPlum));
  }
  return piece.AddBright(Chalk(Ball(0.007f, on_face({0, -0.01f}), 6), kBerry));
}

Piece Trophy() {
  Piece trophy;
  trophy.Add(Shelf(0.24f));
  // The foot starts at 0.03, inside the block whose top is at 0.034, so no gap shows between them.
  Mesh cup = Turned({{0.04f, 0.03f}, {0.01f, 0.05f}, {0.014f, 0.085f}, {0.05f, 0.12f}, {0.058f, 0.19f}}, 14);
  cup.Add(Torus(0.028f, 0.006f, 12, 5).Rotate(90, 0, 0).Move({0.062f, 0.15f, 0}).AddMirrored());
  cup.Add(PuffyStar(0.045f, 0.016f).Move(kUp * 0.225f));
  return trophy.Add(
      Brass(cup).Add(Lacquer(Block({0.1f, 0.034f, 0.09f}, kUp * 0.017f), kViolet)).Move(kForward * -0.075f));
}

Piece Chandelier() {
  Piece chandelier;
  // The arm reaches out along +z, and RepeatAround makes the six from it. The bulbs are placed
  // separately below by the same 60 degree steps and radius of 0.23; changing the arm's end means
  // changing them too.
  Mesh arm = Brass(Wire({{0, 0.02f, 0}, {0, -0.06f, 0.1f}, {0, -0.04f, 0.2f}, {0, 0.04f, 0.23f}}, 0.008f));
  arm.Add(Brass(Cone(0.01f, 0.035f, 0.02f, 0, 8).Move({0, 0.045f, 0.23f})));
  arm.Add(Lacquer(Gem(0.02f, 5).Scale({1, 3, 1}).Move({0, -0.09f, 0.16f}), kBlush));
  chandelier.Add(arm.RepeatAround(6))
      .Add(Brass(Turned({{0, -0.12f}, {0.04f, -0.04f}, {0.014f, 0.06f}, {0.03f, 0.14f}, {0.006f, 0.22f}}, 10)));
  chandelier.Add(Brass(Wire({kUp * 0.2f, kUp * 1.5f}, 0.006f)));
  for (int i = 0; i < 6; ++i) {
    const Vec3 bulb = Euler(0, 60.f * i, 0) * Vec3(0, 0.09f, 0.23f);
    // The halo is moved towards the front after the bulb's place has been turned, so each glow is
    // in front of its own bulb and not further out along the arm.
    chandelier.AddBright(Unshaded(Ball(0.036f, bulb), Rgb(0xfffbe4))).AddBright(Halo(bulb - kForward * 0.04f, 0.15f));
  }
  return chandelier;
}

}  // namespace

std::vector<Model> ShopPieces() {
  // The place in this list is the shop level, counted from 1, as SaveShopLevels numbers the files
  // by it.
  return {
      Bunting(),
      Both(Balloons(0), {-2.52f, 0, 1.6f}, Balloons(2), {-1.08f, 0, 1.95f}, Mount::Floor),
      Both(TowelBasket(), {-3.28f, 0, 0.66f}, FootSpa(), {-0.53f, 0, 0.33f}, Mount::Floor),
      Both(HangingPlant(kButter), {-2.42f, 1.95f, 1.8f}, HangingPlant(kPeach), {1.28f, 1.75f, 1.9f}, Mount::Free),
      Both(Cat(Rgb(0xffbe80), kLilac), {-2.86f, 0, 0.6f}, Cat(kWhite, kTeal), {0.53f, 0, 0.36f}, Mount::Floor),
      FairyLights(),
      Both(Candles(), kDeskPlace + Vec3(-0.42f, kDeskHeight, 0), Trophy(), {-0.68f, 0.92f, kBackWall}, Mount::Free),
      Both(Chandelier(), {-1.85f, 1.72f, 0.9f}, Chandelier(), {0, 1.6f, 0.9f}, Mount::Free),
  };
}

}  // namespace art::salon
