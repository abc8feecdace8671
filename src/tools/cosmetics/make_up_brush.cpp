/*
 * Runs the shared part of an eye tool: each step moves the brush, paints a mask and, when a
 * reading is due, has the rig measure how much of the design is covered. The rig reports back
 * through OnProgressUpdateRecieved, where a derived tool can react. The hint works on the same
 * material: it takes the mask out of its slot to show the whole design and puts it back
 * afterwards, so whatever finishes or clears the painting switches the hint off first.
 */
#include "tools/cosmetics/make_up_brush.h"

#include "character/character_controls.h"
#include "character/character_eyes_controls.h"
#include "character/character_head_controls.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/shader_property.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "meta/tool_skin_view.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr float kInterMakeupDelay = 1;
constexpr float kIdleDelayShort = 1;
constexpr float kHintSwitchDelay = 0.5f;

}  // namespace

CharacterEyesControls& MakeUpBrush::Eyes() { return *Customer()->m_Eyes; }

const char* MakeUpBrush::MaskSlot() const { return ShaderProperty::Mask1; }

void MakeUpBrush::BindMask() const { m_MakeUpMaterial->SetTexture(MaskSlot(), Rig().Mask()); }

void MakeUpBrush::UnbindMask() const { m_MakeUpMaterial->SetTexture(MaskSlot(), nullptr); }

bool MakeUpBrush::IsOver() const { return m_Finished || Gameplay()->isToolComplete; }

bool MakeUpBrush::TakesTouches() const {
  // Before the first pause the time is empty and touches count at once. After a pause at 10 s they
  // count again only past 11 s.
  return !IsOver() && (!lastMakeupCompleteTime || Time.Now() - *lastMakeupCompleteTime > kInterMakeupDelay);
}

void MakeUpBrush::Initialize() {
  Rig().OnCoverage.Add(this, [this](float coverage) {
    if (!IsOver()) OnProgressUpdateRecieved(coverage);
  });
}

void MakeUpBrush::ResetTool() {
  if (m_IsToolInUse) ClearMakeUp();
}

void MakeUpBrush::ClearMakeUp() {
  ShowHint(false);
  Rig().Clear();
  m_Stroke.Disarm();
  currentProgress = 0;
  m_Finished = false;
}

void MakeUpBrush::StartOver(TexturePtr design) {
  ClearMakeUp();
  Rig().SetTarget(std::move(design));
  // ClearMakeUp leaves these marks alone, so a plain reset does not let a side sparkle again; a
  // new design does.
  m_SideCompleted = {};
  m_ToolIdleDelay = m_IdleDelay;
}

void MakeUpBrush::PauseForNextStage() {
  lastMakeupCompleteTime = Time.Now();
  m_ToolIdleDelay = kIdleDelayShort;
  m_Tool->SetLocalRotation(kNoRotation);
}

void MakeUpBrush::Finish() {
  ShowHint(false);
  m_Finished = true;
}

void MakeUpBrush::PresentEye(float shift) {
  constexpr float kYaw = 15;
  constexpr float kTurnSeconds = 0.3f;
  Customer()->RotatePlayerWithOffset(kYaw, shift, kTurnSeconds);
  Eyes().CloseEyes();
}

void MakeUpBrush::OnToolStatusChanged(bool status) {
  ShowHint(false);
  m_CanShowHint = status;
  // Empty again, so no hint can start until the next reading sets it.
  m_LastHintShownTime.reset();
  m_DragMovement = Vec3{0};
  Customer()->m_HeadControls->TurnGlasses(!status);
  if (!status) Eyes().PlayBlinkAnimation();
}

void MakeUpBrush::ArmNextStep(const Callback<>& action) {
  Hud()->MoveToNextStep(false);
  Hud()->SetNextStepAction(action);
}

void MakeUpBrush::OnToolDrag(Vec2 delta) {
  if (TakesTouches()) AddDrag(delta, GameConst.toolSensitivityFactor);
}

