/*
 * Takes the camera into a cut-away ear, lets the player pick wax out on a spinning tip and returns
 * the view afterwards. The first OnStep starts HandleTransition, which together with
 * SetupEverything opens the gun through isAllSet and isSetUpForWax. A touch on wax gives the tip
 * spinning time, Spin uses it up towards the next pickup, and pieces become children of toolObject
 * until DropWax lets them fall. When ear and tip are both empty, LevelCompleted closes the view.
 * OnDisable can cut in earlier, and so LeaveEarView acts only on a saved view.
 */
#include "tools/care/waxing_gun.h"

#include "character/character_controls.h"
#include "character/character_head_controls.h"
#include "character/optional_parts.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/layers.h"
#include "foundation/sounds_controller.h"
#include "foundation/subscribtion_methods.h"
#include "foundation/tags.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"

namespace salon {
namespace {

constexpr float kSecondsPerPiece = 0.05f;
/// The gun hums like the trimmer.
constexpr ToolType kSpinSound = ToolType::Tool0_Trimmer;

/// The ear's height, by the name of the customer's root.
float EarHeight(std::string_view name) {
  // The first word found in the name decides: a root named long_02 gives -1.7, and a name with
  // none of the words gives the ordinary -1.8.
  constexpr std::pair<std::string_view, float> kHeights[] = {{"long", -1.7f}, {"medium", -1.9f}, {"short", -2.1f}};
  for (const auto& [word, height] : kHeights) {
    if (name.find(word) != name.npos) return height;
  }
  return WaxingGun::kCameraPlace.y;
}

}  // namespace

void WaxingGun::Initialize() {
  // Initialize can run again through ReInit; removing first keeps a single listener, so one touch
  // is not handled twice.
  RemoveOnTriggerStayListener(m_Tool, this, &WaxingGun::TriggeredDetected);
  AddOnTriggerStayListener(m_Tool, this, &WaxingGun::TriggeredDetected);
  m_drag = Vec2{0};
  tube->SetActive(false);
  StopRoutines();
  m_HasTransitionStarted = false;
}

void WaxingGun::ReInit() {
  Initialize();
  isAllSet = true;
}

void WaxingGun::LoadLevel(const LevelData& /*level*/) {
  ResetTool();
  isAllSet = false;
  tube->SetActive(false);
  // A step that was skipped leaves wax on the tip.
  DestroyChildren(toolObject);
}

void WaxingGun::ResetTool() {
  holdingTap = false;
  Park();
  toolObject->SetLocalRotation(kNoRotation);
}

void WaxingGun::OnToolStatusChanged(bool status) {
  m_Tool->SetActive(status);
  if (status) LoadSkin();
}

void WaxingGun::OnDisable() {
  LeaveEarView();
  SetSpinSound(false);
  m_HasTransitionStarted = isSetUpForWax = isAllSet = false;
}

void WaxingGun::OnTapHoldStart() {
  if (!isAllSet) return;
  HandTool::OnTapHoldStart();
  timeToCollectWax = kSecondsPerPiece;
  if (isSetUpForWax) tween::Kill(m_Tool);
}

void WaxingGun::OnToolDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.0004f;
  if (!isSetUpForWax) return;
  m_drag = delta;
  AddDrag(delta, kUnitsPerPixel);
  DropWax();
}

void WaxingGun::OnTapHoldEnd() {
  HandTool::OnTapHoldEnd();
  m_drag = Vec2{0};
  SetSpinSound(false);
}

Routine WaxingGun::HandleTransition() {
  constexpr float kSlideSeconds = 0.3f;
  co_await Seconds(0.5f);
  const Ref<CameraController> rig = Gameplay()->m_Camera;
  const Ref<Node> camera = rig->m_MainCamera->Owner();
  // Saved before anything is changed, because LeaveEarView restores the cameras from it. If the
  // gun is disabled before this line, there is nothing saved and nothing to undo.
  m_ViewBefore = {camera->LocalPosition(), rig->m_SalonCamera->Owner()->ActiveSelf()};
  rig->SetSaloonCameraState(true);
  const float height = EarHeight(Customer()->Owner()->Parent()->Name());
  tween::MoveLocal(camera, WithY(kCameraPlace, height), kSlideSeconds).Ease(Ease::Linear);
  // This runs alongside the waits below. Counted from the start of the transition, it makes the
  // gun workable at 1.5 seconds, while the gun and tube are brought in at 1.3.
  Start(SetupEverything());
  isAllSet = true;
  Customer()->RotatePlayerWithOffset(0, kCustomerShift, kSlideSeconds);
  co_await Seconds(kSlideSeconds);

  m_GameplayBackground->SetActive(true);
  rig->SetSaloonCameraState(false);
  co_await Seconds(0.5f);
  SetUpWaxStuff(height);
}

