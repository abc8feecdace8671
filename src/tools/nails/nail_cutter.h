#pragma once

#include "tools/nails/nail_shaping_tool.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace salon {

/// Clips the long tip off the nail, with one tap at each cutting point of the chosen shape.
class NailCutter : public NailShapingTool {
 public:
  /// The blade. What lies before it stays on the nail.
  Ref<Node> m_CutPoint;
  /// Takes the trigger "Cut".
  Ref<Animator> m_Animator;
  Ref<ParticleSystem> m_NailCuttingParticles;

  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;
  void OnTapHoldEnd() override;
  bool ReturnsToStartOnReset() const override { return false; }

 private:
  void MoveToPoint() override;
  void SliceNail();
  /// False when the blade's plane misses the piece.
  bool SliceObject(Ref<MeshRenderer> piece) const;
  void StepCompleted();
};

}  // namespace salon
