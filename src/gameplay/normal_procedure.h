#pragma once

#include "gameplay/abstract_procedure.h"

namespace salon {

/// A step of one tool, whose completion is the step's.
class NormalProcedure : public AbstractProcedure {
 public:
  Ref<AbstractTool> m_Tool;

  Ref<AbstractTool> CurrentTool() const override { return m_Tool; }
  Event<>& OnProcedureCompleted() override;
  bool IsToolInUse() const override;
  void SetToolInUse(bool inUse) override;

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
};

/// The eyeliner's step, which passes the wheel's choice on to its tool.
class EyeLinerProcedure : public NormalProcedure {
 public:
  /// The eyeliner listens.
  Event<int> OnDesignChosen;

  void OnEyeLinerChanged(int index) { OnDesignChosen.Raise(index); }
};

}  // namespace salon
