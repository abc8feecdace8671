#pragma once

#include <optional>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Widget;
}

namespace salon {

/// Lets a button that offers a video also serve as a plain one.
class SetupRVButton : public Component {
 public:
  Ref<Node> rvIcon;
  Ref<Widget> title;  ///< Optional, as is `skip`.
  Ref<Node> skip;
  std::vector<Ref<Node>> turnOffObjs;

  /// Forced, it loses the video icon, `skip` and `turnOffObjs`, and centres its title.
  void setupButton(bool forced);

  void OnEnable() override { setupButton(false); }

 private:
  std::optional<Vec2> defalutPos;
};

}  // namespace salon
