#pragma once

#include "engine/physics/collider.h"
#include "tools/care/hand_tool.h"

namespace salon {

/// What the two electric trimmers share: the head cuts while the finger is down, from a moment after it lands.
class Trimmer : public HandTool {
 public:
  /// Parent of the three bodies below.
  Ref<Node> m_Colliders;
  /// The trigger that cuts untidy hairs, the smaller one that cuts into the wanted shape, and the solid margin that
  /// warns of it.
  Ref<Node> rb_ExtraHair;
  Ref<Node> rb_FinalHair;
  Ref<Node> rb_CuttingMargin;

  void Initialize() override;
  void ResetTool() override;
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override;

  void OnStep() override;
  void OnDisable() override;

 protected:
  /// The tags of the untidy hairs and of the wanted shape.
  Trimmer(std::string_view extraTag, std::string_view finalTag) : m_ExtraTag{extraTag}, m_FinalTag{finalTag} {}

  virtual void CutHair(Collider& hair) = 0;
  virtual void ExtraHairTriggerDetected(Collider& other);
  virtual void FinalHairTriggerDetactedAddMargin(const Contact& contact);
  /// Ends the step, with confetti.
  void Finish(std::string_view name);

  bool isComplete = false;
  bool canPlayTrimmerSound = false;

 private:
  std::string_view m_ExtraTag;
  std::string_view m_FinalTag;
};

}  // namespace salon
