#include "heads/face_net.h"

#include <algorithm>
#include <set>

#include "heads/face_plan.h"

namespace art {
namespace {

using Knot = FaceNet::Knot;
using Region = FaceNet::Region;
using Triangle = std::array<uint32_t, 3>;

/// The whole skull can be seen from here.
constexpr Vec3 kCore{0, -0.2f, 0.15f};

/// Each eye ring's share of the way from the lid's edge to the rim of the socket.
constexpr std::array kEyeRings = {0.f, 0.05f, 0.16f, 0.3f, 0.44f, 0.55f, 0.66f, 0.82f, 1.f};
constexpr int kCreaseRing = 5;
constexpr int kLidSteps = 18;
constexpr Vec2 kSocketCenter{0.385f, -0.03f};
constexpr Vec2 kSocketRadii{0.29f, 0.265f};

/// Each mouth ring's share of the lip's height, then 1 + its share of the way on to the rim of the muzzle; and how far
/// it stands out on the upper and the lower lip.
constexpr std::array<Vec3, 10> kMouthRings = {{{0, -0.014f, -0.014f},
                                               {0.1f, 0.01f, 0.014f},
                                               {0.3f, 0.026f, 0.036f},
                                               {0.55f, 0.034f, 0.043f},
                                               {0.8f, 0.033f, 0.033f},
                                               {1, 0.026f, 0.017f},
                                               {1.18f, 0.016f, 0.005f},
                                               {1.42f, 0.007f, -0.003f},
                                               {1.7f, 0.002f, -0.003f},
                                               {2, 0, 0}}};
/// The rings inside the mouth, from the lips inwards: how far each lies from the lip line, and how deep.
constexpr std::array<Vec2, 4> kThroatRings = {{{0.004f, 0.04f}, {0.07f, 0.06f}, {0.09f, 0.3f}, {0, 0.45f}}};
constexpr int kLipSteps = 12;
constexpr Vec2 kMuzzleCenter{0, -0.625f};
constexpr Vec2 kMuzzleRadii{0.36f, 0.165f};

Vec3 EyePoint(const Skull& skull, const FacePose& pose, const Knot& knot) {
  const float across = 2 * knot.along - 1;
  const float middle = Arch(across, 0.5f);
  const Vec2 rim = kSocketCenter + kSocketRadii * Vec2(across, Sign(knot.side) * middle);
  const float share = kEyeRings[std::max(knot.ring, 0)];
  Vec3 point = skull.Front(glm::mix(LidEdge(skull.Look(), pose, knot.side, knot.along), rim, share));
  if (knot.ring < 0) return point - kForward * 0.045f;
  if (knot.ring == 0) point.z -= 0.004f;
  if (knot.side == Side::Upper) {
    point.z += 0.008f * middle * (1 - share);
    const float crease = Bell<float>(knot.ring, kCreaseRing, 1.1f) * Smooth(1, 0.8f, share);
    point.z -= 0.014f * skull.Look().lid_crease * middle * crease * (1 - pose.blink);
  }
  return point;
}

Vec3 MouthPoint(const Skull& skull, const Knot& knot) {
  const HeadLook& look = skull.Look();
  const bool is_upper = knot.side == Side::Upper;
  const float across = knot.along;
  const float middle = Arch(across, 0.5f);
  // The lips overlap by a hair's breadth: no teeth glint between them, and they are not shaded as one.
  const Vec2 on_line(across * kMouthHalfWidth * look.mouth_width, LipLine(across) - Sign(knot.side) * 0.001f * middle);
  if (knot.ring < 0) {
    const Vec2 inward = kThroatRings[-knot.ring - 1];
    return skull.Front(on_line) + Vec3(0.4f * inward.x * across, Sign(knot.side) * inward.x * middle, -inward.y);
  }
  const Vec3 ring = kMouthRings[knot.ring];
  const float fullness = is_upper ? look.upper_lip : look.lower_lip;
  const float height = fullness * (is_upper ? UpperLipHeight(across) : -LowerLipHeight(across));
  const Vec2 on_lip = on_line + Vec2(0.014f * across * across, height) * glm::min(ring.x, 1.f);
  const Vec2 rim = kMuzzleCenter + kMuzzleRadii * Vec2(across, Sign(knot.side) * middle * (is_upper ? 1 : 1.1f));
  const float bulge = (is_upper ? ring.y : ring.z) * fullness * Arch(across, 0.8f);
  const float dimple = 0.014f * Smooth(0.6f, 1, across) * Smooth(1.7f, 0.5f, ring.x);
  return skull.Front(glm::mix(on_lip, rim, glm::max(ring.x - 1, 0.f))) + kForward * (bulge - dimple);
}

/// Adds rings of quads, each with the knots of `loop`, and returns the outermost ring's indexes.
std::vector<uint32_t> AddRings(FaceNet& net, const std::vector<Knot>& loop, int first_ring, int last_ring,
                               bool closed) {
  const uint32_t count = loop.size();
  std::vector<uint32_t> outermost;
  for (int ring = first_ring; ring <= last_ring; ++ring) {
    const uint32_t start = net.knots.size();
    for (uint32_t i = 0; i < count; ++i) {
      net.knots.push_back(loop[i]);
      net.knots.back().ring = ring;
      // The back of the throat must stay shut when the jaw drops.
      if (ring == first_ring && !closed) net.knots.back().side = Side::Upper;
      if (ring == last_ring) outermost.push_back(start + i);
      if (ring == first_ring || (!closed && i + 1 == count)) continue;
      const uint32_t own = start + i;
      const uint32_t next = start + (i + 1) % count;
      net.triangles.push_back({own - count, next - count, next});
      net.triangles.push_back({own - count, next, own});
    }
  }
  return outermost;
}

std::vector<Knot> EyeLoop() {
  std::vector<Knot> loop;
  loop.reserve(2 * kLidSteps);
  for (int step = 0; step < 2 * kLidSteps; ++step) {
    loop.push_back({.region = Region::Eye,
                    .along = (1 - glm::cos(kPi * step / kLidSteps)) / 2,
                    .side = step < kLidSteps ? Side::Upper : Side::Lower});
  }
  return loop;
}

std::vector<Knot> MouthLoop() {
  std::vector<Knot> loop;
  for (int step = 0; step <= 2 * kLipSteps; ++step) {
    loop.push_back({.region = Region::Mouth,
                    .along = glm::sin(kPi / 2 * (kLipSteps - std::abs(step - kLipSteps)) / kLipSteps),
                    .side = step < kLipSteps ? Side::Upper : Side::Lower});
  }
  return loop;
}

/// How far apart plain knots lie: close on the nose, wide under the hair.
float Spacing(Vec3 point) {
  const float face = Smooth(-0.45f, 0.35f, point.z) * Smooth(0.85f, 0.45f, point.y);
  const float nose =
      Smooth(0.3f, 0.14f, glm::length((Vec2(point) - Vec2(0, -0.32f)) * Vec2(1, 0.8f))) * (point.z > 0.5f);
  return glm::mix(glm::mix(0.15f, 0.047f, face), 0.019f, nose);
}

bool IsInRings(Vec3 point) {
  const auto within = [&](Vec2 center, Vec2 radii) {
    return glm::length((Vec2(point) - center) / (radii + 0.6f * Spacing(point))) < 1;
  };
  const Vec2 muzzle = kMuzzleRadii * Vec2(1, point.y > kMuzzleCenter.y ? 1 : 1.1f);
  return point.z > 0.35f && (within(kSocketCenter, kSocketRadii) || within(kMuzzleCenter, muzzle));
}

/// Scatters plain knots, those on the middle line first.
void AddPlainKnots(FaceNet& net, const Skull& skull) {
  constexpr int kMiddleTries = 2000;
  constexpr int kTries = 60000;
  constexpr float kGoldenAngle = 2.39996323f;
  std::vector<Vec3> taken;
  for (int i = 0; i < kMiddleTries + kTries; ++i) {
    const bool on_middle = i < kMiddleTries;
    const float x = on_middle ? 0 : (i - kMiddleTries + 0.5f) / kTries;
    const double angle = on_middle ? 2.0 * kPi * i / kMiddleTries : static_cast<double>(i) * kGoldenAngle;
    const Vec3 point = skull.Exit(kCore, {x, Vec2(std::cos(angle), std::sin(angle)) * Arch(x, 0.5f)});
    const float spacing = Spacing(point);
    const auto crowds = [&](Vec3 other) { return glm::distance(point, other) < spacing; };
    if (IsInRings(point) || std::any_of(taken.rbegin(), taken.rend(), crowds)) continue;
    taken.push_back(point);
    net.knots.push_back({.position = point});
  }
}

/// The Delaunay triangles of points in the unit disc, anticlockwise.
std::vector<Triangle> Delaunay(std::vector<glm::dvec2> points) {
  const uint32_t count = points.size();
  points.insert(points.end(), {{-900, -900}, {900, -900}, {0, 900}});
  std::vector<Triangle> triangles = {{count, count + 1, count + 2}};
  for (uint32_t added = 0; added < count; ++added) {
    std::set<std::pair<uint32_t, uint32_t>> hole;
    std::erase_if(triangles, [&](const Triangle& triangle) {
      glm::dmat3 lifted;
      for (int i = 0; i < 3; ++i) {
        const glm::dvec2 offset = points[triangle[i]] - points[added];
        lifted[i] = {offset, glm::dot(offset, offset)};
      }
      if (glm::determinant(lifted) <= 0) return false;
      for (int i = 0; i < 3; ++i) {
        if (!hole.erase({triangle[(i + 1) % 3], triangle[i]})) hole.emplace(triangle[i], triangle[(i + 1) % 3]);
      }
      return true;
    });
    for (const auto& [from, to] : hole) triangles.push_back({from, to, added});
  }
  std::erase_if(triangles, [count](const Triangle& triangle) { return std::ranges::max(triangle) >= count; });
  return triangles;
}

FaceNet WeaveNet() {
  const Skull skull;
  FaceNet net;
  const std::vector<uint32_t> mouth_rim =
      AddRings(net, MouthLoop(), -std::ssize(kThroatRings), kMouthRings.size() - 1, false);
  const std::vector<uint32_t> eye_rim = AddRings(net, EyeLoop(), -1, kEyeRings.size() - 1, true);
  const uint32_t first_plain = net.knots.size();
  AddPlainKnots(net, skull);

  // Seen from its core and flattened from the far side, the half head is a disc with the middle line as its edge.
  std::vector<uint32_t> members = mouth_rim;
  members.insert(members.end(), eye_rim.begin(), eye_rim.end());
  for (uint32_t i = first_plain; i < net.knots.size(); ++i) members.push_back(i);
  std::vector<glm::dvec2> disc;
  for (uint32_t member : members) {
    const Knot& knot = net.knots[member];
    const Vec3 position = knot.region == Region::Plain ? knot.position : RingPoint(skull, {}, knot);
    const glm::dvec3 direction = glm::normalize(glm::dvec3(position - kCore));
    disc.push_back(glm::dvec2(direction.y, direction.z) / (1 + direction.x));
  }
  for (Triangle triangle : Delaunay(disc)) {
    for (uint32_t& corner : triangle) corner = members[corner];
    const auto all_in = [&](Region region) {
      return std::ranges::all_of(triangle, [&](uint32_t corner) { return net.knots[corner].region == region; });
    };
    if (!all_in(Region::Eye) && !all_in(Region::Mouth)) net.triangles.push_back(triangle);
  }
  return net;
}

}  // namespace

const FaceNet& CommonFaceNet() {
  static const FaceNet kNet = WeaveNet();
  return kNet;
}

Vec3 RingPoint(const Skull& skull, const FacePose& pose, const Knot& knot) {
  return knot.region == Region::Eye ? EyePoint(skull, pose, knot) : MouthPoint(skull, knot);
}

}  // namespace art
