#pragma once

#include "engine/math/random.h"

namespace salon {

/// A tuning value that varies.
struct ValueRange {
  float MinValue = 0;
  float MaxValue = 0;

  float Draw() const { return engine::Random.Float(MinValue, MaxValue); }
};

}  // namespace salon
