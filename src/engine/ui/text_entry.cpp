/*
 * Edits `text` from the keys while focused, and rebuilds the label from it in each update. A click
 * gives the focus; Return, a press elsewhere or disabling takes it away. Of these, Return alone
 * can raise `OnSubmit`.
 */
#include "engine/ui/text_entry.h"

#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "engine/ui/interface.h"
#include "engine/ui/internal/text_layout.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// In UTF-8, the bytes after a letter's first have 10 as their top bits. "é" is c3 a9, so
// `DropLastLetter` removes a9 here and then c3.
bool ContinuesALetter(char byte) { return (byte & 0xc0) == 0x80; }

void DropLastLetter(std::string& text) {
  while (!text.empty() && ContinuesALetter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextEntry::OnPointerClick(const PointerEvent&) { focused_ = true; }

void TextEntry::OnDisable() { focused_ = false; }

void TextEntry::OnUpdate() {
  if (focused_) ReadKeys();
  if (placeholder) placeholder->SetActive(text.empty() && !focused_);
  if (!label) return;
  label->text = masked ? "" : text;
  for (size_t dots = masked ? DecodeUtf8(text).size() : 0; dots > 0; --dots) label->text += "•";
  const bool caret_is_lit = std::fmod(Time.UnscaledNow(), 1.0) < 0.5;
  if (focused_ && caret_is_lit) label->text += '|';
}

void TextEntry::ReadKeys() {
  for (const char byte : Input.TypedText()) {
    if (!digits_only || (byte >= '0' && byte <= '9')) text += byte;
  }
  while (std::ssize(DecodeUtf8(text)) > max_length) DropLastLetter(text);
  if (Input.KeyPressed("Backspace")) DropLastLetter(text);

  const std::optional<Rect> area = ui::ScreenRect(Owner());
  // A widget without a screen rectangle counts any press as elsewhere.
  const bool pressed_elsewhere = Input.Pressed() && !(area && area->Contains(Input.PointerPosition()));
  if (!pressed_elsewhere && !Input.KeyPressed("Return")) return;
  focused_ = false;
  // The focus is already gone when listeners run. A press elsewhere in the same frame as Return
  // wins, and nothing is submitted.
  if (!pressed_elsewhere) OnSubmit.Raise(text);
}

}  // namespace engine
