#pragma once

#include "tools/care/tweezer.h"

namespace salon {

/// Plucks the strays under a woman's brow, and is done when the last is out.
class EyebrowTweezer : public FaceTweezer {
 public:
  EyebrowTweezer() : FaceTweezer{kUnitsPerPixel, kSecondsUntilCount} {}

  void LoadLevel(const LevelData& /*level*/) override { checkForTwee = true; }
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;

  void OnStep() override;

 private:
  static constexpr float kUnitsPerPixel = 0.003f;
  static constexpr float kSecondsUntilCount = 0.1f;

  void CheckForTweezer();
  void UpdateProgress() override;

  /// The set-up is pending.
  bool checkForTwee = true;
};

}  // namespace salon
