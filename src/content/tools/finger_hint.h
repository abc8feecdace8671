#pragma once

#include "content/kit/kit.h"
#include "content/shown_while.h"
#include "gameplay/input_manager.h"

namespace salon {

/// A hand and a few words on a step's panel, `height` above the bottom, that say what to do.
inline Ref<Node> AddFingerHint(Ref<Node> panel, std::string text, float height) {
  const Ref<Node> hint = kit::Chip(panel, "FingerHint", {300, 56}).At(anchor::kBottom, 0, height);
  kit::Pulse(kit::Icon(hint, "Hand", 62).At(-112, 2), 0.12f, 0.9f);
  kit::Headline(hint, std::move(text), 24, 200).At(32, 0);
  return hint;
}

/// The same, by default at the foot of the panel, shown while it `applies` and no finger is at work.
inline Ref<Node> AddIdleHint(Ref<Node> panel, std::string text, std::function<bool()> applies, float height = 62) {
  const Ref<Node> hint = AddFingerHint(panel, std::move(text), height);
  ShowWhile(hint, [applies = std::move(applies)] { return !InputManager.ToolsCanFunction && applies(); });
  return hint;
}

}  // namespace salon
