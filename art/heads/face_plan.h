#pragma once

#include "kit/mesh.h"

/// What all faces have in common: where the features are, and how pictures are laid on them.
///
/// Heads are modelled in head units, in which the chin is near y = -1 and the crown near y = 1. The face looks along
/// +z, so her left is -x. Only the +x half is described; the other is its mirror image.
namespace art {

inline constexpr float kMetresPerHeadUnit = 0.108f;
/// Where the origin of head units lies in the head bone's space, in metres.
inline constexpr Vec3 kHeadOrigin{0, 0.065f, 0.012f};

inline Vec3 ToBoneSpace(Vec3 point) { return kHeadOrigin + point * kMetresPerHeadUnit; }
inline Mesh ToBoneSpace(Mesh mesh) { return mesh.Scale(kMetresPerHeadUnit).Move(kHeadOrigin); }

inline constexpr Vec2 kInnerEyeCorner{0.15f, -0.11f};
inline constexpr Vec2 kOuterEyeCorner{0.595f, -0.04f};
inline constexpr Vec2 kIrisCenter{0.352f, -0.04f};
inline constexpr Vec3 kEarCanal{0.845f, -0.16f, -0.02f};
inline constexpr float kNoseTipY = -0.335f;
inline constexpr float kMouthY = -0.595f;
inline constexpr float kMouthHalfWidth = 0.215f;

/// 1 at 0 and 0 at -1 and 1: a round arch for a `pointedness` of 0.5, a parabola for 1.
inline float Arch(float across, float pointedness) { return glm::pow(glm::max(1 - across * across, 0.f), pointedness); }

/// The line on which shut lids meet, from the inner corner (0) to the outer (1).
inline Vec2 ShutLidLine(float along) {
  return glm::mix(kInnerEyeCorner, kOuterEyeCorner, along) - Vec2(0, 0.085f * Arch(2 * along - 1, 0.9f));
}

/// The middle of a brow, from its head (0) to its tail (1).
inline Vec2 BrowLine(float along) {
  return {glm::mix(0.14f, 0.645f, along),
          0.29f + 0.062f * glm::sin(glm::pow(along, 1.1f) * 2.95f) - 0.055f * along * along};
}

/// The height at which the lips meet, and how tall they are from there; `across` is 0 in the middle and 1 at a corner.
inline float LipLine(float across) { return kMouthY + 0.04f * across * across - 0.005f * Bell(across, 0.f, 0.22f); }
inline float UpperLipHeight(float across) { return 0.074f * Arch(across, 0.95f) - 0.013f * Bell(across, 0.f, 0.17f); }
inline float LowerLipHeight(float across) {
  return 0.092f * Arch(glm::pow(across, 1.3f), 0.85f) - 0.005f * Bell(across, 0.f, 0.22f);
}

/// A square of the face seen from the front, on which a picture is laid.
struct FaceLayout {
  Vec2 center;
  float size;
  /// -1 where u grows towards her left, so that the picture reads as the player sees it.
  float direction;

  Vec2 Uv(Vec2 point) const { return 0.5f + (point - center) * Vec2(direction, 1) / size; }
  Vec2 Point(Vec2 uv) const { return center + (uv - 0.5f) * Vec2(direction, 1) * size; }
};

inline constexpr FaceLayout kWholeFaceLayout{{0, -0.1f}, 2, -1};
/// One shut eye, from the nose (u = 0) to the temple. Both eyes show the same picture.
inline constexpr FaceLayout kEyeLayout{{0.41f, 0}, 0.76f, 1};
inline constexpr FaceLayout kLipsLayout{{0, -0.605f}, 0.56f, -1};

}  // namespace art
