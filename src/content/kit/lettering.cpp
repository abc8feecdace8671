/*
 * Makes the kit's texts, from plain labels to ribbons and signs in the scene. `AddText` makes the
 * box and decides whether the text shrinks; `Label` and `Headline` give it a look, and the other
 * builders start from one of those two and override what they need. The composite pieces return
 * the text as the component but the outer node as the root, so placing moves the whole piece while
 * tinting changes only the letters.
 */
#include "content/kit/kit.h"

namespace salon::kit {
namespace {

constexpr float kRibbonHeight = 76;
/// The width of a label that was given none; it only matters for its alignment.
constexpr float kEmsPerLetter = 0.62f;

// Without a positive width the box is guessed and the text keeps its size. "OK" at size 20 gets 20
// * 0.62 * 2 = 24.8 by 25. Texts shorter than two bytes count as two, so even an empty one has a
// box.
Placed<Text> AddText(Ref<Node> parent, std::string text, float size, float width) {
  // The guess and the line count must be taken before `text` is moved away below.
  const float guessed_width = size * kEmsPerLetter * static_cast<float>(std::max<size_t>(text.size(), 2));
  const auto lines = static_cast<float>(1 + std::ranges::count(text, '\n'));
  const Placed<Text> label{
      Box(parent, "Label", {width > 0 ? width : guessed_width, size * 1.25f * lines}).Root()->Add<Text>()};
  label->text = std::move(text);
  label->format.size = size;
  label->format.fit = width > 0;
  return label;
}

}  // namespace

Placed<Text> Label(Ref<Node> parent, std::string text, float size, float width) {
  const auto label = AddText(parent, std::move(text), size, width).Tinted(palette::kPlum);
  label->weight = 0.012f;
  label->format.letter_spacing = 0.005f;
  return label;
}

Placed<Text> Paragraph(Ref<Node> parent, std::string text, Vec2 room, float size) {
  // `Label` makes the box one line high, so it is resized to the full room. Passing `room.x` as
  // the width also turns shrinking on.
  const auto paragraph = Label(parent, std::move(text), size, room.x).Sized(room.x, room.y);
  paragraph->weight = 0;
  paragraph->format.wrap = true;
  paragraph->format.line_spacing = 1.3f;
  return paragraph;
}

Placed<Text> Headline(Ref<Node> parent, std::string text, float size, float width, Color ink) {
  const auto headline = AddText(parent, std::move(text), size, width);
  headline->format.letter_spacing = 0.035f;
  headline->weight = 0.03f;
  headline->outline_width = 0.08f;
  headline->outline_color = ink;
  headline->shadow_color = ink;
  return headline;
}

Placed<Text> RibbonTitle(Ref<Node> parent, std::string text, float width, const Tone& tone) {
  const auto ribbon = Box(parent, "Ribbon", {width, kRibbonHeight});
  for (const float side : {-1.0f, 1.0f}) {
    // The tails come before the band, which hides their inner ends. At width 340 a tail is centred
    // at 174 and starts at 133, so the band, which ends at 170, covers 37 of it.
    const auto tail = Icon(ribbon, "RibbonTail", 82).At(side * (width / 2 + 4), -18).Tinted(tone.main);
    // One picture serves both ends: the left tail keeps its scale of 1, and the right one is
    // mirrored with -1.
    tail.Root()->SetLocalScale({-side, 1, 1});
  }
  Slab(ribbon, "Band", {width, kRibbonHeight}, tone, 14);
  return {Headline(ribbon, std::move(text), 38, width - 44, tone.ink).At(0, 4), ribbon};
}

Placed<Text> WorldLabel(Ref<Node> parent, std::string text, float height, float width) {
  constexpr float kEm = 32;
  // The text is laid out at 32 units to the em and the canvas is scaled to suit: a height of 0.5
  // gives 0.5 / 32 = 1/64. By default the canvas is 256 x 64, two ems high.
  const Ref<Node> canvas = AddWorldCanvas(parent, "WorldLabel", {width * kEm, 2 * kEm}, height / kEm)->Owner();
  const auto label = Headline(canvas, std::move(text), kEm, width * kEm).Stretched();
  label->format.wrap = true;
  return {label, canvas};
}

// Inactive nodes count too, as `VideoButton` asks for its label while the button is hidden.
Ref<Text> LabelOf(Ref<Node> node) { return node->GetInChildren<Text>(Inactive::Include); }

}  // namespace salon::kit
