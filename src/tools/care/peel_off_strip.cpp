/*
 * Carries a strip through its stages: dragged to its place, snapped on, peeled and hidden. `Lay`
 * creates the strip and `StartOver` sets `Placing`; from then on `OnStep` sends each physics step
 * to `Place` or `PeelStep` according to `m_Stage`. Subclasses join in through `OnSnapped` and
 * `OnPeeledOff`. The strip hangs under a container whose origin is the goal, so its local position
 * is also its distance from the goal.
 */
#include "tools/care/peel_off_strip.h"

#include "engine/input/input.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

// The idle range, 0.03 to 0.01, lies between `start` at 0.04 and `done` at -0.04, so the idle
// motion does not reach the end of the peel.
constexpr PeelStyle kPeel{.direction = kFacePeelDirection,
                          .gain = 0.1f,
                          .lowest = -0.2f,
                          .highest = 0.04f,
                          .start = 0.04f,
                          .done = -0.04f,
                          .idle_from = 0.03f,
                          .idle_to = 0.01f};

}  // namespace

void PeelOffStrip::Initialize() {
  m_Peel.style = kPeel;
  SetTransparent(toolMaterials, 1);
}

void PeelOffStrip::Lay(Ref<Node> container, float scale) {
  Destroy(m_Strip);
  // `m_Tool` has to point to the new strip before `StartOver`, which looks for the bend modifier
  // in it.
  m_Tool = m_Strip = Clone(waxStripPrefab, container)->Scaled(scale)->Hidden();
  isAllSet = false;
  StartOver();
}

void PeelOffStrip::StartOver() {
  // A snap still running would pull the strip back to its place after the restart.
  stripSnapSequence.Kill();
  // Before the first level there is no strip to flatten yet.
  if (m_Tool) m_Peel.Lay(m_Tool->GetInChildren<BendModifier>());
  m_Stage = Stage::Placing;
  holdingTap = false;
  SetTransparent(toolMaterials, 1);
}

void PeelOffStrip::OnToolDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.003f;
  if (IsRunning()) AddDrag(delta, kUnitsPerPixel);
}

void PeelOffStrip::OnTapHoldStart() {
  if (!isAllSet || m_Stage != Stage::Placing) return;
  holdingTap = true;
  // Stops a flight or return that is still moving the strip, so that it doesn't work against the
  // finger.
  tween::Kill(m_Tool);
  OnHeld();
}

void PeelOffStrip::OnHeld() {
  constexpr float kHeldAlpha = 0.3f;
  SetTransparent(toolMaterials, kHeldAlpha);
}

void PeelOffStrip::OnTapHoldEnd() {
  // After the snap the transparency belongs to the subclass, so lifting the finger must not make
  // the strip opaque. `holdingTap` may then stay true until `StartOver`, which does no harm
  // because it counts only while placing.
  if (m_Stage != Stage::Placing) return;
  holdingTap = false;
  SetTransparent(toolMaterials, 1);
}

void PeelOffStrip::OnStep() {
  if (m_Stage == Stage::Peeling) {
    PeelStep();
  } else if (m_Stage == Stage::Placing && holdingTap && isAllSet && Input.Held()) {
    Place();
  }
}

void PeelOffStrip::Follow(Vec3 step) { m_Tool->SetPosition(LimitPosition(m_Tool->Position() + step)); }

void PeelOffStrip::Place() {
  constexpr float kSnapTolerance = 0.01f;
  Follow(TakeStep());

  // Depth is ignored and both axes must be close: (0.008, 0.009) snaps, (0.008, 0.012) does not.
  const Vec3 miss = glm::abs(m_Tool->LocalPosition());
  if (miss.x >= kSnapTolerance || miss.y >= kSnapTolerance) return;
  // Set before `OnSnapped`, so that an override can replace it with `Working`, as the lip cup
  // does.
  m_Stage = Stage::Peeling;
  HapticsController.HeavyHapticImpact();
  SetTransparent(toolMaterials, 1);
  OnSnapped();
}

// Move and scaling run side by side for `kSnapSeconds`. The sequence is kept as well as returned,
// so a restart or a finished peel also kills whatever a subclass has joined to it.
Sequence PeelOffStrip::Settle(Ease ease) {
  const Sequence sequence = tween::NewSequence(m_Tool)
                                .Append(tween::MoveLocal(m_Tool, Vec3{0}, kSnapSeconds).Ease(ease))
                                .Join(tween::Scale(m_Tool, 1, kSnapSeconds).Ease(ease));
  stripSnapSequence = sequence;
  return sequence;
}

void PeelOffStrip::PlayStripIdleAnimation() {
  // A quick player is pulling already, and must keep what she has peeled.
  if (m_Peel.IsAtStart() && !m_Peel.IsGrabbed()) m_Peel.PlayIdleAnimation();
  ShowEmoticon(FaceType::Cool);
  SoundsController::PlayHappySound(false);
}

void PeelOffStrip::PeelStep() {
  const PeelingFinger::Result result = m_Finger.Step(m_Peel);
  if (result == PeelingFinger::Result::Grabbed) SoundsController::PlaySound(SoundType::WaxStripRemoval);
  if (result != PeelingFinger::Result::CameOff) return;
  // Leaving `Peeling` first means that no later step can report the same peel again.
  m_Stage = Stage::Off;
  stripSnapSequence.Kill();
  m_Tool->SetActive(false);
  OnPeeledOff();
}

void PeelOffStrip::Wince() const {
  ShowEmoticon(FaceType::Pain);
  SoundsController::PlayOwSound();
}

}  // namespace salon
