#pragma once

#include "foundation/prelude.h"
#include "gameplay/camera/camera_tool_controls_data.h"
#include "gameplay/tool_type.h"

namespace salon {

class AbstractTool;
struct LevelData;

/// One step of a level as the play loop sees it: one current tool, one readiness flag, one completion. Its node is
/// inactive until the step is presented, and the node's name is the step's analytics id and advertisement placement.
class AbstractProcedure : public Component {
 public:
  ToolType m_ToolType = ToolType::Tool0_Trimmer;

  /// Empty when the level leaves the step nothing to do.
  virtual Ref<AbstractTool> CurrentTool() const = 0;
  virtual Event<>& OnProcedureCompleted() { return m_OnProcedureCompleted; }
  virtual bool IsToolInUse() const = 0;
  virtual void SetToolInUse(bool inUse) = 0;

  virtual void Initialize() = 0;
  virtual void LoadLevel(const LevelData& level) = 0;
  virtual void ResetTool() = 0;
  virtual void OnToolStatusChanged(bool status) = 0;

  bool IsAllSet() const;
  void SetAllSet(bool allSet);
  /// False while the current tool's level set-up is still pending.
  bool IsReadyToPresent() const;
  CameraToolControlsData GetCameraControls() const;

 private:
  Event<> m_OnProcedureCompleted;
};

}  // namespace salon
