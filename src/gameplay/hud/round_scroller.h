#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/pointer_handler.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace salon {

struct ScrollItemData {
  int indexID = 0;
  SpritePtr thumbnail;
  /// Runs when the item comes to the top.
  Callback<> action;
};

/// One item of the dial. It stays upright while the dial turns.
class ScrollItem : public Component {
 public:
  Ref<Image> image;
  Ref<Image> bg;
  bool isSelected = false;

  /// `pos` and `rot` are local to the dial.
  void Initialize(const ScrollItemData& data, Vec3 pos, Vec3 rot, bool selected);
  void OnItemSelect();
  void OnItemUnselect() { isSelected = false; }

  void OnLateUpdate() override;

 private:
  Callback<> OnSelectAction;
  Quat rotation = kNoRotation;
};

/// A dial that is turned by dragging sideways. The item at the top is the chosen one.
class RoundScroller : public PointerHandler {
 public:
  /// The part that turns.
  Ref<Node> container;
  Ref<ScrollItem> scrollItemPrefab;
  /// Places on the full circle, and its radius in canvas units.
  int segments = 8;
  float distanceFromCenter = 1;
  int neighbouringItemsToShow = 3;
  /// Degrees a frame: gained for each dragged pixel, at most, and lost in each frame.
  float scrollSensitivity = 1;
  float inertiaLimit = 2;
  float deaccelerationRate = 0.4f;

  /// The item at `startIndex` is at the top, but its action does not run.
  void InitializeUI(const std::vector<ScrollItemData>& data, int startIndex);
  void Reset();
  void UpdateUI(bool animate);
  int CurrentIndex() const { return currentIndex; }
  const std::vector<Ref<ScrollItem>>& Items() const { return items; }

  bool TakesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& eventData) override;
  void OnPointerUp(const PointerEvent&) override { isPointerDown = false; }
  void OnUpdate() override;

 private:
  int Count() const { return static_cast<int>(items.size()); }
  float AngleOf(int index) const {
    // Whole degrees between the segments.
    const int step = 360 / segments;
    return static_cast<float>(index * step);
  }
  /// 1 for an item that is straight above the centre, 0 for one beside it.
  float Uprightness(int index) const;
  void UpdateInertia();
  void Turn();
  void SelectTopItem();
  void TurnTo(int index, float seconds);

  std::vector<Ref<ScrollItem>> items;
  int currentIndex = 0;
  bool isPointerDown = false;
  bool isSnapped = true;
  Vec2 lastPos{0};
  /// Degrees a frame, counter-clockwise.
  float inertia = 0;
  Tween rotationTween;
};

}  // namespace salon
