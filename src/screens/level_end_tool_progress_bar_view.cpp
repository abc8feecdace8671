/*
 * Fills a tool's picture from one percentage to another, keeping the number, the sounds and a
 * swelling of the picture in step with it. The pictures are looked up by tool index in the lists
 * owned by the tool-unlock view. Replacing a picture there also changes what that view holds.
 */
#include "screens/level_end_tool_progress_bar_view.h"

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sounds_controller.h"
#include "screens/tools_unlock_view.h"

namespace salon {
namespace {

constexpr float kComplete = 100;
constexpr float kSecondsPerPercent = 0.03f;

}  // namespace

void LevelEndToolProgressBarView::UpdateToolProgresssBar(int toolIndex, const std::string& toolName,
                                                         float previousProgress, float newProgress) {
  const Ref<ToolsUnlockView> unlocks = GameManager::Instance()->m_ToolsUnlock;
  m_EmptyImage->sprite = PictureOfTool(unlocks->emptySprites, toolIndex);
  m_FillerImage->sprite = PictureOfTool(unlocks->toolSprites, toolIndex);
  m_EmptyImage->SetNativeSize();
  m_FillerImage->SetNativeSize();
  m_ToolNameText->text = toolName;

  const auto show = [this](float percent) {
    m_FillerImage->fill = percent / kComplete;
    m_ProgressPercentage->text = fmt::format("{:.0f}%", percent);
  };
  // Capped before the completion callback captures it, so a progress of 120 ends at 100% and plays
  // the completion sound.
  newProgress = std::min(newProgress, kComplete);
  // Going from 40 to 70 takes 30 x 0.03 = 0.9 s, and the punch below twice that, 1.8 s. Progress
  // that falls gives a duration of 0 rather than a negative one.
  const float seconds = std::max(0.0f, newProgress - previousProgress) * kSecondsPerPercent;
  show(previousProgress);
  tween::Value(this, previousProgress, newProgress, seconds, show).Ease(Ease::Linear).OnComplete([newProgress] {
    if (newProgress >= kComplete) SoundsController::PlaySound(SoundType::ToolComplete);
  });
  SoundsController::PlaySound(SoundType::ToolProgressBar);
  tween::PunchScale(m_EmptyImage->Owner(), Vec3{0.1f}, 2 * seconds, {.vibrato = 1, .elasticity = 0});
  LogInfo("tweenTime{}", seconds);
}

// An index outside a list is ignored; a negative one turns into a huge size_t and fails the same
// test. Images already on the bar keep their sprite until the next UpdateToolProgresssBar.
void LevelEndToolProgressBarView::UpdateToolWithSkin(ToolType type, SpritePtr locked, SpritePtr unlocked) {
  const Ref<ToolsUnlockView> unlocks = GameManager::Instance()->m_ToolsUnlock;
  const auto index = static_cast<size_t>(IndexOf(type));
  if (index < unlocks->emptySprites.size()) unlocks->emptySprites[index] = std::move(locked);
  if (index < unlocks->toolSprites.size()) unlocks->toolSprites[index] = std::move(unlocked);
}

}  // namespace salon
