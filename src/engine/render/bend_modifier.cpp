#include "engine/render/bend_modifier.h"

namespace engine {

void Fold::Apply(Vec3& position, Vec3& normal) const {
  const Vec3 along = Normalized(toward);
  const float beyond = glm::dot(position - offset, along);
  if (beyond <= 0.0f || radius <= 0.0f) return;

  const Vec3 up = Normalized(lift - along * glm::dot(lift, along));
  const float turn = std::min(beyond / radius, glm::radians(angle));
  const Vec3 turned_along = along * std::cos(turn) + up * std::sin(turn);
  const Vec3 turned_up = up * std::cos(turn) - along * std::sin(turn);

  // Each point rolls up from its own height, so a sheet that lies on a curved limb keeps its length.
  const Vec3 roll_center = position - along * beyond + up * radius;
  position = roll_center - turned_up * radius + turned_along * (beyond - turn * radius);
  normal += (turned_along - along) * glm::dot(normal, along) + (turned_up - up) * glm::dot(normal, up);
}

}  // namespace engine
