#pragma once

#include "content/kit/kit.h"
#include "engine/particles/particle_system.h"

/// Particle effects for the interface. None plays until it is told to.
namespace salon::kit {

/// Fills the screen with confetti, which then keeps trickling down.
Ref<ParticleSystem> ConfettiShower(Ref<Node> parent);
/// Icons that rain down the whole screen.
Ref<ParticleSystem> IconShower(Ref<Node> parent, const std::string& icon);
/// A ring of golden stars.
Ref<ParticleSystem> StarBurst(Ref<Node> parent);

}  // namespace salon::kit
