#pragma once

#include <array>

#include "kit/math.h"

namespace art {

/// Bare skin from light to deep, by skin variation. Face, neck, hands and the working leg all start from these.
inline constexpr std::array<Color, 4> kSkinTones = {Rgb(0xffd3bc), Rgb(0xf0b992), Rgb(0xc98a5e), Rgb(0x8d5a3c)};

}  // namespace art
