#pragma once

#include <functional>

#include "foundation/prelude.h"

namespace salon {

/// Keeps a child of its node showing for just as long as a condition holds.
class ShownWhile : public Component {
 public:
  ShownWhile(Ref<Node> child, std::function<bool()> condition) : child_(child), condition_(std::move(condition)) {}

  void OnLateUpdate() override { child_->SetActive(condition_()); }

 private:
  Ref<Node> child_;
  std::function<bool()> condition_;
};

/// Hides `node`, and from then on shows it while `condition` holds.
inline void ShowWhile(Ref<Node> node, std::function<bool()> condition) {
  node->Parent()->Add<ShownWhile>(node->Hidden(), std::move(condition));
}

}  // namespace salon
