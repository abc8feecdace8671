#pragma once

#include <vector>

#include "foundation/tags.h"
#include "tools/care/trimmer.h"

namespace salon {

/// Shaves a man's beard. Cut hairs fall, and count as gone once they have vanished.
class BeardTrimmer : public Trimmer {
 public:
  BeardTrimmer() : Trimmer{tags::kBeardExtraHair, tags::kBeardFinal} {}

  /// They fade while the finger is down, so that the beard shows through.
  std::vector<MaterialPtr> toolMaterials;

  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override;
  bool WaitsForLevelSetUp() const override { return true; }

  void OnStep() override;
  void OnDisable() override;

 private:
  void CutHair(Collider& hair) override;
  /// Starts the measurement anew.
  void UpdateProgress();
  Routine Measure();

  std::vector<Ref<BoxCollider>> m_TotalExtraBeardHairs;
  RoutineHandle m_Measurement;
  /// A cut hair has vanished since the last measurement began.
  bool m_IsCountStale = false;
};

}  // namespace salon
