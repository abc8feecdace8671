#pragma once

#include "foundation/prelude.h"

namespace salon {

/// Lets a widget glide after an unseen sibling that the layout places.
class Element : public Component {
 public:
  /// The glide's time constant, in seconds.
  float _followSpeed = 0;

  Ref<Node> Proxy() const { return _dummy; }

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Ref<Node> _dummy;
};

}  // namespace salon
