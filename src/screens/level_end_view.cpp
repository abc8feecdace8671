/*
 * Directs the ending of a visit as a chain of timed routines. Display clears the last ending and
 * starts LevelEndScreen, which seats the customer, takes the photos, fills the satisfaction meter
 * and then hands over to HandleEarnedBonusView. VIPLevelEndScreen is a shorter route to the same
 * handover, with a flash covering the change of scene. Both refresh the texts through UpdateView
 * before they show the UI container, and Hide puts back what the ending changed.
 */
#include "screens/level_end_view.h"

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_blur.h"
#include "engine/ui/text.h"
#include "foundation/analytics_manager.h"
#include "foundation/utils.h"
#include "gameplay/gameplay_controller.h"
#include "screens/level_end_bonus_reward_view.h"
#include "screens/level_end_rewards_bar_view.h"
#include "screens/level_end_tool_progress_bar_view.h"

namespace salon {

void LevelEndView::OnCreate() {
  BindRewardButtons();
  tween::PunchScale(refs.m_EarnedReward, Vec3{0.1f}, 0.02f, {.vibrato = 1, .elasticity = 0});
  // Read at creation, before an ending can move the photo frame, so that its resting place is
  // known later.
  _frameDefaultPos = refs.FeetImageContainer->LocalPosition();
  _frameDefaultRot = refs.FeetImageContainer->LocalEuler();
}

void LevelEndView::Display() {
  GameConst.SelectedCharacterRef = GameConst.m_PickAvatar;
  refs.m_Flash->Owner()->SetActive(false);
  characterMovedOut = false;
  TakeCurrentCustomer();
  // Completing a tween that still moves her, rather than just killing it, leaves her at its end
  // instead of halfway.
  tween::KillAndComplete(characterGO);
  // Her shoes stay off for the whole ending; Hide puts them back on.
  character_->SetShoesState(false);
  // Nothing of the last customer's ending may show while this one sits down.
  HideRewardWidgets();
  refs.magazineCoverContainer->SetActive(false);
  Start(LevelEndScreen());
  BaseUIScreen::Display();
}

void LevelEndView::Hide() {
  BaseUIScreen::Hide();
  GameManager::Instance()->SetHeartBarState(false);
  _feetIdleSequence.Kill();
  refs.FeetImageContainer->SetActive(false);
  refs.FeetImageContainer->SetLocalScale(0.6f);
  refs.m_BlurScreen->Release();
  refs.SatisfactionContainer->SetLocalScale(0);
  characterMovedOut = false;
  if (character_) character_->SetShoesState(true);
  Destroy(_instantiatedEmoji);
}

// The waits set the rhythm: 0.6 s to sit down, 1 s of confetti, then 0.2 + 0.1 + 0.7 + 0.3 = 1.3 s
// for the photos. The UI container therefore appears about 2.9 s after the start.
Routine LevelEndView::LevelEndScreen() {
  const bool is_vip = GameManager::Instance()->isVIPLevel;
  // With the upper layers at weight 0, nothing blends over the sitting pose.
  characterAnimator->SetLayerWeight(1, 0);
  characterAnimator->SetLayerWeight(2, 0);
  characterAnimator->Play("Sit");
  co_await Seconds(0.6f);

  // A VIP visit never closes a day, and the level is not even looked up for one.
  const bool closes_day = !is_vip && GameManager::Instance()->CurrentLevel().m_IsDayComplete;
  UpdateView();
  refs.magazineCoverContainer->SetActive(is_vip);
  refs.m_NonBlurScreen->SetActive(!is_vip);
  refs.m_buttonText->text = is_vip ? "COLLECT" : closes_day ? "NEXT" : "DONE";
  refs.m_contextualText->Owner()->SetActive(closes_day);
  // The sevenfold video offer is logged as shown for ordinary visits alone.
  if (!is_vip) AnalyticsManager::LogRVEventShown("Earn7x");
  characterAnimator->SetLayerWeight(0, 1);
  // The clips count from 1, so pose 0 plays end_idle_1.
  characterAnimator->Play(fmt::format("end_idle_{}", Utils::GetPoseNo() + 1), 0);
  ShowConfetti();
  co_await Seconds(1);

  ShowFlash();
  GameManager::Instance()->CaptureFinalImage(false);
  co_await Seconds(0.2f);
  Start(SetFeetViewAndCapture());
  co_await Seconds(0.1f);
  // While it is up, frames cost little, and the photo of her copy is painted (GameManager::CaptureFinalImage).
  refs.m_BlurScreen->Capture();
  co_await Seconds(0.7f);
  refs.m_BlurScreen->Release();
  co_await Seconds(0.3f);

  m_UIContainer->SetActive(true);
  // It is left for the salon no sooner than the meter has filled.
  GameManager::Instance()->m_Gameplay->DecodeSalonPicturesAhead();
  // Starts the meter and returns how long it takes. The wait for it comes further down, so the
  // VIP's tag and the tool view appear while it fills. A meter of 2 s brings the reward 2.1 s
  // after this line.
  const float meter_seconds = SatisfactionTransition();
  co_await Seconds(0.1f);
  if (is_vip) {
    refs.m_VIPCashTag->SetActive(true);
    tween::PunchScale(refs.m_VIPCashTag, Vec3{0.1f}, 0.3f, {.vibrato = 1}).Ease(Ease::OutQuad);
  }
  // A tool routine still running from before is left alone rather than doubled.
  if (!ToolUnlockViewRoutine.IsRunning()) ToolUnlockViewRoutine = Start(HandleToolUnlockView());
  co_await Seconds(meter_seconds);
  Start(HandleEarnedBonusView());
}

Routine LevelEndView::VIPLevelEndScreen() {
  HideRewardWidgets();
  refs.m_BlurScreen->Release();
  refs.m_Flash->Owner()->SetActive(true);
  // The opaque flash covers the stage while it is switched on, and is removed 0.2 s later.
  refs.m_Flash->SetAlpha(1);
  GameManager::Instance()->EnableStage(true);
  co_await Seconds(0.2f);

  refs.m_Flash->Owner()->SetActive(false);
  GameConst.CurrentCharacter->SetupCharacterLeg(false);
  UpdateView();
  refs.m_buttonText->text = "COLLECT";
  // HideRewardWidgets switched the container off above, so it has to be shown again, and not
  // before UpdateView has set its contents.
  m_UIContainer->SetActive(true);
  ShowConfetti();
  refs.m_VipParticles->SetActive(true);
  refs.m_HeartShowerParticle->Play();
  refs.m_HeartEyesShowerParticle->Play();
  Start(HandleEarnedBonusView());
}

// Includes the UI container itself, so the screen stays bare until a routine switches the
// container on.
void LevelEndView::HideRewardWidgets() {
  const std::initializer_list<Ref<Node>> widgets{refs.m_LevelEndRewardsBarView->Owner(),
                                                 refs.m_BonusRewardView->Owner(),
                                                 refs.m_ToolProgressView->Owner(),
                                                 refs.vipBonusCashContainer,
                                                 refs.m_CashTag,
                                                 refs.m_VIPCashTag,
                                                 refs.m_InstaPost,
                                                 refs.m_NonBlurScreen,
                                                 m_UIContainer};
  for (const Ref<Node>& widget : widgets) widget->SetActive(false);
  // The rays turn in an endless loop, which hiding the banner alone would not end.
  tween::Kill(refs.rays);
}

void LevelEndView::UpdateView() {
  const auto reset_scale = [](Ref<Node> node, float scale) {
    // A tween still running would overwrite the scale set next.
    tween::Kill(node);
    node->SetLocalScale(scale);
  };
  constexpr float kButtonScale = 0.35f;
  reset_scale(refs.m_TotalLikes->Owner(), 1);
  reset_scale(refs.m_CollectButton->Owner(), kButtonScale);
  reset_scale(refs.m_AdsButton->Owner(), kButtonScale);

  // Has to precede UpdateComments, which reads it. At 1 it exceeds 0.85, so the comment chosen
  // from here comes from the top pool.
  m_LevelProgress = 1;
  refs.m_TotalLikes->text = "0";
  refs.m_DayText->text = fmt::format("天数 {}", m_DayNumber);
  // Draws index 0 or 1; at() throws if the list is shorter than that.
  refs.emoji->sprite = refs.Emojis.at(Random.Int(0, 2));
  UpdateComments();
  ShowCashAmounts();
}

void LevelEndView::UpdateComments() {
  // Both limits are exclusive: a progress of exactly 0.85 draws from the middle pool, and exactly
  // 0.6 from the worst.
  const std::vector<std::string>& pool = m_LevelProgress > 0.85f  ? m_Comments.TopComments
                                         : m_LevelProgress > 0.6f ? m_Comments.MidComments
                                                                  : m_Comments.WorstComments;
  // An empty pool leaves the former comment in place.
  if (!pool.empty()) refs.m_InstaComment->text = Random.Pick(pool);
}

void LevelEndView::ShowConfetti() {
  refs.m_ConffetiParticle->Owner()->SetActive(true);
  refs.m_ConffetiParticle->Play();
}

// Adds to the pools without clearing them, so loading the same list twice stores each comment
// twice.
void LevelEndView::SetCommentsData(const std::vector<CommentsModel>& commentsModels) {
  for (const CommentsModel& comment : commentsModels) AddCommentsData(comment);
}

void LevelEndView::AddCommentsData(const CommentsModel& comment) {
  if (comment.m_commentType == CommentType::Perfect) m_Comments.TopComments.push_back(comment.m_comment);
  if (comment.m_commentType == CommentType::Good) m_Comments.MidComments.push_back(comment.m_comment);
  if (comment.m_commentType == CommentType::Bad) m_Comments.WorstComments.push_back(comment.m_comment);
}

// The two lists grow together, so an index means the same character in both.
void LevelEndView::AddCharacterInfoData(const CharacterInfoModel& name) {
  m_Names.push_back(name.m_characterName);
  m_CharacterNames.push_back(name);
}

void LevelEndView::ShowVIPBonusCash() {
  const Ref<Node> total = refs.totalCashEarnedFromVIPCustomer->Owner();
  // Each loop adds a full turn in 5 s, until HideRewardWidgets kills it.
  tween::RotateLocal(refs.rays, {0, 0, 360}, 5, Turn::AddLocal).Ease(Ease::Linear).Loops(kForever);
  refs.vipBonusCashContainer->SetActive(true);
  refs.bonusCashBanner->SetLocalScale(0);
  total->SetLocalScale(0);
  tween::Scale(refs.bonusCashBanner, 1.0f, 0.15f);
  // The banner has opened after 0.15 s; the total waits until 0.5 s and reaches three times its
  // size at 0.7 s.
  tween::Scale(total, 3.0f, 0.2f).Ease(Ease::OutBack).Delay(0.5f);
}

void LevelEndView::TweenButton(Ref<Node> button) {
  tween::NewSequence(this)
      .Append(tween::PunchScale(button, Vec3{0.02f}, 0.5f, {.vibrato = 5}).Ease(Ease::InOutQuad))
      .AppendInterval(1.5f)
      .AppendCallback(button, [button, rest = button->LocalScale()] { button->SetLocalScale(rest); })
      .Loops(kForever);
}

}  // namespace salon
