#pragma once

#include "figures/physique.h"

namespace art {

enum class ShoeStyle { Trainers, Flats, Loafers, Sandals };

/// How far the soles reach below the bare foot. Every clip lifts the feet by as much.
inline constexpr float kSoleThickness = 0.008f;

/// A pair in the material "Shoes", bound to the skeleton.
Mesh Shoes(ShoeStyle style, Sex sex);

}  // namespace art
