#pragma once

#include <array>

#include "engine/render/material.h"
#include "gameplay/abstract_tool.h"
#include "tools/painting/brush_stroke.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

namespace salon {

class CharacterEyesControls;

/// What the tools of the eye have in common: a brush that follows the finger over the shut lids and uncovers a design,
/// a reading of the coverage every half second, and a hint that blinks the design at a player who has stopped.
class MakeUpBrush : public AbstractTool {
 public:
  /// Shows the design through the stroke's mask.
  MaterialPtr m_MakeUpMaterial;
  BrushStroke m_Stroke;
  /// The part of `m_Tool` that leans towards `m_LookTarget`.
  Ref<Node> m_brushModel;
  /// The ring about the tip.
  Ref<Node> Circle;
  /// Either may be empty.
  Ref<ParticleSystem> makeupDustParticle;
  Ref<SkinnedMeshRenderer> m_brushMesh;
  /// The shape of `m_brushMesh` that spreads the bristles, and its weight while the finger holds.
  int m_pressedBlend = 0;
  float m_pressedWeight = 100;
  /// Seconds without painting before the hint starts.
  float m_IdleDelay = 3;

  /// The last reading, by the tool's own measure.
  float currentProgress = 0;

  /// False while it ignores the finger, as between two layers.
  virtual bool TakesTouches() const;

  void Initialize() override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override { ExpandBrush(true); }
  void OnTapHoldEnd() override { ExpandBrush(false); }

  void OnStep() override;
  void OnDisable() override;

 protected:
  /// The share of the target that the mask covers. No reading arrives once the step is over.
  virtual void OnProgressUpdateRecieved(float coverage) = 0;
  /// One step of following the finger.
  virtual void MoveBrush() = 0;
  /// One step of painting, after the move.
  virtual void Stroke();
  /// A reading is due and the finger is down.
  virtual void TakeReading();
  virtual void TakeBrushOut();
  /// An idle call blinks the design; any other brings the painted mask back.
  virtual void ShowHint(bool isIdle);
  virtual const char* MaskSlot() const;

  /// The material slot of the guide line.
  static constexpr char kOutlineSlot[] = "_OutlineMask";

  MaskRig& Rig() const { return *m_Stroke.rig; }
  static CharacterEyesControls& Eyes();
  /// Shows what has been painted, or the whole design.
  void BindMask() const;
  void UnbindMask() const;
  bool IsHintShown() const { return m_HintShown; }

  /// Turns the customer's left eye to the camera, `shift` to the side, and shuts it.
  static void PresentEye(float shift);
  /// Hides the next-step button and makes `action` what it does.
  static void ArmNextStep(const Callback<>& action);
  /// Starts measuring `design` on an empty mask.
  void StartOver(TexturePtr design);
  /// Deaf for a second, and quick to hint after it.
  void PauseForNextStage();
  /// Stops painting and measuring until the next load or reset.
  void Finish();
  /// Plays that side's sparkle unless it has since the last `StartOver`; returns whether it did.
  bool CompleteSide(int side);
  void CompleteBothSides();

  void LeanBrush(Vec3 up, float rate) const;
  /// The brush leans quickly and the tool faces the camera.
  void LeanFreely() const;
  void ExpandBrush(bool pressed);
  void WearOwnedSkin() const;

  /// The hint may start; set while the step runs.
  bool m_CanShowHint = false;

 private:
  bool IsOver() const;
  void ClearMakeUp();

  std::array<bool, 2> m_SideCompleted{};
  Tween m_expandBrush;
  float m_ToolIdleDelay = 0;
  /// When the hint last switched. The first reading of a step arms it.
  std::optional<double> m_LastHintShownTime;
  std::optional<double> lastMakeupCompleteTime;
  bool m_HintShown = false;
  bool m_Finished = false;
  bool isBrushOnScreen = false;
};

}  // namespace salon
