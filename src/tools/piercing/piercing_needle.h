#pragma once

#include "tools/piercing/needle_tool.h"

namespace salon {

/// The straight needle, for the ears. Its point is at the tool's origin and looks along +z; a sideways drag pushes it
/// until the trigger behind the point has left the spot.
class PiercingNeedle : public NeedleTool {
 public:
  PiercingNeedle();

  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;
  void OnCreate() override;

 private:
  void SetUpToolGeneralMovement(PiercingPlacement part) override;
  void Snap() override;
  void Drive(Vec2 drag) override;
  void OnTipOut(Collider& other);

  /// Where it comes back after a stroke.
  Vec3 prevPos{0};
  /// How far it has gone in this stroke.
  float pushed = 0;
};

}  // namespace salon
