/*
 * Converts vectors between the engine's type and Bullet's, one component at a time.
 */
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/math/math.h"

namespace engine::internal {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace engine::internal
