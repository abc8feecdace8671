/*
 * Turns poses, given as targets for hands and feet, into clips of bone rotations. Perform samples
 * a pose function, and TurnsOf places hips and chest, then lets PoseArm and PoseLeg solve the
 * limbs through Reach. Left limbs are solved as right ones in a mirrored view, and their turns are
 * mirrored back on being stored. Blending mixes the targets, not the solved joints.
 */
#include "figures/pose.h"

#include <algorithm>

#include "figures/shoes.h"

namespace art {
namespace {

constexpr float kKeysPerSecond = 30;

Quat Turn(Vec3 euler) { return Euler(euler.x, euler.y, euler.z); }

// Mirrors a turn across the plane x = 0: a nod about x stays, while 30 degrees about y or z become
// -30.
Quat OnSide(Side side, Quat turn) { return side == kLeftSide ? Quat(turn.w, turn.x, -turn.y, -turn.z) : turn; }

/// A bone in the figure's space.
struct Placed {
  Vec3 position;
  Quat rotation;
  // Where the joint lies in the unposed figure. Child needs it to find the offset to the next
  // joint before turning that offset.
  Vec3 rest;

  Placed Child(Vec3 joint, Quat turn) const { return {position + rotation * (joint - rest), rotation * turn, joint}; }
  // `rest` stays unmirrored, which holds for trunk bones because their joints lie at x = 0.
  Placed SeenFrom(Side side) const { return {art::OnSide(side, position), OnSide(side, rotation), rest}; }
};

/// The rotations of two bones that reach from `from` to `target`, with the joint between them bent towards `hint`.
/// At rest they lie along `rest_axis`, and that joint points to `rest_hint`.
std::pair<Quat, Quat> Reach(Vec3 from, Vec3 target, Vec3 hint, Vec2 lengths, Vec3 rest_axis, Vec3 rest_hint) {
  const Vec3 axis = glm::normalize(target - from);
  // Stops just short of a straight limb, so the bend keeps a direction. A target out of reach is
  // pointed at, not touched.
  const float distance = glm::min(glm::distance(from, target), (lengths.x + lengths.y) * 0.9995f);
  // The hint must not be parallel to the axis, or the cross product is zero and can't be
  // normalized.
  const Vec3 hinge = glm::normalize(glm::cross(axis, hint));
  // The law of cosines. With both lengths 0.2 and a distance of 0.32, the joint lies 0.16 along
  // the axis and 0.12 off it.
  const float along = (distance * distance + lengths.x * lengths.x - lengths.y * lengths.y) / (2 * distance);
  const Vec3 joint = axis * along + glm::cross(hinge, axis) * glm::sqrt(lengths.x * lengths.x - along * along);
  const Quat from_rest = glm::inverse(LookRotation(rest_axis, glm::cross(rest_axis, rest_hint)));
  return {LookRotation(joint, hinge) * from_rest, LookRotation(axis * distance - joint, hinge) * from_rest};
}

using Turns = std::map<std::string, Quat>;

void PoseArm(Turns& turns, Side side, const Placed& chest, const ArmPose& arm, Vec3 shift) {
  const Vec3 rest_axis = kArmSlant * -kUp;
  const Vec3 rest_palm = kArmSlant * -kRight;
  // The collar lifts with a raised wrist: -3 degrees up to a height of 1.05, 9 at 1.275 and 21
  // from 1.5.
  const Quat shrug = Euler(0, 0, 24 * Smooth(1.05f, 1.5f, arm.wrist.y) - 3);
  const Placed collar = chest.Child(JointOf(LimbBone::Collar), shrug);
  const Vec3 shoulder = collar.Child(kShoulder, shrug).position;
  const auto [upper, fore] =
      Reach(shoulder, arm.wrist + shift, arm.elbow, {kElbowDepth, kWristDepth - kElbowDepth}, rest_axis, -kForward);
  const Quat hand = LookRotation(arm.fingers, arm.palm) * glm::inverse(LookRotation(rest_axis, rest_palm));

  constexpr float kForearmShareOfTwist = 0.7f;
  Quat wrist = glm::inverse(fore) * hand;
  // A quaternion and its negative are the same turn. This picks the short way round, as 70% of a
  // 350 degree twist would be 245 degrees instead of -7.
  if (wrist.w < 0) wrist = -wrist;
  const float twist_angle = 2 * glm::atan(glm::dot(Vec3(wrist.x, wrist.y, wrist.z), rest_axis), wrist.w);
  const Quat twist = glm::angleAxis(twist_angle * kForearmShareOfTwist, rest_axis);

  // An open hand bends back by 4 degrees and a full curl gives 66. The tips repeat the turn on top
  // of the fingers' own.
  const Quat curl = glm::angleAxis(glm::radians(70 * arm.curl - 4), glm::cross(rest_axis, rest_palm));
  turns[NameOf(side, LimbBone::Collar)] = OnSide(side, shrug);
  turns[NameOf(side, LimbBone::Arm)] = OnSide(side, glm::inverse(collar.rotation) * upper);
  turns[NameOf(side, LimbBone::Forearm)] = OnSide(side, glm::inverse(upper) * fore);
  // This bone sits halfway down the forearm and takes most of the twist. The hand gets the rest,
  // so that together they make the whole wrist turn.
  turns[NameOf(side, LimbBone::Wrist)] = OnSide(side, twist);
  turns[NameOf(side, LimbBone::Hand)] = OnSide(side, glm::inverse(twist) * wrist);
  turns[NameOf(side, LimbBone::Fingers)] = turns[NameOf(side, LimbBone::FingerTips)] = OnSide(side, curl);
}

void PoseLeg(Turns& turns, Side side, const Placed& hips, const LegPose& leg) {
  const Vec3 hip = JointOf(LimbBone::Thigh), knee = JointOf(LimbBone::Shin), ankle = JointOf(LimbBone::Foot);
  // The pose's shift isn't added to the ankle, unlike the wrist, so the feet stay planted while
  // the hips move. The raise by the sole's thickness puts the shoe, not the bare foot, on the
  // ground.
  const auto [thigh, shin] =
      Reach(hips.Child(hip, hips.rotation).position, leg.ankle + kUp * (ankle.y + kSoleThickness), leg.knee,
            {hip.y - knee.y, knee.y - ankle.y}, -kUp, kForward);
  turns[NameOf(side, LimbBone::Thigh)] = OnSide(side, glm::inverse(hips.rotation) * thigh);
  turns[NameOf(side, LimbBone::Shin)] = OnSide(side, glm::inverse(thigh) * shin);
  // The foot's angles are in the figure's space. Undoing the shin keeps a flat foot flat however
  // the knee bends.
  turns[NameOf(side, LimbBone::Foot)] = OnSide(side, glm::inverse(shin) * Turn(leg.foot));
  turns[NameOf(side, LimbBone::Toes)] = Euler(-leg.toes_up, 0, 0);
}

Turns TurnsOf(const Pose& pose) {
  Turns turns{{NameOf(TrunkBone::Hips), Turn(pose.hips)},
              {NameOf(TrunkBone::Spine), Turn(pose.spine)},
              {NameOf(TrunkBone::Chest), Turn(pose.chest)},
              {NameOf(TrunkBone::Neck), Turn(pose.neck)}};
  const Placed hips{JointOf(TrunkBone::Hips) + pose.shift, Turn(pose.hips), JointOf(TrunkBone::Hips)};
  const Placed chest =
      hips.Child(JointOf(TrunkBone::Spine), Turn(pose.spine)).Child(JointOf(TrunkBone::Chest), Turn(pose.chest));
  for (Side side : {kRightSide, kLeftSide}) {
    PoseArm(turns, side, chest.SeenFrom(side), pose.arms[side], art::OnSide(side, pose.shift));
    PoseLeg(turns, side, hips.SeenFrom(side), pose.legs[side]);
  }
  return turns;
}

/// Leaves only the first and last key of what never changes.
template <class T>
void DropIdleKeys(Keys<T>& keys) {
  // Needs at least two keys, which Perform provides for a positive length.
  const T first = keys.begin()->second;
  if (std::ranges::all_of(keys, [&](const auto& key) { return key.second == first; })) {
    keys.erase(std::next(keys.begin()), std::prev(keys.end()));
  }
}

}  // namespace

ArmPose Blend(const ArmPose& from, const ArmPose& to, float amount) {
  // Fingers and palm turn together as one frame, so they stay at right angles on the way.
  const Quat hand = glm::slerp(LookRotation(from.fingers, from.palm), LookRotation(to.fingers, to.palm), amount);
  // A hand swings out in front of the body on its way, not through it.
  const Vec3 arc = kForward * glm::distance(from.wrist, to.wrist) * amount * (1 - amount);
  return {glm::mix(from.wrist, to.wrist, amount) + arc, glm::mix(from.elbow, to.elbow, amount), hand * kForward,
          hand * kUp, glm::mix(from.curl, to.curl, amount)};
}

Pose Blend(const Pose& from, const Pose& to, float amount) {
  Pose pose;
  for (Vec3 Pose::*part : {&Pose::shift, &Pose::hips, &Pose::spine, &Pose::chest, &Pose::neck}) {
    pose.*part = glm::mix(from.*part, to.*part, amount);
  }
  for (Side side : {kRightSide, kLeftSide}) {
    const LegPose &start = from.legs[side], &end = to.legs[side];
    pose.arms[side] = Blend(from.arms[side], to.arms[side], amount);
    pose.legs[side] = {glm::mix(start.ankle, end.ankle, amount), glm::mix(start.knee, end.knee, amount),
                       glm::mix(start.foot, end.foot, amount), glm::mix(start.toes_up, end.toes_up, amount)};
  }
  return pose;
}

// Needs at least one key. Times before the first key or after the last hold that key's pose.
Pose PoseAt(const Keys<Pose>& keys, float time) {
  const auto next = keys.upper_bound(time);
  if (next == keys.begin()) return next->second;
  const auto last = std::prev(next);
  return next == keys.end() ? last->second : Blend(last->second, next->second, Smooth(last->first, next->first, time));
}

Clip Perform(const std::string& name, float seconds, bool loop, const std::function<Pose(float)>& pose_at) {
  Clip clip{.name = name, .loop = loop};
  // Rounded up, and the steps are stretched to fit, so the last key falls on the clip's end: 0.75
  // seconds give 23 steps and 24 keys. `seconds` must be above zero.
  const int steps = static_cast<int>(glm::ceil(seconds * kKeysPerSecond));
  Keys<Vec3>& hips = clip.tracks[NameOf(TrunkBone::Hips)].positions;
  for (int step = 0; step <= steps; ++step) {
    const float time = seconds * step / steps;
    const Pose pose = pose_at(time);
    hips[time] = JointOf(TrunkBone::Hips) + pose.shift;
    for (const auto& [bone, turn] : TurnsOf(pose)) clip.tracks[bone].rotations[time] = turn;
  }
  DropIdleKeys(hips);
  for (auto& [bone, track] : clip.tracks) DropIdleKeys(track.rotations);
  return clip;
}

}  // namespace art
