/*
 * Holds the hair styles, each a function that drives a fresh dresser and returns its finished
 * mesh, and a table that finds them by name. Longer styles are mostly built from two mirrored
 * sides that meet at a parting and run to an ending, which is either a tie on the head or a fall
 * of points below it. Buns, tails, braids and bands are then placed from the same tie, so that
 * they cover the ends of the locks. Short styles comb sheets of guides straight over the scalp.
 * The result is moved to bone space and paired with its hair and ribbon materials.
 */
#include "heads/hair_styles.h"

#include <algorithm>
#include <stdexcept>

#include "heads/face_plan.h"
#include "heads/hair_dresser.h"
#include "kit/solids.h"

namespace art {
namespace {

/// A guide written as (around, up, height) for each point; `side` -1 mirrors it.
Path Guide(float side, const Path& places) {
  // Only the angle round is mirrored: (66, 6, 0) with side -1 lies at -66 degrees round, at the
  // same level and height.
  Path guide;
  for (Vec3 place : places) guide.push_back(OverScalp(side * place.x, place.y, place.z));
  return guide;
}

/// One side of parted hair: it sweeps across the forehead, over the temple and above the ear, and on to where it ends.
struct Drape {
  /// 1 for the +x side, -1 for the other. The rest is given as for the +x side.
  float side = 1;
  /// How far from the middle the parting lies; below 0 this is the fuller side.
  float parting = 0;
  /// The parting runs from the forehead to so many degrees over the top of the head.
  float parting_end = 120;
  /// What the front lock passes after the ear.
  Vec3 behind_ear{0};
  /// Where the hair ends or leaves the head, and any points it hangs through, by share of the way along the parting.
  std::function<Path(float)> ending = nullptr;
  // The default suits tied hair: the tips do not taper, and their overlap grows to 2 where the
  // guides run together.
  Combing combing = {.locks = 7, .steps = 28, .width = {{0, 1.35f}, {0.5f, 1.45f}, {1, 2}}};
};

// Builds six guides from front to back and combs one sheet through them. The front guide follows
// the hairline round the face, and those behind it follow that course less and less. All are
// worked out for the +x side and mirrored at the end, so the values in `drape` must be given for
// that side too.
void Part(HairDresser& dresser, const Drape& drape) {
  constexpr int kGuides = 6;
  // Walks over the middle of the head and shifts the root sideways, less towards the end, so the
  // parting runs back to the middle. Two sides meet when their offsets are opposite: with -0.26 on
  // the +x side and 0.26 on the other, mirroring puts both at x -0.26. An angle beyond 90
  // continues down the back, so 228 ends 48 degrees below the level of the brows.
  const auto root_at = [&](float share) {
    const Vec3 on_middle = OverScalp(0, glm::mix(Hairline(0), drape.parting_end, share), 0);
    return LiftedOverScalp(on_middle + kRight * drape.parting * (1 - share * share), 0);
  };
  // The fuller side falls 3 degrees lower over the forehead.
  const float dip = drape.parting < 0 ? 3 : 0;
  Path front = Guide(1, {{0, 0, 0},
                         {19 + 36 * drape.parting, 39 - dip, 0},
                         {43 + 14 * drape.parting, 29 - dip, 0},
                         {66, 6, 0},
                         {89, -1, 0}});
  // The first place was a filler; the front lock has to start on the parting itself.
  front.front() = root_at(0);
  front.insert(front.end(), {drape.behind_ear, drape.ending(0).front()});
  const Ramp lift = {{0, 0.045f}, {0.17f, 0.085f}, {0.45f, 0.125f}, {0.75f, 0.08f}, {1, 0.06f}};

  std::vector<Path> guides;
  for (int i = 0; i < kGuides; ++i) {
    const float share = i / (kGuides - 1.f);
    const Path ending = drape.ending(share);
    // What the ending needs beyond the 0.06 that `lift` already gives. An ending 0.34 off the
    // scalp adds 0.28, eased in over the second half; one lower than 0.06 adds nothing.
    const float end_height = glm::max(HeightOverScalp(ending.front()) - lift(1), 0.f);
    Path guide;
    // Stops one point early, because the ending's first point takes that place. Each ending must
    // have the same number of points at every share, or the guides would not match.
    for (size_t step = 0; step + 1 < front.size(); ++step) {
      // The farther back a guide starts, the less it follows the front lock's detour round the face.
      const float along = step / (front.size() - 1.f);
      const Vec3 detour = front[step] - glm::mix(front.front(), front.back(), along);
      // At share 0 the full detour gives back the front lock. At 0.4 the factor is 0.6 to the
      // power 1.5, about 0.46, and at 1 the guide runs straight to its end, laid over the scalp by
      // the lift.
      const Vec3 point = glm::mix(root_at(share), ending.front(), along) + detour * glm::pow(1 - share, 1.5f);
      // The front guide gets 0.4 of the lift, so that the sheet's edge lies close to the face.
      guide.push_back(LiftedOverScalp(point, lift(along) * (i == 0 ? 0.4f : 1) + end_height * Smooth(0.45f, 1, along)));
    }
    guide.insert(guide.end(), ending.begin(), ending.end());
    guides.push_back(drape.side > 0 ? guide : MirroredX(guide));
  }
  dresser.Comb(guides, drape.combing);
}

/// The ending of hair that all goes to one place.
std::function<Path(float)> TiedAt(Vec3 tie) {
  // The tie is copied into the function, which outlives this call. The share makes no difference.
  return [tie](float) { return Path{tie}; };
}

/// A loose wisp in front of the ear.
void Wisp(HairDresser& dresser, float side) {
  // The root lies 0.03 under the skin, so the wisp seems to grow out of it.
  dresser.Lock(
      Guide(side,
            {{56, 28, -0.03f}, {62, 15, 0.02f}, {67, 2, 0.08f}, {69, -14, 0.06f}, {66, -28, 0.05f}, {60, -38, 0.07f}}),
      {{0, 0.02f}, {0.3f, 0.06f}, {0.7f, 0.035f}, {1, 0}}, 0.7f, 18);
}

Mesh Bun() {
  HairDresser dresser;
  const Vec3 tie = OverScalp(180, 68, 0.04f);
  // Gathering covers the back from behind one ear to behind the other, while the two parted sides
  // cover the front and top. Both head for the same tie.
  dresser.Gather(98, 262, tie, 9, 0.02f);
  for (float side : {1.f, -1.f}) {
    Part(dresser, {.side = side,
                   .parting = -0.26f * side,
                   .parting_end = 96,
                   .behind_ear = OverScalp(116, 26, 0),
                   .ending = TiedAt(tie)});
  }
  Wisp(dresser, -1);
  const Vec3 axis = glm::normalize(Vec3(0, 1, -0.36f));
  // The tie is 0.33 from the bun's centre, and the dark core has a radius of 0.8 * 0.47 = 0.376,
  // so the core swallows the ends of the locks. The band sits between them.
  dresser.Bun(tie + axis * 0.33f, axis, 0.47f, 8);
  dresser.Band(tie + axis * 0.09f, axis, 0.33f, 0.065f);
  return dresser.Finish(0.08f);
}

/// The ending of loose hair, which leaves the head between the ear and the nape. Each point of `fall` is a turn in
/// degrees, a height, and the distance from the neck's axis.
std::function<Path(float)> Loose(const Path& fall) {
  // Shares run from just behind the ear to one degree past the middle of the back, so the two
  // sides close there. The turns in `fall` fade out towards the back, which hangs straight. `fall`
  // is copied, as the function is used after this call.
  return [fall](float share) {
    const float around = glm::mix(107.f, 181.f, share);
    Path path = {OverScalp(around + 3 * (1 - share), -20, 0.34f - 0.14f * share)};
    for (Vec3 point : fall) {
      path.push_back(Euler(0, around + point.x * (1 - share), 0) * kForward * point.z + Vec3(0, point.y, -0.08f));
    }
    return path;
  };
}

/// The inside of loose hair, which shows beside the neck.
void Lining(HairDresser& dresser, const Path& fall, const Ramp& half_width) {
  // Seven locks, evenly placed about the back, hang 0.17 nearer the neck than the outer hair and
  // end 0.04 higher, so they stay behind its hem. The turns in `fall` are not used. The root is
  // 0.05 under the skin.
  for (float around : {112.f, 135.f, 158.f, 180.f, 202.f, 225.f, 248.f}) {
    Path path = {OverScalp(around, -20, -0.05f)};
    for (Vec3 point : fall)
      path.push_back(Euler(0, around, 0) * kForward * (point.z - 0.17f) + Vec3(0, point.y + 0.04f, -0.08f));
    dresser.Lock(path, half_width, 0.7f, 5 * fall.size());
  }
}

Mesh Waves() {
  HairDresser dresser;
  // The distance from the neck goes in and out, 1.1, 1.03, 1.11, 1.14 and 0.98, and that makes the
  // waves. The locks need their 38 steps to follow it.
  const Path fall = {
      {-1, -0.55f, 1.1f}, {-1, -0.83f, 1.03f}, {-1, -1.12f, 1.11f}, {0, -1.42f, 1.14f}, {6, -1.8f, 0.98f}};
  for (float side : {1.f, -1.f}) {
    Part(dresser, {.side = side,
                   .parting = 0.3f * side,
                   .parting_end = 128,
                   .behind_ear = OverScalp(106, -6, 0),
                   .ending = Loose(fall),
                   .combing = {.locks = 8,
                               .steps = 38,
                               .width = {{0, 1.35f}, {0.8f, 1.6f}, {0.93f, 1}, {1, 0}},
                               .roundness = 0.55f,
                               .raggedness = 0.05f}});
  }
  Lining(dresser, fall, {{0, 0.15f}, {0.4f, 0.22f}, {0.8f, 0.19f}, {1, 0}});
  return dresser.Finish(0.09f);
}

Mesh Bob() {
  HairDresser dresser;
  // The last point comes in to 0.68, so the hem curls under towards the neck. Its turn of -16
  // brings the front ends forward, to about 91 degrees round.
  const Path fall = {{-2, -0.56f, 1.07f}, {-8, -0.84f, 0.94f}, {-16, -1, 0.68f}};
  for (float side : {1.f, -1.f}) {
    Part(dresser, {.side = side,
                   .parting_end = 128,
                   .behind_ear = OverScalp(106, -6, 0),
                   .ending = Loose(fall),
                   .combing = {.locks = 8, .steps = 28, .width = {{0, 1.35f}, {0.9f, 1.6f}, {1, 0.8f}}}});
  }
  Lining(dresser, fall, {{0, 0.15f}, {0.5f, 0.2f}, {1, 0.06f}});
  std::vector<Path> fringe;
  for (float around : {-58.f, -29.f, 0.f, 29.f, 58.f}) {
    // The fringe is cut in an arc: 19 degrees up in the middle, and 19 - 0.0032 * 3364, about 8,
    // at its outer guides. Its locks stay wide to the tip, which gives a blunt edge.
    const float hem = 19 - 0.0032f * around * around;
    fringe.push_back(Guide(1, {{around * 0.6f, 80, 0.04f},
                               {around * 0.85f, 58, 0.16f},
                               {around * 0.95f, hem + 19, 0.17f},
                               {around, hem, 0.05f}}));
  }
  dresser.Comb(fringe, {.locks = 7,
                        .steps = 16,
                        .width = {{0, 1.7f}, {0.75f, 1.5f}, {0.94f, 1.25f}, {1, 0.85f}},
                        .roundness = 0.3f,
                        .raggedness = 0.015f});
  return dresser.Finish(0.09f);
}

Mesh Braids() {
  HairDresser dresser;
  for (float side : {1.f, -1.f}) {
    // The parting runs over the top and down almost to the nape, so these two sides cover the
    // whole head and no gathering is needed.
    Part(dresser, {.side = side,
                   .parting_end = 228,
                   .behind_ear = OverScalp(108, -8, 0),
                   .ending = TiedAt(OverScalp(120, -30, 0.04f)),
                   .combing = {.locks = 11, .steps = 18, .width = {{0, 1.3f}, {1, 2}}}});
    const auto at = [side](float x, float y, float z) { return Vec3(side * x, y, z); };
    // The braid ends, the band sits and the loose tail starts at this one point; move them
    // together.
    const Vec3 tie = at(0.72f, -1.75f, 0.6f);
    dresser.Braid({at(0.6f, -0.12f, -0.5f), at(0.7f, -0.7f, -0.25f), at(0.72f, -1.2f, 0.22f), tie},
                  {{0, 0.22f}, {1, 0.14f}}, 10);
    dresser.Band(tie, {0, -1, 0.4f}, 0.08f, 0.05f);
    dresser.Tail({tie, at(0.73f, -1.95f, 0.69f), at(0.79f, -2.2f, 0.76f)}, {{0, 0.07f}, {0.4f, 0.15f}, {1, 0.08f}}, 3,
                 40);
  }
  return dresser.Finish(0.09f);
}

/// Calls `visit` with `count` directions spread evenly over a ball.
void ForEachDirection(int count, const std::function<void(Vec3)>& visit) {
  constexpr float kGoldenDegrees = 137.5078f;
  for (int i = 0; i < count; ++i) {
    // Equal steps in height cut a ball into bands of equal area, and the golden angle keeps
    // successive points from lining up. With 150 directions, y runs from 0.993 to -0.993.
    const float y = 1 - (2 * i + 1.f) / count;
    visit(Euler(0, kGoldenDegrees * i, 0) * Vec3(0, y, Arch(y, 0.5f)));
  }
}

Mesh Puff() {
  constexpr Vec3 kCenter{0, 1.02f, -0.55f};
  constexpr Vec3 kRadii{0.98f, 0.68f, 0.74f};
  HairDresser dresser;
  // A full turn, so the hair is drawn back from the whole hairline and no parting is needed.
  dresser.Gather(-180, 180, OverScalp(180, 62, 0.02f), 17, 0.01f);
  // A dark body under the curls closes the gaps between them.
  dresser.Add(Ellipsoid(kRadii, 12).Move(kCenter).Tint(Rgb(0xb0b0b0)));
  ForEachDirection(150, [&](Vec3 direction) {
    const Vec3 center = kCenter + direction * kRadii;
    // Curls whose centre is inside the head or close to the skin are left out, as they would push
    // through the scalp or the face.
    if (HeightOverScalp(center) > 0.17f) dresser.Curl(center, direction, 0.185f);
  });
  dresser.Band({0, 0.6f, -0.3f}, {0, 1, -0.72f}, 0.8f, 0.095f);
  return dresser.Finish(0.02f);
}

Mesh Ponytail() {
  HairDresser dresser;
  const Vec3 tie = OverScalp(180, 58, 0.04f);
  dresser.Gather(98, 262, tie, 8, 0.02f);
  for (float side : {1.f, -1.f}) {
    // Both offsets come out at x 0.38, so the -x side is the fuller one.
    Part(dresser, {.side = side,
                   .parting = 0.38f * side,
                   .parting_end = 108,
                   .behind_ear = OverScalp(118, 20, 0),
                   .ending = TiedAt(tie),
                   .combing = {.locks = 6, .steps = 28, .width = {{0, 1.35f}, {0.5f, 1.45f}, {1, 2}}}});
  }
  Wisp(dresser, 1);
  const Vec3 axis = glm::normalize(Vec3(0.1f, 1, -0.55f));
  dresser.Band(tie + axis * 0.14f, axis, 0.19f, 0.085f);
  // The bundle is 0.15 wide at the tie, narrow enough to pass through the 0.19 band, then swells
  // to 0.42 as it swings round to the +x side.
  dresser.Tail({tie,
                tie + axis * 0.36f,
                {0.35f, 1.25f, -1.2f},
                {0.8f, 0.6f, -1.3f},
                {0.92f, -0.3f, -1.0f},
                {0.8f, -0.95f, -0.85f},
                {1.0f, -1.45f, -0.85f}},
               {{0, 0.15f}, {0.08f, 0.19f}, {0.35f, 0.42f}, {0.7f, 0.35f}, {1, 0.1f}}, 7, 150);
  return dresser.Finish(0.09f);
}

Mesh TwinBuns() {
  HairDresser dresser;
  const Vec3 tie = OverScalp(108, 48, 0.04f);
  for (float side : {1.f, -1.f}) {
    const Vec3 mirror(side, 1, 1);
    const Vec3 axis = glm::normalize(Vec3(0.62f, 0.78f, -0.15f)) * mirror;
    // Part mirrors its own result, so it takes the tie as it stands for the +x side. Gather, Bun
    // and Band do not, and need the mirrored one.
    Part(dresser, {.side = side,
                   .parting_end = 190,
                   .behind_ear = OverScalp(106, 20, 0),
                   .ending = TiedAt(tie),
                   .combing = {.locks = 9, .steps = 15, .width = {{0, 1.3f}, {1, 2}}}});
    dresser.Gather(side * 98, side * 178, tie * mirror, 5, 0.02f);
    Wisp(dresser, side);
    dresser.Bun(tie * mirror + axis * 0.3f, axis, 0.4f, 7);
    dresser.Band(tie * mirror + axis * 0.1f, axis, 0.28f, 0.06f);
  }
  return dresser.Finish(0.08f);
}

Mesh Chignon() {
  HairDresser dresser;
  for (float side : {1.f, -1.f}) {
    Part(dresser, {.side = side,
                   .parting = -0.34f * side,
                   .parting_end = 190,
                   .behind_ear = OverScalp(114, -14, 0),
                   .ending = TiedAt(OverScalp(side > 0 ? 138 : 176, -40, 0.03f)),
                   .combing = {.locks = 9, .steps = 22, .width = {{0, 1.3f}, {1, 2}}}});
  }
  Wisp(dresser, -1);
  const Vec3 axis = glm::normalize(Vec3(0.75f, -0.45f, -0.6f));
  const Vec3 tie = OverScalp(140, -38, 0.03f);
  dresser.Bun(tie + axis * 0.26f, axis, 0.48f, 8);
  dresser.Band(tie + axis * 0.04f, axis, 0.35f, 0.06f);
  return dresser.Finish(0.11f);
}

/// Short hair all round the sides and the back, brushed down towards the nape.
void ShortSides(HairDresser& dresser) {
  std::vector<Path> guides;
  for (float around : {58.f, 76.f, 90.f, 104.f, 118.f, 148.f, 180.f}) {
    // Roots lie forward of the tips, so the hair is brushed back as well as down: a lock ending at
    // 90 degrees starts at 67.5, and one at 180 starts right above. The top rises towards the
    // back, from about 38 degrees up to the limit of 64.
    const float root = around - 0.25f * (180 - around);
    const float hem = Hairline(around) + 2;
    const float top = glm::min(30 + 0.3f * root, 64.f);
    guides.push_back(
        Guide(1, {{root, top, 0.03f}, {glm::mix(root, around, 0.6f), (top + hem) / 2, 0.075f}, {around, hem, 0.015f}}));
  }
  const Combing combing{.locks = 11, .steps = 11, .width = {{0, 1.6f}, {0.75f, 1.5f}, {1, 0.6f}}, .roundness = 0.32f};
  dresser.Comb(guides, combing);
  // The guides cover the +x side from 58 to 180 degrees. They are mirrored in place and combed
  // again for the other.
  std::ranges::transform(guides, guides.begin(), MirroredX);
  dresser.Comb(guides, combing);
}

Mesh Quiff() {
  HairDresser dresser(0.04f);
  ShortSides(dresser);
  // The hair on top, combed back from the forehead and down behind on both sides. The wave is laid
  // over its front afterwards.
  dresser.Comb({Guide(1, {{-44, 28, -0.01f}, {-44, 38, 0.13f}, {-58, 50, 0.14f}, {-100, 54, 0.1f}, {-140, 42, 0.06f}}),
                Guide(1, {{-15, 36, -0.01f}, {-10, 44, 0.19f}, {-8, 62, 0.2f}, {-110, 80, 0.14f}, {-168, 54, 0.07f}}),
                Guide(1, {{15, 36, -0.01f}, {20, 44, 0.19f}, {36, 60, 0.2f}, {110, 72, 0.14f}, {164, 52, 0.07f}}),
                Guide(1, {{44, 28, -0.01f}, {50, 36, 0.13f}, {68, 44, 0.14f}, {104, 48, 0.1f}, {138, 40, 0.06f}})},
               {.locks = 7, .steps = 22, .roundness = 0.55f});
  // The quiff itself: one wave that rises from the hairline and breaks to the side.
  std::vector<Path> wave;
  for (float around : {-44.f, -22.f, 0.f, 22.f, 44.f}) {
    // The wave is highest at 8 degrees, off the middle: 0.34 there, about 0.22 at 44 and 0.10 at
    // -44. Each guide also ends 24 degrees farther round, so the crest leans to the +x side.
    const float height = 0.34f - 0.00009f * (around - 8) * (around - 8);
    const float hem = Hairline(around);
    wave.push_back(Guide(1, {{around, hem, -0.01f},
                             {around + 2, hem + 2, 0.6f * height},
                             {around + 9, hem + 12, height},
                             {around + 24, hem + 25, height + 0.07f}}));
  }
  dresser.Comb(wave, {.locks = 6,
                      .steps = 18,
                      .width = {{0, 1.3f}, {0.6f, 1.5f}, {0.85f, 1}, {1, 0}},
                      .roundness = 0.6f,
                      .raggedness = 0.12f});
  return dresser.Finish(0.05f);
}

Mesh Curls() {
  HairDresser dresser(0.035f);
  ForEachDirection(420, [&](Vec3 direction) {
    const float around = glm::degrees(glm::atan(direction.x, direction.z));
    const float up = glm::degrees(glm::asin(direction.y));
    // Keeps the curls 6 degrees clear of the hairline and, round the ears and the back where that
    // lies low, at least 14 degrees up.
    if (up < glm::max(Hairline(around) + 6, 14.f)) return;
    // Curls near the hairline sit on the skin, and those on top rise to 0.17, which rounds off the
    // outline.
    dresser.Curl(OverScalp(around, up, 0.17f * Smooth(15, 62, up) * Smooth(0, 22, up - Hairline(around))), direction,
                 0.125f);
  });
  // A dome under the curls fills the gaps between them. Its edge starts on the skin.
  dresser.Add(Surface(20, 6, [](Vec2 uv) {
    return OverScalp(360 * uv.x, glm::mix(40.f, 90.f, uv.y), 0.15f * Smooth(0, 0.45f, uv.y));
  }));
  return dresser.Finish(0.05f);
}

Mesh Swept() {
  HairDresser dresser(0.04f);
  ShortSides(dresser);
  // Most of the hair goes from a parting on the -x side over the top to the +x side. The farther
  // guides pass behind the crown, where the angle jumps from -120 to 170; heights and angles are
  // turned into points first, so the jump does no harm.
  dresser.Comb({Guide(1, {{-30, 35, 0}, {-20, 37, 0.12f}, {-4, 31, 0.13f}, {12, 19, 0.06f}}),
                Guide(1, {{-38, 48, 0.03f}, {-10, 52, 0.19f}, {24, 39, 0.18f}, {46, 17, 0.07f}}),
                Guide(1, {{-66, 62, 0.04f}, {0, 72, 0.19f}, {56, 52, 0.18f}, {74, 20, 0.11f}}),
                Guide(1, {{-120, 62, 0.04f}, {170, 82, 0.17f}, {108, 56, 0.16f}, {108, 24, 0.11f}}),
                Guide(1, {{-160, 56, 0.04f}, {176, 56, 0.13f}, {152, 42, 0.13f}, {144, 18, 0.09f}})},
               {.locks = 11,
                .width = {{0, 1.5f}, {0.6f, 1.5f}, {0.85f, 0.9f}, {1, 0}},
                .roundness = 0.55f,
                .raggedness = 0.08f});
  // The short side of the same parting. With side -1 its roots fall at -31, -60 and -158, next to
  // those of the long sweep, and the hair goes down the other way.
  dresser.Comb({Guide(-1, {{31, 35, 0}, {42, 33, 0.1f}, {54, 22, 0.1f}, {62, 8, 0.05f}}),
                Guide(-1, {{60, 60, 0.04f}, {72, 50, 0.14f}, {80, 35, 0.14f}, {88, 17, 0.1f}}),
                Guide(-1, {{158, 57, 0.04f}, {142, 46, 0.12f}, {134, 32, 0.12f}, {134, 14, 0.09f}})},
               {.locks = 7, .steps = 9, .roundness = 0.5f, .raggedness = 0.1f});
  return dresser.Finish(0.05f);
}

struct HairStyle {
  const char* name;
  Mesh (*dress)();
  // White serves the styles that have no band.
  Color ribbon = kWhite;
};

constexpr HairStyle kStyles[] = {{"Bun", Bun, Rgb(0xff8fb4)},
                                 {"Waves", Waves},
                                 {"Bob", Bob},
                                 {"Braids", Braids, Rgb(0x6fd6c0)},
                                 {"Puff", Puff, Rgb(0xffc44d)},
                                 {"Ponytail", Ponytail, Rgb(0xb48cf2)},
                                 {"TwinBuns", TwinBuns, Rgb(0x7fdcd0)},
                                 {"Chignon", Chignon, Rgb(0xfff0e0)},
                                 {"Quiff", Quiff},
                                 {"Curls", Curls},
                                 {"Swept", Swept}};

/// Fine strands along v, darker at the roots.
const Texture& StrandsPicture() {
  // Drawn once and shared by later calls. It holds greys alone, from 0.86 at the root to at most
  // 1, and leaves the hue to the material. The dark end depends on v being 0 at the root of a
  // lock.
  static const Texture kPicture("Hair/Strands", Image(256, 256, [](Vec2 uv) {
                                  const float strands = TilingNoise(uv, {26, 1}, 2);
                                  return Color(
                                      Vec3(glm::min(0.86f + 0.08f * Smooth(0, 0.45f, uv.y) + 0.1f * strands, 1.f)), 1);
                                }));
  return kPicture;
}

}  // namespace

// Throws for an unknown name. The material names must match those the dresser gives its meshes,
// and "Ribbon" is listed even for a style without a band.
Model Hair(const std::string& style, Color color) {
  const auto found = std::ranges::find(kStyles, style, &HairStyle::name);
  if (found == std::end(kStyles)) throw std::invalid_argument("no hair style " + style);
  return {"Hair",
          ToBoneSpace(found->dress()),
          {{"Hair", color, Shading::Hair, 0.42f, StrandsPicture()}, Cloth("Ribbon", found->ribbon)}};
}

}  // namespace art
