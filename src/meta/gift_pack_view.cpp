// The gift screen and its row of boxes.

#include "meta/gift_pack_view.h"

#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_blur.h"
#include "engine/ui/snap_list.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/extension_methods.h"
#include "meta/gift_box.h"
#include "screens/reward_effects.h"

namespace salon {
namespace {

constexpr float kActiveScale = 2.7f;
// Panels count from zero, so this is the middle of three.
constexpr int kStartingPanel = 1;

}  // namespace

void GiftPackView::OnEnable() {
  AddListener(m_Refs.m_CloseButton, {this, &GiftPackView::CloseButtonClicked});
  m_Refs.snapList->OnPanelChanged.Add(this, &GiftPackView::ChangeActiveGiftBox);
  OnGiftClickEvent.Add(this, &GiftPackView::GetSkinClicked);
}

// The button loses all its click listeners here, while the other two events lose only those of
// this view.
void GiftPackView::OnDisable() {
  if (m_Refs.m_CloseButton) m_Refs.m_CloseButton->OnClick.Clear();
  if (m_Refs.snapList) m_Refs.snapList->OnPanelChanged.RemoveAll(this);
  OnGiftClickEvent.RemoveAll(this);
}

void GiftPackView::Initialize() {
  if (std::ssize(m_Refs.giftTemplates) != GameManager::kGiftBoxes) throw Fault{"A gift pack needs three boxes"};
  // If two rows name the same level, emplace keeps the first.
  for (const GiftData& row : m_GameData->m_GiftsData) m_GiftData.emplace(row.UnlockLevel, row);
}

bool GiftPackView::ShowGiftPackScreen() {
  const int level = GameManager::Instance()->CurrentLevel().m_LevelNumber;
  if (!IsGiftLevel(level)) return false;
  // The row is copied, and the opening of each box reads it from here. On a level without a row
  // the earlier copy stays.
  gift_ = m_GiftData.at(level);
  return true;
}

void GiftPackView::Display() {
  BaseUIScreen::Display();
  m_Refs.cashSlots->SetActive(cashSlotsEnabled);
  if (cashSlotsEnabled) {
    TurnRays(m_Refs.m_Rays, 360, 10);
    giftUnlockCash = 0;
    m_Refs.giftUnlockCash->text = "0$";
    for (const GiftSlot& slot : m_Refs.slots) slot.name->Owner()->SetActive(false);
  }
  AdsManager::Instance()->HideBanner();

  // The wait from an earlier display is stopped first, so that two never run on the same widgets.
  t_skip.Kill();
  t_skip = WaitBeforeSkip(m_Refs.waitSpinner, m_Refs.m_CloseButton->Owner());
  AnalyticsManager::LogUIOpenEvent("gifts");
  AnalyticsManager::LogOpenedGiftCountEvent(0);
}

void GiftPackView::AnimateOnOpen() {
  // The boxes must exist before ChangeActiveGiftBox below, which looks up the current panel with
  // at() and would throw on an empty list.
  GenerateGifts();
  m_Refs.m_BlurScreen->Capture();
  GameManager::Instance()->OnEntryGUI(m_Refs.m_BgImage, m_Refs.m_TopSection, m_Refs.m_BottomSection);
  Start(BringBoxesIn());
  ChangeActiveGiftBox();
}

void GiftPackView::Hide() {
  m_Refs.m_BlurScreen->Capture();
  BaseUIScreen::Hide();
}

void GiftPackView::GenerateGifts() {
  // Sorting by random keys shuffles the boxes: keys 0.7, 0.2 and 0.5 for A, B and C give B, C, A.
  // A multimap keeps both boxes if two keys are equal, where a map would drop one.
  std::multimap<float, Ref<GiftBoxRefs>> shuffled;
  for (const Ref<GiftBoxRefs>& box : m_Refs.giftTemplates) shuffled.emplace(Random.Float(), box);
  for (const auto& [key, box] : shuffled) m_GiftBoxRefs.push_back(Clone(box, m_Refs.snapList->Content()->Owner()));

  m_Refs.snapList->spacing = kSpacing;
  m_Refs.snapList->starting_panel = kStartingPanel;
  m_Refs.snapList->SetUp();
}

Routine GiftPackView::BringBoxesIn() {
  // The loop runs over a copy because CloseGap may erase from the member during a wait. The third
  // box enters after 1.3 seconds.
  const std::vector<Ref<GiftBoxRefs>> boxes = m_GiftBoxRefs;
  co_await Seconds(0.3f);
  for (const Ref<GiftBoxRefs>& box : boxes) {
    box->giftBox->SetActive(true);
    box->giftBoxAnimator->Play("Entrance");
    co_await Seconds(0.5f);
  }
}

void GiftPackView::ChangeActiveGiftBox() {
  // The lambda reads active_ when it is called, so the first call shrinks the old box and the
  // second enlarges the new one. Killing the running tween keeps two scales from competing.
  const auto resize = [this](float scale, float seconds) {
    tween::Kill(active_->giftBox);
    tween::Scale(active_->giftBox, scale, seconds);
  };
  if (active_) {
    active_->giftBoxCollider->SetEnabled(false);
    active_->giftBoxAnimator->Play("Idle");
    resize(kIdleScale, 0.5f);
  }
  active_ = m_GiftBoxRefs.at(m_Refs.snapList->CurrentPanel());
  active_->giftBoxCollider->SetEnabled(true);
  m_Refs.m_CloseButton->SetEnabled(true);
  resize(kActiveScale, 0.3f);
}

void GiftPackView::GetSkinClicked() {
  // A box that BringBoxesIn has not yet switched on cannot be opened, nor can a second one during
  // an opening.
  if (!opening_ && active_ && active_->giftBox->ActiveSelf()) OnGetSkinButtonClickEvent.Raise();
}

void GiftPackView::CloseButtonClicked() {
  // Blocks a second press until ChangeActiveGiftBox enables the button again.
  m_Refs.m_CloseButton->SetEnabled(false);
  OnCloseButtonClickEvent.Raise();
}

void GiftPackView::SetButtonStatus(bool status) {
  if (!status) return;
  t_skip.Kill();
  m_Refs.waitSpinner->SetActive(false);
  m_Refs.m_OpenButton->SetActive(false);
  m_Refs.m_CloseButton->Owner()->SetActive(false);
}

void GiftPackView::ResetView() {
  // Routines and the removal tween stop before the boxes they use are destroyed. With the tween
  // killed, CloseGap cannot be relied on to clear opening_ and restore scrolling, so both are done
  // here.
  StopRoutines();
  removal_.Kill();
  opening_ = false;
  m_Refs.scrollRect->SetEnabled(true);
  for (const GiftSlot& slot : m_Refs.slots) {
    slot.placeholder->SetActive(true);
    slot.icon->Owner()->SetActive(false);
  }
  GameManager::Instance()->giftsAvailable = GameManager::kGiftBoxes;
  for (const Ref<GiftBoxRefs>& box : std::exchange(m_GiftBoxRefs, {})) DestroyNow(box->Owner());
  m_Refs.m_CloseText->text = kCloseText;
  m_Refs.m_OpenButton->SetActive(true);
}

}  // namespace salon
