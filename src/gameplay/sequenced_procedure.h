#pragma once

#include <vector>

#include "gameplay/abstract_procedure.h"

namespace salon {

/// A step that runs several tools, one after the other.
class SequencedProcedure : public AbstractProcedure {
 public:
  /// Every tool that the step can choose from, at the places that the subclass names.
  std::vector<Ref<AbstractTool>> allTools;
  /// The tools chosen for the current level, in the order they run.
  std::vector<Ref<AbstractTool>> m_Tools;

  /// After the last tool has completed this is the first one again.
  Ref<AbstractTool> CurrentTool() const override;
  /// Only the tools themselves keep the flag.
  bool IsToolInUse() const override { return false; }
  void SetToolInUse(bool inUse) override;

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  /// Starts with the first tool, whatever the status.
  void OnToolStatusChanged(bool status) override;

 protected:
  /// The places in `allTools` of the tools that this level needs.
  virtual std::vector<int> ChooseTools(const LevelData& level) const = 0;
  /// Starts the tool that follows `finished`.
  virtual void StartNextTool(const AbstractTool& finished);
  void OnCurrentToolChanged();

 private:
  void OnSubToolCompleted();

  /// The number of tools completed in the running step.
  size_t m_CurrentToolIndex = 0;
};

/// Marks the spots, pierces them and puts the jewellery in.
class PiercingProcedure : public SequencedProcedure {
 public:
  /// Places in `allTools`, and each tool's `ToolIndex`.
  enum Place { kMarker, kNeedle, kCurvedNeedle, kGun, kEarring };

  void Initialize() override;

 protected:
  std::vector<int> ChooseTools(const LevelData& level) const override;
  void StartNextTool(const AbstractTool& finished) override;

 private:
  /// Lowers her into the chair again, and shows her whole face.
  void ShowResult();
};

/// Tidies a woman's eyebrows or a man's beard.
class TrimmerProcedure : public SequencedProcedure {
 public:
  /// Places in `allTools`.
  enum Place { kEyebrowTweezer, kBeardTrimmer, kEyebrowTrimmer };

 protected:
  std::vector<int> ChooseTools(const LevelData& level) const override;
};

/// Runs all its tools in every level.
class DisinfectantProdedure : public SequencedProcedure {
 protected:
  std::vector<int> ChooseTools(const LevelData& level) const override;
};

}  // namespace salon
