#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace engine {
class ParticleSystem;
}

/// Small operations on the parts of a customer, any of which her model may lack.
namespace salon {

void SetShown(Ref<Node> part, bool shown);
void SetShown(const std::vector<Ref<Node>>& parts, bool shown);
/// Shows only the child at `index`.
void ShowOnlyChild(Ref<Node> parent, int index);
void DestroyChildren(Ref<Node> parent);
int ActiveChildCount(Ref<Node> parent);
/// Gives one new copy of `material` to every renderer below `groups`, and returns it; null gives nothing.
MaterialPtr GiveOwnCopy(const MaterialPtr& material, const std::vector<Ref<Node>>& groups);
/// A burst with a heavy haptic pulse.
void PlayCompletion(Ref<ParticleSystem> burst);
/// Slides the main texture along `direction` twice a second, until the tween or `target` ends.
Tween ScrollTexture(Ref<Object> target, MaterialPtr material, Vec2 direction);
/// Pulses hairs between `base` and white for as long as their material lives, in place of any earlier pulse.
void PulseTowardsWhite(const MaterialPtr& material, Color base);

}  // namespace salon
