#pragma once

// What eye make-up is painted with. Points are texture coordinates of the shut eye (`kEyeLayout`).
//
// When she opens her eye, the lid folds into a third of its height. So a design shows by what reaches up towards the
// brow, out to the temple, or under the lower lashes.

#include <vector>

#include "kit/canvas.h"
#include "kit/curve.h"

namespace art {

inline constexpr int kDesignSide = 256;

/// A point above the lashes, from the inner corner (0) to the outer (1).
Vec2 OverLashes(float along, float height = 0);
/// The area between the lashes and a smooth line through `top`, which runs from the outer corner back to the inner.
Outline LidArea(const Outline& top);

/// The usual areas: a dome, a dome drawn out to the temple, and a sharp cat's eye.
Outline RoundLid();
Outline WingedLid();
Outline CatLid();
/// A band under the lower lashes.
Outline UnderEye(float depth);

/// Evenly spaced colours.
Color Shade(const std::vector<Color>& colors, float share);
/// From the nose (0) to the temple (1).
inline float Outwards(Vec2 uv) { return (uv.x - 0.15f) / 0.72f; }

/// Powder on an area, in colours from the nose to the temple: crisp at the lashes, and blended over `softness`
/// elsewhere.
Image Powder(const Outline& area, const std::vector<Color>& colors, float opacity, float softness);
/// Scatters glints over what is painted, about `density` of it.
Image& Glitter(Image& design, Color color, float density);
/// Drops what is too faint to see, for the game counts every pixel that has any alpha.
Image& Tidy(Image& design);

/// A white line round what is painted.
Image GuideLine(const Image& design);
/// The design on a drawn eye, for a card.
Image EyeCard(const Image& design);

}  // namespace art
