/*
 * Presents the day's tips in a timed sequence and then offers two ways to collect them. Display
 * writes the texts, while AnimateOnOpen hides the widgets and plays the opening, whose last step
 * starts the OfferButtons routine. Clicks leave the view as events. StopAnimations ends the
 * sequence, the routine and the endless tweens; both opening and hiding call it, so nothing from
 * an earlier showing runs on.
 */
#include "screens/day_completed_view.h"

#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_blur.h"
#include "engine/ui/text.h"
#include "foundation/analytics_manager.h"
#include "foundation/extension_methods.h"
#include "screens/reward_effects.h"

namespace salon {
namespace {

constexpr float kNoThanksDelay = 2;

void BurstConfettiAt(Ref<Node> node) { GameManager::Instance()->PlayConfetti(node->Position()); }

}  // namespace

void DayCompletedView::OnCreate() {
  AddListener(m_Refs.m_NoThanksButton, {this, [this] { OnCollectButtonClickEvent.Raise(); }});
  AddListener(m_Refs.m_AdCollectButton, {this, &DayCompletedView::OnAdsButtonClicked});
}

void DayCompletedView::Display() {
  UpdateView();
  BaseUIScreen::Display();
  AnalyticsManager::LogRVEventShown("DayComplete");
  GameManager::Instance()->OnEntryGUI(m_Refs.m_BgImage, m_Refs.m_TopSection, m_Refs.m_BottomSection);
}

void DayCompletedView::Hide() {
  BaseUIScreen::Hide();
  m_Refs.m_BlurScreen->Release();
  StopAnimations();
}

void DayCompletedView::AnimateOnOpen() {
  BaseUIScreen::AnimateOnOpen();
  // Must come before the widgets are reset: a sequence still running could switch on nodes that
  // are hidden just below.
  StopAnimations();
  const std::initializer_list<Ref<Node>> shown_later{
      m_Refs.m_AdCollectButton->Owner(), m_Refs.m_NoThanksButton->Owner(), m_Refs.m_CashEffectObject,
      m_Refs.m_LoadingSpinner,           m_Refs.m_Confetti->Owner(),       m_UIObject};
  for (const Ref<Node>& node : shown_later) node->SetActive(false);
  // The opening grows the amount and the light from nothing to full size, so both have to start at
  // scale 0.
  m_Refs.m_CashContainer->SetLocalScale(0);
  m_Refs.m_CashEffectObject->SetLocalScale(0);
  m_Refs.m_JarContainer->SetLocalRotation(kNoRotation);
  GameManager::Instance()->StopTransition(0.4f);

  // The steps add up to 0.1 + 0.4 + 0.15 = 0.65 s. The video button therefore appears after about
  // 0.65 s, and the no-thanks button 2 s later.
  opening_ = tween::NewSequence(this)
                 .AppendInterval(0.1f)
                 .AppendCallback([this] {
                   BurstConfettiAt(m_Refs.m_CashContainer);
                   m_UIObject->SetActive(true);
                   m_Refs.m_Confetti->Owner()->SetActive(true);
                   m_Refs.m_Confetti->Play();
                 })
                 .Append(tween::Scale(m_Refs.m_CashContainer, 1.0f, 0.4f).Ease(Ease::OutBack))
                 .AppendCallback([this] { LightUpJar(); })
                 .Append(tween::Scale(m_Refs.m_CashEffectObject, 1.0f, 0.15f).Ease(Ease::Linear))
                 .AppendCallback([this] { Start(OfferButtons()); });
}

void DayCompletedView::UpdateView() {
  const Ref<GameManager> game = GameManager::Instance();
  // The multiplier affects the text shown here: tips of 50 with a multiplier of 2 read £100.
  m_Refs.m_CashText->text = fmt::format("£{}", game->m_GameData->DayCompleteTipCash() * m_RewardMultiplier);
  // The stored level is already the next day's first.
  m_Refs.m_DayCompleteText->text = fmt::format("天数 {} !", game->GetDay() - 1);
}

void DayCompletedView::OnAdsButtonClicked() {
  // Set before the event is raised, so that its listeners already find the flag.
  isRewardedButtonClicked = true;
  OnAdsButtonClickEvent.Raise();
}

void DayCompletedView::LightUpJar() {
  m_Refs.m_CashEffectObject->SetActive(true);
  BurstConfettiAt(m_Refs.m_CashEffectObject);
  TurnRays(m_Refs.m_RaysObjects, -360, 8);
  // Loops until StopAnimations kills it by its target, since no handle is kept. The same holds for
  // the rays and the spinner.
  tween::PunchScale(m_Refs.m_JarContainer, Vec3{0.05f}, 1, {.vibrato = 1, .elasticity = 0}).Loops(kForever);
}

// The spinner fills the wait between the two buttons. If the view is hidden during that wait,
// StopRoutines ends the routine and the no-thanks button stays off.
Routine DayCompletedView::OfferButtons() {
  // Captured while both buttons are still inactive; Hide releases it.
  m_Refs.m_BlurScreen->Capture();
  BurstConfettiAt(m_Refs.m_AdCollectButton->Owner());
  m_Refs.m_AdCollectButton->Owner()->SetActive(true);
  m_Refs.m_LoadingSpinner->SetActive(true);
  TurnForever(m_Refs.m_LoadingSpinner, -360, 4);
  co_await Seconds(kNoThanksDelay);
  m_Refs.m_LoadingSpinner->SetActive(false);
  m_Refs.m_NoThanksButton->Owner()->SetActive(true);
}

void DayCompletedView::StopAnimations() {
  opening_.Kill();
  // Killing the sequence is not enough: once OfferButtons has started, it runs on its own.
  StopRoutines();
  tween::Kill(m_Refs.m_JarContainer);
  tween::Kill(m_Refs.m_LoadingSpinner);
  for (const Ref<Node>& rays : m_Refs.m_RaysObjects) tween::Kill(rays);
}

}  // namespace salon
