#pragma once

#include "kit/shape.h"

/// The toe nail, in its own space: the origin on top at its middle, +y out of the nail and +z towards the free edge.
/// Every toe has an anchor that scales this space to fit it.
namespace art {

inline constexpr float kNailHalfWidth = 0.0125f;
/// Where the nail disappears under the skin, and where a short nail ends.
inline constexpr float kNailRootZ = -0.0145f;
inline constexpr float kNailEdgeZ = 0.0145f;
/// The side of the square, centred on the origin, that a nail's picture covers.
inline constexpr float kNailPictureSpan = 0.032f;

/// The nail's upper surface over a point (x, z). It carries on past the outline, for long tips.
Vec3 NailSurface(Vec2 ground);

/// The distance of a point (x, z) from the outline of a short, softly squared nail; negative inside.
float NailOutlineDistance(Vec2 ground);

/// Pictures stand upright as the player sees the nail: the root at the top, the free edge at the bottom.
Vec2 NailUv(Vec2 ground);

/// The plain nail, with a rolled rim. More `rings` give a finer mesh.
Mesh NailPlate(int rings);

/// A fold of skin round the nail needs a fine mesh; without one, the nail lies on top of the toe.
enum class NailFold { With, Without };

/// The last joint of a toe, with a bed that fits the nail.
Shape ToeTip(NailFold nail_fold);

}  // namespace art
