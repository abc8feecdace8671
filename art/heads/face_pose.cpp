/*
 * Turns the weights of a pose into movement of the face, and keeps no state. LidEdge places the
 * lids in the flat plan, while Emote moves points of the head by adding up jaw, mouth, cheek, nose
 * and brow. Each share is worked out from the resting point, not from the result of the one
 * before, so that moods can be mixed and the order of the sums does not matter.
 */
#include "heads/face_pose.h"

#include "heads/face_plan.h"

namespace art {
namespace {

Vec3 BrowMotion(const FacePose& pose, Vec3 point) {
  // The lower limit of the mask drops from y = 0.08 to -0.22 at x = 0, so that the bridge of the
  // nose moves along with the brows.
  const float brow = Smooth(0.08f - 0.3f * Smooth(0.2f, 0, point.x), 0.28f, point.y) * Smooth(0.8f, 0.36f, point.y) *
                     Smooth(0.1f, 0.45f, point.z);
  const float inner = Smooth(0.62f, 0.1f, point.x);
  // The two ends move against each other: `brows_down` at 1 lowers the inner end by 0.17 and lifts
  // the outer by 0.03; `sad` at 1 lifts the inner by 0.105 and lowers the outer by 0.065.
  const float rise = pose.brows_up * (0.075f + 0.03f * inner) + pose.brows_down * (0.03f - 0.2f * inner) +
                     pose.sad * (0.17f * inner * inner - 0.065f) + 0.015f * pose.laugh;
  // The last factor is 0 at x = 0, which keeps the middle of the face on the mirror plane.
  const float knit = (0.055f * pose.brows_down + 0.015f * pose.sad) * inner * Smooth(0, 0.14f, point.x);
  return brow * Vec3(-knit, rise, -0.15f * glm::max(rise, 0.f) + 0.012f * pose.brows_down * inner);
}

}  // namespace

Vec2 LidEdge(const HeadLook& look, const FacePose& pose, Side side, float along) {
  const float across = 2 * along - 1;
  float height = 0;
  if (side == Side::Upper) {
    // `brows_down` lowers the inner end most, by 0.72 against 0.12 at the outer corner; `sad`
    // lowers the outer end by 0.38 and lifts the inner a little.
    const float droop =
        pose.brows_down * (0.42f - 0.3f * across) + pose.sad * (0.14f + 0.24f * across) + 0.1f * pose.laugh;
    height = (0.178f * look.upper_lid + 0.05f * pose.eyes_wide) * Arch(across, 0.68f) *
             (1 + (look.eye_slant - 0.2f) * across) * (1 - droop);
  } else {
    const float squint = 0.26f * pose.smile + 0.4f * pose.laugh + 0.25f * pose.disgust + 0.25f * pose.brows_down;
    height = -(0.118f * look.lower_lid + 0.016f * pose.eyes_wide) * Arch(across, 0.7f) * (1 + 0.1f * across) *
             (1 - squint * Arch(across, 0.5f));
  }
  const Vec2 open = glm::mix(kInnerEyeCorner, kOuterEyeCorner, along) + Vec2(0, height);
  // The upper lid comes down a little over the lower, so that no eye shows between them.
  const Vec2 shut = ShutLidLine(along) - Vec2(0, side == Side::Upper ? 0.006f * Arch(across, 0.5f) : 0);
  return glm::mix(open, shut, pose.blink);
}

Vec3 SwingJaw(const FacePose& pose, Vec3 point) {
  constexpr Vec3 kHinge{0, -0.3f, -0.1f};
  return kHinge + Euler(14.5f * pose.jaw_open + 5 * pose.laugh, 0, 0) * (point - kHinge);
}

Vec3 Emote(const HeadLook& look, const FacePose& pose, Vec3 point, Side side_of_mouth) {
  const float half_width = kMouthHalfWidth * look.mouth_width;
  const float across = point.x / half_width;
  // This distance has no sign, and a point on the line belongs to either lip, so `side_of_mouth`
  // has to tell which one moves.
  const float from_line = glm::abs(point.y - LipLine(glm::min(across, 1.f)));
  const float front = Smooth(0.1f, 0.55f, point.z) * Smooth(-0.15f, -0.32f, point.y);
  const float is_upper = side_of_mouth == Side::Upper;

  // The lips part fully in the middle and not at all at the corners, where the cheek stretches instead.
  const float parting = Arch(point.x / (half_width + 0.8f * from_line), 0.52f);
  const float stretch = 0.3f + 0.5f * glm::max(point.x - half_width, 0.f);
  // At 1 the jaw carries the lower side fully and the upper not at all. At the corner it is 0, so
  // both sides take 0.42 of the swing and stay joined; away from the line it climbs back towards
  // 1.
  const float apart = 1 - (1 - parting) * glm::exp(-from_line / stretch);
  const float on_jaw =
      glm::mix(0.42f, 1 - is_upper, apart) * Smooth(-0.1f, -0.45f, point.y) * Smooth(-0.35f, 0.3f, point.z);
  Vec3 motion = (SwingJaw(pose, point) - point) * on_jaw;

  const float beyond_corner = glm::max(point.x - half_width, 0.f);
  const float around_mouth = front * Bell(Vec2(beyond_corner, from_line), Vec2(0), {0.2f, 0.2f});
  const float sideways = glm::tanh(across * 1.1f) * around_mouth;
  const float at_corner = glm::tanh(across * across * 1.3f) * around_mouth;
  const float lip = front * parting * Bell(from_line, 0.f, 0.15f);
  const float cheek = front * Bell(Vec2(point), {0.44f, -0.4f}, {0.22f, 0.2f});

  const float grin = pose.smile + 0.6f * pose.laugh;
  motion += grin * (Vec3(0.085f * sideways, 0.072f * at_corner, -0.06f * at_corner) +
                    cheek * Vec3(0.035f * point.x, 0.035f, 0.03f));
  motion.y += lip * (is_upper ? 0.011f * pose.smile + 0.08f * pose.laugh + 0.13f * pose.disgust +
                                    0.03f * pose.jaw_open - 0.008f * pose.pout
                              : -0.026f * pose.smile - 0.04f * pose.laugh + 0.012f * pose.pout);
  motion += pose.sad * Vec3(0.02f * sideways, -0.1f * at_corner + 0.02f * around_mouth, 0.025f * lip * (1 - is_upper));

  // Pursed lips close the gap that a smile opens, so that the two together make a kiss.
  const float pursed = front * Bell(Vec2(point.x, from_line), Vec2(0), {0.24f, 0.16f});
  motion += pose.pout *
            Vec3(-0.125f * sideways, -0.05f * at_corner + 0.012f * around_mouth, 0.1f * pursed + 0.05f * at_corner);
  motion.y += pose.pout * Sign(side_of_mouth) * 0.3f * from_line * pursed;
  // Scaled by the distance from the line: points on it stay put, and the lips thin without
  // crossing.
  motion.y -= pose.lips_pressed * Sign(side_of_mouth) * 0.45f * from_line * lip;

  const float filled =
      pose.lips_full * front * Bell(across, 0.f, 0.95f) * Smooth(is_upper ? 0.19f : 0.3f, 0.03f, from_line);
  motion += filled * Vec3(0.06f * point.x, Sign(side_of_mouth) * 0.62f * from_line, 0.02f + 0.4f * from_line);

  motion.y += 0.025f * pose.disgust * front * Bell(Vec2(point), {0.12f, -0.36f}, {0.15f, 0.12f});
  return point + motion + BrowMotion(pose, point);
}

}  // namespace art
