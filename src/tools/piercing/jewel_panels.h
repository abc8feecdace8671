#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace salon {

/// A flat panel of jewellery buttons. The tray has taken its place in the game.
class JewelPanel : public Component {
 public:
  Ref<Node> Obj;
  std::vector<Ref<Image>> images;
  std::vector<Ref<Node>> buttons;

  virtual void Init();
  /// Shows every button, untinted.
  virtual void OnPointerDown(int index);
  void TurnOff(bool check) { Obj->SetActive(check); }
};

/// Enlarges the chosen stud, which at first is the first.
class PiercingGunView : public JewelPanel {
 public:
  void Init() override;
  void OnPointerDown(int index) override;
};

/// Hides the ring that has been taken.
class PiercingEaringView : public JewelPanel {
 public:
  void OnPointerDown(int index) override;
};

}  // namespace salon
