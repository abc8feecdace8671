/*
 * Turns the customer to one ear for the inherited tweezer to work on, then to the other when the
 * first is bare. `isSideSelected` links the parts: `OnStep` starts `SelectSide` while it is false,
 * and `UpdateProgress` clears it to ask for another choice. Once both ears are bare,
 * `UpdateProgress` turns the customer back and completes the step.
 */
#include "tools/care/ear_hair_tweezer.h"

#include "character/character_controls.h"
#include "character/ear_hair_controls.h"
#include "engine/particles/particle_system.h"

namespace salon {
namespace {

/// The pose that shows one ear.
struct Side {
  float yaw;
  float x;
  float smallCustomerX;
  float seconds;

  bool IsShown(const CharacterControls& customer) const {
    // The difference is taken round the circle, so a stored yaw of 315 matches -45.
    return std::abs(DeltaAngle(customer.characterTransform->LocalEuler().y, yaw)) < 1;
  }
};
constexpr Side kLeftEar{45, 0.3f, 0.8f, 0.5f};
constexpr Side kRightEar{-45, -0.6f, -0.96f, 1};

}  // namespace

void EarHairTweezer::OnToolStatusChanged(bool status) {
  if (status) LoadSkin();
}

void EarHairTweezer::OnEnable() {
  FaceTweezer::OnEnable();
  isSideSelected = hairTween = false;
}

void EarHairTweezer::OnStep() {
  if (_isToolComplete) return;
  if (!std::exchange(isSideSelected, true)) Start(SelectSide());
  if (Work() && !std::exchange(hairTween, true)) Customer()->m_EarHairs->AnimateTweezerEyehair();
}

Routine EarHairTweezer::SelectSide() {
  co_await Seconds(1);
  // The step may have been completed during the wait.
  if (_isToolComplete) co_return;
  const Ref<CharacterControls> customer = Customer();
  // With no hairs to pluck, nothing else would bring the step to its end.
  if (customer->m_EarHairs->RemainingHairs() == 0) {
    UpdateProgress();
    co_return;
  }
  const Side& side = customer->m_EarHairs->RemainingLeftEarHairs() > 0 ? kLeftEar : kRightEar;
  customer->RotatePlayerWithOffset(side.yaw, customer->isSmallHeightCharacter ? side.smallCustomerX : side.x,
                                   side.seconds);
}

void EarHairTweezer::UpdateProgress() {
  const Ref<CharacterControls> customer = Customer();
  const EarHairControls& ears = *customer->m_EarHairs;
  if (ears.RemainingHairs() == 0) {
    // The last hair thrown flies where her ear was, and would cross her face as she turns back.
    m_HairTweezParticle->Clear();
    customer->ResetRotation();
    _isToolComplete = true;
    Complete("ear_hair_tweezer");
  } else if ((kLeftEar.IsShown(*customer) && ears.RemainingLeftEarHairs() == 0) ||
             (kRightEar.IsShown(*customer) && ears.RemainingRightEarHairs() == 0)) {
    // A bare ear asks for a new choice only while it faces the camera, to within a degree.
    isSideSelected = false;
  }
}

}  // namespace salon
