#pragma once

#include <memory>
#include <string>

#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace salon {

/// Shows on the level-end screen how near the next tool is: its grey picture fills with colour. The pictures are those
/// of the tool-unlock screen.
class LevelEndToolProgressBarView : public Component {
 public:
  Ref<Text> m_ToolNameText;
  Ref<Text> m_ProgressPercentage;
  Ref<Image> m_EmptyImage;
  Ref<Image> m_FillerImage;

  /// The progress is in per cent.
  void UpdateToolProgresssBar(int toolIndex, const std::string& toolName, float previousProgress, float newProgress);
  /// Replaces the pictures at the index of `type`.
  void UpdateToolWithSkin(ToolType type, std::shared_ptr<Sprite> locked, std::shared_ptr<Sprite> unlocked);
};

}  // namespace salon
