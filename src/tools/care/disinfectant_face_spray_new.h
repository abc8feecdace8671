#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "foundation/pool.h"
#include "gameplay/abstract_tool.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

/// The spray that follows leg waxing: every sore mark that the bottle's detector touches shrinks away.
class DisinfectantFaceSprayNEW : public AbstractTool {
 public:
  Ref<Node> Circle;
  Ref<ParticleSystem> m_SprayParticles;
  /// The rate a second at which the bottle follows the finger.
  float m_toolSensitivity = 0;
  /// The template of a mark: a trigger tagged "Infection".
  Ref<Collider> _mark;
  Ref<Node> rb_InfectionDetector;

  /// Those that have not been sprayed.
  const std::vector<Ref<Node>>& MarksLeft() const { return _bloodMarkList; }

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  bool WaitsForLevelSetUp() const override { return true; }
  void InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) override;

  void OnEnable() override { m_DragMovement = Vec3{0}; }
  void OnStep() override;
  void OnUpdate() override;

 private:
  void SpawnBloodMarks();
  void RemoveBloodMarks();
  void BloodMarkDetected(Collider& other);
  void Spray();
  void TakeBrushOut();
  void ToolComplete();

  Pool<Collider> _pool;
  std::vector<Ref<Node>> _bloodMarkList;
  Tween m_Completion;
  bool _bloodMarksSpawned = false;
  bool m_Completed = false;
  /// The sound has swollen since the finger went down.
  bool _isSoundPlaying = false;
  bool isBrushOnScreen = false;
  float _expressionTimePassed = 0;
  double lastPaintTime = 0;
};

}  // namespace salon
