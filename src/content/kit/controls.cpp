/*
 * Builds the controls that the player touches: buttons, a switch, a slider and a text field. The
 * builders lay out a piece from the kit, put the component on that piece's node and return a
 * handle whose root is that node, so that a caller can go on placing it. The button builders stack
 * up: `VideoButton` extends `IconPillButton`, which extends `PillButton`, and they find one
 * another's parts by node name or through `LabelOf`. Where a component needs its fields at
 * creation, the node is hidden during the wiring and shown as the last step.
 */
#include "content/kit/kit.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_entry.h"
#include "foundation/setup_rv_button.h"
#include "foundation/switch_button.h"

namespace salon::kit {
namespace {

constexpr Vec2 kSwitchSize{96, 48};

/// The middle of a slab's face lies above that of the slab, because of its thick lower edge.
float FaceLift(float height) { return height * 0.05f; }

Placed<Image> Knob(Ref<Node> parent, float diameter) { return Card(parent, "Knob", Vec2{diameter}, kRound); }

// `side` mirrors the two views. In the 96 x 48 track the knob's centre lies (96 - 48) / 2 = 24 to
// the right when on and to the left when off. Its diameter of 39 leaves 4.5 free all round, and
// the word takes the opposite half.
Ref<Node> SwitchView(Ref<Node> parent, bool on) {
  const Tone& tone = on ? palette::kGreen : palette::kGrey;
  const float side = on ? 1 : -1;
  const auto track = Shape(parent, on ? "On" : "Off", kSwitchSize, kWhite, kRound);
  track->gradient = {tone.deep, tone.main};
  track->rim_width = 2.5f;
  track->rim_color = tone.ink;
  Headline(track, on ? "ON" : "OFF", 16, 38, tone.ink).At(-side * 19, 1);
  Knob(track, kSwitchSize.y - 9).At(side * (kSwitchSize.x - kSwitchSize.y) / 2, 0);
  return track;
}

}  // namespace

Placed<Button> MakeButton(Ref<Node> node) {
  WidgetOf(node);
  return Placed<Button>{node->Add<Button>()};
}

// Measures follow from the height, so other sizes keep their proportions. At 260 x 76 the letters
// are 32.7 high and have 260 - 41.8 = 218 of width before they shrink.
Placed<Button> PillButton(Ref<Node> parent, std::string name, std::string text, const Tone& tone, Vec2 size) {
  const auto button = MakeButton(Slab(parent, std::move(name), size, tone, size.y * 0.42f));
  Headline(button, std::move(text), size.y * 0.43f, size.x - size.y * 0.55f, tone.ink).At(0, FaceLift(size.y) + 1);
  return button;
}

Placed<Button> IconPillButton(Ref<Node> parent, std::string name, const std::string& icon, std::string text,
                              const Tone& tone, Vec2 size) {
  const auto button = PillButton(parent, std::move(name), std::move(text), tone, size);
  const float icon_size = size.y * 0.68f;
  // `VideoButton` looks this node up by the name "Icon", so the two must change together.
  Icon(button, icon, icon_size).At(anchor::kLeft, size.y * 0.58f, FaceLift(size.y)).Named("Icon");
  // A handle made from the component alone has the text's own node as its root, so the next calls
  // move the label and not the button. At 260 x 76 the icon ends 70 from the left edge, and the
  // label now runs from 77 to 238.
  const Placed<Text> label{LabelOf(button)};
  label.Sized(size.x - size.y * 1.3f, size.y * 0.6f).At(size.y * 0.36f, FaceLift(size.y) + 1);
  return button;
}

Placed<Button> VideoButton(Ref<Node> parent, std::string name, std::string text, Vec2 size) {
  const auto button = IconPillButton(parent, std::move(name), "Video", std::move(text), palette::kGold, size);
  // The component goes on with the node hidden, so that it finds its fields set when it is created.
  button.Hidden();
  const Ref<SetupRVButton> setup = button.Root()->Add<SetupRVButton>();
  setup->rvIcon = button.Root()->Find("Icon");
  setup->title = LabelOf(button)->Frame();
  button.Root()->SetActive(true);
  return button;
}

Placed<Button> RoundButton(Ref<Node> parent, std::string name, const std::string& icon, const Tone& tone,
                           float diameter) {
  // The slab is 6% taller than wide, which leaves a nearly round face above the thick lower edge.
  const auto button = MakeButton(Slab(parent, std::move(name), {diameter, diameter * 1.06f}, tone));
  const bool is_glyph = icon.starts_with("Glyphs/");
  const float size = diameter * (is_glyph ? 0.54f : 0.68f);
  // The ink copy goes on first and 2.5 lower, so that it peeps out under the glyph as a shadow.
  // Other icons are drawn once, and larger.
  if (is_glyph) Icon(button, icon, size).At(0, FaceLift(diameter) - 2.5f).Tinted(tone.ink).Named("IconShadow");
  Icon(button, icon, size).At(0, FaceLift(diameter)).Named("Icon");
  return button;
}

Placed<Button> CloseButton(Ref<Node> panel, std::string name) {
  // The centre lies 14 inside the corner, so a button 56 wide sticks out 28 - 14 = 14 past the
  // panel's right edge.
  return RoundButton(panel, std::move(name), "Glyphs/Close", palette::kRose, 56).At(anchor::kTopRight, -14, -14);
}

Placed<Button> TileButton(Ref<Node> parent, std::string name, const std::string& icon, std::string caption,
                          const Tone& tone, float size) {
  const auto button = MakeButton(Slab(parent, std::move(name), Vec2{size}, tone, size * 0.28f));
  // The glow comes before the icon to lie behind it.
  Glow(button, size, WithAlpha(kWhite, 0.7f)).At(0, size * 0.08f);
  Icon(button, icon, size * 0.68f).At(0, size * 0.13f).Named("Icon");
  Headline(button, std::move(caption), size * 0.2f, size * 0.8f, tone.ink).At(anchor::kBottom, 0, size * 0.18f);
  return button;
}

Placed<Button> TextButton(Ref<Node> parent, std::string name, std::string text, float size) {
  // The chip starts without a size, because its width is known only once the label exists and can
  // be measured.
  const auto button = MakeButton(Chip(parent, std::move(name), Vec2{0}));
  const auto label = Headline(button, std::move(text), size);
  label->outline_width = 0;
  label->shadow_color = kTransparent;
  label->weight = 0.015f;
  // One em of room on each side, and a height of at least 52 to keep small words easy to hit: size
  // 20 gives 52, size 30 gives 60.
  return button.Sized(label->Extent().x + size * 2, std::max(52.0f, size * 2));
}

Placed<SwitchButton> Switch(Ref<Node> parent, std::string name) {
  const auto button = MakeButton(Box(parent, std::move(name), kSwitchSize)).Hidden();
  const Placed<SwitchButton> control{button.Root()->Add<SwitchButton>()};
  control->m_Button = button;
  // Both views lie on the same spot and are left active here.
  control->m_EnabledView = SwitchView(button, true);
  control->m_DisabledView = SwitchView(button, false);
  button.Root()->SetActive(true);
  return control;
}

Placed<Slider> SliderBar(Ref<Node> parent, std::string name, float width) {
  const Placed<Slider> slider{Box(parent, std::move(name), {width, 48}).Root()->Add<Slider>()};
  // `ProgressBar` hands back its filler, not the track, and the filler is what the slider needs.
  slider->filler = ProgressBar(slider, "Track", {width, 14}, palette::kRose);
  // Anchored to the left end, so x = 0 puts the knob's centre on the start of the track.
  slider->knob = Knob(slider, 34).At(anchor::kLeft, 0, 0).Frame();
  return slider;
}

Placed<TextEntry> EntryField(Ref<Node> parent, std::string name, std::string hint, float width) {
  constexpr float kMargin = 16;
  const Placed<TextEntry> entry{Well(parent, std::move(name), {width, 54}).Root()->Add<TextEntry>()};
  // The hint and the typed text share one place and width, 268 in a field of 300. A field no wider
  // than 32 would leave no width, and `Label` would then guess one and stop shrinking the text.
  const auto placeholder = Label(entry, std::move(hint), 22, width - 2 * kMargin).Tinted(palette::kSoftPlum);
  entry->placeholder = placeholder;
  entry->label = Label(entry, "", 24, width - 2 * kMargin);
  placeholder->format.align = entry->label->format.align = TextAlign::Left;
  return entry;
}

}  // namespace salon::kit
