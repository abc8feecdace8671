#pragma once

#include <map>

#include "tools/piercing/piercing_spots.h"
#include "tools/piercing/piercing_tool.h"

namespace salon {

/// The marker pen. It presents one body part after the other; lifting the finger over a spot marks it.
class PiercingPointer : public PiercingTool {
 public:
  static constexpr float TOOL_SCALE = 0.7f;

  /// The ring about the nib, hidden during a stroke.
  Ref<Node> fillCircle;

  /// The first open spot of the body part that is being marked.
  Ref<PiercingPoint> CurrentPoint() const { return current.spot; }

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override;

  void OnCreate() override;
  void OnStep() override;

 private:
  void StartAfresh();
  void InitializePiercePoints(PiercingPlacement part, const std::vector<int>& wanted);
  void SetCurrentPiercePoint();
  void SetUpEverything();
  void TriggeredDetected(Collider& other);
  void TriggeredEnded(Collider& other);
  void MarkPoint(PiercingPoint& spot);
  /// Marks every wanted spot at once, for players who are spared the pen.
  void MarkAll();
  void PerfectlyPlaced(bool check);
  Routine PierceCoroutine(Ref<PiercingPoint> spot);
  void Dab(const PiercingPoint& spot);
  void CloseFinishedParts();

  OpenSpot current;
  /// Marks still allowed on each body part, and still expected in all.
  std::map<PiercingPlacement, int> counters;
  int totalPierceCount = 0;
  /// Marks made since the pen was switched on.
  int markerCount = 0;
  /// The player has touched the screen, so a pen at rest on a spot has been put there.
  bool clickTap = false;
  bool isSideSelected = false;
};

}  // namespace salon
