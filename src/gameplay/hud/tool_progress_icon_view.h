#pragma once

#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace engine {
class Image;
}

namespace salon {

/// One slot of the progress strip.
class ToolProgressIconView : public Component {
 public:
  Ref<Image> icon;
  Ref<Image> tick;
  Ref<Image> innerBg;
  /// The frame, which swells and shrinks.
  Ref<Node> container;
  /// The inner background before and after the tool is finished.
  Color waitingColor{1};
  Color activeColor{1};

  /// A tool that is still to come.
  void Show(ToolTypeUI toolType);
  /// The current tool.
  void Activate();
  /// A finished tool.
  void DeActivate();

 private:
  /// Swells the frame, calls `atPeak`, and lets the frame settle.
  void Pulse(float iconScale, float settledScale, std::function<void()> atPeak);

  ToolTypeUI _toolType = ToolTypeUI::Ear;
  Tween m_Pulse;
};

}  // namespace salon
