/*
 * Builds the two pickers at the bottom of the screen: a tray with a scrolling row of cards, and a
 * round wheel. Both are left empty, with the containers that their views need handed over as
 * references. The tray's parts hang on one slider node, so they rise and sink together.
 */
#include "content/gameplay/hud_parts.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/hud/choice_selection_view.h"
#include "gameplay/hud/round_scroller.h"

namespace salon {

using namespace kit;

void TraySheet(Ref<Node> slider, float height) {
  // The sheet reaches below the screen, for the tray overshoots as it rises.
  constexpr float kSkirt = 80;
  // Lowering the sheet by half the skirt keeps its top edge on the slider's: for a height of 232,
  // 312 / 2 - 40 = 116 = 232 / 2.
  const auto sheet =
      Shape(slider, "Sheet", {kCanvasSize.x + 8, height + kSkirt}, kWhite, 36).At(0, -kSkirt / 2).Solid();
  sheet->gradient = {Rgb(0xffe3ee), Rgb(0xe5cffb)};
  sheet->rim_width = 4;
  sheet->shadow = {WithAlpha(palette::kNight, 0.25f), {0, 2}, 20};
}

Ref<ChoiceSelectionView> BuildOptionTray(Ref<Node> parent) {
  constexpr float kHeight = 232;
  const Ref<ChoiceSelectionView> tray = Layer(parent, "OptionTray").Hidden().Root()->Add<ChoiceSelectionView>();
  const auto slider =
      Box(tray->Owner(), "Slider", {kCanvasSize.x, kHeight}).Pivot(anchor::kBottom).At(anchor::kBottom, 0, 0);
  tray->scroller = slider;

  TraySheet(slider, kHeight);

  // The row is raised for some cards. It must not reach above the sheet, where it would swallow touches on the work.
  const auto window = Box(slider, "Window", {kCanvasSize.x, kHeight});
  window.Root()->Add<WidgetMask>();
  // The anchor 0.44 puts the row's middle about 14 below the window's, so its top stays some 15
  // under the sheet's edge.
  const auto cards = ScrollArea(window, "Cards", {kCanvasSize.x, 230}, Axis::Horizontal, 14).At({0.5f, 0.44f}, 0, 0);
  // Centred, so that a few cards rest in the middle of the tray.
  Placed<Widget>{cards->content}.Pivot(anchor::kCenter).At(0, 0);
  tray->scrollRect = cards;
  tray->viewPort = cards.Frame();
  tray->cardsContiner = cards->content;
  tray->horizontalLayoutGroup = cards->content->Owner()->Get<StackLayout>();

  // Hangs on the slider and not in the window, whose mask would cut off the part that rises above
  // the sheet.
  tray->headerObj = Slab(slider, "Header", {260, 44}, palette::kLilac).At(anchor::kTop, 0, 12);
  tray->headerTitle = Headline(tray->headerObj, "", 21, 228, palette::kLilac.ink).At(0, 2);
  return tray;
}

Ref<RoundScroller> BuildWheel(Ref<Node> panel) {
  constexpr float kRadius = 150;
  // The dial's radius is 215. Items 86 wide, centred 150 out, reach 193 and leave a margin of 22.
  const auto dial = Shape(panel, "Wheel", Vec2{2 * kRadius + 130}, kWhite, kRound).At(anchor::kBottom, 0, 10);
  dial->gradient = {Rgb(0xffe3ee), Rgb(0xe5cffb)};
  dial->rim_width = 4;
  dial->shadow = {WithAlpha(palette::kNight, 0.25f), {0, 2}, 20};
  Shape(dial, "Hub", Vec2{2 * kRadius - 120}, WithAlpha(kWhite, 0.7f), kRound);
  Shape(dial, "Chosen", Vec2{114}, palette::kGreen.main, kRound).At(0, kRadius);

  const Ref<RoundScroller> wheel = dial.Root()->Add<RoundScroller>();
  wheel->container = Box(dial, "Items");
  wheel->distanceFromCenter = kRadius;
  wheel->inertiaLimit = 6;
  wheel->scrollSensitivity = 0.1f;

  // The holder is hidden and the item itself is not, so the pattern stays out of sight.
  const auto item = Card(Box(dial, "Template").Hidden(), "Item", Vec2{86}, kRound);
  wheel->scrollItemPrefab = item.Root()->Add<ScrollItem>();
  wheel->scrollItemPrefab->bg = item;
  wheel->scrollItemPrefab->image = Icon(item, "", 78);
  wheel->scrollItemPrefab->image->corner_radius = kRound;
  return wheel;
}

}  // namespace salon