Routine WaxingGun::SetupEverything() {
  co_await Seconds(1);
  Customer()->m_HeadControls->TurnThingsForEarWax(false);
  isSetUpForWax = true;
}

void WaxingGun::SetUpWaxStuff(float height) {
  constexpr Vec3 kTubePlace{0.075f, -0.4f, -1.85f};
  constexpr float kRise = 0.6f;
  m_Tool->SetActive(true);
  for (const Ref<Node>& group : Customer()->m_HeadControls->WaxContainer->Children()) SetShown(group->Children(), true);
  const Vec3 place = kTubePlace + kUp * height;
  tube->At(place - kUp * kRise)->SetActive(true);
  tween::MoveLocal(tube, place, 0.5f).Delay(0.25f).Ease(Ease::InSine);
}

void WaxingGun::LeaveEarView() {
  constexpr float kReturnSeconds = 0.5f;
  // Taking the saved view out makes a second call do nothing, as when OnDisable follows
  // LevelCompleted.
  const std::optional<View> before = std::exchange(m_ViewBefore, std::nullopt);
  // The scene may be on its way out.
  if (!before || !CameraController::Instance() || !Customer()) return;
  tube->SetActive(false);
  m_GameplayBackground->SetActive(false);
  Customer()->m_HeadControls->TurnThingsForEarWax(true);

  const Ref<CameraController> rig = CameraController::Instance();
  rig->SetSaloonCameraState(before->isSalonCameraOn);
  tween::Kill(rig->m_MainCamera->Owner());
  tween::MoveLocal(rig->m_MainCamera->Owner(), before->mainCameraPlace, kReturnSeconds);
  EventsManager.DoFireSetCameraToolControlDataEvent(
      {std::make_shared<CameraToolControlsData>(CameraToolControlsData{.ZoomSpeed = ToolCameraControls.ZoomSpeed})});
}

std::vector<Ref<Node>> WaxingGun::WaxInEar() const {
  std::vector<Ref<Node>> pieces;
  for (const Ref<Node>& group : Customer()->m_HeadControls->WaxContainer->Children()) {
    std::ranges::copy_if(group->Children(), std::back_inserter(pieces), [](auto piece) { return piece->ActiveSelf(); });
  }
  return pieces;
}

void WaxingGun::OnStep() {
  if (!std::exchange(m_HasTransitionStarted, true)) Start(HandleTransition());
  if (toolHasControl || !isAllSet || !holdingTap || !isSetUpForWax) return;
  // Wax on the tip counts as unfinished, so the last pieces must be dropped in the tube first.
  // Clearing isSetUpForWax keeps the next step from starting LevelCompleted again.
  if (toolObject->ChildCount() == 0 && WaxInEar().empty()) {
    isSetUpForWax = false;
    SetSpinSound(false);
    Start(LevelCompleted());
    return;
  }
  Spin();
  FreeMovement();
}

// Both clocks are run down only here, and the pickup clock only while the tip turns. If the spin
// runs out with a piece still due, the sound lasts one more step, so that a touch renewed in
// between does not make it stutter.
void WaxingGun::Spin() {
  constexpr float kDegreesPerStep = 8;
  const bool wasSpinning = rotationTime > 0;
  if (wasSpinning) rotationTime -= Time.Delta();
  if (rotationTime > 0) {
    timeToCollectWax -= Time.Delta();
    toolObject->Rotate({kDegreesPerStep, 0, 0});
    SetSpinSound(true);
  } else if (!wasSpinning || timeToCollectWax <= 0) {
    SetSpinSound(false);
  }
}

void WaxingGun::SetSpinSound(bool playing) {
  if (std::exchange(SoundPlaying, playing) == playing) return;
  playing ? SoundsController::StartToolSound(kSpinSound) : SoundsController::StopToolSound(kSpinSound);
}

