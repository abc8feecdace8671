/*
 * Plays the screens for gifts, influencers, the gallery, accessory and skin offers, and the phone
 * with its photo filters. The routines share a pattern: let the screen settle, take a picture,
 * choose, and wait for the result. Screens that GameManager holds are tested through IsShown and a
 * member pointer, while IsUp searches the scenes for the others.
 */
#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "meta/accessories_view.h"
#include "meta/gift_box.h"
#include "meta/gift_pack_view.h"
#include "meta/influncers_card.h"
#include "meta/influncers_view.h"
#include "meta/photo/gallery_view.h"
#include "meta/photo/insta_filter_handler.h"
#include "meta/skin_unlock_view.h"
#include "playtest/moves.h"
#include "playtest/moves/screens.h"

namespace playtest {
namespace {

constexpr float kSettleSeconds = 1;

/// A careful player opens the boxes one after the other; a careless one swipes about, and may leave at any time.
void PlayGiftPack(Player& player) {
  const Ref<GiftPackView> pack = RunningGame()->m_GiftPackView;
  // Both conditions matter: a box that is still opening would make the next tap and the count in
  // the picture's name come too early.
  player.WaitUntil([&] { return player.CanTap("CloseGifts") && !pack->IsOpening(); });
  player.ShotOnce(fmt::format("gifts-{}-left", RunningGame()->giftsAvailable));
  if (player.Blunders(0.25f)) return player.Tap("CloseGifts");

  // Measured before any swipe, so the tap below goes to the same place on the screen, whichever
  // box lies there by then.
  const Vec2 middle = ui::ScreenRect(pack->ActiveBox()->giftBox)->Center();
  if (player.Blunders()) {
    player.Drag(middle, middle + Vec2{player.Blunders() ? -300 : 300, 0});
    player.Wait(0.6f);
  }
  player.Tap(middle);
  // If no box starts to open within a second, she leaves only when a video has failed. Otherwise
  // she just returns, and the boxes can be tried again in a later call.
  if (!player.WaitUntil([&] { return pack->IsOpening(); }, 1)) {
    if (VideoFailed(player)) player.Tap("CloseGifts");
    return;
  }
  player.Wait(2.1f);
  player.ShotOnce(fmt::format("gift-prize-{}-left", RunningGame()->giftsAvailable));
  if (const std::optional<Vec2> close = player.FindControl("CloseGifts"); close && player.Blunders(0.2f)) {
    player.Tap(*close);
  }
}

void AnswerAccessory(Player& player) {
  player.WaitUntil([&] { return player.CanTap("SkipAccessory"); });
  player.Shot("accessory");
  player.Blunders() ? player.Tap("SkipAccessory") : TryVideo(player, "KeepAccessory", "SkipAccessory");
  player.Wait(kSettleSeconds);
}

void AnswerSkinOffer(Player& player) {
  // Two settling times, 2 * 1 = 2 seconds, pass before the picture.
  player.Wait(2 * kSettleSeconds);
  player.ShotOnce("skin-offer");
  player.Blunders() ? player.Tap("KeepSkin") : TryVideo(player, "TakeSkin", "KeepSkin");
  player.Wait(kSettleSeconds);
}

/// She hires everybody in sight who can be hired.
void PlayInfluencers(Player& player) {
  player.Wait(kSettleSeconds);
  player.ShotOnce("influencers");
  for (const Ref<InfluncersCard>& card : RunningGame()->m_influncersView->Cards()) {
    // Asked when the card's turn comes and not beforehand, because an earlier hire can change what
    // is still on offer.
    if (!card->IsAvailable || !player.CanTap(card->m_UnlockButton->Owner())) continue;
    player.Tap(card->m_UnlockButton->Owner());
    player.Wait(0.5f);
    player.ShotOnce("influencer-hired");
    player.Wait(kSettleSeconds);
  }
  player.ShotOnce("influencers-afterwards");
  player.Tap("CloseInfluencers");
}

void PlayPhone(Player& player) {
  player.Wait(kSettleSeconds);
  player.ShotOnce("phone");
  player.Drag({540, 1200}, {340, 1160});
  player.Tap(player.Blunders() ? "Twinkle" : "Sunset");
  player.Wait(kSettleSeconds);
  player.ShotOnce("phone-filtered");
  // Either button ends the visit: she mostly takes the photo, and sometimes closes the phone
  // without one.
  player.Tap(player.Blunders(0.3f) ? "ClosePhone" : "Shutter");
  player.Wait(kSettleSeconds);
}

void LookAtGallery(Player& player) {
  player.Wait(kSettleSeconds);
  player.ShotOnce("gallery");
  player.Drag({540, 600}, {540, 1200});
  player.Tap("CloseGallery");
}

/// Asks a screen that the game's hub does not know. It is looked up once.
template <class Screen>
std::function<bool(Player&)> IsUp(bool (Screen::*is_up)() const) {
  // The lambda is mutable because it keeps the screen it has found between calls. As long as none
  // is found, it searches again each time it is asked during a running game.
  return [is_up, screen = Ref<Screen>{}](Player&) mutable {
    if (!screen && RunningGame()) screen = FindInScenes<Screen>();
    return screen && ((*screen).*is_up)();
  };
}

}  // namespace

void AddMetaMoves(Moves& moves) {
  moves.screens.push_back({"GiftPack", IsShown(&GameManager::m_GiftPackView), PlayGiftPack});
  moves.screens.push_back({"InfluencerList", IsShown(&GameManager::m_influncersView), PlayInfluencers});
  moves.screens.push_back({"GalleryScreen", IsShown(&GameManager::m_GalleryView), LookAtGallery});
  // The class is named outright because a pointer to an inherited IsShown has the base class's
  // type. Deduction would then make FindInScenes look for the base.
  moves.screens.push_back({"AccessoryOffer", IsUp<AccessoriesView>(&AccessoriesView::IsShown), AnswerAccessory});
  moves.screens.push_back({"SkinOffer", IsUp(&SkinUnlockView::IsWaitingForChoice), AnswerSkinOffer});
  moves.screens.push_back({"Phone", IsUp(&InstaFilterHandler::IsShown), PlayPhone});
}

}  // namespace playtest
