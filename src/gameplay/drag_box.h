#pragma once

#include "foundation/prelude.h"

namespace salon {

/// Clamps each axis to [-limit - extraNegative, limit + extraPositive].
inline Vec3 ClampToBox(Vec3 position, Vec3 limit, Vec3 extraPositive, Vec3 extraNegative) {
  return glm::min(glm::max(position, -limit - extraNegative), limit + extraPositive);
}

/// Takes this frame's or step's share out of a pending drag. A remainder of `holdBack` times the time step stays
/// pending, so a trembling finger moves nothing.
inline Vec3 TakeDragStep(Vec3& pending, float holdBack = 1) {
  const Vec3 step = MoveTowards(pending, Vec3{0}, holdBack * Time.Delta());
  pending -= step;
  return step;
}

}  // namespace salon
