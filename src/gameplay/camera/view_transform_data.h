#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "gameplay/camera/camera_tool_controls_data.h"
#include "gameplay/tool_type.h"

namespace salon {

enum class SceneViewType { Saloon, Gameplay, ToolsCabinet, SeatFar, SeatCloseup };

/// A view, worked out for this moment. The camera takes only its size or field of view.
struct ViewPoint {
  Vec3 Position{0};
  Vec3 Rotation{0};
  float OrthographicSize = 0;
  float FieldOfView = 0;
  bool IsToolViewPoint = false;
  float TransitionDuration = 0;
  Ease TweenEase = kDefaultEase;
};

/// A place to look from, given by a node.
class ViewTransformData : public Component {
 public:
  Ref<Node> ViewTranform;
  Vec3 PositionOffset{0};
  bool AlignRotationWithTransform = true;
  float TransitionDuration = 1;
  Ease TweenEase = Ease::OutCirc;

  virtual ViewPoint GetViewPoint() = 0;

 protected:
  ViewPoint Placement() const;
};

/// A view of the salon.
class SceneViewTransformData : public ViewTransformData {
 public:
  SceneViewType ViewType = SceneViewType::Saloon;
  float FOV = 0;

  ViewPoint GetViewPoint() override;
};

/// The view of one tool, which a customer carries. Without a node it takes the current customer's head, and keeps it.
class ToolViewTransformData : public ViewTransformData {
 public:
  ToolType m_ToolType = ToolType::Tool0_Trimmer;
  float OrthoSize = 0;
  /// Filled by the play loop when it presents the tool.
  std::optional<CameraToolControlsData> CameraToolControls;

  ViewPoint GetViewPoint() override;
};

}  // namespace salon
