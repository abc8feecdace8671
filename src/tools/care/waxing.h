#pragma once

#include "foundation/tool_haptics.h"
#include "gameplay/abstract_tool.h"
#include "tools/painting/brush_stroke.h"
#include "tools/painting/peel.h"

namespace salon {

/// Leg waxing: the player paints hot wax on the shin, it dries, and she peels it off.
class Waxing : public AbstractTool {
 public:
  enum class Stage { Painting, Peeling, Off };

  /// The applicator's tilt at rest.
  static constexpr Vec3 kBrushUp{-70, 24, 146.8f};

  BrushStroke m_Stroke;
  Peel m_Peel;
  MaterialPtr m_LegBurnMaterial;
  /// Of the wax on the applicator, which every skin shares.
  MaterialPtr _waxTipMaterial;
  Ref<Node> Circle;
  /// The part of the skin that tilts.
  Ref<Node> _tool;
  /// Shows how to peel, by moving down its parent's y axis.
  Ref<Node> hand;
  Ref<WaxHapticsController> m_WaxHapticsController;
  float _toolMovementMultiplier = 3;

  Stage CurrentStage() const { return m_Stage; }

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  bool WaitsForLevelSetUp() const override { return true; }
  void InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) override;

  void OnEnable() override;
  void OnStep() override;
  void OnUpdate() override;

 private:
  void LayWax();
  /// The wax is in the way of other tools' rays, and its outline would puzzle, so both wait for the step.
  void SetWaxWorkable(bool workable);

  void PaintStep();
  void OnProgressUpdateRecieved(float progress);
  void ApplyWaxCompleted();

  void PeelStep();
  void PullWax();
  void PeelOff();
  void RemoveBurnColor(bool status);

  void PlayHandAnimation();
  void HideHand();

  MaterialPtr m_LegWaxMaterial;
  Stage m_Stage = Stage::Off;
  int waxPos = 0;
  bool _disinfectantToolNext = false;
  /// Times the customer's smiles, and then her gasps.
  float _expressionTimePassed = 0;
};

}  // namespace salon
