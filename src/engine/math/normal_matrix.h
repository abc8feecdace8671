#pragma once

#include <algorithm>

#include "engine/math/math.h"

namespace engine {

/// Turns normals as `matrix` turns surfaces. Made of cofactors, so a zero scale needs no inverse; scaled so that its
/// longest column is of length one.
inline glm::mat3 NormalMatrix(const glm::mat3& matrix) {
  const glm::mat3 cofactors(glm::cross(matrix[1], matrix[2]), glm::cross(matrix[2], matrix[0]),
                            glm::cross(matrix[0], matrix[1]));
  const float longest = std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2])});
  if (longest == 0.0f) return glm::mat3(1.0f);
  return cofactors / (glm::determinant(matrix) < 0.0f ? -longest : longest);
}

}  // namespace engine
