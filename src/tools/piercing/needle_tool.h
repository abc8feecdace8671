#pragma once

#include "tools/piercing/piercing_spots.h"
#include "tools/piercing/piercing_tool.h"

namespace salon {

/// A needle is dragged to a marked spot and snaps onto it; then the finger drives it through.
class NeedleTool : public PiercingTool {
 public:
  /// Carries the trigger at the needle's point.
  Ref<Node> n_RigidBody;

  Ref<PiercingPoint> CurrentPoint() const { return currentPoint; }
  /// It sits on a spot.
  bool IsPiercing() const { return isPiercing; }
  bool IsBusy() const override { return isToolAnimationRunning || isPiercing; }

  void Initialize() override {}
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override;

  void OnCreate() override;
  void OnStep() override;

 protected:
  struct Manner {
    /// As the log and the analytics call it.
    const char* name;
    const char* analyticsName;
    /// In the order in which it pierces them.
    BodyParts parts;
    float settleSeconds;
    bool yawNudge;
  };

  explicit NeedleTool(const Manner& manner) : manner{manner} {}

  /// Takes the pose in which it is dragged to a spot of that body part.
  virtual void SetUpToolGeneralMovement(PiercingPlacement part) = 0;
  virtual void MoveFreely() { FollowFinger(); }
  /// Puts it on `currentPoint`, ready for the stroke.
  virtual void Snap() = 0;
  /// One physics step of the stroke, with the finger's last movement in pixels.
  virtual void Drive(Vec2 drag) = 0;

  /// What she feels of a push that adds this much to the swelling.
  void Hurt(float swelling);
  void OnPierceComplete();

  Ref<PiercingPoint> currentPoint;
  bool isPiercing = false;

 private:
  void SetCurrentPiercePoint();
  void SetUpToolToPierce();
  void OnSpotMet(Collider& other);
  void OnTipIn(Collider& other);
  void ShowEmoti();

  Manner manner;
  /// She has had a moment's rest, so the next push makes her wince; which shows once in a stroke.
  bool addEmotion = false;
  bool showEmoti = false;
};

}  // namespace salon
