#pragma once

#include "tools/care/peel_off_strip.h"

namespace salon {

/// The lip filler: a suction cup that plumps the lips before it can be peeled off.
class LipBotox : public PeelOffStrip {
 public:
  /// Shows how to peel, by moving along its parent's x axis.
  Ref<Node> m_Hand;

  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  bool ReturnsToStartOnReset() const override { return false; }

 private:
  void OnHeld() override { ApplyMaxTransparency(); }
  void OnSnapped() override;
  void OnPeeledOff() override;
  void FillLips();
  void LipBotoxComplete();
  void ApplyMaxTransparency();

  Tween materialSequence;
};

}  // namespace salon
