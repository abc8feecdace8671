// The strip is laid out large, in the units that its rules use, and scaled down to the screen's width.

#include "content/gameplay/hud_parts.h"
#include "gameplay/hud/tool_progress_icon_view.h"
#include "gameplay/hud/tool_progress_view.h"
#include "gameplay/hud/width_fitter.h"

namespace salon {
namespace {

using namespace kit;

constexpr int kSlots = 11;
constexpr float kSlotWidth = 172;
constexpr float kPortraitSide = 310;
/// The rules leave more room beside the icons than the bar needs.
constexpr float kSpareWidth = 300;
constexpr DropShadow kShadow{WithAlpha(palette::kNight, 0.28f), {0, -9}, 22};

// The frame is drawn at 102 * 1.4, about 143 across, which leaves some 29 between neighbours in
// slots 172 wide. The scale also enlarges the icon and the tick inside it.
Ref<ToolProgressIconView> AddSlot(Ref<Node> row) {
  const Ref<ToolProgressIconView> slot =
      Box(row, "Slot", {kSlotWidth, 100}).Hidden().Root()->Add<ToolProgressIconView>();
  const auto frame = Shape(slot->Owner(), "Frame", Vec2{102}, kWhite, kRound).Scaled(1.4f);
  frame->shadow = {kShadow.color, {0, -4}, 10};
  slot->container = frame;
  slot->innerBg = Shape(frame, "Inner", Vec2{88}, kWhite, kRound);
  slot->innerBg->gradient = {kWhite, Rgb(0xe6e0ea)};
  slot->icon = Icon(frame, "", 52);
  slot->tick = Icon(frame, "Glyphs/Check", 60).Hidden();
  slot->waitingColor = Rgb(0xffeef6);
  slot->activeColor = Rgb(0x62dc55);
  return slot;
}

// The place is 100 high like a slot, so the picture of 310 hangs over by 105 above and below
// without making the row taller. BuildHud finds the round frame by its name, Portrait, so the name
// must stay.
Ref<Node> AddPortrait(Ref<Node> row, TexturePtr picture) {
  const Ref<Node> place = Box(row, "Customer", {kPortraitSide + 16, 100});
  const auto frame = Shape(place, "Portrait", Vec2{kPortraitSide}, kWhite, kRound);
  frame->shadow = kShadow;
  Shape(frame, "Sky", Vec2{kPortraitSide - 24}, kWhite, kRound)->gradient = {palette::kLilac.light,
                                                                             palette::kRose.light};
  // Lies over Sky at the same size: the portrait camera's background is transparent, so the
  // gradient shows around the head.
  const auto face = Shape(frame, "Face", Vec2{kPortraitSide - 24}, kWhite, kRound);
  face->SetTexture(std::move(picture));
  return place;
}

void AddNailCard(ToolProgressView& strip) {
  // Starts out of sight: its left edge is 300 beyond the screen's and it is 150 wide. The tilt is
  // on the card inside, so the slider itself stays level.
  const auto slider = Box(strip.Owner(), "NailCard", {150, 170}).Pivot(anchor::kLeft).At(anchor::kTopLeft, -300, -290);
  const auto card = Card(slider, "Card", {122, 146}).Turned(4);
  strip.RequiredNail = Shape(card, "Nail", Vec2{106}, kWhite, 14).At(0, 12);
  Label(card, "I WANT", 17).At(0, -56);
  Icon(card, "Heart", 34).At(anchor::kTopRight, -4, -4).Turned(-16);
  strip.requirementNailContainerMain = slider.Frame();
  strip.RequiredNailContainer = card;
}

}  // namespace

Ref<ToolProgressView> BuildProgressStrip(Ref<Node> parent, TexturePtr portrait) {
  const Ref<ToolProgressView> strip = Layer(parent, "ProgressStrip").Hidden().Root()->Add<ToolProgressView>();
  strip->allToolContainer = Box(strip->Owner(), "Steps").At(anchor::kTop, 0, -128);
  strip->baseHudTransform = Box(strip->allToolContainer, "Base");
  const auto container = Box(strip->baseHudTransform->Owner(), "Container", {656, 100});
  strip->hudContainerTransform = container;

  // Sizes are relative to the container. Besides the spare width the bar gives up half a slot at
  // each end, so it stops under the middle of the outermost slots. At the initial 656 by 100 it
  // measures 184 by 56.
  const auto bar = Shape(container, "Bar", Vec2{0}, kWhite, kRound).Stretched().Sized(-kSpareWidth - kSlotWidth, -44);
  bar->gradient = {palette::kRose.light, palette::kRose.main};
  bar->rim_width = 9;
  bar->shadow = kShadow;

  const Ref<WidthFitter> fitter = strip->allToolContainer->Add<WidthFitter>();
  // Measures the strip without its spare width, so that the empty room at the sides does not
  // count: 356 of the initial 656.
  fitter->content = Layer(container, "Extent").Sized(-kSpareWidth, 0);
  fitter->width = 520;
  // An extent of about 1238 fills the width of 520 at this scale; a longer strip needs a smaller
  // one to fit.
  fitter->largestScale = 0.42f;

  const auto row = Row(container, "Row", 0).Stretched();
  strip->toolsTempParent = row.Frame();
  for (int i = 0; i < kSlots; ++i) strip->_toolIcons.push_back(AddSlot(row));
  strip->playerImageObject = AddPortrait(row, std::move(portrait));
  AddNailCard(*strip);
  return strip;
}

}  // namespace salon
