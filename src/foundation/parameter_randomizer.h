#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/math/random.h"

namespace salon {

/// For an animator state's `on_enter`: each visit of the state picks one of the standing poses.
struct ParameterRandomizer {
  int MaxStandPoses = 4;
  std::string ParameterToRandomizer = "StandIdlePose";

  void operator()(engine::Animator& animator) const {
    animator.SetInt(ParameterToRandomizer, engine::Random.Int(0, MaxStandPoses));
  }
};

}  // namespace salon
