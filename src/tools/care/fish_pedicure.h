#pragma once

#include "engine/particles/particle_system.h"
#include "foundation/tool_haptics.h"
#include "gameplay/abstract_tool.h"
#include "tools/care/fish_controller.h"
#include "tools/painting/mask_rig.h"

namespace salon {

/// The foot stands in a basin, and while a finger is down a school of fish nibbles the dead skin off it.
class FishPedicure : public AbstractTool {
 public:
  Ref<FishController> m_School;
  /// Marks the dead skin that is left.
  Ref<MaskRig> m_Rig;
  /// The size of a bite in the mask, and the seconds in which it grows.
  ValueRange BrushSize;
  ValueRange BrushScaleTime;
  /// Holds the water and the fish. It shrinks away with them, so that later steps see the foot dry.
  Ref<Node> m_Basin;
  Ref<Node> stylizedWater;
  Ref<Node> simpleWater;
  /// Shown while the fish wait for a finger.
  Ref<Node> m_Hint;
  Ref<FishPedicureHaptics> m_Haptics;
  Ref<ParticleSystem> m_CleanParticle;

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 /*delta*/) override {}
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override;
  bool WaitsForLevelSetUp() const override { return true; }

  void OnUpdate() override;

 private:
  bool IgnoresTouch() const;
  void ClearDeadSkin(int vertexId, bool isLevelComplete);
  void EndPedicure();
  void StepCompleted();
  void UpdateWater();
  Routine PlayerHappyCR();
  Routine RandomHapticCR();

  Ref<CharacterFishPedicure> _characterFishPedicure;
  /// The fish are feeding.
  bool _isPediActive = false;
};

}  // namespace salon
