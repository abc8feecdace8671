#pragma once

#include <memory>

#include "core/meta_rows.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace salon {

class ToolsUnlockView;

/// One tool's progress as a picture that fills, with its percentage. No screen of the level flow uses it.
class ToolsUnlockItem : public Component {
 public:
  Ref<Image> emptyImage;
  Ref<Image> fillImage;
  Ref<Text> label;
  Ref<Text> fillPercentageText;
  Ref<ToolsUnlockView> view;
  ToolUnlockData toolUnlockData;
  bool isBigImage = false;
  /// In per cent.
  int currentFillAmount = 0;

  /// A small item is either empty or full, and shows no percentage.
  void Initialize(Ref<ToolsUnlockView> unlockView, const ToolUnlockData& tool, std::shared_ptr<Sprite> empty,
                  std::shared_ptr<Sprite> fill, int levelPercent, bool isBig);
  /// Counts on to `progress`; unless `isPassive`, it then lets the view reveal the tool.
  void UpdateProgress(int progress, bool isPassive);
  void SetProgress(int value);
  void SetFillAmount(float value);
  void ScaleDown(float delay);
  /// Shrinks both pictures away.
  void Off2DImages();

 private:
  void ShowPercentage(float percent);
};

}  // namespace salon
