/*
 * Creates the screens that follow a customer and stores them on the game manager, which is how
 * other code reaches them. Also holds the backdrop and light that several of these screens share.
 * The screens are not independent: the unlock screen owns data that the shelf and the level end
 * take part in, which fixes the order of creation.
 */
#include "content/level_end/level_end.h"

#include "content/kit/service_screens.h"
#include "screens/level_end_view.h"
#include "screens/tools_unlock_view.h"

namespace salon {

using namespace kit;

void BuildLevelEndScreens(const GameplayScene& scene) {
  GameManager& game = *scene.game;
  game.m_LevelEnd = AddLevelEndScreen(scene.ui.screens);
  game.m_ToolsUnlock = AddToolUnlockScreen(scene.ui.screens);
  // The shelf adds its slots and header to the unlock screen, and the next line takes the sprites
  // loaded there, so both must follow AddToolUnlockScreen.
  game.m_ToolShelfView = AddToolShelf(scene.ui.screens, game.m_ToolsUnlock);
  game.m_LevelEnd->refs.m_ToolIcons = game.m_ToolsUnlock->toolSprites;
  game.m_DayCompletedView = AddDayEndScreen(scene.ui.screens);
  game.m_RateUsView = AddRatingPrompt(scene.ui.screens);
}

Ref<ScreenBlur> AddScreenBlur(Ref<Node> parent) { return Layer(parent, "Blur").Root()->Add<ScreenBlur>(); }

OfferLayout AddOfferLayout(Ref<BaseUIScreen> screen) {
  const OfferLayout layout{.blur = AddScreenBlur(screen->m_UIObject),
                           .veil = Scrim(screen->m_UIObject),
                           .top = Box(screen->m_UIContainer, "Top").At(anchor::kTop, 0, -160),
                           .bottom = Box(screen->m_UIContainer, "Bottom").At(anchor::kBottom, 0, 210)};
  // Scrim has just put the veil first, so the blur is moved in front of it in the list to lie
  // beneath it.
  layout.blur->Owner()->SetSiblingIndex(0);
  layout.veil->color = WithAlpha(kWhite, 0.8f);
  layout.veil->gradient = {Rgb(0x4a1f96), Rgb(0xb02a86)};
  return layout;
}

std::vector<Ref<Node>> AddPrizeLight(Ref<Node> parent) {
  // Added from back to front; the second glow softens the centre of both sunbursts.
  Glow(parent, 760, WithAlpha(palette::kRose.main, 0.75f));
  const Ref<Node> wide = Rays(parent, 800, WithAlpha(palette::kRose.light, 0.65f));
  const Ref<Node> bright = Rays(parent, 520, WithAlpha(palette::kCream, 0.7f));
  Glow(parent, 520, Rgb(0xfff3d0));
  return {wide, bright};
}

}  // namespace salon
