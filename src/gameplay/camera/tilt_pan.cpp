/*
 * Turns changes in the device's acceleration into small extra camera angles. Each frame the
 * resting yaw is eased into its range, the change of tilt since the previous sample is accumulated
 * and smoothed, and the camera turns part of the way to their sum.
 */
#include "gameplay/camera/tilt_pan.h"

#include "engine/input/input.h"

namespace salon {
namespace {

constexpr float kYawReturnSpeed = 5;
constexpr float kTiltGain = 0.1f;
constexpr float kMostTilt = 5;
constexpr float kTiltFollowRate = 3;
constexpr float kCameraFollowRate = 5;

}  // namespace

void TiltPan::Turn(Ref<Node> camera, Vec2 yawRange, bool mayPitch) {
  const float allowedYaw = std::clamp(restingAngles.y, yawRange.x, yawRange.y);
  restingAngles.y = MoveTowards(restingAngles.y, allowedYaw, kYawReturnSpeed * Time.Delta());
  Sample(Input.Acceleration());
  if (!mayPitch) restingAngles.x = currentAccelration.x = 0;
  camera->SetLocalRotation(
      Lerp(camera->LocalRotation(), Euler(restingAngles + currentAccelration), kCameraFollowRate * Time.Delta()));
}

void TiltPan::Sample(Vec3 acceleration) {
  const Vec3 upright = Euler(90, 0, 0) * acceleration;
  const Vec3 tilt = glm::degrees(Vec3{-upright.y, upright.x, 0});
  // The first sample only sets the level, so the view does not jump.
  if (lastAccelration != Vec3{0}) {
    // Tilt is measured against the previous sample, not a fixed level: a change of 20 degrees adds
    // 2, and the sum stops at 5 either way.
    totalAccelration = glm::clamp(totalAccelration + kTiltGain * (lastAccelration - tilt), -kMostTilt, kMostTilt);
    currentAccelration = Lerp(currentAccelration, totalAccelration, kTiltFollowRate * Time.Delta());
  }
  lastAccelration = tilt;
}

void TiltPan::ForgetTilt() { lastAccelration = totalAccelration = currentAccelration = Vec3{0}; }

}  // namespace salon
