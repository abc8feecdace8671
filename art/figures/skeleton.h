#pragma once

#include <string>

#include "kit/model.h"

/// The one skeleton of all figures, in metres. A figure stands on y = 0 and faces +z, so +x is its right. Every bone
/// rests unrotated; the arms are modelled slanting outwards.
namespace art {

enum Side { kRightSide, kLeftSide };
enum class TrunkBone { Hips, Spine, Chest, Neck, HeadBone, Count };
/// The wrist bone lies in the forearm, and spreads the hand's twist along it.
enum class LimbBone { Collar, Arm, Forearm, Wrist, Hand, Fingers, FingerTips, Thigh, Shin, Foot, Toes, Count };

std::string NameOf(TrunkBone bone);
std::string NameOf(Side side, LimbBone bone);
/// Where a bone rests; limbs are the right ones.
Vec3 JointOf(TrunkBone bone);
Vec3 JointOf(LimbBone bone);

inline Vec3 OnSide(Side side, Vec3 right) { return {side == kLeftSide ? -right.x : right.x, right.y, right.z}; }

/// The right arm's own space: the shoulder at the origin, the arm hanging along -y, the palm to -x, the thumb to +z.
inline constexpr Vec3 kShoulder{0.13f, 1.15f, -0.01f};
inline const Quat kArmSlant = Euler(0, 0, 32);
inline constexpr float kElbowDepth = 0.225f;
inline constexpr float kWristDepth = 0.425f;
inline constexpr float kKnuckleDepth = 0.495f;
inline Vec3 FromArmSpace(Vec3 point) { return kShoulder + kArmSlant * point; }
/// Takes a point of either side.
Vec3 ToArmSpace(Vec3 point);
/// From 0 on the trunk to 1 on an arm.
float ArmShare(Vec3 point);

/// How far each leg's axis is from the middle.
inline constexpr float kLegX = 0.07f;
/// Where the hips go, from standing, on a seat 0.34 high.
inline constexpr Vec3 kSeatedShift{0, -0.35f, -0.03f};

/// A model that holds the bones alone.
Model Skeleton();

/// A skirt hangs between the legs, so each of them pulls at it across the middle.
enum class Hang { Close, Skirt };

/// Adds rings of vertices round knees and elbows, where long triangles would cut the corner.
Mesh& ScoreJoints(Mesh& mesh);

/// Weights depend on place alone, so that skin and clothes move as one.
Mesh& BindToSkeleton(Mesh& mesh, Hang hang = Hang::Close);

}  // namespace art
