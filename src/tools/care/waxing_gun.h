#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "tools/care/hand_tool.h"

namespace salon {

/// Cleans a cut-away ear. Wax sticks to the spinning tip and is dropped into a tube; the eardrum must not be touched.
class WaxingGun : public HandTool {
 public:
  /// The spinning tip. Its children are the wax that it holds.
  Ref<Node> toolObject;
  /// The nozzle, whose +z is the direction in which the sensitive part is probed for.
  Ref<Node> waxCollider;
  /// Its parent is the origin of the ear view.
  Ref<Node> tube;
  Ref<Node> m_GameplayBackground;

  static constexpr int kCollectLimit = 100;
  /// Where the main camera goes under its pivot for a customer of ordinary height.
  static constexpr Vec3 kCameraPlace{0.14f, -1.8f, -41.3f};
  /// The customer's local x in the ear view.
  static constexpr float kCustomerShift = -0.85f;

  /// The cut-away ear is showing, and there is work to do.
  bool IsSetUp() const { return isSetUpForWax; }
  std::vector<Ref<Node>> WaxInEar() const;
  /// Makes the gun ready without its transition.
  void ReInit();

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override;

  void OnStep() override;
  void OnDisable() override;

 private:
  /// How the cameras were before the ear view.
  struct View {
    Vec3 mainCameraPlace;
    bool isSalonCameraOn;
  };

  Routine HandleTransition();
  Routine SetupEverything();
  void SetUpWaxStuff(float height);
  void LeaveEarView();
  void Spin();
  void SetSpinSound(bool playing);
  void FreeMovement();
  void FixedMovement();
  /// Moves the gun, unless that would hurt her.
  bool TryMoveTo(Vec3 position);
  void Flinch(Vec3 position);
  void TriggeredDetected(Collider& other);
  void DropWax();
  Routine LevelCompleted();

  std::optional<View> m_ViewBefore;
  /// The finger's last movement, in pixels.
  Vec2 m_drag{0};
  /// Seconds for which the tip spins on, and seconds of spinning until the next piece can stick.
  float rotationTime = 0;
  float timeToCollectWax = 0.1f;
  bool m_HasTransitionStarted = false;
  bool isSetUpForWax = false;
  bool SoundPlaying = false;
  /// She flinched less than a second ago.
  bool touchSensitiveArea = false;
};

}  // namespace salon
