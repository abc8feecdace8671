#pragma once

#include <vector>

#include "engine/math/math.h"

namespace salon {

/// The colours of the salon's wall and of portrait backdrops: at least three, the third being the usual backdrop.
struct BackgroundColors {
  std::vector<engine::Color> m_Colors;
};

}  // namespace salon
