// The fish spa: a basin that stands on the origin, its water, and a fish.

#include "kit/noise.h"
#include "kit/shape.h"
#include "kit/solids.h"
#include "kit/uv.h"
#include "spa/spa.h"

namespace art {
namespace {

constexpr Vec2 kInside{1.94f, 3.4f};
constexpr float kCorner = 0.72f;
constexpr float kRimHeight = 0.95f;
constexpr float kWaterHeight = 0.84f;

// An outset widens both sides, so the size grows by twice as much as the corner radius, and the
// wall keeps an even thickness. An outset of 0.19 gives 2.32 by 3.78 with corners of 0.91.
Outline Plan(float outset) { return RectOutline(kInside + 2 * outset, kCorner + outset, 10); }

// The quarter turn takes the plan's y to z, which matches how Wall places its points.
Mesh Level(float outset, float height) { return Fill(Plan(outset)).Rotate(90, 0, 0).Move({0, height, 0}); }

/// Draws a profile of (outset, height) round the plan.
Mesh Wall(const Outline& profile) {
  // The columns are counted on the plain plan but index the outset ones, so Plan must give the
  // same number of points for every outset. The profile needs at least two points, or there are no
  // rows.
  const int columns = static_cast<int>(Plan(0).size());
  const int rows = static_cast<int>(profile.size()) - 1;
  return Surface(columns, rows, [&](Vec2 uv) {
    const Vec2 section = profile[std::lround(uv.y * static_cast<float>(rows))];
    // Rounding turns uv back into a whole index, which truncation could miss by one. The remainder
    // brings the last column, at uv.x = 1, back to point 0 and so closes the wall.
    const Vec2 place = Plan(section.x)[std::lround(uv.x * static_cast<float>(columns)) % columns];
    return Vec3(place.x, section.y, place.y);
  });
}

Image Mosaic() {
  // The picture has the proportions of kInside, 384 / 672 against 1.94 / 3.4, so its pixels come
  // out square on the floor.
  return Image(384, 672, [](Vec2 uv) {
    const Vec2 place = (uv - 0.5f) * kInside;
    const NoiseCell tile = CellAt(place * 6.5f + 40.f);
    const Color glaze = Mix(Rgb(0x2bb3d6), Rgb(0x5fdde0), tile.pick);
    // The distance is negated to grow inwards from the wall. The box is made 10 deep so that its
    // nearest side is a wall and not its top or bottom.
    const float from_wall = -sdf::Box(Vec3(place, 0), Vec3(0), Vec3(kInside, 10), kCorner);
    const float under_foot = Bell(place, Vec2(0, 0.12f), Vec2(0.5f, 1.0f));
    const Color floor = Mix(Rgb(0x93e9ee), glaze, Smooth(0.02f, 0.08f, tile.edge));
    // The reversed limits make the shade strongest at the wall and gone 0.45 further in.
    return Mix(floor, Rgb(0x1682b8), 0.55f * Smooth(0.45f, 0, from_wall) + 0.6f * under_foot);
  });
}

Mesh Pebbles() {
  constexpr Color kColors[] = {Rgb(0xfff6ec), Rgb(0xffc9dc), Rgb(0xd9c8ff), Rgb(0xc9f5ea)};
  constexpr int kPebbles = 56;
  Path edge = ToPath(Plan(-0.15f));
  // The first point is repeated so that the path also runs along the plan's last side.
  edge.push_back(edge.front());
  Dice dice(8);
  Mesh pebbles;
  for (int i = 0; i < kPebbles; ++i) {
    // Each pebble gets its own 56th of the way round and a random place within it, so they look
    // scattered but leave no long gaps. The last factor pulls it towards the middle or pushes it
    // slightly out.
    const Vec3 place =
        PointAlong(edge, (static_cast<float>(i) + dice.Between(0, 1)) / kPebbles) * dice.Between(0.9f, 1.03f);
    Mesh pebble = Ellipsoid(Vec3(1.25f, 0.6f, 0.9f) * dice.Between(0.045f, 0.085f), 10);
    pebbles.Add(pebble.Rotate(0, dice.Between(0, 180), 0).Move({place.x, 0.05f, place.y}).Tint(kColors[i % 4]));
  }
  return pebbles.Material("Painted");
}

/// Five cupped petals, lying flat.
Mesh Blossom(Color color) {
  // The petal is moved out until its inner end is about at the centre. The tilt of -14 degrees
  // then lifts its tip, and so cups the flower.
  Mesh petal = Ellipsoid({0.062f, 0.016f, 0.095f}, 12).Move({0, 0, 0.09f}).Rotate(-14, 0, 16);
  // This has to come before the petal is repeated, as z runs along this first petal only.
  petal.Tint([color](Vec3 point) { return Mix(Rgb(0xffe27a), color, Smooth(0.02f, 0.09f, point.z)); });
  petal.RepeatAround(5).Add(Sphere(0.024f, 10).Move({0, 0.012f, 0}).Tint(Rgb(0xffb92e)));
  return petal.Material("Painted");
}

Model Basin() {
  Model model({Glossy("China", Rgb(0xfff7f4)), Glossy("Lining", Rgb(0x62cfe0)), Plastic("Mosaic").Textured(Mosaic()),
               Gold("Band"), Plastic("Painted"), Unlit("Water")});
  Mesh basin = Level(0, 0.02f).Material("Mosaic");
  basin.Add(
      Wall(Spline(Outline{{-0.1f, 0.02f}, {-0.02f, 0.12f}, {0, 0.5f}, {0.02f, kRimHeight}}, 3)).Material("Lining"));
  // The rim starts 0.06 below the top of the lining, so the two overlap, then goes over the edge
  // and down the outside to the ground. The order of the points decides which way the wall faces.
  const Outline rim = {{0.01f, kRimHeight - 0.06f},
                       {0.03f, kRimHeight + 0.03f},
                       {0.11f, kRimHeight + 0.06f},
                       {0.19f, kRimHeight},
                       {0.15f, kRimHeight - 0.14f},
                       {0.1f, 0.3f},
                       {0, 0}};
  basin.Add(Wall(Spline(rim, 4)).Material("China"));
  basin.Add(Wall(Arc({0.025f, kRimHeight + 0.01f}, 0.026f, 250, -20, 6)).Material("Band"));
  model.Add("Basin", basin.Add(Pebbles()));

  Node& blossoms = model.Add("Blossoms");
  blossoms.Add("Blossom1", Blossom(kWhite)).At({-0.66f, kWaterHeight + 0.02f, 1.12f});
  blossoms.Add("Blossom2", Blossom(Rgb(0xff9cc6))).At({0.7f, kWaterHeight + 0.02f, 0.95f}).Scaled(0.8f);
  blossoms.Add("Blossom3", Blossom(Rgb(0xff9cc6))).At({-0.55f, kWaterHeight + 0.02f, -1.36f}).Scaled(1.05f);
  blossoms.Add("Blossom4", Blossom(kWhite)).At({-0.25f, kWaterHeight + 0.02f, -1.52f}).Scaled(0.7f);

  // The water is 0.02 wider than the plan, so its edge runs into the lining and shows no gap.
  Mesh water = Level(0.02f, kWaterHeight).Material("Water");
  model.Add("Water", MapUvs(water, [](Vec3 point) { return Vec2(point.x, point.z) / 1.6f; }));
  return model;
}

/// A repeating net of light, in red.
Image Caustics() {
  return Image(256, 256, [](Vec2 uv) {
    // A strand is brightest where the noise crosses zero and ends where it reaches 0.16 either
    // way. Squaring thins it: a noise of 0.08 gives 0.5, then 0.25.
    const auto strand = [uv](int seed) { return Smooth(0.16f, 0, glm::abs(TilingNoise(uv, {5, 5}, 1, seed))); };
    return Color(glm::pow(strand(1), 2.f), 0.5f + 0.5f * TilingNoise(uv, {4, 4}, 1, 2), 0, 1);
  });
}

/// One unit long, with its nose along +z. It is seen from above, so its tail fans out sideways.
Model Fish() {
  const Outline side = {{0, -0.26f},    {0.04f, -0.2f}, {0.09f, -0.08f}, {0.135f, 0.06f}, {0.155f, 0.2f},
                        {0.14f, 0.33f}, {0.1f, 0.43f},  {0.05f, 0.485f}, {0, 0.5f}};
  Mesh body = Lathe(side, 8).Rotate(90, 0, 0).SmoothNormals().Material("Scales");
  const auto fin = [](const Outline& outline) { return Fill(outline).Rotate(90, 0, 0).Material("Fins"); };
  body.Add(fin({{0.1f, 0.22f}, {0.12f, 0.1f}, {0.24f, -0.02f}, {0.29f, 0.08f}}).AddMirrored());
  body.Add(Sphere(0.056f, 6).Move({0.08f, 0.075f, 0.35f}).AddMirrored().Material("White"));
  // The pupil's top is at 0.148 and the white's at 0.131, so the pupil shows from above.
  body.Add(Sphere(0.036f, 6).Move({0.092f, 0.112f, 0.36f}).AddMirrored().Material("Eye"));

  Model model("Body", body,
              {Glossy("Scales", Rgb(0xff8a2b)), Plastic("Fins", Rgb(0xffc27a)).TwoSided(), Glossy("White"),
               Glossy("Eye", Rgb(0x2c1b33))});
  const Outline fan = {{0, 0.05f}, {-0.13f, -0.14f}, {-0.21f, -0.36f}, {0, -0.22f}, {0.21f, -0.36f}, {0.13f, -0.14f}};
  // The fan is drawn round its own root, and the node is set at that root, so the tail swings from
  // where it joins the body. As a child of Body it also follows the body's turn.
  model.Find("Body").Add("Tail", fin(fan)).At({0, 0, -0.2f});

  Clip swim{.name = "Swim", .loop = true};
  constexpr int kKeys = 8;
  constexpr float kBeatSeconds = 0.36f;
  // The loop includes the last key, which repeats the first pose at 0.36 seconds, so the clip
  // loops without a jump.
  for (int key = 0; key <= kKeys; ++key) {
    const float share = static_cast<float>(key) / kKeys;
    // Cosine and sine put the body and the tail a quarter of a beat apart: at key 0 the body is at
    // 9 degrees and the tail at 0, at key 2 they are at 0 and 32. The track names must match the
    // nodes' names.
    swim.tracks["Body"].rotations[share * kBeatSeconds] = Euler(0, 9 * glm::cos(2 * kPi * share), 0);
    swim.tracks["Tail"].rotations[share * kBeatSeconds] = Euler(0, 32 * glm::sin(2 * kPi * share), 0);
  }
  model.clips.push_back(swim);
  return model;
}

}  // namespace

void AddBasin(Workshop& workshop) {
  workshop.Add("Models/Spa/Basin", Basin);
  workshop.Add("Models/Spa/Fish", Fish);
  workshop.Add("Spa/Caustics", Caustics);
}

}  // namespace art
