#pragma once

#include "tools/cosmetics/layered_make_up.h"

namespace salon {

/// Eye shadow in layers, each inside its own outline and baked into the skin when it is done.
class EyeMakeUpSplitted : public LayeredMakeUp {
 public:
  EyeMakeUpSplitted() { m_pressedWeight = 50; }

  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;

 protected:
  void OnProgressUpdateRecieved(float coverage) override;
  void StepCompleted(bool autoComplete) override;
};

}  // namespace salon
