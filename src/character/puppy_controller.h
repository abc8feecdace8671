#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace salon {

/// A VIP's puppy, who tilts his head and blinks.
class PuppyController : public Component {
 public:
  Ref<Node> head;
  /// Degrees of the widest tilt to either side.
  float posZ = 12;
  float negZ = -26;
  std::vector<Ref<Node>> eyes;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void TiltHead();
  Routine BlinkEyes();

  Tween headTilting;
  RoutineHandle eyesBlink;
};

}  // namespace salon
