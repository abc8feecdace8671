#pragma once

#include "foundation/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

/// The confetti that celebrates a finished step, with a shower of banknotes for a VIP.
class ParticleController : public Component {
 public:
  Ref<ParticleSystem> m_Confetti;
  Ref<ParticleSystem> m_Dollars;

  /// Does nothing while the last burst is still in the air.
  void PlayConfetti(Vec3 pos);
};

}  // namespace salon