void MakeUpBrush::OnStep() {
  if (!TakesTouches()) return;
  const bool pressed = IsFingerOnWork();
  if (pressed) {
    MoveBrush();
    EventsManager.OnMakeUpTool.Raise(m_Stroke.tip->Position());
    Stroke();
    // Painting restores the full delay after PauseForNextStage has shortened it to a second.
    m_ToolIdleDelay = m_IdleDelay;
  }

  if (!Rig().IsReadingDue()) return;
  // Readings are taken only while the finger is down, so the time since the last one tells how
  // long the player has been idle.
  if (Rig().SecondsSinceReading() > m_ToolIdleDelay) ShowHint(true);
  if (pressed) {
    TakeReading();
  } else if (isBrushOnScreen) {
    TakeBrushOut();
  }
}

void MakeUpBrush::Stroke() {
  if (m_Stroke.Advance() != StrokeResult::Missed && makeupDustParticle) makeupDustParticle->Play();
}

void MakeUpBrush::TakeReading() {
  Circle->SetActive(true);
  isBrushOnScreen = true;
  Rig().Measure();
  // A tool that erases pulses with every stamp instead.
  if (!Rig().Erases()) HapticsController.LowHapticImpact();
  if (!m_LastHintShownTime) m_LastHintShownTime = Time.Now();
  ShowHint(false);
}

void MakeUpBrush::TakeBrushOut() {
  m_Stroke.Disarm();
  Circle->SetActive(false);
  isBrushOnScreen = false;
  if (makeupDustParticle) makeupDustParticle->Stop();
  EventsManager.OnMakeupTakeOut.Raise();
}

void MakeUpBrush::OnDisable() { TakeBrushOut(); }

void MakeUpBrush::ShowHint(bool isIdle) {
  if (isIdle) {
    // Each idle call past the delay flips the hint, which makes it blink: after a switch at 10 s,
    // a call at 10.5 s is refused and the next one later than that switches back.
    if (!m_CanShowHint || !m_LastHintShownTime || Time.Now() - *m_LastHintShownTime <= kHintSwitchDelay) return;
    m_LastHintShownTime = Time.Now();
  } else if (!m_HintShown) {
    return;
  }
  m_HintShown = !m_HintShown;
  m_HintShown ? UnbindMask() : BindMask();
}

bool MakeUpBrush::CompleteSide(int side) {
  // The exchange marks the side and returns the old mark, so a second call for the same side plays
  // nothing. Any side but 0 or 1 throws.
  if (std::exchange(m_SideCompleted.at(side), true)) return false;
  Eyes().PlayCompletionEffect(side);
  return true;
}

void MakeUpBrush::CompleteBothSides() {
  for (const int side : {0, 1}) CompleteSide(side);
}

void MakeUpBrush::LeanBrush(Vec3 up, float rate) const {
  TurnTowards(m_brushModel, m_LookTarget->Position(), up, rate);
}

void MakeUpBrush::LeanFreely() const {
  LeanBrush(-kForward, 6);
  TurnFromCamera(m_Tool);
}

void MakeUpBrush::ExpandBrush(bool pressed) {
  constexpr float kSpreadSeconds = 0.3f;
  if (!m_brushMesh) return;
  // Stops the opposite tween, which would otherwise keep writing the same weight.
  m_expandBrush.Kill();
  m_expandBrush =
      tween::Value(m_brushMesh, pressed ? 0 : m_pressedWeight, pressed ? m_pressedWeight : 0, kSpreadSeconds,
                   [this](float weight) { m_brushMesh->SetBlendWeight(m_pressedBlend, weight); });
}

void MakeUpBrush::WearOwnedSkin() const {
  GameManager::Instance()->m_toolSkinView->toolSkinsDataObject->SetToolSkin(ToolUnlockID);
}

}  // namespace salon
