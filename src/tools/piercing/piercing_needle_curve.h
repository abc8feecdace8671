#pragma once

#include "tools/piercing/needle_tool.h"

namespace salon {

/// The curved needle, for nose, lip and eyebrows. A drag in any direction rolls it half a turn through the skin.
class PiercingNeedleCurve : public NeedleTool {
 public:
  /// The triggers' parent, which is kept at `piercingPosRef`, the needle's point.
  Ref<Node> m_Colliders;
  Ref<Node> piercingPosRef;

  PiercingNeedleCurve();

  /// Turns the customer to the current spot, by its needle offset.
  void SetPositionsToPierce();

  void OnToolStatusChanged(bool status) override;

 private:
  void SetUpToolGeneralMovement(PiercingPlacement part) override;
  void MoveFreely() override;
  void Snap() override;
  void Drive(Vec2 drag) override;

  /// Degrees rolled in this stroke.
  float finalAngle = 0;
};

}  // namespace salon
