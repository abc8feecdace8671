#pragma once

#include <array>
#include <functional>

#include "figures/skeleton.h"

/// Poses say where hands and feet are, and the joints between follow. Limbs of both sides are described as if they
/// were the right one: +x is outwards.
namespace art {

struct ArmPose {
  /// Travels with the hips' shift.
  Vec3 wrist;
  /// Directions: where the elbow and the fingers point, and what the palm faces.
  Vec3 elbow;
  Vec3 fingers;
  Vec3 palm;
  /// From 0, open, to 1, a loose fist.
  float curl = 0.2f;
};

struct LegPose {
  /// From where the ankle is when standing flat under the body's middle.
  Vec3 ankle;
  /// Where the knee points.
  Vec3 knee = kForward;
  /// Euler angles: a positive x points the toes down, a positive y turns them out.
  Vec3 foot{0};
  float toes_up = 0;
};

struct Pose {
  Vec3 shift{0};
  /// Euler angles, each on top of the last: a positive x leans forward. The head's own bone is left to the game.
  Vec3 hips{0};
  Vec3 spine{0};
  Vec3 chest{0};
  Vec3 neck{0};
  std::array<ArmPose, 2> arms;
  std::array<LegPose, 2> legs;
};

ArmPose Blend(const ArmPose& from, const ArmPose& to, float amount);
Pose Blend(const Pose& from, const Pose& to, float amount);

/// Eases from each pose to the next.
Pose PoseAt(const Keys<Pose>& keys, float time);

/// Samples `pose_at(seconds)` into a clip.
Clip Perform(const std::string& name, float seconds, bool loop, const std::function<Pose(float)>& pose_at);

}  // namespace art
