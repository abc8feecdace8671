#pragma once

#include "kit/shape.h"

/// The toe nail, in its own space: the origin on top at its middle, +y out of the nail and +z towards the free edge.
/// Every toe has an anchor that scales this space to fit it.
namespace art {

inline constexpr float kNailHalfWidth = 0.0125f;
/// Where the nail disappears under the skin, and where a short nail ends.
inline constexpr float kNailRootZ = -0.0145f;
inline constexpr float kNailEdgeZ = 0.0145f;
/// The ground (x, z) that a nail's picture covers, which has room for the longest shape.
inline constexpr Vec2 kNailPictureSpan{0.030f, 0.046f};
inline constexpr Vec2 kNailPictureCenter{0, 0.007f};
/// The alpha of a bare nail's picture. Polish is opaque, and the game makes that glossy.
inline constexpr float kBareNailAlpha = 0.8f;

/// The nail's upper surface over a point (x, z). It carries on past the outline, for long tips.
Vec3 NailSurface(Vec2 ground);

/// The distance of a point (x, z) from the outline of a short, softly squared nail; negative inside.
float NailOutlineDistance(Vec2 ground);

/// Pictures stand upright as the player sees the nail: the root at the top, the free edge at the bottom.
Vec2 NailUv(Vec2 ground);
Vec2 NailGround(Vec2 uv);

/// Pink, with a half moon and a white free edge.
Color BareNailColor(Vec2 ground);

/// The plain nail's outline, from the middle of the free edge round by +x.
Outline PlainNailOutline(int points);

/// A nail with a rolled rim; without an outline, the plain one. More `rings` give a finer mesh.
Mesh NailPlate(int rings, const Outline& outline);
inline Mesh NailPlate(int rings) { return NailPlate(rings, PlainNailOutline(rings * 6)); }

/// A fold of skin round the nail needs a fine mesh; without one, the nail lies on top of the toe.
enum class NailFold { With, Without };

/// The last joint of a toe, with a bed that fits the nail.
Shape ToeTip(NailFold nail_fold);

}  // namespace art
