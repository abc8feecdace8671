/*
 * Bursts the confetti at a given place with its sound, and skips the whole call, banknotes and
 * sound included, while an earlier burst still plays.
 */
#include "gameplay/particle_controller.h"

#include "core/game_manager.h"
#include "engine/particles/particle_system.h"
#include "foundation/sounds_controller.h"

namespace salon {

void ParticleController::PlayConfetti(Vec3 pos) {
  if (m_Confetti->IsPlaying()) return;
  m_Confetti->Owner()->SetPosition(pos);
  m_Confetti->Play();
  if (GameManager::Instance()->isVIPLevel) m_Dollars->Play();
  SoundsController::PlaySound(SoundType::Confetti);
}

}  // namespace salon
