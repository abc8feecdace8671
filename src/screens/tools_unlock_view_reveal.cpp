// The screen that presents a new tool.

#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_blur.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/extension_methods.h"
#include "foundation/performance_optimization.h"
#include "foundation/sounds_controller.h"
#include "screens/reward_effects.h"
#include "screens/tool_progression.h"
#include "screens/tools_unlock_view.h"

namespace salon {
namespace {

constexpr const char* kPlacement = "ToolUnlock";
constexpr float kShineReach = 500;

// Sets the scale to 0 at once, so the node does not show at full size before the tween's first
// step, then grows it to 1 in half a second. The tween is returned so that a caller can add an
// ease, as is done for the name label.
Tween GrowFromNothing(Ref<Node> node) {
  node->SetLocalScale(0);
  return tween::Scale(node, 1.0f, 0.5f);
}

}  // namespace

void ToolsUnlockView::OnCreate() {
  AddListener(m_Refs.m_Skip, {this, &ToolsUnlockView::OkButtonClicked});
  m_Refs.m_Unlock->OnClick.Add(this, &ToolsUnlockView::WatchVideoToUnlock);
}

void ToolsUnlockView::Display() {
  // Ends what an earlier display may have left running and puts the unlock button back at 0.35,
  // the size from which OnAnimationComplete starts the new pulse.
  StopAnimations();
  BaseUIScreen::Display();
  m_Refs.m_Blur->Capture();
  OnAnimationComplete();
  GameManager::Instance()->OnEntryGUI(m_Refs.m_BgImage, m_Refs.m_TopSection, m_Refs.m_BottomSection);
  LogInfo("Unlock View Shown");
  m_Refs.m_IconContainer->SetActive(true);
  shine_ = SweepShine(m_Refs.m_UnlockShine, kShineReach);
  WaitBeforeSkip(m_Refs.waitSpinner, m_Refs.m_Skip->Owner());
  UpdateWorldBlur();
  SoundsController::PlaySound(SoundType::ToolGift);
  AnalyticsManager::LogRVEventShown(kPlacement);
}

void ToolsUnlockView::Hide() {
  BaseUIScreen::Hide();
  m_Refs.m_IconContainer->SetActive(false);
  m_Refs.m_Blur->Release();
  StopAnimations();
}

void ToolsUnlockView::OnAnimationComplete() {
  // Below 100 only the button's pulse starts; at 99.9, for example, the count, the name and the
  // picture stay as they were.
  const bool is_due = currentToolsPercentage >= 100;
  if (is_due) {
    const ToolUnlockData tool = CurrentToolToUnlockData();
    ++ToolsUnlocked;
    TurnRays(m_Refs.m_Rays, 360, 10);
    for (const Ref<Node>& rays : m_Refs.m_Rays) {
      GameManager::Instance()->PlayConfetti(rays->Position());
      GrowFromNothing(rays);
    }
    m_Refs.m_UnlockToolNameText->text = tool.toolName;
    GrowFromNothing(m_Refs.m_UnlockToolNameText->Owner()).Ease(Ease::OutBack);
    m_Refs.m_UnlockedTool->sprite = PictureOfTool(toolSprites, tool.ToolIndex);
    AnalyticsManager::LogToolUnlockEvent(tool.toolName);
  }
  // Pulses between the resting 0.35 and 0.4, two seconds each way, until StopAnimations. With a
  // reveal it waits 1.5 seconds, by when the half-second growth of the rays and the name is over.
  tween::Scale(m_Refs.m_Unlock->Owner(), 0.4f, 2)
      .Ease(Ease::InOutSine)
      .Loops(kForever, Loop::Yoyo)
      .Delay(is_due ? 1.5f : 0.5f);
}

void ToolsUnlockView::UpdateWorldBlur() {
  m_Refs.worldBlur->SetActive(PerformanceOptimization::Instance()->CurrentSettings().IsBlurSupported);
}

void ToolsUnlockView::WatchVideoToUnlock() {
  const auto look_at_shelf = [this] {
    // The reward may come after the skip button has closed the screen. Then the false that
    // OkButtonClicked put in showToolUnlock must stand.
    if (!IsShown()) return;
    GameManager::Instance()->showToolUnlock = true;
    Hide();
  };
  AdsManager::Instance()->ShowRewardedAd(kPlacement, {this, look_at_shelf});
  // Stands outside the callback, so the tool is stored even if the video fails or is closed early.
  StoreToolUnlocked(CurrentToolToUnlockData());
}

void ToolsUnlockView::OkButtonClicked() {
  // The click comes after the button's punch, by when a video may have closed the screen.
  if (!IsShown()) return;
  GameManager::Instance()->showToolUnlock = false;
  Hide();
  AnalyticsManager::LogAdSkipEvent("tool_unlock");
  StoreToolUnlocked(CurrentToolToUnlockData());
}

void ToolsUnlockView::StopAnimations() {
  shine_.Kill();
  tween::Kill(m_Refs.waitSpinner);
  for (const Ref<Node>& rays : m_Refs.m_Rays) tween::Kill(rays);
  tween::Kill(m_Refs.m_Unlock->Owner());
  // Killing the yoyo can leave the button at any size between 0.35 and 0.4; without this reset the
  // next pulse would start from there.
  m_Refs.m_Unlock->Owner()->SetLocalScale(kUnlockButtonScale);
}

}  // namespace salon
