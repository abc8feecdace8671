/*
 * Sculpts the bare body from smooth solids and turns it into coloured meshes. Trunk, Arm and Leg
 * build parts already in place in the standing figure. SculptSkin joins them with a hand and a
 * foot, meshes the right half, adds edges, shading and tint, and mirrors the result last. Lengths
 * here share constants with the skeleton, so the two have to change together.
 */
#include "figures/physique.h"

#include <glm/gtc/matrix_transform.hpp>

#include "figures/skeleton.h"
#include "kit/anatomy.h"
#include "kit/color.h"

#include "kit/trim.h"
#include "leg/leg_shape.h"

namespace art {
namespace {

constexpr int kHalfSkinTriangles = 5500;

float FootScale(Sex sex) { return sex == Sex::Woman ? 0.92f : 1; }

// Gives the right half alone: the added parts sit at positive x, and Trunk does the mirroring.
Shape WomansTrunk() {
  Shape trunk = Loft({{0.705f, 0.050f, 0.025f, -0.040f},
                      {0.770f, 0.112f, 0.058f, -0.078f},
                      {0.830f, 0.112f, 0.063f, -0.072f},
                      {0.925f, 0.080f, 0.058f, -0.047f},
                      {0.990f, 0.085f, 0.064f, -0.054f},
                      {1.070f, 0.102f, 0.066f, -0.064f},
                      {1.130f, 0.106f, 0.048f, -0.063f},
                      {1.182f, 0.045f, 0.017f, -0.046f}},
                     0.025f);
  return trunk.Add(Shape::Egg({0.044f, 1.056f, 0.048f}, {0.043f, 0.043f, 0.044f}), 0.028f)
      .Add(Shape::Egg({0.05f, 0.765f, -0.036f}, {0.058f, 0.066f, 0.056f}), 0.02f)
      .Add(Shape::Limb({0.02f, 1.176f, -0.018f}, {0.118f, 1.144f, -0.01f}, 0.026f, 0.027f), 0.025f)
      .Add(Shape::Limb({0.018f, 1.16f, 0.026f}, {0.09f, 1.163f, 0.005f}, 0.005f, 0.004f), 0.014f);
}

Shape MansTrunk() {
  Shape trunk = Loft({{0.705f, 0.050f, 0.030f, -0.040f},
                      {0.770f, 0.110f, 0.064f, -0.076f},
                      {0.830f, 0.112f, 0.069f, -0.070f},
                      {0.920f, 0.104f, 0.072f, -0.060f},
                      {0.990f, 0.108f, 0.077f, -0.066f},
                      {1.070f, 0.116f, 0.080f, -0.075f},
                      {1.135f, 0.118f, 0.062f, -0.074f},
                      {1.190f, 0.06f, 0.024f, -0.054f}},
                     0.025f);
  return trunk.Add(Shape::Egg({0.05f, 1.085f, 0.048f}, {0.055f, 0.042f, 0.032f}), 0.025f)
      .Add(Shape::Limb({0.025f, 1.181f, -0.02f}, {0.128f, 1.144f, -0.01f}, 0.03f, 0.031f), 0.025f);
}

/// In the arm's space, with the wrist at the origin.
Shape Hand() {
  struct Finger {
    float z;
    float length;
    float fan;
  };
  constexpr Finger kFingers[] = {
      {0.0205f, 0.058f, 0.002f}, {0.0065f, 0.064f, 0}, {-0.0072f, 0.059f, -0.002f}, {-0.02f, 0.047f, -0.005f}};
  Shape hand = Loft({{-0.076f, 0.0075f, 0.027f, -0.0255f},
                     {-0.055f, 0.0105f, 0.029f, -0.028f},
                     {-0.025f, 0.0125f, 0.024f, -0.024f},
                     {0.006f, 0.0115f, 0.016f, -0.016f}},
                    0.008f);
  // The root rises by 0.15 of its distance from the palm's middle, which rounds the row of
  // knuckles. For z = 0.0205 it starts at y = -0.0649 and the tip ends 0.058 lower, at -0.1229.
  // The squared term bends the tip towards -x, the side the palm faces.
  const auto finger_shape = [](const Finger& finger) {
    const Path bones = Trace(3, [&](float t) {
      return Vec3(-0.011f * t * t, -0.068f + 0.15f * glm::abs(finger.z) - finger.length * t, finger.z + finger.fan * t);
    });
    return Shape::Rope(bones, {{0, 0.0074f}, {1, 0.0052f}});
  };
  Shape fingers = finger_shape(kFingers[0]);
  for (size_t i = 1; i < std::size(kFingers); ++i) fingers.Add(finger_shape(kFingers[i]));
  const Path thumb = {
      {-0.003f, -0.018f, 0.012f}, {-0.011f, -0.039f, 0.029f}, {-0.017f, -0.056f, 0.038f}, {-0.02f, -0.072f, 0.042f}};
  return hand.Add(fingers, 0.006f).Add(Shape::Rope(thumb, {{0, 0.0125f}, {0.4f, 0.0086f}, {1, 0.0062f}}), 0.008f);
}

/// Slanted like the shadow of the jaw, which reaches lower at the front.
float NeckHeight(Vec3 point) { return point.y + 0.35f * point.z; }

// Has to run before mirroring, since the knee and foot terms know just the right leg. ArmShare
// keeps the flush of shoulder and fingers off the trunk and legs beside them.
Color SkinTint(Vec3 point, Sex sex) {
  const Vec3 in_arm = ToArmSpace(point);
  float rosiness = 0.7f * Bell(point, {kLegX, kStandingKneeY, 0.04f}, Vec3(0.035f));
  rosiness += ArmShare(point) * (0.7f * Smooth(0.48f, 0.56f, -in_arm.y) + 0.4f * Bell(in_arm.y, 0.f, 0.05f));
  // The head is another model, so its shadow is painted.
  const float under_chin = Smooth(1.2f, 1.245f, NeckHeight(point));
  const Color tint = Darker(Mix(kWhite, Rgb(0xffe0dc), rosiness), 0.26f * under_chin);
  return tint * FootBlush(glm::inverse(FootPlacement(sex)) * Vec4(point, 1));
}

Mesh SculptSkin(Sex sex) {
  const float hand_scale = sex == Sex::Woman ? 0.98f : 1.1f;
  // Scaled while the wrist is still at the origin, so that a larger hand stays attached. The last
  // two steps are the ones Arm ends with.
  Shape hand = Hand().Scale(Vec3(hand_scale)).Move({0, -kWristDepth, 0}).Rotate(kArmSlant).Move(kShoulder);
  Shape foot = Foot(NailFold::Without).Scale(Vec3(FootScale(sex))).Move({kLegX, 0, 0});
  Shape body = Trunk(sex).Add(Arm(sex).Add(hand, 0.006f), kShoulderBlend).Add(Leg(sex).Add(foot, 0.012f), 0.02f);
  // Cut from a copy, as the shading below needs `body` without the cut. The box reaches past the
  // middle, so its flat side is lost to the trim at x = 0.
  const Shape right = Shape(body).Intersect(Shape::Box({0.28f, 0.7f, 0}, {0.6f, 1.6f, 0.6f}));

  Mesh half = MeshWithCloseUps(right, kHalfSkinTriangles, 0.007f,
                               {{FromArmSpace({0, -0.51f, 0.005f}), 0.06f, 3},
                                {{kLegX, 0.012f, 0.12f}, 0.045f, 5.5f},
                                {{0.01f, 1.2f, 0.01f}, 0.07f, 2}});
  Trim(half, [](Vec3 point) { return -point.x; });
  for (size_t i = 0; i < half.VertexCount(); ++i) {
    // Without a sideways part a normal is its own mirror image, so both halves shade as one
    // surface across the seam.
    if (half.positions[i].x < 1e-5f) half.normals[i] = Direction(half.normals[i] * Vec3(0, 1, 1));
  }
  // These edges lie within the fade of the chin's shadow, from 1.2 to 1.245, and give the tint
  // vertices to follow.
  for (float y : {1.2f, 1.213f, 1.226f, 1.24f}) Score(half, [y](Vec3 point) { return NeckHeight(point) - y; });
  ShadeClefts(ScoreJoints(half), body, 0.006f, 0.1f);
  return half.Tint([sex](Vec3 point) { return SkinTint(point, sex); }).AddMirrored().Material("Skin");
}

}  // namespace

Shape Trunk(Sex sex) {
  const float neck = sex == Sex::Woman ? 0.032f : 0.04f;
  const Shape right = sex == Sex::Woman ? WomansTrunk() : MansTrunk();
  // Mirrored softly, so that no crease runs down the middle.
  const auto both_sides = [right](Vec3 point) { return right({glm::length(Vec2(point.x, 0.014f)), point.y, point.z}); };
  Shape trunk(both_sides, right.GetBounds());
  const Vec3 inside_head = JointOf(TrunkBone::HeadBone) + Vec3(0, 0.02f, 0);
  return trunk.Symmetric().Add(Shape::Limb({0, 1.18f, -0.013f}, inside_head, neck, neck + 0.001f), 0.022f);
}

Shape Arm(Sex sex) {
  Shape arm = Loft({{-kWristDepth - 0.008f, 0.0118f, 0.0165f, -0.0165f},
                    {-0.385f, 0.0140f, 0.0175f, -0.0175f},
                    {-0.285f, 0.0255f, 0.0268f, -0.0268f},
                    {-kElbowDepth, 0.0255f, 0.0250f, -0.0270f},
                    {-0.130f, 0.0290f, 0.0305f, -0.0305f},
                    {-0.060f, 0.0295f, 0.0320f, -0.0320f, -0.002f},
                    {-0.015f, 0.0240f, 0.0270f, -0.0270f, -0.005f}},
                   0.008f);
  arm.Add(Shape::Egg({-0.007f, -0.025f, 0}, {0.0285f, 0.038f, 0.031f}), 0.008f);
  // The height factor stays 1, or elbow and wrist would leave their joints. The second egg follows
  // the scaling and keeps its own size.
  if (sex == Sex::Man)
    arm.Scale({1.16f, 1, 1.15f}).Add(Shape::Egg({0.002f, -0.027f, 0}, {0.033f, 0.044f, 0.036f}), 0.012f);
  return arm.Rotate(kArmSlant).Move(kShoulder);
}

Shape Leg(Sex sex) {
  const float girth = sex == Sex::Woman ? 0.94f : 1.02f;
  return StandingLeg().Scale({girth, 1, girth}).Move({kLegX, 0, 0});
}

// Must match the foot in SculptSkin, or shoes stop fitting. The scaling comes before the move, so
// the ground stays at y = 0.
Mat4 FootPlacement(Sex sex) { return glm::scale(glm::translate(Mat4(1), {kLegX, 0, 0}), Vec3(FootScale(sex))); }

// A sex is sculpted on its first request and then kept. Copy the mesh before binding or changing
// it.
const Mesh& BareSkin(Sex sex) {
  if (sex == Sex::Woman) {
    static const Mesh woman = SculptSkin(Sex::Woman);
    return woman;
  }
  static const Mesh man = SculptSkin(Sex::Man);
  return man;
}

}  // namespace art
