/*
 * Works in two modes: drags move the tool until its trigger meets a blackhead, and from then on
 * they pull at that blackhead. The trigger handler only records the find; the next `OnStep` snaps
 * the tool to it, and pulling waits for that. Enough pull hides the blackhead and returns the tool
 * to moving, and shortly afterwards a check completes the tool if none is left.
 */
#include "tools/care/blackheads_remover.h"

#include "character/character_blackheads.h"
#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "foundation/haptics_controller.h"
#include "foundation/subscribtion_methods.h"
#include "foundation/tags.h"
#include "gameplay/gameplay_controller.h"
#include "tools/care/tweezer.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr char kPicking[] = "picking";
constexpr float kBriefSeconds = 0.1f;

void PlayAt(Ref<ParticleSystem> effect, Vec3 point) {
  effect->Owner()->SetPosition(point);
  effect->Play();
}

}  // namespace

void BlackheadsRemover::Initialize() {
  PutDown();
  AddOnTriggerStayListener(m_Tool, this, &BlackheadsRemover::TriggeredDetected);
}

void BlackheadsRemover::LoadLevel(const LevelData& /*level*/) {
  m_Tool->SetActive(false);
  m_Blackheads = Gameplay()->blackheads;
}

void BlackheadsRemover::ResetTool() {
  LetGo();
  PutDown();
  isComplete = false;
}

// Searches afresh at each call, so there is no counter to keep in step with the scene.
std::vector<Ref<Collider>> BlackheadsRemover::BlackheadsLeft() const {
  return m_Blackheads->m_MajorBlackheads->GetAllInChildren<Collider>();
}

void BlackheadsRemover::OnTapHoldStart() {
  constexpr float kHeldAlpha = 0.3f;
  if (!isAllSet || !m_Tool->ActiveInHierarchy() || isComplete) return;
  holdingTap = true;
  SetTransparent(toolMaterials, kHeldAlpha);
  tween::Kill(m_Tool);
  // Releasing the finger does not let go of a blackhead. A half-pulled one is still current at the
  // next touch, so the tool stays with it and the picking pose returns.
  if (!pickingBlackhead) tween::MoveZ(m_Tool, m_StartPoint->Position().z, kBriefSeconds);
  // The colliders come on only after the tool has had time to reach its depth. `holdingTap` is
  // read at that moment, so a tap that has already ended leaves them off.
  tween::DelayedCall(m_Tool, kBriefSeconds, {this, [this] { m_Colliders->SetActive(holdingTap); }});
  m_Animator->SetBool(kPicking, pickingBlackhead);
}

void BlackheadsRemover::OnTapHoldEnd() {
  if (!m_Tool->ActiveInHierarchy()) return;
  PutDown();
  if (isComplete) tween::Move(m_Tool, m_StartPoint->Position(), kBriefSeconds).Ease(Ease::Linear);
}

void BlackheadsRemover::PutDown() {
  HandTool::OnTapHoldEnd();
  SetTransparent(toolMaterials, 1);
  m_Colliders->SetActive(false);
  m_Animator->SetBool(kPicking, false);
}

void BlackheadsRemover::OnToolDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.003f;
  constexpr float kPullPerPixel = 0.0035f;
  if (!holdingTap) return;
  if (pickingBlackhead) {
    // The pull has a scale of its own, because it measures strength and not a distance for the
    // tool.
    PickBlackhead(delta * kPullPerPixel);
  } else {
    AddDrag(delta, kUnitsPerPixel);
  }
}

void BlackheadsRemover::OnStep() {
  if (!holdingTap || !isAllSet || isComplete) return;
  if (blackheadFound) {
    BlackheadFound();
  } else if (!pickingBlackhead) {
    FollowDrag();
    m_GoldenTrailParticle->SetActive(GameManager::Instance()->isVIPLevel);
  }
}

void BlackheadsRemover::TriggeredDetected(Collider& other) {
  // The first blackhead touched is kept until `LetGo`, so others under the tool are ignored
  // meanwhile.
  if (pickingBlackhead || other.Tag() != tags::kBlackhead) return;
  // `pickingBlackhead` lasts for the whole pull, while `blackheadFound` only asks the next step to
  // snap the tool into place.
  pickingBlackhead = blackheadFound = true;
  m_CurrentBlackhead = other.Owner();
}

void BlackheadsRemover::BlackheadFound() {
  blackheadFound = false;
  m_BlackheadMovement = 0;
  const Vec3 pore = m_CurrentBlackhead->Position();
  tween::Kill(m_Tool);
  m_Tool->SetPosition(pore);
  m_Animator->SetBool(kPicking, true);
  for (const auto& effect : {m_SkinParticle, m_BlackheadParticle}) PlayAt(effect, pore);
}

void BlackheadsRemover::PickBlackhead(Vec2 delta) {
  constexpr float kPluckMovement = 0.05f;
  // Half way between upright and pointing at the camera.
  constexpr Vec3 kPickAngles{-45, 0, 0};
  // A drag can arrive between the find and the step that handles it. Until then
  // `m_BlackheadMovement` still holds the total of the last blackhead, which would pluck this one
  // at once.
  if (blackheadFound) return;
  const Ref<Node> blackhead = m_CurrentBlackhead;
  blackhead->SetRotation(Lerp(blackhead->Rotation(), Euler(kPickAngles), 2 * Time.Delta()));

  const float pull = glm::length(delta);
  // Scaled by the frame's time. A drag of 200 pixels is a pull of 0.7; at 0.02 seconds a frame it
  // adds 0.014, so the fourth such drag reaches 0.056 and passes the limit of 0.05.
  const float movement = pull * Time.Delta();
  const Vec3 sag = -kUp * movement * 0.2f;
  m_BlackheadMovement += movement;
  // The blackhead slides out along its own axis and droops a little, while the tool below follows
  // only the droop.
  blackhead->SetPosition(blackhead->Position() + (blackhead->Up() * movement + sag) * 0.5f);
  m_Tool->SetPosition(m_Tool->Position() + sag);
  m_Animator->speed = Lerp(m_Animator->speed, pull * 0.5f, Time.Delta());
  PlayPullHaptics(pull);
  if (m_BlackheadMovement > kPluckMovement) ClearBlackhead();
}

void BlackheadsRemover::ClearBlackhead() {
  ReactToPluck();
  PlayAt(m_StarsParticle, m_CurrentBlackhead->Position());
  m_CurrentBlackhead->SetActive(false);
  // This clears `m_CurrentBlackhead`, so the stars and the hiding above have to come first.
  LetGo();
  HapticsController.HeavyHapticImpact();
  tween::MoveZ(m_Tool, m_StartPoint->Position().z, kBriefSeconds);
  // Each pluck schedules its own check, a moment after the blackhead is hidden.
  tween::DelayedCall(this, kBriefSeconds, [this] { UpdateProgress(); });
}

void BlackheadsRemover::LetGo() {
  pickingBlackhead = blackheadFound = false;
  m_CurrentBlackhead = nullptr;
  m_DragMovement = Vec3{0};
  m_Animator->SetBool(kPicking, false);
  m_BlackheadParticle->Stop();
}

void BlackheadsRemover::UpdateProgress() {
  // `isComplete` also guards against a second pending check, so completion is reported once until
  // `ResetTool`.
  if (isComplete || !BlackheadsLeft().empty()) return;
  isComplete = true;
  Complete(AnalyticsName());
}

}  // namespace salon
