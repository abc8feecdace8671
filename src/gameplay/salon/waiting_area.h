#pragma once

#include <vector>

#include "character/characters_data.h"
#include "foundation/prelude.h"
#include "gameplay/camera/camera_info.h"

namespace salon {

/// The seats on which customers wait.
class WaitingArea : public Component {
 public:
  GameStateCameraInfo m_CameraState;
  /// Seat 0 holds the current customer and the others the next one. A seat has no child but its customer.
  std::vector<Ref<Node>> m_characterContiners;

  /// The template of the ordinary customer who follows a pick (a tone of the VIPs if `vip`), who waits on the
  /// other seats.
  static const CustomerTemplate& NextCustomer(int pick, bool vip);
  /// Fills every seat but the first.
  void Initialise();
  /// These ignore a seat that does not exist.
  void CreateCharacter(int placementIndex);
  void AddCharacter(Ref<Node> character, int placementIndex);
  Ref<Node> GetCharacterContainer() const { return m_characterContiners.at(0); }
  /// That of the customer on seat 1.
  Ref<Animator> GetWaitingCharacterAnimator() const { return _waitingCharacterAnimator; }

 private:
  Ref<Node> Seat(int index) const;

  Ref<Animator> _waitingCharacterAnimator;
};

}  // namespace salon
