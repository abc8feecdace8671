/*
 * Lays a pulsing strip in the customer's container, moves it with the finger, and shapes it to the
 * nose once it snaps on. `PeelOffStrip` drives the stages through the hooks overridden here, and
 * the two events tell the strip's owner when it is on and when it is off.
 */
#include "tools/care/blackheads_wax_strip.h"

#include <array>

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/render/render_tweens.h"
#include "foundation/analytics_manager.h"

namespace salon {
namespace {

constexpr float kLooseScale = 1.1f;

// Model 1 takes blend shape 0, model 2 takes 2 and model 3 takes 1; a VIP level counts as model 3.
// Any other number makes `at` throw.
int NoseShape() {
  constexpr std::array kShapeOfModel{0, 2, 1};
  constexpr int kRoomiestModel = 3;
  const int model = GameManager::Instance()->isVIPLevel ? kRoomiestModel : GameConst.m_PickAvatarType;
  return kShapeOfModel.at(model - 1);
}

}  // namespace

void BlackheadsWaxStrip::Initialize() {
  PeelOffStrip::Initialize();
  m_Peel.style.lowest = -0.05f;
  m_Peel.style.highest = 0.05f;
}

void BlackheadsWaxStrip::LoadLevel(const LevelData& /*level*/) {
  Lay(Customer()->blackheadMaskStripContainer, kLooseScale);
  tween::Scale(m_Tool, kLooseScale * kLooseScale, 1).Ease(Ease::OutBack).Loops(kForever, Loop::Yoyo);
}

void BlackheadsWaxStrip::OnHeld() {
  PeelOffStrip::OnHeld();
  m_Tool->SetLocalScale(kLooseScale);
}

void BlackheadsWaxStrip::Follow(Vec3 step) {
  constexpr float kRate = 5;
  const Vec3 position = m_Tool->LocalPosition();
  // The limit applies to the target, and the strip goes only part of the way there: at 60 frames a
  // second, 5/60 or a twelfth each frame.
  m_Tool->SetLocalPosition(Lerp(position, LimitPosition(position + Vec3{-step.x, step.y, 0}), kRate * Time.Delta()));
}

void BlackheadsWaxStrip::OnSnapped() {
  OnStripSnapped.Raise();
  Customer()->SetBlackheadStripGuide(false);
  const Ref<SkinnedMeshRenderer> strip = m_Tool->GetInChildren<SkinnedMeshRenderer>();
  Settle(Ease::Linear)
      .Join(tween::BlendWeight(strip, NoseShape(), 100, kSnapSeconds).Ease(Ease::Linear))
      .OnComplete(this, [this] { PlayStripIdleAnimation(); });
}

void BlackheadsWaxStrip::OnPeeledOff() {
  Wince();
  OnStripPeelOffCompleted.Raise();
  AnalyticsManager::LogToolCompleteEvent("blackhead_nose_strip");
  Customer()->PlayWaxStripCompletionEffect();
}

}  // namespace salon
