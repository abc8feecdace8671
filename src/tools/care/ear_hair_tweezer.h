#pragma once

#include "tools/care/tweezer.h"

namespace salon {

/// Plucks the hairs of the left ear and then those of the right, turning each to the camera.
class EarHairTweezer : public FaceTweezer {
 public:
  EarHairTweezer() : FaceTweezer{kUnitsPerPixel, kSecondsUntilCount} {}

  void LoadLevel(const LevelData& /*level*/) override {}
  void OnToolStatusChanged(bool status) override;

  void OnEnable() override;
  void OnStep() override;

 private:
  static constexpr float kUnitsPerPixel = 0.0125f;
  static constexpr float kSecondsUntilCount = 0.5f;

  Routine SelectSide();
  void UpdateProgress() override;

  /// An ear has been chosen, or is about to be.
  bool isSideSelected = false;
  /// The hint has been started.
  bool hairTween = false;
};

}  // namespace salon
