#pragma once

#include <vector>

#include "tools/care/face_peel.h"
#include "tools/care/hand_tool.h"

namespace salon {

/// Base of the tools that are dragged to their place on the face, snap on, and are peeled off. `m_Tool` is a new copy
/// of the template for each level, under a container on the customer whose origin is that place.
class PeelOffStrip : public HandTool {
 public:
  /// `Working` is for a tool that must stay on for a while before it can be peeled.
  enum class Stage { Placing, Working, Peeling, Off };

  /// A renderer with a bend modifier is on it or below it.
  Ref<Node> waxStripPrefab;
  /// They turn see-through under the finger.
  std::vector<MaterialPtr> toolMaterials;
  Peel m_Peel;

  Stage CurrentStage() const { return m_Stage; }

  void Initialize() override;
  void ResetTool() override {}
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override;
  bool ReturnsToStartOnReset() const override { return m_Stage == Stage::Placing; }

  void OnDisable() override { isAllSet = false; }
  void OnStep() override;

 protected:
  static constexpr float kSnapSeconds = 0.2f;

  /// Puts a new, hidden strip under `container`.
  void Lay(Ref<Node> container, float scale);
  /// Back to before the snap, flat and opaque.
  void StartOver();

  /// A finger has taken the strip that is still to be placed.
  virtual void OnHeld();
  virtual void Follow(Vec3 step);
  /// The strip is in its place and opaque. Overrides call `Settle`.
  virtual void OnSnapped() = 0;
  /// Called once. The strip is hidden.
  virtual void OnPeeledOff() = 0;

  /// The sequence that brings the strip exactly to its place and size; more can be joined to it.
  Sequence Settle(Ease ease = Ease::OutQuad);
  void PlayStripIdleAnimation();
  void Wince() const;

  Stage m_Stage = Stage::Off;

 private:
  void Place();
  void PeelStep();

  Ref<Node> m_Strip;
  PeelingFinger m_Finger;
  Tween stripSnapSequence;
};

}  // namespace salon
