#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Widget;
}

namespace salon {

/// Eases a horizontal list, once it is let go, until its nearest item lies at the centre.
class ScrollRectSnap : public Component {
 public:
  Ref<Widget> panel;    ///< What scrolls.
  Ref<Node> container;  ///< Its children from the second on are the items, 80 units apart.
  Ref<Node> center;
  int startButton = 3;

  /// The item nearest the centre.
  int minButtonNum = 0;

  void StartDrag() { dragging = true; }
  void EndDrag() { dragging = false; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  std::vector<Ref<Node>> bttn;
  bool dragging = false;
};

}  // namespace salon
