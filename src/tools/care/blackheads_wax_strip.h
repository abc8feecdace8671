#pragma once

#include "engine/render/mesh_renderer.h"
#include "tools/care/peel_off_strip.h"

namespace salon {

/// The nose strip, which the blackhead tweezer owns and hands the touches to. Its drag box is in the space of its
/// container, whose x points to the screen's left. The strip is flat, with a blend shape for each kind of nose.
class BlackheadsWaxStrip : public PeelOffStrip {
 public:
  Event<> OnStripSnapped;
  Event<> OnStripPeelOffCompleted;

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override { StartOver(); }
  void OnToolStatusChanged(bool status) override { m_Tool->SetActive(status); }

 private:
  void OnHeld() override;
  void Follow(Vec3 step) override;
  void OnSnapped() override;
  void OnPeeledOff() override;
};

}  // namespace salon
