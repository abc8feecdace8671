// Hearts and anger.

#include "character/character_controls.h"
#include "character/character_head_controls.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/burst_effects.h"
#include "foundation/events_manager.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"

namespace salon {

void GameplayController::HeartsCollected(int heart) {
  constexpr float kSecondsUntilTheyLand = 0.7f;
  _currentCollectedHearts += heart == 0 ? GetHeartsPerCollector() : heart;
  GameManager::Instance()->UpdateHearts(_currentCollectedHearts, kSecondsUntilTheyLand);
}

void GameplayController::ShowHeart(Vec3 pos) {
  constexpr float kChance = 0.7f;
  if (Random.Float() > kChance) return;

  const int count = Random.Int(2, 5);
  const Vec3 onScreen = EventsManager.DoFireGetCameraRefsEvent().MainCamera->WorldToScreenPoint(pos);
  // The position goes through screen space because the world and the UI have separate cameras; the
  // container's depth then puts the hearts in its plane.
  const Vec3 start = EventsManager.DoFireGetUICameraEvent()->ScreenToWorldPoint(onScreen);
  FlyHeartsToBar(WithZ(start, EventsManager.DoFireGetMainUIContainerEvent()->Position().z), count);
  HeartsCollected(count);
}

void GameplayController::FlyHeartsToBar(Vec3 start, int count) {
  constexpr Vec3 kSpread{0.5f, -0.5f, 0};
  constexpr float kTripSeconds = 0.75f;
  constexpr float kSecondsBetweenTrips = 0.05f;
  const Ref<HeartAddAnimationController> hearts =
      Clone(HeartAnimationPrefab, EventsManager.DoFireGetMainUIContainerEvent());
  hearts->Owner()->SetPosition(start);
  const Vec3 bar = GameManager::Instance()->GetHeartIconTransform()->Position();
  hearts->AnimateAddHearts(start, bar, kSpread, count, kTripSeconds, kSecondsBetweenTrips);
}

void GameplayController::SetAngetMeter(float y) {
  AngarMeter += y;
  m_GameplayView->AngerFiller->fill = AngarMeter;
}

void GameplayController::WrongMove(float y) {
  // A move of 0 counts as 1. The sign matters only to the head: -0.25 adds 0.25 to the anger and
  // tilts by -0.25.
  if (y == 0) y = 1;
  SetAngetMeter(std::abs(y));
  GameConst.CurrentCharacter->m_HeadControls->HeadTilt(y);
}

}  // namespace salon
