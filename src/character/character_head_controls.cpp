/*
 * Moves the head by tweens and a routine that waits for the trimmer. HeadTilt turns the head,
 * records where the trimmer is and starts the wait; once the trimmer has moved, the head goes back
 * to the angles that Init set. Turns and delayed returns share one tween handle, so a new tilt can
 * cancel either. For VIPs the returns and idle looks leave the head alone.
 */
#include "character/character_head_controls.h"

#include "character/character_controls.h"
#include "character/character_eyebrow.h"
#include "character/optional_parts.h"
#include "core/game_manager.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/abstract_procedure.h"
#include "gameplay/abstract_tool.h"
#include "gameplay/gameplay_controller.h"

namespace salon {
namespace {

bool IsVipLevel() { return GameManager::Instance()->isVIPLevel; }

}  // namespace

void CharacterHeadControls::Init() {
  constexpr Vec3 kChinUp{-10, 0, 0};
  initRotation = kChinUp;
}

Ref<CharacterControls> CharacterHeadControls::Rig() const { return Owner()->GetInParents<CharacterControls>(); }

void CharacterHeadControls::TurnHead(Vec3 degrees, float seconds) {
  BringHeadBackTween = tween::RotateLocal(m_Head, degrees, seconds);
}

void CharacterHeadControls::HeadTilt(float yAxis) {
  constexpr float kDegreesPerUnit = 20;
  constexpr float kTiltSeconds = 0.2f;
  constexpr float kReturnSeconds = 2;
  // A return under way, or one still waiting, would pull against the new tilt.
  BringHeadBackTween.Kill();
  BringHeadBackRoutine.Stop();

  const Vec3 angles = m_Head->LocalEuler();
  // With the default intensity a yAxis of 1 adds 0.25 * 20 = 5 degrees. From 10 the head turns to
  // 15; from 17 the result, 22, is over the limit of 20 and the head stays.
  const float pitch = angles.x + intensity * yAxis * kDegreesPerUnit;
  if (pitch < faceDownLimit || pitch > faceUpLimit) TurnHead(WithX(angles, pitch), kTiltSeconds);

  trimmer = GameManager::Instance()->m_Gameplay->FindProcedureObject(ToolType::Tool0_Trimmer)->CurrentTool()->m_Tool;
  // The wait measures from this point, so it must be recorded before the routine starts.
  m_TrimmerPosition = trimmer->Position();
  BringHeadBackRoutine = Start(TakingHeadBack(kReturnSeconds));
}

// Checks once a frame until the trimmer is at least 0.01 from its recorded place. The loop
// measures `gap` afresh at each check, so what Updates writes there does not end the wait.
Routine CharacterHeadControls::TakingHeadBack(float time) {
  constexpr float kStill = 0.01f;
  while ((gap = glm::distance(trimmer->Position(), m_TrimmerPosition)) < kStill) co_await NextFrame();
  if (!IsVipLevel()) TurnHead(initRotation, time);
  co_await NextFrame();
}

void CharacterHeadControls::BringHeadBack(float time, float delay) {
  if (IsVipLevel()) return;
  // When the delay ends, TurnHead puts the turn itself in this handle, so HeadTilt can cancel the
  // return at either stage.
  BringHeadBackTween = tween::DelayedCall(this, delay, [this, time] { TurnHead(initRotation, time); });
}

// Opening the ear also takes away glasses and eyebrows, and notes the active hair style in `Hair`
// without hiding it. Closing leaves `Hair` as it was.
void CharacterHeadControls::TurnThingsForEarWax(bool check) {
  const Ref<CharacterControls> rig = Rig();
  headMesh->SetEnabled(check);
  SetShown(headEarWax, !check);
  TurnGlasses(check);
  if (!check) {
    for (const Ref<Node>& style : rig->Hairs) {
      if (style->ActiveSelf()) Hair = style;
    }
  }
  SetShown(rig->eyebrowsContainer, check);
}

void CharacterHeadControls::TurnGlasses(bool check) {
  const Ref<CharacterControls> rig = Rig();
  // Without this test, closing the ear would put glasses on a customer who wears none.
  if (rig->isWaringGlasses) SetShown(rig->Glasses, check);
}

void CharacterHeadControls::Updates() {
  // HeadTilt sets `trimmer` before it starts the routine, so a running routine means that there is
  // a trimmer to measure.
  if (!BringHeadBackRoutine.IsRunning()) return;
  const Vec3 brows = GameManager::Instance()->m_Gameplay->eyebrow->Owner()->Position();
  // Drops z, so only the distance across x and y counts.
  gap = glm::distance(Vec2{brows}, Vec2{trimmer->Position()});
}

// Each sequence starts the next when it completes, with a new random pitch and new pauses. No
// handle is kept, so a second call would run a second chain beside the first.
void CharacterHeadControls::PlayLookAnimation() {
  constexpr float kTurnSeconds = 0.25f;
  constexpr float kReachDegrees = 45;
  const float pitch = Random.Float(-kReachDegrees, kReachDegrees);
  const auto nod = [this](float degrees) {
    // Tested at each step, so for a VIP the cycle keeps its timing but does not touch the head.
    if (!IsVipLevel()) m_Head->SetLocalEuler({degrees, 0, 0});
  };
  tween::NewSequence(this)
      .Append(tween::Value(this, 0.0f, pitch, kTurnSeconds, nod))
      .AppendInterval(Random.Float(0.5f, 1.5f))
      .Append(tween::Value(this, pitch, 0.0f, kTurnSeconds, nod))
      .AppendInterval(Random.Float(5, 10))
      .OnComplete([this] { PlayLookAnimation(); });
}

}  // namespace salon
