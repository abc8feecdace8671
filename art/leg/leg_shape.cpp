/*
 * Models the leg as blends of lofted slices, eggs and limbs, and gives its skin coordinates,
 * tints, hairs and nail anchors. The foot is a toeless body plus five toes placed by the nail
 * seats. The same seats steer the blush, the shade between the toes and the anchors, so moving one
 * moves what belongs to it. Both legs start from the same shin slices, which the working leg leans
 * back to its bent knee.
 */
#include "leg/leg_shape.h"

#include <fmt/format.h>

#include <algorithm>

#include "kit/anatomy.h"
#include "kit/color.h"
#include "kit/noise.h"
#include "kit/ray_caster.h"
#include "kit/solids.h"
#include "kit/uv.h"

namespace art {
namespace {

/// Where each toe leaves the foot, under its knuckle.
constexpr Vec3 kToeRoots[] = {{-0.0225f, 0.0165f, 0.088f},
                              {-0.002f, 0.0150f, 0.096f},
                              {0.0125f, 0.0140f, 0.092f},
                              {0.0255f, 0.0125f, 0.084f},
                              {0.0365f, 0.0110f, 0.073f}};

/// Heel, arch, instep and ball.
Shape FootWithoutToes() {
  // Lofted from heel to ball, so here "y" is the foot's z, "front" its top and "back" its sole.
  const Shape sections = Loft({{-0.048f, 0.014f, 0.036f, 0.008f},
                               {-0.034f, 0.022f, 0.056f, -0.001f},
                               {-0.012f, 0.0255f, 0.076f, -0.005f},
                               {0.012f, 0.027f, 0.075f, -0.005f, 0.001f},
                               {0.035f, 0.0305f, 0.060f, -0.005f, 0.002f},
                               {0.062f, 0.037f, 0.0445f, -0.005f, 0.003f},
                               {0.088f, 0.0398f, 0.0325f, -0.004f, 0.004f},
                               {0.112f, 0.038f, 0.0235f, -0.001f, 0.002f}},
                              0.014f);
  const auto slanted = [sections](Vec3 point) {
    // The outer side is both lower and shorter than the big toe's.
    const float outward = point.x + 0.008f;
    // Reading the loft at a stretched height lowers the surface. At full effect x = 0.03 gives
    // 1.137, about 12 % lower, while x = -0.04 gives 0.885 and a higher foot.
    const float lowering = 1 + 3.6f * glm::clamp(outward, -0.04f, 0.06f) * Smooth(-0.02f, 0.05f, point.z);
    // Reads the sections further ahead, so the foot ends sooner: by up to 22.5 mm at x = 0.042.
    const float shortening = 9 * glm::pow(glm::clamp(outward, 0.f, 0.06f), 2.f) * Smooth(0.05f, 0.11f, point.z);
    return 0.9f * sections({point.x, point.z + shortening, point.y * lowering});
  };
  Shape foot(slanted, {{-0.042f, -0.006f, -0.05f}, {0.047f, 0.08f, 0.114f}});
  // The heel, the ball and the outer edge come before the hollow of the arch, or they could fill
  // it again. The inner ankle bone sits higher than the outer one.
  foot.Add(Shape::Egg({0, 0.021f, -0.028f}, {0.0235f, 0.023f, 0.025f}), 0.012f)
      .Add(Shape::Egg({-0.022f, 0.0145f, 0.081f}, {0.0145f, 0.015f, 0.024f}), 0.008f)
      .Add(Shape::Limb({0.016f, 0.011f, -0.005f}, {0.034f, 0.0105f, 0.075f}, 0.011f, 0.0108f), 0.012f)
      .Cut(Shape::Egg({-0.036f, -0.004f, 0.029f}, {0.027f, 0.016f, 0.036f}), 0.024f)
      .Add(Shape::Egg({-0.0145f, 0.066f, -0.001f}, {0.0105f, 0.013f, 0.012f}), 0.012f)
      .Add(Shape::Egg({0.0165f, 0.058f, -0.009f}, {0.0115f, 0.013f, 0.0115f}), 0.012f);
  return foot;
}

Shape Toe(size_t index, NailFold nail_fold) {
  const NailSeat& seat = NailSeats()[index];
  const auto on_toe = [&](Vec3 in_nail_space) { return seat.position + seat.rotation * in_nail_space * seat.scale; };
  // Given in nail units, so it scales with the toe: 11.8 mm below and 26.4 mm behind the nail's
  // seat for the big one.
  const Vec3 joint = on_toe({0, -0.0148f, -0.033f});
  const float radius = (index == 0 ? 0.0157f : 0.0166f) * seat.scale;
  Shape toe = ToeTip(nail_fold).Scale(Vec3(seat.scale)).Rotate(seat.rotation).Move(seat.position);
  return toe.Add(Shape::Limb(joint, kToeRoots[index], radius, radius * 1.06f), 0.004f * seat.scale);
}

/// 1 deep between two toes, where both are near, and 0 on their tops.
float BetweenToes(Vec3 point) {
  std::array<float, std::size(kToeRoots)> distances;
  for (size_t index = 0; index < distances.size(); ++index) {
    const NailSeat& seat = NailSeats()[index];
    const float radius = 0.017f * seat.scale;
    distances[index] = sdf::Limb(point, seat.position - kUp * 0.0142f * seat.scale, kToeRoots[index], radius, radius);
  }
  std::ranges::sort(distances);
  // After sorting, the second distance is small just where two toes are near. The last factor
  // starts the shade further back on the outer side, where the toes are shorter: 16 mm at x =
  // 0.04.
  return Bell(glm::max(distances[1], 0.f), 0.f, 0.003f) *
         Smooth(0.098f, 0.118f, point.z + 0.4f * glm::max(point.x, 0.f));
}

Shape Toes(NailFold nail_fold) {
  Shape toes = Toe(0, nail_fold);
  // A blend of 1.1 mm keeps the clefts open; the 9 mm that joins the toes to the foot would fill
  // them.
  for (size_t index = 1; index < NailSeats().size(); ++index) toes.Add(Toe(index, nail_fold), 0.0011f);
  return toes;
}

// Upright slices from low to high. They stop at 0.405, below either knee, so each leg can go on in
// its own way.
std::vector<Slice> ShinSlices() {
  return {{0.050f, 0.0200f, 0.028f, -0.035f},         {0.085f, 0.0232f, 0.022f, -0.033f},
          {0.120f, 0.0248f, 0.021f, -0.033f, 0.001f}, {0.180f, 0.0325f, 0.025f, -0.042f, 0.002f},
          {0.245f, 0.0435f, 0.031f, -0.057f, 0.003f}, {0.300f, 0.0475f, 0.035f, -0.063f, 0.003f},
          {0.360f, 0.0425f, 0.036f, -0.052f, 0.001f}, {0.405f, 0.0405f, 0.038f, -0.041f}};
}

}  // namespace

// The order must match `kToeRoots`, which is read with the same index. The static is built once,
// even if several threads ask for it at the same time.
const std::array<NailSeat, 5>& NailSeats() {
  // The big toe's nail is level and square to the foot, as the nail tools expect.
  static const std::array<NailSeat, 5> seats = {{{{-0.0245f, 0.0228f, 0.139f}, Euler(0, 0, 0), 0.8f},
                                                 {{-0.0020f, 0.0152f, 0.1435f}, Euler(10, 0, 0), 0.5f},
                                                 {{0.0141f, 0.0144f, 0.137f}, Euler(10, 1, -2), 0.47f},
                                                 {{0.0287f, 0.0136f, 0.127f}, Euler(10, 2, -5), 0.44f},
                                                 {{0.0417f, 0.0124f, 0.113f}, Euler(9, 4, -11), 0.41f}}};
  return seats;
}

Shape Foot(NailFold nail_fold) {
  return FootWithoutToes().Add(Toes(nail_fold), 0.009f).CutPlane({0, 0, 0}, -kUp, 0.004f);
}

Shape FootLast() {
  const Shape toe_box = Shape::Egg({-0.001f, 0.011f, 0.108f}, {0.0485f, 0.0185f, 0.055f})
                            .Add(Shape::Limb(kToeRoots[0], {-0.025f, 0.0115f, 0.143f}, 0.0155f, 0.0165f), 0.012f)
                            .Add(Shape::Limb(kToeRoots[4], {0.041f, 0.008f, 0.113f}, 0.01f, 0.0105f), 0.012f);
  // The limb along the sole fills the arch. No floor plane is cut here, so the last reaches below
  // y = 0.
  return FootWithoutToes()
      .Add(toe_box, 0.012f)
      .Add(Shape::Limb({0, 0.012f, -0.02f}, {-0.01f, 0.01f, 0.08f}, 0.02f, 0.024f), 0.01f);
}

Shape StandingLeg() {
  std::vector<Slice> slices = ShinSlices();
  slices.insert(slices.end(), {{0.450f, 0.043f, 0.042f, -0.040f},
                               {0.540f, 0.0510f, 0.054f, -0.051f},
                               {0.650f, 0.0600f, 0.063f, -0.063f, 0.001f},
                               {0.740f, 0.0610f, 0.060f, -0.070f},
                               {0.820f, 0.0480f, 0.045f, -0.060f, -0.008f}});
  return Loft(slices, 0.02f).Add(Shape::Egg({0, kStandingKneeY, 0.025f}, {0.02f, 0.025f, 0.018f}), 0.014f);
}

Shape WorkingLeg() {
  const Vec3 lean = kWorkingKnee - kAnkle;
  std::vector<Slice> slices = ShinSlices();
  for (Slice& slice : slices) {
    // Is 0 at the ankle and 1 at the knee. The slice at 0.300 gets 0.684 and moves 59.5 mm back;
    // front and back move alike, which keeps its thickness.
    const float rise = (slice.y - kAnkle.y) / lean.y;
    slice.x += lean.x * rise;
    slice.front += lean.z * rise;
    slice.back += lean.z * rise;
  }
  const Vec3 hip = kWorkingKnee + Vec3(0.03f, 0, -0.3f);
  return Foot(NailFold::With)
      .Add(Loft(slices, 0.02f), 0.012f)
      .Add(Shape::Limb(kWorkingKnee + Vec3(0, 0, -0.004f), hip, 0.041f, 0.056f), 0.012f)
      .Add(Shape::Egg(kWorkingKnee + Vec3(0, 0.006f, 0.02f), {0.021f, 0.025f, 0.02f}), 0.014f);
}

Vec2 LegUv(Vec3 point) {
  // Seen from the side, skin is measured along the foot, then round a pivot that hangs before the ankle, then along the
  // shin. Across, it is measured by the angle about a line through the shin that passes on below the sole.
  constexpr Vec2 kPivot{0.085f, 0.125f};
  constexpr float kInstepRadius = 0.07f;
  constexpr float kToeTipsToPivot = 0.086f;
  constexpr float kKneeLength = 0.53f;
  const Vec2 up_shin = glm::normalize(Vec2(kWorkingKnee.z - kAnkle.z, kWorkingKnee.y - kAnkle.y));
  const float full_turn = glm::atan(up_shin.y, -up_shin.x);

  const Vec2 offset = Vec2(point.z, point.y) - kPivot;
  const bool on_foot = offset.x > 0 && offset.y < 0;
  // Stays 0 on the foot and grows to about 76 degrees, where the shin begins. The absolute value
  // lets points above the pivot count as shin, whether they lie before or behind it.
  const float turn = on_foot ? 0 : glm::min(glm::atan(glm::abs(offset.x), -offset.y), full_turn);
  const Vec2 onward(-glm::cos(turn), glm::sin(turn));
  // In the bend the last term is 0 and the turn alone counts; on foot and shin it measures
  // straight along. On the foot at z = 0.135 this gives 0.086 - 0.05 = 0.036.
  float along = kToeTipsToPivot + turn * kInstepRadius + glm::dot(offset, onward);
  // Squeezes what lies past the knee into 25 mm more, so v stays within 0.555 / 0.56 = 0.991.
  if (along > kKneeLength) along = kKneeLength + 0.025f * glm::tanh((along - kKneeLength) / 0.025f);

  const float bend = Smooth(0, 1, turn / full_turn);
  const float axis_depth = glm::mix(0.155f, 0.104f, bend);
  // On the foot this comes to point.y + 0.03: the axis runs 30 mm below the floor.
  const float before_axis = axis_depth - glm::dot(offset, Vec2(-glm::sin(turn), -glm::cos(turn)));
  const float axis_x = glm::mix(0.003f, kWorkingKnee.x, glm::clamp(point.y / kWorkingKnee.y, 0.f, 1.f));
  const float angle = glm::atan(axis_x - point.x, before_axis) / kPi;
  const float radius = glm::mix(0.062f, 0.026f, bend) + 0.016f * Smooth(0.12f, 0.3f, point.y);
  const float gain = kPi * radius * 1.5f / kLegPictureLength;
  // The linear part keeps the scale true near the front. The fifth power makes up the difference
  // towards the back, where angles of 1 and -1 have to land on u = 1 and 0.
  return {0.5f + gain * angle + (0.5f - gain) * glm::pow(angle, 5.f), along / kLegPictureLength};
}

Mesh WorkingLegMesh(int triangles) {
  const CloseUp toes{{-0.003f, 0.014f, 0.13f}, 0.05f, 5.5f};
  Mesh mesh = MeshWithCloseUps(WorkingLeg(), triangles, 0.0028f, {toes});
  return SplitUvSeam(MapUvs(mesh, LegUv));
}

Color FootBlush(Vec3 point) {
  constexpr Color kRosy = Rgb(0xffe8e4);
  constexpr Color kCleft = Rgb(0xd4b6ae);
  constexpr Color kNailBed = Rgb(0xffedee);
  float rosiness = 0.55f * Smooth(0.022f, 0, point.y) + 0.4f * Bell(point, {0, 0.02f, -0.05f}, Vec3(0.03f));
  float on_bed = 0;
  for (const NailSeat& seat : NailSeats()) {
    const Vec3 local = seat.ToNailSpace(point);
    // Measured in nail space, so the same sizes fit big and little toes.
    rosiness += 0.8f * Bell(local, {0, -0.006f, 0.006f}, {0.022f, 0.03f, 0.027f});
    rosiness += 0.45f * Bell(local, {0, 0.002f, -0.031f}, {0.012f, 0.012f, 0.008f});
    // The outline ignores height, so the underside of the toe has to be ruled out here.
    if (local.y > -0.008f) on_bed += Smooth(0.0005f, -0.001f, NailOutlineDistance({local.x, local.z}));
  }
  const Color tint = Mix(Mix(kWhite, kRosy, rosiness), kNailBed, on_bed * Smooth(0.04f, 0.03f, point.y));
  return tint * Mix(kWhite, kCleft, BetweenToes(point));
}

Mesh LegHair(const Mesh& skin, Vec3 from, Vec3 to, int count) {
  const RayCaster caster(skin);
  // The count is the seed, so calls with the same arguments grow the same hairs.
  Dice dice(count);
  Mesh hairs;
  for (int hair = 0; hair < count; ++hair) {
    const Vec3 outward = Euler(0, dice.Between(-95, 95), 0) * kForward;
    // The line must lie inside the leg, as the rays look outwards from it. A ray that misses
    // leaves its hair out, so there may be fewer than `count`.
    const auto hit = caster.Cast(glm::mix(from, to, dice.Between(0, 1)), outward);
    if (!hit) continue;
    const Vec3 sideways = glm::cross(hit->normal, kUp) * dice.Between(-0.7f, 0.7f);
    const float length = dice.Between(0.007f, 0.012f);
    const Path strand = Trace(2, [&](float t) {
      // Rises quickly, then bends over: at t = 1 a 10 mm hair is 3.5 mm off the skin and hangs 8
      // mm lower.
      return hit->position + length * (hit->normal * (0.75f * t - 0.4f * t * t) + sideways * t * t - kUp * 0.8f * t);
    });
    hairs.Add(Sweep(strand, {.radius = {{0, 0.0004f}, {0.5f, 0.00032f}, {1, 0}}, .sides = 3}));
  }
  return hairs;
}

void AddNailAnchors(Node& parent, const std::string& prefix, const Mat4& place) {
  // A negative determinant means a mirrored foot. A reflection in x keeps the turn about x and
  // reverses those about y and z, as the signs below do. `place` may mirror in x, move and scale
  // evenly, but a turn of its own would not reach the anchors' rotation.
  const bool mirrored = glm::determinant(place) < 0;
  int number = 0;
  for (const NailSeat& seat : NailSeats()) {
    const Quat turn = seat.rotation;
    parent.Add(fmt::format("{}{}", prefix, ++number))
        .At(place * Vec4(seat.position, 1))
        .Turned(mirrored ? Quat(turn.w, turn.x, -turn.y, -turn.z) : turn)
        .Scaled(seat.scale * glm::length(place[1]));
  }
}

}  // namespace art
