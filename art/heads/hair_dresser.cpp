/*
 * Turns guide curves into locks of hair and gathers them in one mesh. Places on the head are
 * measured along rays from a fixed centre inside the skull, so a point's height is its distance
 * beyond the skin on its own ray. A dresser starts with a cap, the styling calls append to it, and
 * Finish puffs up and shades a copy, so it belongs after the last of them. The calls share one set
 * of dice, so adding or reordering them changes the look of the locks that come later.
 */
#include "heads/hair_dresser.h"

#include <array>

#include "kit/occlusion.h"
#include "kit/solids.h"
#include "kit/uv.h"

namespace art {
namespace {

constexpr Vec3 kScalpCenter{0, 0.15f, -0.07f};

Vec3 Outward(Vec3 point) { return Direction(point - kScalpCenter); }

// The ray from the centre through the point meets the skin here. The skull is a default one, built
// on the first call, so hair is fitted to that head and not to a particular look.
Vec3 ScalpUnder(Vec3 point) {
  static const Skull kSkull;
  return kSkull.Exit(kScalpCenter, Outward(point));
}

/// A smooth curve through evenly spaced values, for a share from 0 to 1. It runs straight on beyond its ends.
Vec4 Through(const std::vector<Vec4>& values, float share) {
  // Needs at least two values. With five of them, a share of 0.6 gives 2.4, so the curve runs from
  // value 2 to value 3 with t 0.4. The clamp keeps share 1 in the last span, with t 1.
  const int last = values.size() - 1;
  const int span = glm::clamp(static_cast<int>(share * last), 0, last - 1);
  const float t = share * last - span;
  const Vec4 from = values[span];
  const Vec4 to = values[span + 1];
  if (t < 0 || t > 1) return glm::mix(from, to, t);
  // The slope at an inner value is half the step between its two neighbours, so adjoining spans
  // meet without a kink. An end value has one neighbour and takes the slope of its own span.
  const Vec4 leaving = span > 0 ? (to - values[span - 1]) / 2.f : to - from;
  const Vec4 arriving = span + 1 < last ? (values[span + 2] - from) / 2.f : to - from;
  return glm::mix(from, to, Smooth(0, 1, t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

/// The smooth sheet between guides.
class HairSheet {
 public:
  explicit HairSheet(const std::vector<Path>& guides) {
    for (const Path& guide : guides) {
      std::vector<Vec4>& points = guides_.emplace_back();
      for (Vec3 point : guide) points.emplace_back(point, HeightOverScalp(point));
    }
  }

  // Finds the point on each guide first, then runs a curve across those points. A curve between
  // guides can cut through the round head, so hair lower than 0.2 is put back at its blended
  // height over the scalp. From 0.5 upwards it hangs free and keeps the blended position; in
  // between, the two are mixed.
  Vec3 At(float across, float along) const {
    std::vector<Vec4> row;
    for (const std::vector<Vec4>& guide : guides_) row.push_back(Through(guide, along));
    const Vec4 point = Through(row, across);
    return glm::mix(LiftedOverScalp(point, point.w), Vec3(point), Smooth(0.2f, 0.5f, point.w));
  }

 private:
  /// Each point with its height over the scalp.
  std::vector<std::vector<Vec4>> guides_;
};

/// Away from the head; for hair that hangs below it, away from the neck.
Vec3 AwayFromHead(Vec3 point) {
  // The origin slides down with the point: at y -1 it lies at y -0.9, so the direction is nearly
  // level. Above y 0.05 it stays at the scalp's centre.
  return Direction(point - Vec3(0, glm::min(point.y + 0.1f, kScalpCenter.y), kScalpCenter.z));
}

}  // namespace

Vec3 OverScalp(float around, float up, float height) {
  return LiftedOverScalp(kScalpCenter + Euler(-up, around, 0) * kForward, height);
}

Vec3 LiftedOverScalp(Vec3 point, float height) { return ScalpUnder(point) + Outward(point) * height; }

float HeightOverScalp(Vec3 point) {
  return glm::distance(point, kScalpCenter) - glm::distance(ScalpUnder(point), kScalpCenter);
}

float Hairline(float around) {
  static const Ramp kHairline = {{0, 39},  {20, 38}, {40, 32},  {56, 18},   {66, 5},    {73, -4},  {79, -7},
                                 {86, -5}, {95, -4}, {104, -9}, {113, -28}, {140, -46}, {180, -52}};
  // Folds the angle into 0 to 180, so both sides share one table and 262 reads the same as 98.
  return kHairline(glm::abs(std::remainder(around, 360.f)));
}

Path MirroredX(Path path) {
  for (Vec3& point : path) point.x = -point.x;
  return path;
}

HairDresser::HairDresser(float thickness) {
  const Ramp rows = {{0, 0}, {0.1f, 0.025f}, {0.2f, 0.09f}, {1, 1}};
  // Over half the columns, from 0.2 to 0.75, go to the 66 degrees round the temple and ear, where
  // the hairline bends most. The seam is at the back. The rows crowd towards the hairline in the
  // same way, and the cap's edge starts 0.008 under the skin and is fully thick by a share of
  // 0.09.
  const Ramp columns = {{0, 0}, {0.2f, 52}, {0.75f, 118}, {1, 180}};
  Mesh cap = Surface(56, 10, [&](Vec2 uv) {
    const float around = glm::sign(uv.x - 0.5f) * columns(glm::abs(2 * uv.x - 1));
    const float share = rows(uv.y);
    return OverScalp(around, glm::mix(Hairline(around), 90.f, share),
                     glm::mix(-0.008f, thickness, glm::sqrt(glm::min(share / 0.09f, 1.f))));
  });
  hair_ = FitUvs(cap, {0, 0}, {6, 0.6f}).Material("Hair");
}

void HairDresser::Add(Mesh hair) {
  // No two locks are quite the same shade, or show the same strands.
  const float shade = dice_.Between(0.9f, 1);
  const float first_strand = dice_.Between(0, 0.7f);
  hair_.Add(FitUvs(hair, {first_strand, 0}, {first_strand + 0.3f, 1}).Tint(Color(Vec3(shade), 1)).Material("Hair"));
}

// The sheet is cut into strips that overlap. With 6 locks and a width of 1.5, half_share is 0.125:
// the first lock, centred near 0.083, reaches from -0.04 to 0.21, while the next begins near
// 0.125. Shares may thus fall outside 0 to 1, which the curves allow. `steps` must be at least 2
// for the winding test below.
void HairDresser::Comb(const std::vector<Path>& guides, const Combing& combing) {
  const HairSheet sheet(guides);
  for (int lock = 0; lock < combing.locks; ++lock) {
    const float middle = (lock + 0.5f + dice_.Between(-0.12f, 0.12f)) / combing.locks;
    const float length = 1 - dice_.Between(0, combing.raggedness);
    const float roundness = combing.roundness * dice_.Between(0.8f, 1.2f);
    // Five points make the arched back of the lock, and the sixth closes it underneath.
    Mesh mesh = Surface(5, combing.steps, [&](Vec2 uv) {
      const float along = uv.y * length;
      // The width is read by the lock's own share, not by `along`, so a lock cut short still
      // tapers to its tip.
      const float half_share = combing.width(uv.y) / (2 * combing.locks);
      const Vec3 left = sheet.At(middle - half_share, along);
      const Vec3 right = sheet.At(middle + half_share, along);
      const Vec2 section =
          std::array<Vec2, 6>{{{-1, 0}, {-0.6f, 0.72f}, {0, 1}, {0.6f, 0.72f}, {1, 0}, {-1, 0}}}[std::lround(uv.x * 5)];
      const Vec3 point = sheet.At(middle + section.x * half_share, along);
      // Thickness follows the lock's real width but stops at 0.09, and it swells from a thin root.
      // The 0.25 taken off below sinks the edges under the sheet, so that neighbours close over
      // them.
      const float thickness = glm::min(roundness * glm::distance(left, right) / 2, 0.09f) * Smooth(-0.03f, 0.14f, uv.y);
      return point + AwayFromHead(point) * thickness * (section.y - 0.25f);
    });
    // A row has 6 points, and this is the top of the back in the middle row: 44 for 14 steps.
    // Guides may run either way round the head or be mirrored, so the winding is tested here and
    // turned if it faces inwards.
    const uint32_t on_back = 6 * (combing.steps / 2) + 2;
    const Vec3 across = mesh.positions[on_back + 1] - mesh.positions[on_back - 1];
    const Vec3 along = mesh.positions[on_back + 6] - mesh.positions[on_back - 6];
    if (glm::dot(glm::cross(across, along), AwayFromHead(mesh.positions[on_back])) < 0) mesh.Flip();
    // The edges are shaded with the back, not the underside.
    for (size_t row = 0; row < mesh.VertexCount(); row += 6) {
      const Vec3 back = mesh.normals[row + 2];
      for (size_t edge : {0, 4, 5}) {
        const Vec3 inner = mesh.normals[row + (edge == 4 ? 3 : 1)];
        // Carries the turn from the back's normal to the inner one on past it, to the edge. Points
        // 0 and 5 share a place and get the same result.
        mesh.normals[row + edge] = Direction(inner * 1.7f - back * 0.9f);
      }
    }
    Add(mesh);
  }
}

// Two guides' spans go to each lock. The straight line from root to tie would pass through the
// head, so its points are laid over the scalp at the heights in `lift`. The last entry wins over
// the tie's own height, and hair arrives 0.05 above the skin.
void HairDresser::Gather(float from_around, float to_around, Vec3 tie, int locks, float volume) {
  const Ramp lift = {{0, -0.02f}, {0.17f, 0.035f + 0.55f * volume}, {0.45f, 0.04f + volume}, {1, 0.05f}};
  std::vector<Path> guides;
  for (int i = 0; i <= 2 * locks; ++i) {
    const float around = glm::mix(from_around, to_around, i / (2.f * locks));
    const Vec3 root = OverScalp(around, Hairline(around), 0);
    guides.push_back(Trace(6, [&](float along) { return LiftedOverScalp(glm::mix(root, tie, along), lift(along)); }));
  }
  Comb(guides, {.locks = locks, .steps = 14, .width = {{0, 1.25f}, {0.3f, 1.45f}, {1, 2}}});
}

void HairDresser::Lock(const Path& through, const Ramp& half_width, float flatten, int steps) {
  Add(Sweep(Resample(Spline(through), steps),
            {.radius = half_width, .flatten = flatten, .sides = 6, .up_at = AwayFromHead}));
}

void HairDresser::Bun(Vec3 center, Vec3 axis, float radius, int locks) {
  const Quat frame = LookRotation(axis);
  // A darker core just under the wound locks, which run at 0.82 of the radius, fills the gaps
  // between them.
  Add(Sphere(radius * 0.8f, 10).Move(center).Tint(Rgb(0xc0c0c0)));
  for (int lock = 0; lock < locks; ++lock) {
    const Path path = Trace(16, [&](float along) {
      // Angles are in radians: a lock turns 2.6, about 149 degrees, while it climbs from below the
      // ball's middle nearly to its pole.
      const float around = 2 * kPi * lock / locks + 2.6f * along;
      const float up = glm::mix(-1.f, 1.5f, along);
      const Vec3 on_ball(glm::cos(around) * glm::cos(up), glm::sin(around) * glm::cos(up), 0.85f * glm::sin(up));
      return center + frame * on_ball * radius * (0.82f - 0.12f * Smooth(0.8f, 1, along));
    });
    const float width = radius * 2.7f / locks;
    Add(Sweep(path, {.radius = {{0, 0.6f * width}, {0.4f, width}, {0.8f, 0.75f * width}, {1, 0.2f * width}},
                     .flatten = 0.6f,
                     .sides = 6,
                     .up_at = [center](Vec3 point) { return point - center; }}));
  }
}

void HairDresser::Tail(const Path& through, const Ramp& radius, int locks, float twist) {
  constexpr int kSteps = 24;
  const Path spine = Resample(Spline(through), kSteps);
  for (int lock = 0; lock < locks; ++lock) {
    // Up to four steps are left off, so the tips end unevenly. `along` still measures the whole
    // spine, so short locks follow the same bundle radius and twist.
    const int steps = kSteps - dice_.Below(5);
    Path path;
    float widest = 0;
    for (int step = 0; step <= steps; ++step) {
      const float along = static_cast<float>(step) / kSteps;
      const Quat frame = LookRotation(spine[std::min(step + 1, kSteps)] - spine[std::max(step - 1, 0)], kRight);
      path.push_back(spine[step] +
                     frame * Euler(0, 0, 360.f * lock / locks + twist * along) * kUp * radius(along) * 0.55f);
      widest = glm::max(widest, radius(along) * 0.55f);
    }
    Add(Sweep(path, {.radius = {{0, 0.55f * radius(0)}, {0.3f, widest}, {0.7f, 0.8f * widest}, {1, 0}}, .sides = 7}));
  }
}

// Links alternate sides, and each spans 2.8 crossings, so it overlaps those that follow. A link
// starts 0.41 of `size` out on its own side, swings to about 0.74 and ends 0.76 out on the other,
// which makes the weave.
void HairDresser::Braid(const Path& through, const Ramp& radius, int crossings) {
  const Path spine = Spline(through);
  for (int link = 0; link < crossings; ++link) {
    const float side = link % 2 == 0 ? 1 : -1;
    const float size = radius(static_cast<float>(link) / crossings);
    const Path path = Trace(6, [&](float along) {
      const Vec3 point = PointAlong(spine, (link + 2.8f * along - 0.6f) / (crossings + 1));
      return point + kRight * side * size * (0.75f * glm::sin(along * 3.6f + 0.5f) + 0.05f - 0.2f * along);
    });
    Add(Sweep(path, {.radius = {{0, 0}, {0.2f, 0.5f * size}, {0.5f, 0.62f * size}, {1, 0.25f * size}},
                     .flatten = 1.25f,
                     .sides = 6,
                     .up = kForward}));
  }
}

void HairDresser::Curl(Vec3 center, Vec3 outward, float radius) {
  constexpr float kDegrees = 420;
  const Vec3 size = radius * dice_.Between(1.f, 1.2f) * Vec3(1, 0.62f, 1);
  // A lock coils up to the top of a dome. Only its outer side is there, for the rest is buried among its neighbours.
  Mesh curl = Surface(2, 12, [&](Vec2 uv) {
    const float thickness = 0.62f * Smooth(1.25f, 0.55f, uv.y);
    const float across = glm::radians(glm::mix(-55.f, 125.f, uv.x) + 35 * uv.y);
    const Vec3 core{glm::mix(0.55f, 0.2f, uv.y), glm::mix(-0.4f, 0.45f, uv.y), 0};
    return Euler(0, kDegrees * uv.y, 0) * (core + thickness * Vec3(glm::cos(across), glm::sin(across), 0)) * size;
  });
  // Vertex 19 of 39 is the middle of the strip at half height. Its normal must point up the dome
  // before the shading is leaned.
  if (curl.normals[curl.VertexCount() / 2].y < 0) curl.Flip();
  // Its shading leans outwards, so that a head of curls is lit as one soft mass.
  for (Vec3& normal : curl.normals) normal = Direction(normal + 0.25f * kUp);
  // The random spin must come first, while the curl still stands on its own axis; then it is
  // tipped to face outwards.
  Add(curl.Rotate(0, dice_.Between(0, 360), 0).Rotate(LookRotation(outward) * Euler(90, 0, 0)).Move(center));
}

// A ring whose tube swells and shrinks by 13 percent, twelve times round. It skips Add, so it gets
// no hair tint or strands.
void HairDresser::Band(Vec3 center, Vec3 axis, float radius, float thickness) {
  constexpr int kPuffs = 12;
  Mesh band = Surface(4 * kPuffs, 6, [&](Vec2 uv) {
    const float puffed = thickness * (1 + 0.13f * glm::cos(2 * kPi * kPuffs * uv.x));
    return Euler(0, 0, 360 * uv.x) * (kRight * radius + Euler(0, -360 * uv.y, 0) * kRight * puffed);
  });
  hair_.Add(band.Rotate(LookRotation(axis)).Move(center).Material("Ribbon"));
}

Mesh HairDresser::Finish(float volume) const {
  Mesh hair = hair_;
  hair.Deform([volume](Vec3 point) {
    // Roots stay in the skin.
    const float inland = glm::dot(Outward(point), Vec3(0, 0.98f, -0.2f));
    // Nothing at or below the level of the scalp's centre is lifted, so hanging lengths keep their
    // shape.
    return point + Outward(point) * volume * Smooth(0, 0.85f, inland) * Smooth(-0.005f, 0.06f, HeightOverScalp(point));
  });
  // The hair mesh holds no head, so one is given to the shading to block light from within. It
  // lies 0.03 under the skin.
  const Mesh skull = Surface(24, 12, [](Vec2 uv) { return OverScalp(360 * uv.x, 180 * uv.y - 90, -0.03f); });
  return BakeOcclusion(hair, {.reach = 0.3f, .strength = 0.42f, .rays = 24, .surroundings = skull});
}

}  // namespace art
