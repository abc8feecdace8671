#pragma once

#include "kit/shape.h"

namespace art {

enum class Sex { Woman, Man };

/// The width of the fillet where an arm joins the trunk.
inline constexpr float kShoulderBlend = 0.022f;

/// Neck, shoulders and trunk down to the seat.
Shape Trunk(Sex sex);
/// The right limbs, in place. The arm ends at the wrist and the leg at the ankle.
Shape Arm(Sex sex);
Shape Leg(Sex sex);

/// Takes the space of leg/leg_shape.h to the figure's right foot.
Mat4 FootPlacement(Sex sex);

/// The whole bare body, unbound. Made once.
const Mesh& BareSkin(Sex sex);

}  // namespace art
