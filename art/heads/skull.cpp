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
  const float chin =
      (look_.is_man ? 0.062f : 0.04f) * Bell(place, {0, -0.85f - look_.chin_drop}, {0.2f + 0.08f * look_.jaw, 0.11f});
  // The mirror image of the socket reaches across the middle; counting it keeps the bridge of the nose smooth.
  const float other_socket = -0.085f * Bell(place, {-0.3f, -0.05f}, {0.33f, 0.24f});
  const float hollow = look_.is_man ? -0.06f * Bell(place, {0.55f, -0.52f}, {0.2f, 0.17f}) : 0;
  return hollow + socket + other_socket + eyeball + cheek + muzzle + chin;
}

float Skull::WithNose(float head, Vec3 point) const {
  const float width = look_.nose_width;
  const Vec3 tip(0, kNoseTipY, 0.775f + 0.08f * look_.nose_length);
  const Vec3 root(0, -0.04f, 0.59f + 0.035f * look_.nose_bridge);
  const Vec3 ridge_end = tip + Vec3(0, 0.01f, -0.072f + 0.015f * look_.nose_bridge);
  const float bridged = sdf::Union(head, sdf::Limb(point, root, ridge_end, 0.04f, 0.05f * width), 0.13f);
  const float bulb = sdf::Egg(point, tip, {0.07f * glm::sqrt(width), 0.058f, 0.068f});
  const float wing = sdf::Egg(point, {0.068f * width, kNoseTipY - 0.02f, 0.812f}, {0.052f, 0.042f, 0.055f});
  return sdf::Union(bridged, sdf::Union(bulb, wing, 0.045f), 0.05f);
}

float Skull::Distance(Vec3 point) const {
  constexpr float kWidestY = 0.1f;
  point.x = glm::abs(point.x);
  const float lower_face = Smoother(0.3f, -1.3f, point.y);
  const float half_width =
      0.835f - 0.12f * Smoother(-0.05f, -1.15f, point.y) + 0.27f * look_.jaw * Smoother(-0.25f, -1.2f, point.y);
  const float half_depth = 0.865f - 0.35f * lower_face;
  const float half_height = point.y > kWidestY ? 0.96f : 1.055f + look_.chin_drop;

  float depth = point.z - MiddleZ(point.y);
  const float frontness = Smoother(-0.1f, 0.5f, depth);
  depth -= Relief(point) * frontness;
  // Powers above 2 square an ellipse off: across the eyes for a flat face, and down the jaw for full cheeks.
  const float flatness = 2 + 0.45f * frontness * Bell(point.y, 0.f, 0.6f);
  const float fullness = 2.15f + (0.15f + 0.15f * look_.jaw) * Smoother(0.1f, -0.5f, point.y);
  const float around = glm::pow(
      glm::pow(point.x / half_width, flatness) + glm::pow(glm::abs(depth) / half_depth, flatness), 2 / flatness);
  float head = 0.8f * (glm::sqrt(around + glm::pow(glm::abs(point.y - kWidestY) / half_height, fullness)) - 1);

  if (look_.is_man) {
    // A straight line from the corner of the jaw to a broad chin.
    const Vec3 chin_corner(0.21f + 0.1f * look_.jaw, -0.93f - look_.chin_drop, 0.5f);
    head = sdf::Intersect(head, glm::dot(point - chin_corner, Vec3(0.6f, -0.8f, 0)), 0.1f);
  }

  const bool is_near_nose = point.x < 0.4f && point.z > 0.4f && glm::abs(point.y + 0.2f) < 0.5f;
  return is_near_nose ? WithNose(head, point) : head;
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
