#pragma once

#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace salon {

enum class AccessoryType { Anklet, Ring };

struct TweenInfo {
  float m_Duration = 1;
  Ease m_EasyType = kDefaultEase;
};

/// A camera preset: where the pivot goes, how, and the fields of view that go with it.
struct CameraInfo {
  /// The pivot takes this node's world pose.
  Ref<Node> m_RefTransform;
  TweenInfo m_TweenInfo;
  float m_MainCameraFOV = 30;
  bool m_ApplyFOVMainCamera = true;
  float m_SaloonCameraFOV = 30;
  bool m_ApplyFOVSaloonCamera = false;
};

struct GameStateCameraInfo : CameraInfo {
  enum class State {
    MainMenu,
    Gameplay,
    StageView,
    LevelEnd,
    ToolsRack,
    ZoneArea,
    ReceptionBack,
    Chair1,
    Chair1Zoom,
    Chair2,
    Chair3,
  };

  State CameraState = State::MainMenu;
};

struct ToolStateCameraInfo : CameraInfo {
  ToolType m_ToolType = ToolType::Tool0_Trimmer;
};

struct AcceessoriesStateCameraInfo : CameraInfo {
  AccessoryType Type = AccessoryType::Anklet;
};

}  // namespace salon
