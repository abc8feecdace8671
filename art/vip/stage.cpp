// The photo stage: a round podium before a curtain, under an arch of bulbs, with balloons at either side.

#include "kit/solids.h"
#include "vip/vip.h"

namespace art {
namespace {

constexpr float kStepHeight = 0.07f;
// The top step's surface is y = 0, and the floor lies two steps below it, at -0.14. This must
// agree with the number of steps that Podium builds.
constexpr float kFloorY = -2 * kStepHeight;
constexpr float kCurtainZ = -0.95f;
constexpr float kArchZ = -0.62f;
constexpr float kArchRadius = 0.5f;
/// Where the arch's posts end and its curve begins.
constexpr float kArchShoulderY = 0.86f;
constexpr float kHalfWidth = 2.2f;
constexpr float kSeatHeight = 0.34f;

/// Painted rather than lit, so that the folds stay soft and the glow lies behind her head.
Image CurtainPicture() {
  return Image(1024, 256, [](Vec2 uv) {
    // Measured in world units across the curtain, so that the folds and the glow keep their width
    // if the curtain's changes.
    const float x = (uv.x - 0.5f) * 2 * kHalfWidth;
    const float fold = glm::sin(x * 46 + 1.1f * glm::sin(x * 13) + 0.5f * glm::sin(uv.y * 5 + x * 7));
    Color color = Mix(Rgb(0xa45fe0), Rgb(0x6a3cb5), Smooth(0.1f, 0.75f, uv.y));
    color = Mix(color, Rgb(0xff9fd6), 0.85f * Bell(Vec2(x, uv.y), Vec2(0, 0.25f), Vec2(0.85f, 0.3f)));
    // The folds are shaded after the glow, so that they show through it. Troughs below 0.1 darken
    // and crests above 0.4 lighten; between the two the colour is left alone.
    color = Mix(color, Rgb(0x4b2590), 0.3f * Smooth(0.1f, -1, fold));
    color = Lighter(color, 0.16f * Smooth(0.4f, 1, fold));
    return Mix(color, Rgb(0x55298f), 0.45f * Smooth(0.035f, 0, uv.y));
  });
}

Image SunburstPicture() {
  return Image(512, 512, [](Vec2 uv) {
    // The panel behind the arch is 1 wide and 1.5 high, from -0.14 to 1.36. The factor makes up
    // for that stretch, so that the bright core comes out round.
    const Vec2 offset = (uv - Vec2(0.5f, 0.58f)) * Vec2(1, 1.5f);
    // A whole number of rays is needed, because the angle jumps from pi to -pi on one side and the
    // sine must agree there.
    const float ray = Smooth(-0.08f, 0.08f, glm::sin(glm::atan(offset.y, offset.x) * 14));
    const Color color = Mix(Rgb(0xffb9d6), Rgb(0xffd9e6), ray);
    return Mix(color, Rgb(0xfff6e8), Smooth(0.55f, 0.02f, glm::length(offset)));
  });
}

Image FloorPicture() {
  return Image(256, 256, [](Vec2 uv) {
    // The picture runs from the curtain at uv.y = 0 towards the camera, 4 deep, so 0.25 falls at z
    // = 0.05, near the podium's middle. The pink spreads beyond the podium, and the darker patch
    // over it grounds the podium.
    const Color color = Mix(Rgb(0x8a52cf), Rgb(0xe79be0), Bell(uv, Vec2(0.5f, 0.25f), Vec2(0.22f, 0.3f)));
    return Mix(color, Rgb(0x5a2f9c), 0.6f * Bell(uv, Vec2(0.5f, 0.2f), Vec2(0.16f, 0.15f)));
  });
}

/// How far from its middle the glow picture is wholly clear, in widths.
constexpr float kGlowClearFrom = 0.48f;

Image GlowPicture() {
  return Image(64, 64, [](Vec2 uv) {
    const float falloff = Smooth(0.5f, 0, glm::distance(uv, Vec2(0.5f)));
    // Squaring makes the glow fade faster: halfway to the edge it is 0.25 rather than 0.5. It
    // reaches zero at 0.5, so the square picture shows no border.
    return WithAlpha(kWhite, falloff * falloff);
  });
}

/// A flat thing made for a camera at -z, turned to the front.
Mesh Facing(Mesh mesh) { return mesh.Rotate(0, 180, 0); }

Outline ArchOutline(float radius) {
  // Runs from the right foot over the top to the left foot. The arc starts straight above the
  // first point, so the posts are upright, and outlines of different radius stay an even distance
  // apart.
  Outline outline{{radius, kFloorY}};
  for (const Vec2& point : Arc({0, kArchShoulderY}, radius, 0, 180, 32)) outline.push_back(point);
  outline.push_back({-radius, kFloorY});
  return outline;
}

Mesh Arch() {
  constexpr int kBulbs = 21;
  constexpr float kBandHalfWidth = 0.045f;
  const Path band = ToPath(ArchOutline(kArchRadius), kArchZ);
  // The panel sits behind the band so that their faces don't coincide. Turning it round leaves its
  // outline as it was, since that is symmetrical.
  Mesh arch = Facing(Fill(ArchOutline(kArchRadius))).Move({0, 0, kArchZ - 0.02f}).Material("Sunburst");
  const SweepOptions section{.section = RectOutline({2 * kBandHalfWidth, 0.05f}, 0.012f, 2), .up = kForward};
  arch.Add(Sweep(band, section).Material("Rose"));
  for (const float edge : {-kBandHalfWidth, kBandHalfWidth}) {
    arch.Add(Tube(ToPath(ArchOutline(kArchRadius + edge), kArchZ + 0.022f), 0.009f, 8).Material("Gold"));
  }
  for (int i = 0; i < kBulbs; ++i) {
    // The bulbs are spread evenly over the middle of the band, which keeps them off the feet: the
    // first is at 0.07, the eleventh at 0.5 and the last at 0.93.
    const Vec3 place = PointAlong(band, glm::mix(0.07f, 0.93f, i / (kBulbs - 1.f)));
    arch.Add(Sphere(0.021f, 12).Move(place + kForward * 0.035f).Material("Bulb"));
    // The glow lies in front of its bulb and blends over it. The sheet is cut round where the
    // picture is already clear, so less of it has to be blended.
    arch.Add(Facing(RoundSheet(0.17f, kGlowClearFrom)).Move(place + kForward * 0.06f).Material("Glow"));
  }
  return arch;
}

Mesh Podium() {
  Mesh podium;
  float top = 0;
  for (const float radius : {0.58f, 0.72f}) {
    // Steps are built from the top down: the first spans 0 to -0.07 and the second -0.07 to -0.14,
    // which is the floor.
    podium.Add(Cylinder(radius, kStepHeight, 0.012f, 56).Move({0, top - kStepHeight / 2, 0.08f}).Material("Cream"));
    podium.Add(Torus(radius, 0.008f, 56, 6).Move({0, top - 0.012f, 0.08f}).Material("Gold"));
    // The lamps are repeated around the axis first and then moved to the podium's middle; the
    // other way round, they would circle the wrong point.
    Mesh lamps = Sphere(0.011f, 8).Move({0, top - 0.043f, radius}).RepeatAround(30).Move({0, 0, 0.08f});
    // Drops the lamps at the back, which the podium hides from a camera in front.
    podium.Add(lamps.KeepWhere([](Vec3 point) { return point.z > 0; }).Material("Bulb"));
    top -= kStepHeight;
  }
  // The velvet's top is at 0.002, just above the step, so that the two surfaces don't flicker
  // through each other.
  return podium.Add(Cylinder(0.56f, 0.008f, 0.003f, 48).Move({0, -0.002f, 0.08f}).Material("Velvet"));
}

Mesh Star(float radius) {
  const Outline outline = RoundCorners(StarOutline(5, radius, radius * 0.5f), radius * 0.15f, 2, true);
  return Extrude(outline, radius * 0.35f, radius * 0.15f, 2).Material("Sunny");
}

Mesh Balloon(Vec3 tie, Vec3 knot, const std::string& material) {
  const Outline profile{{0, 0},          {0.012f, 0},     {0.006f, 0.012f}, {0.05f, 0.06f},
                        {0.085f, 0.14f}, {0.062f, 0.21f}, {0, 0.235f}};
  // The balloon leans away from its tie by 90 degrees per unit of sideways distance: a knot 0.1 to
  // the right tilts it 9 degrees to the right. It turns about its knot, so the string still meets
  // it.
  Mesh balloon = Lathe(Spline(profile, 3), 20).Rotate(0, 0, (tie.x - knot.x) * 90).Move(knot).Material(material);
  return balloon.Add(Tube(Spline(Path{tie, (tie + knot) / 2.f + kRight * 0.01f, knot}), 0.0016f, 4).Material("Cream"));
}

/// A present with a bunch of balloons tied to it.
Mesh Balloons(float side) {
  // The present stands on the lower step, about 0.61 from the podium's axis, between the radii
  // 0.58 and 0.72.
  const Vec3 box{side * 0.42f, 0, -0.36f};
  Mesh bunch = RoundedBox(Vec3(0.15f), 0.012f).Material(side < 0 ? "Mint" : "Lilac");
  bunch.Add(RoundedBox({0.156f, 0.156f, 0.03f}, 0.008f).Material("Gold"));
  bunch.Add(RoundedBox({0.03f, 0.156f, 0.156f}, 0.008f).Material("Gold"));
  bunch.Add(Torus(0.022f, 0.007f, 14, 6)
                .Rotate(90, 0, 0)
                .Scale({1.2f, 0.8f, 2})
                .Move({0.027f, 0.092f, 0})
                .AddMirrored()
                .Material("Gold"));
  // Half the box is 0.075, so a middle at 0.005 puts its base at -0.07, the lower step's surface.
  // The balloons are added after this move because their points are already in the stage's space.
  bunch.Rotate(0, side * 20, 0).Move(box + kUp * 0.005f);
  // Just above the lid, which is at 0.08, so that the strings meet at the bow.
  const Vec3 tie = box + kUp * 0.09f;
  bunch.Add(Balloon(tie, box + Vec3(side * 0.1f, 0.33f, 0.05f), side < 0 ? "Lilac" : "Mint"));
  bunch.Add(Balloon(tie, box + Vec3(side * -0.06f, 0.4f, -0.04f), "Pink"));
  return bunch.Add(Balloon(tie, box + Vec3(side * 0.06f, 0.56f, -0.1f), "Sunny"));
}

Mesh HangingStars() {
  constexpr float kRiggingY = 3;
  Mesh stars;
  // In each entry x and y are the place and z is the star's radius, not a depth. Mirroring turns
  // the two into four.
  for (const Vec3& star : {Vec3(0.2f, 1.62f, 0.035f), Vec3(0.42f, 1.46f, 0.05f)}) {
    Mesh hung = Star(star.z).Rotate(0, 15, 12).Move({star.x, star.y, kArchZ - 0.1f});
    hung.Add(Capsule({star.x, star.y, kArchZ - 0.1f}, {star.x, kRiggingY, kArchZ - 0.1f}, 0.002f, 4).Material("Gold"));
    stars.Add(hung.AddMirrored());
  }
  return stars;
}

Mesh Room() {
  constexpr float kHeight = 3.4f;
  constexpr float kDepth = 4;
  Mesh room = Facing(Sheet({2 * kHalfWidth, kHeight})).Move({0, kFloorY + kHeight / 2, kCurtainZ}).Material("Curtain");
  // The floor falls away towards the camera, so that it fills the bottom of a level view too.
  const Mesh floor = Surface(1, 8, [](Vec2 uv) {
    // The floor is level up to uv.y = 0.45, or z = 0.85, just past the podium's front at 0.80.
    // From there it curves down to about 1.8 below floor level at the near edge, which is why it
    // needs several strips.
    const float fall = glm::max(uv.y - 0.45f, 0.f);
    return Vec3((uv.x - 0.5f) * 2 * kHalfWidth, kFloorY - 6 * fall * fall, kCurtainZ + uv.y * kDepth);
  });
  return room.Add(Mesh(floor).Flip().Material("Floor"));
}

}  // namespace

Model Stage() {
  Model model({Gold("Gold"), Glossy("Cream", Rgb(0xfff3ee)), Plastic("Rose", Rgb(0xf8559a)),
               Cloth("Velvet", Rgb(0xff8fbd)), Glossy("Pink", Rgb(0xff7fb5)), Glossy("Mint", Rgb(0x74e6d0)),
               Glossy("Sunny", Rgb(0xffd75e)), Glossy("Lilac", Rgb(0xc5a3ff)), Unlit("Bulb", Rgb(0xfffbe2)),
               Unlit("Glow", Rgb(0xfff0b0)).Textured(GlowPicture(), Alpha::Blend),
               Unlit("Curtain").Textured(CurtainPicture()), Unlit("Sunburst").Textured(SunburstPicture()),
               Unlit("Floor").Textured(FloorPicture())});
  // Part names are tagged with materials from the list above, so a new material in Arch, Podium or
  // the others needs an entry there.
  model.Add("Room", Room());
  model.Add("Arch", Arch());
  model.Add("Podium", Podium());
  model.Add("Decorations", Merge({Balloons(-1), Balloons(1), HangingStars()}));
  return model;
}

Model Stool() {
  constexpr float kRadius = 0.19f;
  constexpr float kPlinth = 0.05f;
  constexpr int kFlutes = 18;
  const float body_height = kSeatHeight - kPlinth - 0.04f;
  // The flutes stand 0.16 from the axis, about 0.056 apart. With a radius of 0.034 they overlap
  // and leave no gaps, so no inner body is needed.
  const Mesh flute =
      Capsule({0, kPlinth + 0.025f, kRadius - 0.03f}, {0, kPlinth + body_height, kRadius - 0.03f}, 0.034f);
  Mesh stool = Mesh(flute).RepeatAround(kFlutes).Material("Velvet");
  // The cushion spans 0.26 to 0.34, so its top is the seat height and it swallows the flutes'
  // upper ends.
  stool.Add(Cylinder(kRadius + 0.008f, 0.08f, 0.038f, 36).Move({0, kSeatHeight - 0.04f, 0}).Material("Velvet"));
  stool.Add(Torus(kRadius + 0.004f, 0.006f, 36, 6).Move({0, kSeatHeight - 0.072f, 0}).Material("Gold"));
  stool.Add(Cylinder(kRadius, kPlinth, 0.008f, 36).Move({0, kPlinth / 2, 0}).Material("Gold"));
  Model model("Stool", stool,
              {Cloth("Velvet", Rgb(0xb58cf5)), Gold("Gold"),
               Unlit("Shadow", Rgb(0x6a2466, 0.75f)).Textured(GlowPicture(), Alpha::Blend)});
  // The glow picture, tinted dark, serves as a soft shadow. It lies at 0.004, above the podium's
  // velvet at 0.002 when the stool stands at the stage's origin.
  model.Add("Shadow", RoundSheet(0.95f, kGlowClearFrom).Rotate(90, 0, 0).Move({0, 0.004f, 0.06f}).Material("Shadow"));
  return model;
}

}  // namespace art
