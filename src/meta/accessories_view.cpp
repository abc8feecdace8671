/*
 * Offers the customer an accessory in return for a rewarded ad. `SetNextAccessory` must choose it
 * before `Display`, which clones it onto a dummy container on the customer and brings in the
 * buttons. `KeepAccessory` then moves the clone to the real container, or `SkipButtonPressed`
 * destroys it, and both hide the screen and go on to the end of the level.
 */
#include "meta/accessories_view.h"

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/extension_methods.h"
#include "foundation/layers.h"
#include "foundation/sounds_controller.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "screens/reward_effects.h"

namespace salon {
namespace {

constexpr char kNextAccessoryKey[] = "AccessPref";
constexpr char kPlacement[] = "Accessory";

void Seat(Ref<Node> accessory, int layer) { accessory->At({0, 0, 0})->Turned({0, 0, 0})->OnLayer(layer); }

}  // namespace

void AccessoriesView::OnEnable() {
  AddListener(watchRVButton, {this, &AccessoriesView::RewardAccessory});
  AddListener(skipButton, {this, &AccessoriesView::SkipButtonPressed});
}

void AccessoriesView::OnDisable() {
  for (const Ref<Button>& button : {watchRVButton, skipButton}) {
    if (button) button->OnClick.Clear();
  }
}

const Accessory& AccessoriesView::SetNextAccessory() {
  const int count = static_cast<int>(accessories.size());
  // With 4 accessories, a stored 3 picks the last one and stores 0 for the next time. The wrap
  // also brings a stored number back into range if the list has become shorter.
  const int turn = Wrap(SettingsStore::GetInt(kNextAccessoryKey), count);
  SettingsStore::SetInt(kNextAccessoryKey, (turn + 1) % count);
  // The reference is to the member, so the next call changes what an earlier caller sees.
  return accessory = accessories.at(turn);
}

void AccessoriesView::Display() {
  BaseUIScreen::Display();
  LogInfo("access.Display");
  ShowAvailableAccessory();
  EventsManager.DoFireOnUpdateAccessoriesBlurStateEvent(true);
  AnalyticsManager::LogRVEventShown(kPlacement);
}

void AccessoriesView::ShowAvailableAccessory() {
  LogInfo("access.ShowAvailableAccessory");
  CameraController::Instance()->SetCameraState(accessory.type);
  SetEnabledColor(watchRVButton->Owner()->GetInChildren<Image>());
  gameplayController->PlayConfetti(displayObjectContainer->Position());
  // Skipping comes later: the watch button waits 1 second and grows for 0.3, and only then does
  // the wait for the skip button begin.
  skipButton->Owner()->SetActive(false);

  const CharacterControls& customer = *GameConst.CurrentCharacter;
  const bool is_ring = accessory.type == AccessoryType::Ring;
  availableAccessory = Clone(accessory.model, is_ring ? customer.ringContainerDummy : customer.ankletsContainerDummy);
  Seat(availableAccessory, layers::kOfferedAccessory);

  const Ref<Node> jewel = availableAccessory->Child(0);
  // The pulse loops forever, so one left from an earlier offer has to be stopped before its handle
  // is overwritten.
  t_punchModel.Kill();
  t_punchModel =
      tween::NewSequence(jewel)
          .Append(tween::PunchScale(jewel, jewel->LocalScale() * (is_ring ? 0.025f : 0.1f), 0.2f, {.vibrato = 2}))
          .AppendInterval(1)
          .Loops(kForever);

  tween::Scale(watchRVButton->Owner(), kButtonScale, 0.3f).Delay(1).OnComplete(this, [this] {
    t_showSkip = WaitBeforeSkip(waitSpinner, skipButton->Owner()).Unscaled();
  });
}

void AccessoriesView::RewardAccessory() {
  // A button acts when its punch ends, by which time the other one may have closed the screen.
  if (!IsShown()) return;
  AdsManager::Instance()->ShowRewardedAd(kPlacement, {this, &AccessoriesView::KeepAccessory});
}

void AccessoriesView::KeepAccessory() {
  // The ad reports back later, and if the screen has closed by then, going on would open the level
  // end screen a second time.
  if (!IsShown()) return;
  gameplayController->PlayConfetti(displayObjectContainer->Position());
  Hide();
  const CharacterControls& customer = *GameConst.CurrentCharacter;
  availableAccessory->SetParent(accessory.type == AccessoryType::Ring ? customer.ringContainer
                                                                      : customer.ankletsContainer);
  gameplayController->ProceedToLevelEndScreen();
  SoundsController::PlaySound(SoundType::ToolGift);
  GameConst.IsAccessoryPhoto = true;
}

void AccessoriesView::SkipButtonPressed() {
  if (!IsShown()) return;
  Hide();
  gameplayController->ProceedToLevelEndScreen();
  // The exchange leaves the member null, so `SetForOrignalLeg` finds nothing to move after a skip.
  Destroy(std::exchange(availableAccessory, nullptr));
}

void AccessoriesView::Hide() {
  // A wait still running would bring up the skip button after the screen has closed.
  t_showSkip.Kill();
  t_punchModel.Kill();
  // The camera reset and the base class's `Hide` come a second later, while the controls below
  // disappear at once.
  tween::DelayedCall(this, 1, [this] {
    EventsManager.DoFireResetCameraEvent();
    BaseUIScreen::Hide();
  });
  m_UIObject->SetActive(false);
  waitSpinner->SetActive(false);
  // A scale tween still running would make the button grow again after the next line. Scale 0 is
  // also where the next `Display` starts its growth.
  tween::Kill(watchRVButton->Owner());
  watchRVButton->Owner()->SetLocalScale(0);
}

void AccessoriesView::SetForOrignalLeg() {
  // Puts a kept accessory back to a zero local pose and takes it off the layer used for the offer.
  if (availableAccessory) Seat(availableAccessory, layers::kDefault);
}

}  // namespace salon
