/*
 * Pierces the ears one spot at a time. OnStep starts the cycle: SetCurrentPiercePoint picks an
 * open spot, SetUpEverything turns the customer to it, and setupUI presents the tray. A tap then
 * puts a stud in heldPiece through Load, and contact with a spot builds up chargeSteps until
 * PierceCoroutine fires the stud and goes back to the tray or to the choice of a spot. While
 * isToolAnimationRunning is set, taps, contacts and the finish check are ignored, so the coroutine
 * has to clear it again.
 */
#include "tools/piercing/piercing_gun.h"

#include "character/character_controls.h"
#include "core/level_data.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "foundation/haptics_controller.h"
#include "foundation/subscribtion_methods.h"
#include "gameplay/gameplay_controller.h"
#include "tools/painting/tool_handling.h"
#include "tools/piercing/jewel_models.h"
#include "tools/piercing/jewellery_tray.h"

namespace salon {
namespace {

constexpr Vec3 kRestAngles{0, 15, 0};
constexpr float kBeatSeconds = 0.1f;
constexpr float kSqueezeSeconds = 0.15f;
// With timeBeforePierce at 5 the charge must pass 50 steps, so the 51st counted step fires.
constexpr float kStepsPerCharge = 10;

}  // namespace

void PiercingGun::OnCreate() {
  AddOnTriggerStayListener(m_ToolRigidbody, this, &PiercingGun::TriggeredDetected);
  AddOnTriggerExitListener(m_ToolRigidbody, this, &PiercingGun::TriggeredEnded);
}

// The left ear's wishes go before the right ear's, and each shot moves the tray on by one. In a
// level without the gun the wish list is empty and the ear spots lose isRingPierceable, so the
// gun's turn leaves them closed.
void PiercingGun::LoadLevel(const LevelData& level) {
  ResetTool();
  isAllSet = isPiercingCompleted = false;
  current = {};
  m_ToolObjectForRotation->SetActive(false);
  Destroy(heldPiece ? heldPiece->Owner() : nullptr);

  const bool used = level.piercingGun > 0;
  std::vector<EaringDataNew> wishes;
  if (used) {
    wishes = level.LeftEarEarrings;
    std::ranges::copy(level.RightEarEarrings, std::back_inserter(wishes));
  }
  m_Tray->LoadWishes(std::move(wishes));
  for (const PiercingPlacement ear : kEars) {
    for (const Ref<PiercingPoint>& spot : SpotsOf(ear)) spot->Init_PiercGun(used);
  }
}

// Clearing isSideSelected makes the next OnStep schedule the choice of a spot again. A refused
// reset leaves the whole state as it was.
void PiercingGun::ResetTool() {
  if (RefusesReset()) return;
  Park();
  LeaveSpot();
  isSideSelected = clickTap = false;
}

void PiercingGun::OnToolStatusChanged(bool status) {
  if (status) {
    m_Tool->SetPosition(m_StartPoint->Position());
    piercingToolObject->At(Vec3{0})->Turned(kRestAngles);
    LoadSkin();
    Initialize();
    // Copies the permission that LoadLevel gave each spot into isPierceable, which
    // TriggeredDetected checks before it claims a spot. Disabled spots are passed over.
    ForEachSpot(kEars, &PiercingPoint::InitializeForRingPiercing);
    isAllSet = true;
  }
  m_Tool->SetActive(status);
}

// Each new hold charges from zero, and it counts as a tap only once the tool has been set up.
void PiercingGun::OnTapHoldStart() {
  JewelleryTool::OnTapHoldStart();
  chargeSteps = 0;
  clickTap = isAllSet;
}

void PiercingGun::OnToolDrag(Vec2 delta) {
  constexpr float kDragGain = 0.001f;
  constexpr float kStillPixels = 0.1f;
  TakeDrag(delta, kDragGain);
  // A finger that has moved is dragging the gun, so it must not pick a stud that it passes over.
  if (glm::length(delta) > kStillPixels) clickTap = false;
}

void PiercingGun::OnUpdate() {
  const float charge = static_cast<float>(chargeSteps) / kStepsPerCharge;
  // The circle is full at the firing threshold: 25 steps are a charge of 2.5, which fills half of
  // it when timeBeforePierce is 5.
  fillCircle->fill = m_CurrentPiercing && holdingTap ? charge / timeBeforePierce : 0;
  if (!clickTap || isToolAnimationRunning) return;
  if (const Ref<StudModel> stud = m_Tray->PieceUnderFinger().As<StudModel>()) Load(stud);
}

void PiercingGun::OnStep() {
  constexpr float kStepFactor = 0.33f;
  // Shoot closes the spot before the gun has withdrawn, so after the last stud the finish has to
  // wait for the animation.
  if (!isToolAnimationRunning && !FirstOpenSpot(kEars).spot) return Finish("piercing_gun");
  // The exchange lets this through once per reset; later spots are chosen from the end of
  // PierceCoroutine.
  if (!std::exchange(isSideSelected, true)) After(kBeatSeconds, [this] { SetCurrentPiercePoint(); });
  if (!IsHeld()) return;
  ForEachSpot(kEars, &PiercingPoint::SetColliderState);
  FollowFinger(kStepFactor);
  if (Input.Held()) TurnTowards(m_ToolObjectForRotation, m_LookTarget->Position(), kUp);
}

void PiercingGun::SetCurrentPiercePoint() {
  current = FirstOpenSpot(kEars);
  if (current.spot) After(kBeatSeconds, [this] { SetUpEverything(); });
  m_ToolObjectForRotation->SetActive(true);
}

// She faces the camera on her way from one ear to the other.
void PiercingGun::SetUpEverything() {
  constexpr float kSettleSeconds = 0.25f;
  constexpr float kLegSeconds = 0.5f;
  const Ref<Node> customer = Customer()->characterTransform;
  const PiercingPoint& spot = *current.spot;
  // Her x offset alone tells whether she already stands at this ear; if so, both legs of the turn
  // are skipped and a short pause is enough.
  if (customer->LocalPosition().x == spot.r_ChOffsetX) return After(kSettleSeconds, [this] { setupUI(); });

  tween::MoveLocalX(customer, 0, kLegSeconds);
  // The second leg is delayed by the length of the first: she reaches the middle at 0.5 s and the
  // spot's offset at 1 s, which is when setupUI is due.
  tween::MoveLocalX(customer, spot.r_ChOffsetX, kLegSeconds).Delay(kLegSeconds);
  // The tool before may have left her at the height of another body part.
  tween::MoveLocalY(customer, spot.r_ChOffsetY, kLegSeconds);
  tween::RotateLocal(customer, Vec3{0}, kLegSeconds).Ease(Ease::Linear);
  tween::RotateLocal(customer, {0, spot.n_characterRotation, 0}, kLegSeconds).Ease(Ease::Linear).Delay(kLegSeconds);
  After(2 * kLegSeconds, [this] { setupUI(); });
}

// This also arrives through a timer, so it must not disturb a shot that has begun in the meantime.
void PiercingGun::setupUI() {
  if (isToolAnimationRunning) return;
  // After a reset the gun may still hold a stud of the tray before.
  if (heldPiece) DestroyNow(heldPiece->Owner());
  circle->SetActive(true);
  gunStick->SetLocalPosition(Vec3{0});
  m_Tray->Present(current);
}

// Swaps studs if one is loaded. The plunger is drawn back only for an empty gun, because with a
// stud in hand it is already cocked.
void PiercingGun::Load(Ref<JewelModel> stud) {
  constexpr float kFlightSeconds = 0.3f;
  constexpr float kCockSeconds = 0.25f;
  constexpr float kCockedZ = 0.2f;
  const auto flyTo = [](Ref<Node> piece, Ref<Node> holder, Vec3 angles, bool takesTaps) {
    // A stud may be tapped while it is still flying, and the old tween would pull against the new
    // one. The parent changes before the move so that local zero means the new holder's origin.
    tween::Kill(piece);
    piece->SetParent(holder);
    piece->GetInChildren<MeshCollider>()->SetEnabled(takesTaps);
    tween::MoveLocal(piece, Vec3{0}, kFlightSeconds);
    tween::RotateLocalTo(piece, Euler(angles), kFlightSeconds);
  };

  HapticsController.LowHapticImpact();
  if (heldPiece) {
    flyTo(heldPiece->Owner(), m_Tray->FirstEmptyAnchor(), Vec3{0}, true);
    tween::Scale(heldPiece->Owner(), 1, kFlightSeconds);
  } else {
    tween::MoveLocalZ(gunStick, kCockedZ, kCockSeconds).Ease(Ease::InQuad).OnComplete([] {
      HapticsController.MediumHapticImpact();
    });
  }
  heldPiece = stud;
  flyTo(stud->Owner(), gunStudContainer, {0, 180, 0}, false);
}

// Runs for each physics step of contact. The first one fades the gun and claims a pierceable spot
// without charging; later ones charge that spot alone, so a neighbour touched at the same time
// cannot take over.
void PiercingGun::TriggeredDetected(Collider& other) {
  constexpr int kStepsPerPulse = 5;
  const Ref<PiercingPoint> spot = SpotOf(other);
  if (isToolAnimationRunning || !holdingTap || !heldPiece || !spot) return;
  if (!IsOnOuterSide(*spot, m_Tool->Position())) return;
  if (!m_CurrentPiercing) {
    salon::SetTransparent(toolMaterials, kFadedAlpha);
    if (spot->isPierceable) m_CurrentPiercing = spot;
  } else if (spot == m_CurrentPiercing) {
    // Tested before the count goes up, so the pulses come at 0, 5, 10 and so on.
    if (chargeSteps % kStepsPerPulse == 0) HapticsController.LowHapticImpact();
    if (static_cast<float>(++chargeSteps) > timeBeforePierce * kStepsPerCharge) Start(PierceCoroutine(spot));
  }
}

void PiercingGun::TriggeredEnded(Collider& other) {
  if (m_CurrentPiercing && SpotOf(other) == m_CurrentPiercing) LeaveSpot();
}

// The charge is lost with the contact, so coming back to the spot starts again from zero.
void PiercingGun::LeaveSpot() {
  salon::SetTransparent(toolMaterials, 1);
  m_CurrentPiercing = nullptr;
  chargeSteps = 0;
}

// The spot comes in as a parameter because LeaveSpot clears m_CurrentPiercing at once. The stud is
// shot at 0.8 s; with a correct one the controls return at 1.6 s and the next step follows from
// 2.1 s, with a wrong one each is 0.2 s later.
Routine PiercingGun::PierceCoroutine(Ref<PiercingPoint> spot) {
  constexpr float kAimSeconds = 0.5f;
  constexpr float kWithdrawSeconds = 0.4f;
  toolHasControl = isToolAnimationRunning = true;
  LeaveSpot();
  ShowSights(false);
  m_Tray->Close(kAimSeconds);
  tween::Move(piercingToolObject, spot->Owner()->Position(), kAimSeconds);
  tween::RotateTo(piercingToolObject, spot->Owner()->Rotation(), kAimSeconds);
  co_await Seconds(kAimSeconds);

  Squeeze(0, 100);
  co_await Seconds(kSqueezeSeconds);
  tween::MoveLocalZ(gunStick, 0, kSqueezeSeconds).Ease(Ease::InQuad);
  co_await Seconds(kSqueezeSeconds);
  const Ref<JewelModel> stud = Shoot(*spot);
  Squeeze(100, 0);
  co_await Seconds(stud->isCorrect ? 0.2f : 0.4f);

  m_Tray->Judge(*stud);
  tween::MoveLocal(piercingToolObject, Vec3{0}, kWithdrawSeconds);
  tween::RotateLocal(piercingToolObject, kRestAngles, kWithdrawSeconds);
  // Longer than the withdrawal, so the gun is back at rest before the player can move it.
  co_await Seconds(0.6f);

  ShowSights(true);
  toolHasControl = isToolAnimationRunning = false;
  co_await Seconds(0.5f);
  // With another spot open beside this one she need not turn, so a new tray is enough. Otherwise
  // the search starts afresh, and if it finds nothing OnStep ends the tool.
  if (HasOpenSibling(*spot)) {
    setupUI();
  } else {
    After(0.4f, [this] { SetCurrentPiercePoint(); });
  }
}

Ref<JewelModel> PiercingGun::Shoot(PiercingPoint& spot) {
  // Emptied first, because setupUI destroys whatever heldPiece still refers to and this stud now
  // stays on the customer.
  const Ref<JewelModel> stud = std::exchange(heldPiece, nullptr);
  HapticsController.HeavyHapticImpact();
  spot.OnPierce(stud->Owner());
  // The flag adds 1 or 0 while the total rises with each shot: three shots with two correct studs
  // add 2 and 3.
  Gameplay()->LevelBonus += stud->isCorrect;
  ++Gameplay()->TotolBonusPoints;
  m_Tray->NextWish();
  ForEachSpot(kEars, &PiercingPoint::SetColliderState);
  return stud;
}

void PiercingGun::Squeeze(float from, float to) {
  const Ref<SkinnedMeshRenderer> gun = m_ToolRenderer.As<SkinnedMeshRenderer>();
  tween::Value(gun, from, to, kSqueezeSeconds, [gun](float weight) { gun->SetBlendWeight(0, weight); });
}

void PiercingGun::ShowSights(bool shown) {
  circle->SetActive(shown);
  fillCircle->Owner()->SetActive(shown);
}

// Empty slots are skipped, and an index that matches no slot returns the pieces to normal size.
void PiercingGun::SelectedStud(int index) {
  constexpr float kChosenScale = 1.3f;
  for (const Ref<Slot>& slot : m_Tray->Slots()) {
    if (slot->Piece()) slot->Piece()->Owner()->SetLocalScale(slot->Index == index ? kChosenScale : 1);
  }
}

// The second extra lies half the list away from the first: with 8 templates and a draw of 5, 5 + 4
// = 9 wraps to 1. earingPrefabs must not be empty and target must be a valid index, or at()
// throws.
std::vector<Ref<Node>> PiercingGun::SetUpEarringsToUse(const std::vector<Ref<Node>>& targetEaringPrefabs, int target,
                                                       const std::vector<Ref<Node>>& earingPrefabs) {
  const int count = static_cast<int>(earingPrefabs.size());
  const int other = Random.Int(0, count);
  return ShuffledOffer(targetEaringPrefabs.at(target), earingPrefabs.at(other),
                       earingPrefabs.at(Wrap(other + count / 2, count)));
}

}  // namespace salon
