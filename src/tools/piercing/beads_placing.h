#pragma once

#include <optional>
#include <vector>

#include "tools/piercing/piercing_records.h"
#include "tools/piercing/piercing_tool.h"

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

namespace salon {

class BeadModel;
class BeadsBox;
class BeadsBoxesController;
class BeadsPoint;

/// Sets face gems by the customer's eyes. The box in the middle of a scrolling tray is open, and a press on it sends a
/// bead to the next point. The first bead decides the kind of them all.
class BeadsPlacing : public PiercingTool {
 public:
  /// Shown while a bead is in the holder.
  Ref<Node> circle;
  /// The holder on the tool.
  Ref<Node> BeadsContainer;
  /// The tray's root, its canvas that rises, and the content that scrolls.
  Ref<Node> TrayContainerParent;
  Ref<Widget> trayCanvas;
  Ref<Widget> Content;
  Ref<ScrollView> trayScroller;
  Ref<BeadsBoxesController> boxesController;
  /// The width of a box, in canvas units.
  float boxSize = 85;

  /// A bead can be taken now.
  bool AwaitsBead() const { return isTraySetup && currentPoint && !beadModel; }
  /// Shows the outline of that box's bead on the current point.
  void SetUpGuide(Ref<BeadsBox> box);
  /// A frozen tray neither scrolls nor centres a box.
  void FreezeTray(bool check);
  void EnableTrayScroller(bool check);
  void MoveTrayXPoisition(float offset);

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldEnd() override;

  void OnUpdate() override;
  void OnStep() override;

 private:
  void TakeWishes(const LevelData& level);
  void SetCurrentPiercePoint();
  void setupTray();

  void OnTrayPressed();
  void OnTrayTapped();
  /// The box under the finger, or empty. A touch on anything else lets go of the centred box.
  Ref<BeadsBox> TouchedBox();
  float GetBoxCenterPosition(const BeadsBox& box) const;
  /// The content's x at which the nearest box is in the middle.
  float NearestBoxPosition() const;
  void BringBoxInCenter();

  void BeadPoped(Ref<BeadsBox> box);
  void PlaceBead();

  std::vector<BeadsData> beadsDatas;
  std::vector<BeadPlacementData> beadPlacementDatas;
  int currentIndex = 0;
  /// Empty while a bead settles.
  Ref<BeadsPoint> currentPoint;
  Ref<BeadsBox> currentBox;
  /// The bead in the holder.
  Ref<BeadModel> beadModel;
  /// How long the finger has been down, if it came down while a bead could be taken.
  std::optional<float> clickTime;
  /// The content's x that holds a chosen box in the middle.
  std::optional<float> centerBoxPosX;
  bool isTraySetup = false;
  bool trayFreezed = false;
};

}  // namespace salon
