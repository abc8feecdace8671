#pragma once

#include "gameplay/abstract_tool.h"
#include "tools/painting/brush_stroke.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

namespace salon {

/// A pad that rubs the dirt off the foot. Its mask marks what is still dirty, so the readings fall towards 0.
class Scrubber : public AbstractTool {
 public:
  BrushStroke m_Stroke;
  /// The leg's own, which shows its "_Details1Texture" where "_Mask1" is red. It has none while there is no dirt to
  /// show.
  MaterialPtr m_LegScrubberMaterial;
  /// The dirt of the level.
  TexturePtr m_DefaultUVTexture;
  Ref<Node> Circle;
  Ref<ParticleSystem> makeupDustParticle;
  Ref<ParticleSystem> m_CleanParticle;
  /// Wiggles along its local x.
  Ref<Node> m_ToolModel;
  /// Has the blend shape "Scrub_BS".
  Ref<SkinnedMeshRenderer> m_ToolMesh;

  /// At 1 the pad keeps up with the finger only in a view that is narrower than a foot.
  float _toolMovementMultiplier = 1;

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override { SqueezeScrubber(true); }
  void OnTapHoldEnd() override { SqueezeScrubber(false); }
  bool WaitsForLevelSetUp() const override { return true; }

  void OnStep() override;
  void OnDisable() override;

 private:
  void Scrub();
  void ShowDirt(bool shown);
  void SetRubbing(bool rubbing);
  void TakeBrushOut();
  void SqueezeScrubber(bool check);
  void OnProgressUpdateRecieved(float dirtLeft);
  void StepCompleted();

  Tween scrubberMovSeq;
  Tween m_SqueezeTween;
  bool isBrushOnScreen = false;
};

}  // namespace salon
