#pragma once

#include <string>

#include "engine/ui/pointer_handler.h"

namespace engine {

class Text;

/// A line of text that is typed in after a tap on its widget. Enter, or a tap elsewhere, ends the typing.
class TextEntry : public PointerHandler {
 public:
  std::string text;
  /// Shows a dot for each letter.
  bool masked = false;
  bool digits_only = false;
  int max_length = 32;
  Ref<Text> label;
  /// Active while there is nothing else to show. Optional.
  Ref<Node> placeholder;
  Event<std::string> OnSubmit;

  bool HasFocus() const { return focused_; }

  bool TakesPress() const override { return true; }
  void OnPointerClick(const PointerEvent&) override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void ReadKeys();

  bool focused_ = false;
};

}  // namespace engine