void WaxingGun::FreeMovement() {
  if (TryMoveTo(m_Tool->Position() + TakeStep())) FixedMovement();
}

void WaxingGun::FixedMovement() {
  constexpr float kForce = 60;
  if (!Input.Held()) return;
  // Sideways finger movement also drives the gun along its own axis, with the sign turned when it
  // faces the other way. At a step of 0.02 seconds, 30 pixels move it 30 * 0.02 / 60 = 0.01 units.
  const float push = (m_Tool->LocalEuler().y > 180 ? -m_drag.x : m_drag.x) * Time.Delta();
  TryMoveTo(m_Tool->Position() + m_Tool->Forward() * push / kForce);
}

bool WaxingGun::TryMoveTo(Vec3 position) {
  constexpr float kProbeRadius = 0.005f;
  constexpr float kProbeReach = 50;
  const auto hit = SphereCast({position, waxCollider->Forward()}, kProbeRadius, kProbeReach, MaskOf(layers::kEarCanal));
  // A step back along the gun's axis is allowed even with the sensitive part ahead, or the gun
  // could not be pulled out again. The small margin keeps a sideways step with rounding error from
  // passing as a retreat.
  const bool leadsOut = glm::dot(position - m_Tool->Position(), m_Tool->Forward()) < -1e-6f;
  if (hit && hit->node->Tag() == tags::kEarSensitivePart && !leadsOut) {
    Flinch(position);
    return false;
  }
  m_Tool->SetPosition(LimitPosition(position));
  return true;
}

void WaxingGun::Flinch(Vec3 position) {
  constexpr float kShake = 0.0075f;
  constexpr Vec3 kBeside{-0.06f, 0.06f, 0};
  if (std::exchange(touchSensitiveArea, true)) return;
  HapticsController.MediumHapticImpact();
  Gameplay()->Shake(kShake);
  ShowEmoticon(FaceType::Angry, position + kBeside);
  // She answers only every other time.
  SoundsController::PlayOwSound();
  SoundsController::PlayOwSound();
  tween::DelayedCall(this, 1, [this] { touchSensitiveArea = false; });
}

void WaxingGun::TriggeredDetected(Collider& other) {
  constexpr float kSpinSeconds = 0.5f;
  if (other.Tag() != tags::kWax || toolObject->ChildCount() >= kCollectLimit) return;
  rotationTime = kSpinSeconds;
  // The touch has already renewed the spin, but a piece sticks only when the pickup clock has run
  // out: at 0.02 seconds a step, 0.05 takes three spinning steps.
  if (timeToCollectWax > 0) return;

  other.SetEnabled(false);
  other.Owner()->SetParent(toolObject);
  other.Owner()->At({Random.Float(-0.3012f, -0.2493f), Random.Float(-0.016f, 0.011f), Random.Float(-0.0047f, 0.0047f)});
  timeToCollectWax = kSecondsPerPiece;
  HapticsController.LowHapticImpact();
}

void WaxingGun::DropWax() {
  constexpr float kTubeReach = 0.03f;
  constexpr Vec3 kBeside{0.075f, 0.075f, 0};
  const Vec3 mouth = tube->Position();
  if (toolObject->ChildCount() == 0 || std::abs(waxCollider->Position().x - mouth.x) >= kTubeReach) return;

  for (const Ref<Node>& piece : toolObject->Children()) {
    // Letting go at once empties the tip for OnStep, so completion may start while pieces fall;
    // its 1.5 second wait outlasts their one second.
    piece->SetParent({});
    piece->SetPosition(WithZ(piece->Position(), mouth.z));
    tween::Move(piece, mouth, 1).Ease(Ease::InSine).OnComplete([piece] { Destroy(piece); });
  }
  ShowEmoticon(FaceType::Cool, waxCollider->Position() + kBeside);
  SoundsController::PlayHappySound();
  tween::DelayedCall(toolObject, 0.8f, [] { HapticsController.LowHapticImpact(); });
}

Routine WaxingGun::LevelCompleted() {
  co_await Seconds(1.5f);
  LeaveEarView();
  Customer()->ResetTurnWithAnimation();
  Complete("waxing_gun");
}

}  // namespace salon
