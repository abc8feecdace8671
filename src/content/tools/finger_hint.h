#pragma once

#include "content/kit/kit.h"

namespace salon {

/// A hand and a few words on a step's panel, `height` above the bottom, for a tool that is not simply dragged.
inline Ref<Node> AddFingerHint(Ref<Node> panel, std::string text, float height) {
  const Ref<Node> hint = kit::Chip(panel, "FingerHint", {300, 56}).At(anchor::kBottom, 0, height);
  kit::Pulse(kit::Icon(hint, "Hand", 62).At(-112, 2), 0.12f, 0.9f);
  kit::Headline(hint, std::move(text), 24, 210).At(24, 0);
  return hint;
}

}  // namespace salon
