// The salon behind the hub: how the customer arrives, walks to the chair and is handed to her level.

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/render_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/ads_manager.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/salon/zone_controller.h"
#include "screens/chair_spinner.h"
#include "screens/customer_idle_loops.h"
#include "screens/main_menu_view.h"
#include "screens/tool_rack_position.h"
#include "screens/tools_shelf_view.h"
#include "screens/tools_unlock_view.h"

namespace salon {
namespace {

using CameraState = CameraController::State;

constexpr int kFaceLayer = 1;
constexpr int kIdleLayer = 2;
constexpr int kTreatmentZone = 1;
// Shared by the tween that moves the customer and the routine that waits for her, so that the two
// stay in step.
constexpr float kWalkSeconds = 2.2f;
constexpr Vec3 kTowardsChair{0, 90, 0};
constexpr Vec3 kTowardsCamera{0, 180, 0};
/// Only the first VIPs come in with hairy legs.
constexpr int kLastHairyVip = 3;

void PutAtParentsOrigin(Ref<Node> node) { node->At({0, 0, 0})->Turned({0, 0, 0}); }

/// Moves the camera to a preset, and tells how long that takes.
Wait CameraMove(CameraController& rig, CameraState state) {
  rig.SetCameraState(state, false);
  // A state without a preset gives a wait of zero seconds, so the caller does not hang on it.
  const GameStateCameraInfo* preset = rig.GetCameraInfo(state);
  return Seconds(preset ? preset->m_TweenInfo.m_Duration : 0);
}

}  // namespace

// Takes one of three ways. In the saloon view just the buttons appear; a customer from the
// reception gets the main menu camera and the buttons together; any other walks to the chair at
// once, and her walk shows the buttons when she sits.
void MainMenuView::AnimateOnOpen() {
  if (CameraRig()->isSaloonView) {
    ShowButtons();
    return;
  }
  const Ref<GameManager> game = GameManager::Instance();
  if (!game->isCharacterOnChair) HandleCharacterStanding();

  if (IsComingFromReception()) {
    arrival_.Kill();
    // The first opening of a session has no delay, later ones wait 0.5 s. Held in arrival_, so
    // that ClearForLevel can cancel it.
    arrival_ = tween::DelayedCall(this, game->playedFirstLevelOfSession ? 0.5f : 0, [this] {
                 CameraRig()->SetCameraState(CameraState::MainMenu, false);
                 ShowButtons();
               }).Unscaled();
    return;
  }
  CameraRig()->SetCameraState(CameraState::Chair1, true);
  if (!game->isCharacterOnChair) walk_ = Start(PlayCharacterMoveToChairAnimation(false));
}

void MainMenuView::HandleCharacterStanding() {
  const Ref<GameManager> game = GameManager::Instance();
  HideButtons();
  if (const Ref<Animator> next = game->m_ZoneController->GetWaitingCharacterAnimator()) {
    next->CrossFade("SitIdleGroup", 0, kIdleLayer);
    next->SetInt("LowerBodyPose", 1);
    tween::DelayedCall(next, 1, [next] { next->SetBool("LowerBodyFreeze", true); }).Unscaled();
  }

  characterAnimator->Owner()->SetActive(true);
  characterAnimator->SetLayerWeight(kFaceLayer, 0);
  ResetVIPBanner();
  if (IsComingFromReception()) Start(PlayCharacterMoveInAnimation());
  // All three conditions must hold: VIP number 3 with leg waxing in her level has the hair, number
  // 4 never does. Passing false matters too, as it clears the state for everyone else.
  GameConst.CurrentCharacter->SetLegHairState(game->isVIPLevel && game->m_GameData->m_VIPLevelNumber <= kLastHairyVip &&
                                              game->CurrentLevel().HasTool(ToolType::Tool19_LegWaxing));
}

Routine MainMenuView::PlayCharacterMoveInAnimation() {
  PutAtParentsOrigin(characterObject);
  StopOverlayLayers();
  characterAnimator->CrossFade(fmt::format("StandStill{}", Random.Int(1, 3)), 0);
  EventsManager.DoFirePlayHappyBlinkExpressionsOnMainCharacterEvent(CharacterExpressionType::None);
  co_await Seconds(1);
  GameManager::Instance()->skippedVIPCustomer = false;
}

// The start button passes true, and the routine ends once she sits, because HandleLevelStart leads
// on from there. Passing false means she walked in by herself, so the buttons and the later idle
// pose follow here.
Routine MainMenuView::PlayCharacterMoveToChairAnimation(bool fromReception) {
  StopOverlayLayers();
  characterObject->SetLocalPosition({0, 0, 0});
  tween::Rotate(characterObject, kTowardsChair, 0.5f).Ease(Ease::Linear);
  EventsManager.OnStartButtonClicked.Raise();
  characterAnimator->Play("Walk");
  // Only x is taken from the camera preset, so she walks in a straight line and keeps her height
  // and depth.
  const float chair_x = CameraRig()->GetCameraInfo(CameraState::Chair1)->m_RefTransform->Position().x;
  tween::MoveX(characterObject, chair_x, kWalkSeconds).Ease(Ease::Linear).OnComplete(this, [this] { TurnIntoChair(); });
  // Set as the walk begins, not when it ends, so that an opening of the hub in the meantime does
  // not start a second walk.
  GameManager::Instance()->isCharacterOnChair = true;

  // The turn starts at 2.2 s, and the extra 0.1 s lets it get under way before the sitting pose
  // blends in at 2.3 s. At 2.5 s she counts as seated.
  co_await Seconds(kWalkSeconds + 0.1f);
  characterAnimator->CrossFade("Sit", 0.2f, 0, 0.1f);
  co_await Seconds(0.2f);
  if (fromReception) co_return;

  ShowButtons();
  // The animator is captured by value, so the call still acts on this customer if
  // characterAnimator has moved on to another.
  arrival_ = tween::DelayedCall(characterAnimator, 5, [animator = characterAnimator] {
               animator->SetLayerWeight(kIdleLayer, 1);
               animator->CrossFade("SitIdleMain", 0.5f, kIdleLayer);
             }).Unscaled();
}

void MainMenuView::TurnIntoChair() {
  const CharacterAnimation style = GameConst.CurrentCharacter->characterAnimation;
  // Styles of zero or below use the plain turn; the others have a state named after the style.
  if (static_cast<int>(style) <= 0) {
    characterAnimator->CrossFade("turnR90", 0.1f);
  } else {
    characterAnimator->Play(fmt::format("turnR90{}", ToString(style)));
  }
  tween::Rotate(characterObject, kTowardsCamera, 0.2f).Ease(Ease::Linear);
}

void MainMenuView::OnStartButtonClicked() {
  // Sets the flag and tests its old value in one step, so a second press cannot start a second
  // walk or level.
  if (std::exchange(starting_, true)) return;
  if (IsComingFromReception()) walk_ = Start(PlayCharacterMoveToChairAnimation(true));
  Start(HandleLevelStart());
}

// Runs beside the walk that OnStartButtonClicked has started and does not wait for it; the two are
// matched by their timings alone. From the reception the camera goes round by two presets first,
// otherwise it zooms in straight away.
Routine MainMenuView::HandleLevelStart() {
  GameManager::Instance()->m_Gameplay->DecodePicturesAhead();
  GameManager::Instance()->DecodeTransitionPicturesAhead();
  AdsManager::Instance()->HideCrossPromo();
  AnimateButtonsMoveOut();
  HideMainMenuUI();

  if (IsComingFromReception()) {
    // Each move is waited for, because the next camera state would otherwise be set while this one
    // is still under way.
    co_await CameraMove(*CameraRig(), CameraState::ReceptionBack);
    co_await CameraMove(*CameraRig(), CameraState::Chair1);
    co_await Seconds(1);
  }
  CameraRig()->SetCameraState(CameraState::Chair1Zoom, false);
  co_await Seconds(1);
  GameManager::Instance()->TransitionScreen();
  // Gives the transition screen a head start of 0.4 s before the salon is rearranged.
  co_await Seconds(0.4f);

  ClearForLevel();
  StartButtonClicked.Raise();
  PutCustomerInPlay();
  // Cleared last, so that the buttons tied to it in BindButtons stay dead until the level has been
  // handed over.
  starting_ = false;
}

void MainMenuView::SeatCustomerNow() {
  // Stopping the routine does not stop the tweens it has started, so both are needed. A walk left
  // running would pull her away from the place PutCustomerInPlay gives her. StartButtonClicked is
  // not raised on this path.
  walk_.Stop();
  tween::Kill(characterObject);
  characterAnimator->Play("Sit", 0, 1.0f);
  GameManager::Instance()->isCharacterOnChair = true;
  AdsManager::Instance()->HideCrossPromo();
  GameManager::Instance()->TransitionScreen();
  ClearForLevel();
  PutCustomerInPlay();
}

void MainMenuView::ClearForLevel() {
  const Ref<GameManager> game = GameManager::Instance();
  // Nothing that the hub has put off may reach into the level.
  arrival_.Kill();
  // Comes before SetZoneForGamePlay, so that tweens started by that call are not killed along with
  // the old ones.
  tween::Kill(game->m_ZoneController);

  game->m_ZoneController->SetZoneForGamePlay(kTreatmentZone);
  GameConst.CurrentCharacter->SetShoesState(false);
  m_ChairSpinner->RotateChairBack(1);
  HideStartButtons();
  Refs.m_UpgradeBtn->SetActive(false);
  ResetVIPBanner();
}

void MainMenuView::PutCustomerInPlay() {
  const Ref<GameManager> game = GameManager::Instance();
  StopOverlayLayers();
  if (!game->isVIPLevel) {
    m_IdleLoops->StopIdleAnimattion();
    tween::DelayedCall(this, 1.2f, [this] { m_IdleLoops->DisableAnimator(); });
  }
  const Ref<Node> customer = GameConst.CurrentCharacterTransform;
  // She changes parent first and is zeroed afterwards, since the origin meant is that of the new
  // parent. The model inside her needs its own reset, because the walk moved and turned it
  // separately.
  customer->SetParent(game->m_Gameplay->m_GameplayWorldRefs->m_CharactersContainer, Keep::Local);
  PutAtParentsOrigin(customer);
  PutAtParentsOrigin(characterObject);
}

void MainMenuView::StartNextLevel() { Start(PlayCharacterSittingAnimation()); }

Routine MainMenuView::PlayCharacterSittingAnimation() {
  characterAnimator->SetLayerWeight(kFaceLayer, 0);
  HideButtons();
  ResetVIPBanner();
  characterObject->SetLocalPosition({0, 0, 0});
  characterObject->SetEuler(kTowardsCamera);
  Refs.BG->Owner()->SetActive(false);
  // Listeners hear of the start one frame after the hub is cleared and she is in place.
  co_await NextFrame();
  StartButtonClicked.Raise();
}

void MainMenuView::StopOverlayLayers() {
  characterAnimator->SetLayerWeight(kFaceLayer, 0);
  characterAnimator->SetLayerWeight(kIdleLayer, 0);
}

void MainMenuView::AnimateButtonsMoveOut() {
  for (const Ref<Animator>& animator : Refs.AllButtonsAnims) animator->Play("out");
}

// Undoes the "out" state that AnimateButtonsMoveOut leaves behind; Display calls it at each
// opening.
void MainMenuView::ResetButtonAnimators() {
  for (const Ref<Animator>& animator : Refs.AllButtonsAnims) animator->Restart();
}

void MainMenuView::ShowToolCabinet(Callback<> callback) {
  ShowToolLabels(true);
  m_UIObject->SetActive(true);
  // The root comes on with its main container hidden, and the close handler reverses both. The
  // close button itself appears only when CheckForCabinetItemClick switches it on after 0.6 s.
  Refs.UIContainer->SetActive(false);
  Refs.BG->Owner()->SetActive(false);

  const Ref<Button> close = Refs.m_ToolsCabinetCloseButton;
  close->OnClick.Clear();
  close->OnClick.Add(this, [this, close, callback] {
    SoundsController::PlaySound(SoundType::ButtonClick);
    m_UIObject->SetActive(false);
    Refs.UIContainer->SetActive(true);
    close->Owner()->SetActive(false);
    GameManager::Instance()->m_ToolShelfView->Hide();
    GameManager::Instance()->EnableEnvironment();
    ShowToolLabels(false);
    callback();
    HapticsController.SuccessImpact();
  });
  Start(CheckForCabinetItemClick());
}

Routine MainMenuView::CheckForCabinetItemClick() {
  constexpr float kReach = 100;
  const Ref<Node> close = Refs.m_ToolsCabinetCloseButton->Owner();
  co_await Seconds(0.6f);
  close->SetActive(true);
  // The close button doubles as the stop signal: its handler hides it, and the loop ends at the
  // next check. A tap that hits nothing, or something without a ToolRackPosition, is ignored.
  while (close->ActiveInHierarchy()) {
    if (Input.Pressed() && toolMenuState == ToolMenuState::Tools) {
      const auto hit = Raycast(CameraRig()->m_SalonCamera->ScreenPointToRay(Input.PointerPosition()), kReach);
      const Ref<ToolRackPosition> slot = hit ? hit->node->Get<ToolRackPosition>() : nullptr;
      if (slot) slot->PunchAnimateTool();
    }
    co_await NextFrame();
  }
}

void MainMenuView::ShowToolLabels(bool shown) {
  const Ref<ToolsUnlockView> tools = GameManager::Instance()->m_ToolsUnlock;
  tools->toolViewHeader->SetActive(shown);
  tools->SetTextAlpha(shown ? 1 : 0, 0.2f);
}

Routine MainMenuView::TransitionCameraToGameplay() {
  // The customer is hidden only while the camera travels. With no transition to play she stays
  // visible, and the routine still takes one frame.
  if (const float seconds = CameraRig()->SaloonToGameCameraTransition(); seconds > 0) {
    GameManager::Instance()->m_Gameplay->SetCharacterDisplayState(false);
    co_await Seconds(seconds);
    GameManager::Instance()->m_Gameplay->SetCharacterDisplayState(true);
  }
  co_await NextFrame();
}

void MainMenuView::AnimateLight() {
  const auto glow = [this](float alpha, float seconds = 0) {
    return tween::Fade(m_LightEffectMaterial, alpha, seconds, "_TintColor");
  };
  constexpr float kFlickerSeconds = 0.06f;
  // Ends an earlier flicker on the same material before a new one starts. The light is dark for 2
  // s, flashes to 0.5 for 0.06 s, is dark for another 0.06 s, then rises to 0.15 within 0.1 s and
  // stays there.
  tween::Kill(m_LightEffectMaterial);
  tween::NewSequence(m_LightEffectMaterial)
      .Append(glow(0))
      .AppendInterval(2)
      .Append(glow(0.5f))
      .AppendInterval(kFlickerSeconds)
      .Append(glow(0))
      .AppendInterval(kFlickerSeconds)
      .Append(glow(0.15f, 0.1f));
}

}  // namespace salon
