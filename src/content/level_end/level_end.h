#pragma once

#include "content/gameplay_scene.h"
#include "engine/ui/screen_blur.h"

namespace salon {

class LevelEndView;
class ToolRackPosition;
struct LevelEndRefs;

/// The screens that follow a customer: level end, tool unlock with the shelf, day end and the rating prompt.
void BuildLevelEndScreens(const GameplayScene& scene);

/// The next slot of the salon's tool rack, facing -z. Call it once for each row of the unlock table, after
/// `BuildLevelEndScreens`. `size` is the slot's width in the parent's units, and `model` a template, about one unit
/// large and centred, of the row's tool.
Ref<ToolRackPosition> AddRackSlot(const GameplayScene& scene, Ref<Node> parent, float size, Ref<Node> model);

// The parts.

Ref<LevelEndView> AddLevelEndScreen(Ref<Node> screens);
void AddRewardPanel(Ref<LevelEndView> view);
void AddReserveWidgets(Ref<Node> body, LevelEndRefs& refs);
Ref<DayCompletedView> AddDayEndScreen(Ref<Node> screens);
Ref<ToolsUnlockView> AddToolUnlockScreen(Ref<Node> screens);
Ref<ToolsShelfView> AddToolShelf(Ref<Node> screens, Ref<ToolsUnlockView> unlocks);

/// What the screens that make an offer share: a blur and a veil, and a top and a bottom section that slide in.
struct OfferLayout {
  Ref<ScreenBlur> blur;
  Ref<Image> veil;
  Ref<Node> top;
  Ref<Node> bottom;
};
OfferLayout AddOfferLayout(Ref<BaseUIScreen> screen);
/// A glow and two sunbursts to stand behind a prize. Returns the sunbursts.
std::vector<Ref<Node>> AddPrizeLight(Ref<Node> parent);
/// Fills the screen.
Ref<ScreenBlur> AddScreenBlur(Ref<Node> parent);

}  // namespace salon
