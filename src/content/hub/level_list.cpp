/*
 * Builds the screen for replaying levels: a panel with a masked window that scrolls up and down
 * over a grid of buttons. The grid starts with one hidden template as its first child, and the
 * layout counts on that place. When the screen reports that it has been filled, the buttons behind
 * the template are put into rows, the content is sized to fit them, and the list jumps to the
 * newest replayable level.
 */
#include "content/hub/hub.h"
#include "engine/assets/resources.h"
#include "engine/ui/scroll_view.h"
#include "screens/levels_menu.h"

namespace salon {
namespace {

using namespace kit;

constexpr int kColumns = 5;
constexpr float kPitch = 80;
// This gives 410 by 560: five columns with a margin of 5 at either side, and seven rows in sight.
constexpr Vec2 kWindow{kColumns * kPitch + 10, 7 * kPitch};

/// Lays the buttons out in rows, and scrolls to the newest level that can be replayed.
void ArrangeButtons(ScrollView& list, int replayable) {
  const Ref<Node> grid = list.content->Owner();
  // Child 0 is the template, so it is not counted, and the loop below reads child `i + 1`.
  const int count = grid->ChildCount() - 1;
  // Rounds up, so a last row that is not full still gets its height: 12 buttons give (12 + 4) / 5
  // = 3 rows.
  const int rows = (count + kColumns - 1) / kColumns;
  // The content is at least as tall as the window. That keeps the upper limit of the clamp below
  // from falling under zero when there are few rows.
  const float height = std::max(kWindow.y, kPitch * static_cast<float>(rows) + 10);
  list.content->SetSize({kWindow.x, height});
  for (int i = 0; i < count; ++i) {
    // Columns count from the middle one. Button 7 has column 7 % 5 - 2 = 0 and row 1, so it lands
    // at x = 0 and y = -(1.5 * 80) - 5 = -125.
    const Vec2 cell{i % kColumns - kColumns / 2, i / kColumns};
    WidgetOf(grid->Child(i + 1))->SetAnchoredPosition({cell.x * kPitch, -(cell.y + 0.5f) * kPitch - 5});
  }
  const int row = replayable / kColumns;
  const float newest = kPitch * static_cast<float>(row);
  // Without this, a swipe still running from before would carry the list away from the chosen row.
  list.velocity = {0, 0};
  // Puts the row near the middle of the window, within the ends of the list. With 60 buttons the
  // height is 970; level index 37 is in row 7, so the offset is 560 - 280 = 280, below the limit
  // of 410.
  list.content->SetAnchoredPosition({0, std::clamp(newest - kWindow.y / 2, 0.0f, height - kWindow.y)});
}

Ref<Button> AddButtonTemplate(Ref<Node> grid) {
  const auto button =
      MakeButton(Shape(grid, "Template", Vec2{68}, WithAlpha(kWhite, 0.6f), 20)).At(anchor::kTop, 0, 0).Hidden();
  Icon(button, "", 40);
  const auto tile = Slab(button, "Tile", Vec2{70}, palette::kRose, 20);
  Headline(tile, "", 30, 56, palette::kRose.ink).At(0, 4);
  return button;
}

}  // namespace

Ref<LevelsMenu> AddLevelList(Ref<Node> parent) {
  const Ref<LevelsMenu> screen = Screen<LevelsMenu>(parent, "LevelList");
  Scrim(screen->m_UIObject);
  const auto panel = Panel(screen->m_UIContainer, "Panel", kWindow + Vec2{50, 140}, palette::kLilac).At(0, -20);
  RibbonTitle(panel, "LEVELS", 250).At(anchor::kTop, 0, -4);
  Label(panel, "Tap a finished level to play it again", 19, 380).At(anchor::kTop, 0, -76).Tinted(palette::kSoftPlum);

  const auto window = Well(panel, "List", kWindow, 22).At(anchor::kBottom, 0, kWindow.y / 2 + 34);
  window.Root()->Add<WidgetMask>()->corner_radius = 22;
  const Ref<ScrollView> list = window.Root()->Add<ScrollView>();
  list->horizontal = false;
  list->vertical = true;
  // With the pivot at the top, a taller grid grows downwards, and the y of its position is the
  // distance scrolled.
  list->content = Box(window, "Grid", kWindow).Pivot(anchor::kTop).At(anchor::kTop, 0, 0);

  screen->Refs = {AddButtonTemplate(list->content->Owner()), list->content->Owner(), CloseButton(panel, "CloseLevels")};
  screen->m_LockImage = LoadSprite("Icons/Lock");
  screen->OnFilled.Add(list, [list](int replayable) { ArrangeButtons(*list, replayable); });
  return screen;
}

}  // namespace salon
