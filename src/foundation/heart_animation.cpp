/*
 * Counts the heart text towards a new amount, bumping the icon at each step.
 */
#include "foundation/heart_animation.h"

#include "engine/ui/text.h"
#include "foundation/counter_effects.h"

namespace salon {

void HeartAnimation::OnCreate() { m_HeartCount->text = "0"; }

void HeartAnimation::UpdateHearts(int amount, float delay, bool /*forceUpdate*/) {
  CountTo(m_HeartCount, lastHeartsAmount, amount, [this](int shown) { Show(shown); }).Delay(delay);
}

void HeartAnimation::Show(int amount) {
  // Stored at each step, so a count that is cut short is resumed from there.
  lastHeartsAmount = amount;
  m_HeartCount->text = std::to_string(amount);
  BumpIcon(m_HeartIcon, 0.5f, 0.05f, 0);
}

}  // namespace salon
