#pragma once

#include <functional>

#include "gameplay/abstract_tool.h"

namespace engine {
class MeshRenderer;
}

namespace salon {

class PiercingPoint;

/// What the tools of the piercing studio share: following the finger, posing the customer and reporting.
class PiercingTool : public AbstractTool {
 public:
  /// Carries the trigger that finds the spots. Drags never change z, so it reaches from the tool to her skin.
  Ref<Node> m_ToolRigidbody;
  /// The part that turns to `m_LookTarget`.
  Ref<Node> m_ToolObjectForRotation;
  /// The part below it that moves by itself during a stroke.
  Ref<Node> piercingToolObject;
  /// Fades over a spot. Its material "Skin" wears the pattern won from gifts.
  Ref<MeshRenderer> m_ToolRenderer;

  /// A scripted move runs, which neither a drag nor the reset button may disturb.
  virtual bool IsBusy() const { return isToolAnimationRunning; }
  /// Every spot of this tool is done, and the step ends in its next frame.
  bool IsPiercingCompleted() const { return isPiercingCompleted; }

  void OnTapHoldStart() override;
  void OnTapHoldEnd() override { holdingTap = false; }
  bool ReturnsToStartOnReset() const override { return !IsBusy(); }

  void OnEnable() override { m_DragMovement = Vec3{0}; }
  void OnDisable() override;

 protected:
  static constexpr Vec2 kParkingPlace{-2, -2.203f};
  static constexpr float kFadedAlpha = 0.3f;

  /// Clears what a level or a reset starts afresh, and puts the tool out of sight. Whether every spot is done is left
  /// as it is: the spots stay done through a reset, and a reset in the frame in which the last of them was done must
  /// not leave the step waiting for one more. A new level clears it.
  void Park(Vec2 place = kParkingPlace);
  /// True when the reset button has been pressed in the middle of a scripted move.
  bool RefusesReset() const { return IsRunning() && IsBusy(); }

  void TakeDrag(Vec2 delta, float gain);
  /// The finger is down, and the tool is free to follow it.
  bool IsHeld() const;
  /// One physics step of following the finger. `stepFactor` x the step's seconds of the drag is always held back.
  void FollowFinger(float stepFactor = 1);

  /// A call that is dropped if the tool is switched off first.
  void After(float seconds, std::function<void()> call);
  /// Shifts and turns the customer to present a spot. If she is in place, `then` follows after `settleSeconds`.
  /// `nudge` stops her one degree short.
  void PoseCustomer(const PiercingPoint& spot, float settleSeconds, bool nudge, std::function<void()> then);
  void MoveCustomer(Vec3 position, float yaw, float seconds, std::function<void()> then);

  void SetTransparent(float alpha);
  void LoadSkin();
  void ReportCompletion(const std::string& analyticsName);

  /// The last drag, in pixels.
  Vec2 m_drag{0};
  bool holdingTap = false;
  bool isToolAnimationRunning = false;
  bool isPiercingCompleted = false;
};

}  // namespace salon
