#include "heads/skull.h"

#include "heads/face_plan.h"
#include "kit/shape.h"

namespace art {
namespace {

/// Like Smooth, but with no jump in curvature at its ends, which would show as a band in the shading.
float Smoother(float from, float to, float value) {
  const float t = glm::clamp((value - from) / (to - from), 0.f, 1.f);
  return t * t * t * (t * (6 * t - 15) + 10);
}

/// How far forward the middle of the head's cross-section lies at a height: the jaw juts out from under the skull.
float MiddleZ(float y) { return -0.075f + 0.57f * Smoother(0.2f, -1.25f, y); }

}  // namespace

float Skull::Relief(Vec2 place) const {
  const float socket = -0.085f * Bell(place, {0.3f, -0.05f}, {0.33f, 0.24f});
  const float eyeball = 0.075f * Bell(place, {0.39f, -0.045f}, {0.2f, 0.18f});
  const float cheek = 0.04f * look_.cheeks * Bell(place, {0.43f, -0.4f}, {0.23f, 0.19f});
  const float muzzle = 0.035f * Bell(place, {0, -0.55f}, {0.25f, 0.17f});
  const float chin = 0.035f * Bell(place, {0, -0.88f - look_.chin_drop}, {0.2f + 0.08f * look_.jaw, 0.11f});
  // The mirror image of the socket reaches across the middle; counting it keeps the bridge of the nose smooth.
  const float other_socket = -0.085f * Bell(place, {-0.3f, -0.05f}, {0.33f, 0.24f});
  return socket + other_socket + eyeball + cheek + muzzle + chin;
}

float Skull::NoseDistance(Vec3 point) const {
  const float width = look_.nose_width;
  const Vec3 tip(0, kNoseTipY, 0.775f + 0.085f * look_.nose_length);
  const Vec3 root(0, -0.02f, 0.655f + 0.02f * look_.nose_bridge);
  float nose = sdf::Limb(point, root, tip + Vec3(0, 0.02f, -0.05f + 0.015f * look_.nose_bridge), 0.03f, 0.045f * width);
  nose = sdf::Union(nose, sdf::Egg(point, tip, {0.072f * glm::sqrt(width), 0.06f, 0.066f}), 0.06f);
  return sdf::Union(nose, sdf::Egg(point, {0.072f * width, kNoseTipY - 0.025f, 0.805f}, {0.052f, 0.043f, 0.055f}),
                    0.04f);
}

float Skull::Distance(Vec3 point) const {
  constexpr float kWidestY = 0.1f;
  point.x = glm::abs(point.x);
  const float lower_face = Smoother(0.3f, -1.3f, point.y);
  const float half_width = 0.835f - (0.1f - 0.12f * look_.jaw) * Smoother(-0.3f, -1.2f, point.y);
  const float half_depth = 0.865f - 0.35f * lower_face;
  const float half_height = point.y > kWidestY ? 0.96f : 1.07f + look_.chin_drop;

  float depth = point.z - MiddleZ(point.y);
  const float frontness = Smoother(-0.1f, 0.5f, depth);
  depth -= Relief(point) * frontness;
  // Powers above 2 square an ellipse off: across the eyes for a flat face, and down the jaw for full cheeks.
  const float flatness = 2 + 0.45f * frontness * Bell(point.y, 0.f, 0.6f);
  const float fullness = 2.15f + (0.1f + 0.75f * look_.jaw) * Smoother(0.1f, -0.5f, point.y);
  const float around = glm::pow(
      glm::pow(point.x / half_width, flatness) + glm::pow(glm::abs(depth) / half_depth, flatness), 2 / flatness);
  const float head = 0.8f * (glm::sqrt(around + glm::pow(glm::abs(point.y - kWidestY) / half_height, fullness)) - 1);

  const bool is_near_nose = point.x < 0.4f && point.z > 0.4f && glm::abs(point.y + 0.2f) < 0.5f;
  return is_near_nose ? sdf::Union(head, NoseDistance(point), 0.055f) : head;
}

Vec3 Skull::NormalAt(Vec3 point) const {
  constexpr float kStep = 0.008f;
  const auto slope = [&](Vec3 axis) { return Distance(point + axis * kStep) - Distance(point - axis * kStep); };
  return Direction({slope(kRight), slope(kUp), slope(kForward)});
}

Vec3 Skull::Exit(Vec3 inside, Vec3 direction) const {
  for (float step = 0.8f; step > 1e-5f; step /= 2) {
    if (Distance(inside + direction * step) < 0) inside += direction * step;
  }
  return inside;
}

Vec3 Skull::Front(Vec2 place) const { return Exit({place, MiddleZ(place.y)}, kForward); }

}  // namespace art
