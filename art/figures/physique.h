#pragma once

#include "kit/shape.h"

namespace art {

enum class Sex { Woman, Man };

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
