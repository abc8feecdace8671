#pragma once

#include "foundation/tool_haptics.h"
#include "tools/nails/nail_tool.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

/// A spinning buffer that chips the rough layer off the nail wherever it is held.
class NailBuffController : public NailTool {
 public:
  Ref<NailBuffHapticsController> m_NailBuffHapticsController;
  Ref<ParticleSystem> _scatterParticle;
  /// It grinds what lies straight below this.
  Ref<Node> CavityRemovalPoint;
  /// The number of layers to remove.
  int totalRemovalCount = 1;
  /// The head, which tilts, below the model, which faces the look target.
  Ref<Node> _tool;
  Ref<Node> _toolModel;

  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override;
  void TweenToStartPoint() override;
  /// Its `ToolAnimator` spins while the integer "RotateTip" is 1.
  void InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) override;

  void OnEnable() override { toolInitialPosition = m_Tool->Position(); }
  void OnStep() override;
  void OnUpdate() override;

 private:
  void RemoveCavity();
  void OnChipped(bool isGone);
  void StepCompleted();

  Ref<Animator> _toolAnimator;
  Vec3 toolInitialPosition{0};
  int removedCount = 0;
};

}  // namespace salon
