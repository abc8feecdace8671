/*
 * Defines the bones, their rest joints and how strongly each bone pulls on a point of a mesh.
 * Skeleton builds the hierarchy, and BindToSkeleton weighs meshes against it through PullsAt, by
 * position alone. Meshes therefore have to be in the rest pose and in the figure's space when
 * bound. Joints are listed for the right side and mirrored for the left.
 */
#include "figures/skeleton.h"

#include "kit/shape.h"
#include "kit/skinning.h"
#include "kit/trim.h"
#include "leg/leg_shape.h"

namespace art {
namespace {

// The bone named Wrist starts here, halfway down the forearm, so that twist spreads over the skin.
constexpr float kMidForearmDepth = (kElbowDepth + kWristDepth) / 2;
constexpr int kTrunkBones = static_cast<int>(TrunkBone::Count);
constexpr int kLimbBones = static_cast<int>(LimbBone::Count);

int IndexOf(TrunkBone bone) { return static_cast<int>(bone); }
// Has to match the order in which Skeleton fills `model.bones`: the trunk, then the right limbs,
// then the left.
int IndexOf(Side side, LimbBone bone) { return kTrunkBones + side * kLimbBones + static_cast<int>(bone); }

/// Shares `strength` out along a chain of bones. `passed` says, for each joint in turn, how far the point is past it.
void PullAlong(std::vector<BonePull>& pulls, int first_bone, float strength, std::initializer_list<float> passed) {
  // Each bone keeps what isn't passed on, so the pulls add up to `strength`. A strength of 1 with
  // {1, 0.25} gives 0, 0.75 and 0.25.
  for (float share : passed) {
    pulls.push_back({first_bone++, strength * (1 - share)});
    strength *= share;
  }
  pulls.push_back({first_bone, strength});
}

float Past(float joint, float softness, float depth) { return Smooth(joint - softness, joint + softness, depth); }

// Arm, legs and trunk split a total of 1 between them, and the trunk takes what the others leave.
// A new pull has to be taken out of one of these shares.
std::vector<BonePull> PullsAt(Vec3 point, Hang hang) {
  const Side side = point.x < 0 ? kLeftSide : kRightSide;
  const float across = glm::abs(point.x);
  std::vector<BonePull> pulls;

  // A skirt takes nothing from the arms, or cloth beside a hand would follow it.
  const float arm = hang == Hang::Skirt ? 0 : ArmShare(point);
  const Vec3 in_arm = ToArmSpace(point);
  // The thumb lies at a larger z than the fingers. Holding back its share here leaves it with the
  // hand bone when the fingers curl.
  const float not_thumb = Smooth(0.036f, 0.03f, in_arm.z);
  PullAlong(pulls, IndexOf(side, LimbBone::Arm), arm,
            {Past(kElbowDepth, 0.035f, -in_arm.y), Past(kMidForearmDepth, 0.08f, -in_arm.y),
             Past(kWristDepth, 0.018f, -in_arm.y), Past(kKnuckleDepth, 0.012f, -in_arm.y) * not_thumb,
             Past(kKnuckleDepth + 0.03f, 0.01f, -in_arm.y)});

  // The seat stays with the hips for longer than the front of the thigh does.
  const float legs = (1 - arm) * Smooth(0.83f, 0.68f, point.y - 0.3f * point.z - 0.25f * glm::min(across - kLegX, 0.f));
  // How softly left passes into right. Below 0.66 the skin changes legs almost at once, and
  // towards the seat it blends over 0.05. A skirt spans the gap, so it blends widely at all
  // heights.
  const float spread = hang == Hang::Skirt ? 0.075f : glm::mix(0.003f, 0.05f, Smooth(0.66f, 0.76f, point.y));
  for (Side leg : {kRightSide, kLeftSide}) {
    // Both legs are weighed for each point, and at x = 0 they get half each.
    PullAlong(pulls, IndexOf(leg, LimbBone::Thigh), legs * Past(0, spread, OnSide(leg, point).x),
              {Past(-kStandingKneeY, 0.042f, -point.y), Past(-kAnkle.y - 0.008f, 0.025f, 0.35f * point.z - point.y),
               Past(JointOf(LimbBone::Toes).z, 0.018f, point.z)});
  }

  const float trunk = 1 - arm - legs;
  const float collar = trunk * Smooth(0.04f, 0.12f, across) * Smooth(1.07f, 1.15f, point.y);
  pulls.push_back({IndexOf(side, LimbBone::Collar), collar});
  PullAlong(pulls, IndexOf(TrunkBone::Hips), trunk - collar,
            {Past(0.89f, 0.06f, point.y), Past(1.0f, 0.06f, point.y), Past(1.215f, 0.03f, point.y),
             Past(1.275f, 0.025f, point.y)});
  return pulls;
}

}  // namespace

std::string NameOf(TrunkBone bone) {
  constexpr const char* kNames[] = {"Hips", "Spine", "Chest", "Neck", "HeadBone"};
  return kNames[IndexOf(bone)];
}

// Clips store their tracks under these names, so they must stay the same as the model's.
std::string NameOf(Side side, LimbBone bone) {
  constexpr const char* kNames[] = {"Collar",     "Arm",   "Forearm", "Wrist", "Hand", "Fingers",
                                    "FingerTips", "Thigh", "Shin",    "Foot",  "Toes"};
  return std::string(side == kLeftSide ? "Left" : "Right") + kNames[static_cast<int>(bone)];
}

Vec3 JointOf(TrunkBone bone) {
  constexpr Vec3 kJoints[] = {
      {0, 0.79f, 0}, {0, 0.89f, -0.005f}, {0, 1, -0.01f}, {0, 1.205f, -0.01f}, {0, 1.27f, -0.005f}};
  return kJoints[IndexOf(bone)];
}

// In the order of LimbBone. The 0.03 from knuckle to finger tip appears again in PullsAt and has
// to change with it.
Vec3 JointOf(LimbBone bone) {
  static const Vec3 joints[] = {{0.025f, 1.165f, -0.01f},
                                kShoulder,
                                FromArmSpace({0, -kElbowDepth, 0}),
                                FromArmSpace({0, -kMidForearmDepth, 0}),
                                FromArmSpace({0, -kWristDepth, 0}),
                                FromArmSpace({0, -kKnuckleDepth, 0}),
                                FromArmSpace({-0.003f, -kKnuckleDepth - 0.03f, 0}),
                                {kLegX, 0.76f, 0},
                                {kLegX, kStandingKneeY, 0},
                                {kLegX, kAnkle.y, 0},
                                {kLegX, 0.012f, 0.085f}};
  return joints[static_cast<int>(bone)];
}

// Folds the left side onto the right, so both arms share one space in which -y runs down the arm.
Vec3 ToArmSpace(Vec3 point) {
  return glm::conjugate(kArmSlant) * (Vec3(glm::abs(point.x), point.y, point.z) - kShoulder);
}

float ArmShare(Vec3 point) {
  // Measured from a line that runs from the top of the shoulder down through the armpit and then follows the gap.
  const float depth = kShoulder.y - point.y;
  // At a depth of 0.2 the border is 0.115 + 0.3 * 0.14 = 0.157 with a softness of 0.014: nothing
  // belongs to the arm within 0.143 of the middle, and all of it does beyond 0.171.
  const float border = 0.115f + 0.3f * glm::max(depth - 0.06f, 0.f);
  const float softness = glm::mix(0.045f, 0.014f, Smooth(0, 0.13f, depth));
  return Past(border, softness, glm::abs(point.x));
}

Model Skeleton() {
  Model model;
  const auto add = [&](const std::string& name, const std::string& parent, Vec3 joint) {
    // Joints are given in the figure's space but stored relative to the parent. Subtracting is
    // enough because no bone is turned at rest. A parent has to be added before its children.
    const Vec3 origin = parent.empty() ? Vec3(0) : Vec3(model.Placements().at(parent)[3]);
    (parent.empty() ? model.root : model.Find(parent)).Add(name).At(joint - origin);
    model.bones.push_back(name);
  };
  for (int index = 0; index < kTrunkBones; ++index) {
    const auto bone = static_cast<TrunkBone>(index);
    add(NameOf(bone), index == 0 ? "" : model.bones.back(), JointOf(bone));
  }
  for (Side side : {kRightSide, kLeftSide}) {
    for (int index = 0; index < kLimbBones; ++index) {
      const auto bone = static_cast<LimbBone>(index);
      // Collar and thigh start new chains. Other limb bones hang from the one added just before,
      // so the order of LimbBone is also the hierarchy.
      const std::string parent = bone == LimbBone::Collar  ? NameOf(TrunkBone::Chest)
                                 : bone == LimbBone::Thigh ? NameOf(TrunkBone::Hips)
                                                           : model.bones.back();
      add(NameOf(side, bone), parent, OnSide(side, JointOf(bone)));
    }
  }
  return model;
}

Mesh& ScoreJoints(Mesh& mesh) {
  for (float offset : {-0.03f, 0.f, 0.03f}) {
    Score(mesh, [=](Vec3 point) { return point.y - kStandingKneeY - offset; });
  }
  for (float offset : {-0.016f, 0.016f}) {
    // Off the arm the field is a constant -1, which never crosses zero, so the trunk gets no cut
    // at elbow height.
    Score(mesh, [=](Vec3 point) { return ArmShare(point) > 0.5f ? -ToArmSpace(point).y - kElbowDepth - offset : -1; });
  }
  return mesh;
}

Mesh& BindToSkeleton(Mesh& mesh, Hang hang) {
  return Bind(mesh, [hang](Vec3 point) { return PullsAt(point, hang); });
}

}  // namespace art
