#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace salon {

/// The index of a design that a level names, counting from 1. Less means the first, and too much wraps.
inline int DesignIndex(int number, size_t count) { return Wrap(std::max(number - 1, 0), static_cast<int>(count)); }

template <class Design>
const Design& DesignNumber(const std::vector<Design>& designs, int number) {
  return designs.at(DesignIndex(number, designs.size()));
}

/// A copy in which every pixel that has any alpha keeps it, and takes the red, green and blue of `color`.
TexturePtr Recolored(const Texture& design, Color color);

/// The pixels that have any alpha, and those of them that have any red in the mask.
int FindDefaultPixelCount(const Texture& design);
int FindRedPixelCount(const Texture& design, const Texture& mask);

}  // namespace salon
