#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gameplay/camera/camera_info.h"

namespace salon {

class WaitingArea;

/// An area of the salon that can be shown, hidden and moved as a whole.
class Zone : public Component {
 public:
  std::vector<GameStateCameraInfo> m_CameraState;
  std::vector<GameStateCameraInfo> m_TransitionPoints;

  /// Remembers the present pose as the one to return to.
  void Init();
  void MoveToGameplay();
  void BackToDefault();

 private:
  Vec3 m_defaultPosition{0};
  Quat m_defaultRotation = kNoRotation;
};

/// Clears the salon for a treatment, and brings it back afterwards.
class ZoneController : public Component {
 public:
  /// Zone 1 is the treatment area.
  std::vector<Ref<Zone>> zones;
  Ref<WaitingArea> waitingArea;

  /// Moves one zone to the world origin, and hides the others and the waiting area.
  void SetZoneForGamePlay(int id);
  void ResetZones();

  /// One of the zone's presets, at random. Throws when it has none.
  const CameraInfo& GetGameStateForZone(int id) const;
  const CameraInfo& GetTransitionStateForZone(int id) const;
  const CameraInfo& GetStateForWaitingArea() const;

  void AddCharacterInWaitingRoom(Ref<Node> character, int index);
  /// The current customer's seat.
  Ref<Node> GetWaitingAreaCharacterContainer() const;
  void SetupWaitingArea();
  Ref<Animator> GetWaitingCharacterAnimator() const;

  void OnCreate() override;
};

}  // namespace salon
