#pragma once

#include "foundation/tags.h"
#include "tools/care/trimmer.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

/// The area, seen along `direction`, of the triangles that face against it.
float CalculateFacingArea(const Mesh& mesh, Vec3 direction);

/// Clears the untidy hairs round a woman's brow. Touching the brow itself cuts into it, and angers her.
class EyebrowTrimmer : public Trimmer {
 public:
  EyebrowTrimmer() : Trimmer{tags::kEyebrowExtraHair, tags::kEyebrowFinal} {}

  /// The clippings. It must not move with the tool.
  Ref<ParticleSystem> m_EyebrowParticle;

  float CalculateFinalEyebrowSurfaceArea() const;
  float CalculateExtraEyebrowSurfaceArea() const;

  void Initialize() override;
  void LoadLevel(const LevelData& /*level*/) override {}
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override;

  void OnStep() override;

 private:
  void CutHair(Collider& hair) override;
  void ExtraHairTriggerDetected(Collider& other) override;
  void FinalHairTriggerDetactedAddMargin(const Contact& contact) override;
  void UpdateProgress();
  void StepAutoCompleted();

  /// The brows' area before any cut.
  float totalFinalSurfaceArea = 0;
  /// Seconds since the last hint or cut.
  float animateHairsTimer = 0;
  bool isVeryLowEndDevice = false;
};

}  // namespace salon
