/*
 * Draws one tool's progress by laying a partly filled picture with an empty one and counting a
 * percentage. The stored whole percentage is where the next count starts, and it changes when a
 * count ends, not while it runs. A finished count can then hand control back to the unlock view.
 */
#include "screens/tools_unlock_item.h"

#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "screens/tools_unlock_view.h"

namespace salon {
namespace {

constexpr int kComplete = 100;

std::string SpacedCapitals(const std::string& name) {
  std::string spaced;
  // Each space becomes three, so "hair dryer" turns into "HAIR   DRYER". The letter is unsigned
  // because std::toupper is undefined for negative values.
  for (const unsigned char letter : name) spaced.append(letter == ' ' ? 3 : 1, static_cast<char>(std::toupper(letter)));
  return spaced;
}

}  // namespace

void ToolsUnlockItem::Initialize(Ref<ToolsUnlockView> unlockView, const ToolUnlockData& tool, SpritePtr empty,
                                 SpritePtr fill, int levelPercent, bool isBig) {
  view = unlockView;
  toolUnlockData = tool;
  isBigImage = isBig;
  label->text = SpacedCapitals(tool.toolName);
  emptyImage->sprite = std::move(empty);
  fillImage->sprite = std::move(fill);
  for (const Ref<Image>& image : {emptyImage, fillImage}) {
    // Both sprites are read here, so neither may be null. A sprite 300 wide becomes 150 in a big
    // item and 100 in a small one.
    image->Frame()->SetSize(image->sprite->size / (isBig ? 2.0f : 3.0f));
  }
  fillPercentageText->Owner()->SetActive(isBig);
  SetProgress(levelPercent);
  // This overrides the partial fill that SetProgress has just set: a small item at 60 looks empty,
  // though its stored amount stays 60.
  if (!isBig) SetFillAmount(levelPercent == kComplete ? 1 : 0);
}

void ToolsUnlockItem::UpdateProgress(int progress, bool isPassive) {
  tween::Value(this, static_cast<float>(currentFillAmount), static_cast<float>(progress), 0.5f,
               [this](float percent) { ShowPercentage(percent); })
      .Delay(0.5f)
      .OnComplete([this, progress, isPassive] {
        // A full picture gives way to the revealed tool: the percentage goes at once and both
        // images shrink.
        if (progress == kComplete) {
          fillPercentageText->Owner()->SetActive(false);
          Off2DImages();
        }
        // The new amount is stored before the view is told, so the view finds the item up to date.
        currentFillAmount = progress;
        if (!isPassive) view->OnAnimationComplete();
      });
}

void ToolsUnlockItem::SetProgress(int value) {
  currentFillAmount = value;
  ShowPercentage(static_cast<float>(value));
}

void ToolsUnlockItem::SetFillAmount(float value) { fillImage->fill = value; }

void ToolsUnlockItem::ScaleDown(float delay) {
  for (const Ref<Image>& image : {emptyImage, fillImage}) {
    tween::Resize(image->Frame(), image->sprite->size / 2.5f, 0.4f).Delay(delay);
  }
}

void ToolsUnlockItem::Off2DImages() {
  for (const Ref<Image>& image : {emptyImage, fillImage}) tween::Resize(image->Frame(), Vec2{0}, 0.3f);
}

void ToolsUnlockItem::ShowPercentage(float percent) {
  // The cast cuts off decimals: 59.9 reads "59%" while the fill is 0.599.
  fillPercentageText->text = fmt::format("{}%", static_cast<int>(percent));
  SetFillAmount(percent / kComplete);
}

}  // namespace salon
