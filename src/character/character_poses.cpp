// The rig's turns and shifts in the chair, and the swap between her own legs and the dummy leg.

#include "character/character_controls.h"

#include <algorithm>

#include "character/character_eyes_controls.h"
#include "character/character_model_refs.h"
#include "character/optional_parts.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "foundation/layers.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"

namespace salon {
namespace {

constexpr float kQuarterTurn = 90;
constexpr float kSideStep = 0.05f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kQuickSeconds = 0.3f;

/// The shift that keeps her head in view at a yaw in [0, 360).
float SideShiftAt(float yaw) {
  // Shifts at 0, 90, 180, 270 and 360 degrees. Both ends are 0, so she does not jump sideways
  // where the yaw wraps round.
  constexpr float kAtQuarters[] = {0, 0.5f, -0.3f, -0.75f, 0};
  // The cap at 3 keeps `quarter + 1` inside the table even if the yaw comes out as 360. A yaw of
  // 135 gives quarter 1 and fraction 0.5, halfway from 0.5 to -0.3, so 0.1.
  const int quarter = std::min(static_cast<int>(yaw / kQuarterTurn), 3);
  return Lerp(kAtQuarters[quarter], kAtQuarters[quarter + 1], yaw / kQuarterTurn - static_cast<float>(quarter));
}

/// A drag, less the frame's friction.
float Slowed(float drag) { return MoveTowards(drag, 0, Time.Delta()); }

Tween YawTo(Ref<Node> node, float yaw, float seconds) {
  // Pitch and roll are read when the tween is made and kept; only the yaw changes.
  return tween::RotateLocal(node, WithY(node->LocalEuler(), yaw), seconds);
}

}  // namespace

void CharacterControls::RotatePlayerWithOffset(float yaw, float x, float seconds) {
  // The turn and the move of an earlier call are ended first, so that the newest target wins
  // instead of two tweens pulling at the same node.
  t_Rotation.Kill();
  t_Rotation = YawTo(characterTransform, yaw, seconds);
  t_Move.Kill();
  t_Move = tween::MoveLocalX(characterTransform, x, seconds);
}

void CharacterControls::SetPositionAndRotationForStencils() {
  RotatePlayerWithOffset(stencilYrotation, stencilXoffset, kQuickSeconds);
}

void CharacterControls::SetRotationY(float yaw, float seconds) { YawTo(characterTransform, yaw, seconds); }

// Brings her to centerX, whereas ResetTurnWithAnimation, ResetRotation and ResetPosition go to x
// 0.
void CharacterControls::ResetTransform(float seconds) {
  SetToCenterX(seconds);
  SetRotationY(0, seconds);
  if (m_Eyes) m_Eyes->OpenEyes();
}

void CharacterControls::SetToCenterX(float seconds) { tween::MoveLocalX(characterTransform, centerX, seconds); }

void CharacterControls::ResetTurnWithAnimation() {
  tween::RotateLocal(characterTransform, Vec3{0}, kReturnSeconds);
  tween::MoveLocalX(characterTransform, 0, kReturnSeconds);
  GameManager::Instance()->cameraController->SetCameraState(GameStateCameraInfo::State::Gameplay, false);
}

void CharacterControls::ResetRotation() {
  // Forgets the last drag, or RotateForHairSpray would go on coasting with it. The sequence is
  // stored so that the next call of that method can cut the return short.
  lastRotation = 0;
  hairSpraySeq.Kill();
  hairSpraySeq =
      tween::NewSequence(this)
          .Append(tween::RotateLocalTo(characterTransform, kNoRotation, kReturnSeconds).Ease(Ease::InOutQuad))
          .Join(tween::MoveLocal(characterTransform, Vec3{0}, kReturnSeconds).Ease(Ease::InOutQuad));
}

void CharacterControls::ResetPosition() { tween::MoveLocal(characterTransform, Vec3{0}, kQuickSeconds); }

Tween CharacterControls::MoveX(float x, float seconds) {
  constexpr float kVipOffset = -0.2f;
  // VIPs stand 0.2 further towards negative x: a wish for 0.1 takes them to -0.1. The tween is
  // returned so that callers can wait for it or chain to it.
  return tween::MoveLocalX(characterTransform, isVIPCharacter ? x + kVipOffset : x, seconds);
}

void CharacterControls::ForceResetPosition() {
  characterTransform->SetLocalRotation(kNoRotation);
  characterTransform->SetLocalPosition(Vec3{0});
}

// Makes one step for each call. Turn and side shift have separate limits, so one may go on after
// the other has stopped. A limit is tested before its step: from 88 degrees a turnSpeed of 4 still
// leads to 92.
void CharacterControls::TurnPlayerRight() {
  if (rotationOffset < kQuarterTurn) StepTurn(turnSpeed);
  if (xPositionOffset < rightTurnXOffsetForPiercing) StepAside(kSideStep);
}

void CharacterControls::TurnPlayerLeft() {
  if (rotationOffset > -kQuarterTurn) StepTurn(-turnSpeed);
  if (xPositionOffset > leftTurnXOffsetForPiercing) StepAside(-kSideStep);
}

void CharacterControls::ResetPlayerTurn() {
  // Steps against the sign of the offset: at +8 with a turnSpeed of 4 it turns by -4. One call
  // makes one step, so the caller repeats it until she faces front.
  if (rotationOffset != 0) StepTurn(-std::copysign(turnSpeed, rotationOffset));
  if (std::abs(xPositionOffset) > kSideStep) {
    StepAside(-std::copysign(kSideStep, xPositionOffset));
  } else {
    // Within one step of the middle, x is set to exactly 0, as another full step could carry her
    // past it.
    characterTransform->SetLocalPosition(WithX(characterTransform->LocalPosition(), 0));
  }
}

void CharacterControls::StepTurn(float degrees) {
  characterTransform->Rotate({0, degrees, 0});
  // The limits are tested against this signed count and not the node's own yaw, so each turn made
  // here has to be added to it.
  rotationOffset += degrees;
}

void CharacterControls::StepAside(float x) {
  // The shift is added to the local position, so it runs along the parent's axis however far she
  // is turned.
  characterTransform->SetLocalPosition(characterTransform->LocalPosition() + kRight * x);
  xPositionOffset += x;
}

void CharacterControls::RotateForHairSpray(Vec2 drag) {
  hairSpraySeq.Kill();
  const float input = drag.x * 0.5f;
  const bool coasting = std::abs(input) <= 1;
  // A halved drag of at most 1 does not replace the stored one, so she coasts on in the direction
  // she was last pulled. A drag of 6 stores 3; with no drag after it, she goes on turning by about
  // 3 at autoRotationSpeed.
  if (!coasting) lastRotation = input;
  TurnBy(Slowed(lastRotation), coasting ? autoRotationSpeed : rotationSpeed);
}

void CharacterControls::RotateForPiercingPointer(Vec2 drag) {
  lastRotation = drag.x;
  const float step = Slowed(drag.x);
  // A step that would bring her to 90 degrees or more either way is dropped. The sum is made
  // signed first: a yaw of 350 with a step of -5 counts as -15, not 345.
  if (std::abs(SignedDegrees(characterTransform->LocalEuler().y + step)) < kQuarterTurn) TurnBy(step, rotationSpeed);
}

// Her yaw counts inside the characters container, where 0 faces the camera.
void CharacterControls::TurnBy(float degrees, float rate) {
  const Quat target = Euler(characterTransform->LocalEuler() + Vec3{0, degrees, 0});
  // The target is approached by a share of the way that grows with the frame time, so `rate` works
  // per second.
  characterTransform->SetLocalRotation(Lerp(characterTransform->LocalRotation(), target, rate * Time.Delta()));
  // Read after the turn, so that the shift fits the new yaw. It also sets y and z to 0.
  characterTransform->SetLocalPosition({SideShiftAt(characterTransform->LocalEuler().y), 0, 0});
}

void CharacterControls::SetupCharacterLeg(bool value) {
  // Her node and the container are switched on before the routine starts, so that it runs on an
  // active customer.
  Owner()->SetActive(true);
  GameManager::Instance()->m_Gameplay->m_GameplayWorldRefs->m_CharactersContainer->SetActive(true);
  Start(CharacterLegSetup(value));
}

Routine CharacterControls::CharacterLegSetup(bool value) {
  if (value) {
    constexpr float kPoseSeconds = 0.05f;
    // The pose is asked for a moment before the swap, which gives the animator time to move before
    // the body gives way to the dummy leg.
    TakeWorkingPose(true);
    co_await Seconds(kPoseSeconds);
    ShowDummyLeg(true);
  } else {
    constexpr float kLingerSeconds = 2;
    constexpr float kRestSeconds = 1;
    co_await Seconds(kLingerSeconds);
    // Both tweens are started but not awaited, so the swap back to her own legs follows at once.
    tween::MoveLocal(m_dummyLeg, Vec3{0}, kRestSeconds);
    tween::RotateLocalTo(m_dummyLeg, kNoRotation, kRestSeconds);
    EnableDummyLeg(false);
  }
}

void CharacterControls::EnableDummyLeg(bool value) {
  TakeWorkingPose(value);
  ShowDummyLeg(value);
}

void CharacterControls::TakeWorkingPose(bool working) {
  // The animator may have been switched off, and it has to run to act on the flag.
  modelRefs->m_characterAnimator->SetEnabled(true);
  modelRefs->m_characterAnimator->SetBool("LegsNormal", working);
  // The expression loops that make her blink in the salon end as she is moved to the treatment.
  if (!m_Eyes) return;
  if (working) {
    m_Eyes->PlayBlinkAnimation();
  } else {
    m_Eyes->StopBlinking();
  }
}

void CharacterControls::ShowDummyLeg(bool shown) {
  m_body->SetActive(!shown);
  m_upperBody->SetActive(shown);
  m_dummyLeg->SetActive(shown);
  m_dummyLeg->Parent()->SetActive(shown);
  // Must come after the switch of m_body, whose state it reads.
  ShowBareToes();
  SetShown(carriedProp, !shown);
  HidePhone();
}

void CharacterControls::ShowBareToes() {
  // Nails show only on her own body and while no shoe is worn; empty places in Shoes are passed
  // over.
  const bool shod = std::ranges::any_of(Shoes, [](const Ref<Node>& shoe) { return shoe && shoe->ActiveSelf(); });
  SetShown(NailContainers, m_body && m_body->ActiveSelf() && !shod);
}

void CharacterControls::AddFakeLegForInsta() {
  constexpr Vec3 kBeside{-0.125f, 0, 0};
  const Vec3 scale = m_dummyLeg->LocalScale();
  // The negated x scale mirrors the copy, which makes the other leg of the pair: a scale of (1, 1,
  // 1) becomes (-1, 1, 1).
  Clone(m_dummyLeg, m_dummyLeg->Parent())->Scaled(WithX(scale, -scale.x))->At(kBeside);
}

void CharacterControls::SetupDummyLegForAccessories() { m_dummyLeg->SetLayerOfTree(layers::kDefault); }

}  // namespace salon
