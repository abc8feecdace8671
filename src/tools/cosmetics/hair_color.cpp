/*
 * Sprays colour onto hair through a mask shared by the material and the stroke's rig. LoadLevel
 * picks the colours and the coverage to reach; after that OnUpdate drives the work: a drag moves
 * the can and turns the customer, a ray through the can's tip finds where to paint, and at short
 * intervals the mask is measured. The reading comes back through OnProgressUpdateRecieved, which
 * ends the tool. `isBrushOnScreen` tells whether the can still has to be sent back.
 */
#include "tools/cosmetics/hair_color.h"

#include "character/character_controls.h"
#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/extension_methods.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "foundation/tags.h"
#include "foundation/tool_bursh_object_pool.h"
#include "foundation/utils.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr char kOverlayColor[] = "_OverlayColor";
constexpr ToolType kSound = ToolType::Tool8_HairSpray;

}  // namespace

int HairColor::HairStyle() {
  return GameManager::Instance()->isVIPLevel ? Customer()->GetActiveHairIndex() : Customer()->currentVIPHairIndex;
}

void HairColor::Initialize() {
  ParkOffScreen(m_Tool);
  m_HairMaterial->SetTexture("_Mask", m_Stroke.rig->Mask());
  m_Stroke.rig->OnCoverage.Add(this, &HairColor::OnProgressUpdateRecieved);
  EventsManager.OnCharacterMovedOut.Add(this, &HairColor::ResetTool);
}

void HairColor::LoadLevel(const LevelData&) {
  if (!m_IsToolInUse) return;
  // Cleared before ResetTool, which would otherwise keep the last customer's finished mask.
  m_IsComplete = m_TutorialComplete = m_IncreaseSaturation = false;
  ResetTool();
  m_Stroke.rig->SetTarget(m_HairMaterial->GetTexture());
  Customer()->SwitchHairMaterialToNormal();
  completionPercentage = VipCharacterCompletionValue.at(HairStyle()).Draw();
  SetSpray();
  SetOverlayColor();
}

void HairColor::ResetTool() {
  if (!m_IsToolInUse) return;
  m_Stroke.Disarm();
  // The mask of a finished customer is not drawn again, so she keeps her colour.
  m_IsComplete ? m_Stroke.rig->m_brushPool->ResetAllBrushes() : m_Stroke.rig->Clear();
}

void HairColor::SetOverlayColor() {
  const std::vector<Color>& colors = m_EyebrowLevelsRefs->VipHairOverlayColor;
  const int index =
      Utils::RandomNumberExcept(0, static_cast<int>(colors.size()), ColorToExclude.at(HairStyle()).indexList);
  m_HairMaterial->SetColor(kOverlayColor, colors.at(index));
}

void HairColor::SetSpray() {
  const Color color = m_EyebrowLevelsRefs->VipHairSprayColor.at(HairStyle());
  m_HairMaterial->SetColor(color);
  m_sprayCanMaterial->SetColor(color);
  m_SprayParticles->start_color = color;
}

void HairColor::OnToolStatusChanged(bool status) {
  if (status) m_GoldenTrailParticle->SetActive(false);
}

void HairColor::OnEnable() {
  m_DragMovement = Vec3{0};
  Customer()->HairToolEnabled();
  HairHighlightTutorial();
}

void HairColor::OnDisable() {
  if (isBrushOnScreen) TakeBrushOut();
}

void HairColor::OnToolDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.011f;
  // The raw pixels turn the customer, while the can gets them scaled: 100 pixels ask it to move
  // 1.1 units.
  m_drag = delta;
  AddDrag(delta, kUnitsPerPixel);
}

void HairColor::OnUpdate() {
  if (!m_IsComplete) ApplyHairColor();
  if (Input.Released()) m_GoldenTrailParticle->SetActive(false);
}

void HairColor::ApplyHairColor() {
  constexpr float kPrintDelay = 0.1f;
  const bool spraying = IsFingerOnWork();
  if (spraying) {
    MoveBrush();
    Spray();
  }

  // Painting above runs in each frame; the rest waits until 0.1 seconds have passed since the last
  // reading. That also leaves the can in place for a moment after the finger lifts.
  if (m_Stroke.rig->SecondsSinceReading() <= kPrintDelay) return;
  if (spraying) {
    m_SprayParticles->Play();
    tweenPos.Kill();
    tweenRot.Kill();
    isBrushOnScreen = true;
    SetTransparent(ToolMaterials, 0.3f);
    m_Stroke.rig->Measure();
    HapticsController.LowHapticImpact();
  } else if (isBrushOnScreen) {
    TakeBrushOut();
  }
}

void HairColor::MoveBrush() {
  FollowDrag();
  Customer()->RotateForHairSpray(m_drag);
  TurnTowards(m_Tool, m_LookTarget->Position());
  // The camera's position mirrored through the can: a camera at z -10 and a can at z 2 give z 14,
  // a point straight behind the can as the camera sees it.
  TurnTowards(m_Tool, 2.0f * m_Tool->Position() - Camera::Main()->Owner()->Position(), kUp, 5);
  m_GoldenTrailParticle->SetActive(GameManager::Instance()->isVIPLevel);
}

void HairColor::Spray() {
  constexpr float kRayLength = 60;
  const Camera& camera = *Camera::Main();
  // The ray passes through the tip as seen on screen, not the finger, so paint lands where the can
  // appears to be.
  const Vec2 cursor{camera.WorldToScreenPoint(m_Stroke.tip->Position())};
  const std::optional<RayHit> hit = Raycast(camera.ScreenPointToRay(cursor), kRayLength);
  if (!hit) return;
  const bool onFace = hit->node->Tag() == tags::kHead;
  EventsManager.OnHairSpray.Raise(onFace);
  // The face blocks the spray, and a hit without a triangle has no place on the texture to paint.
  if (onFace || hit->triangle < 0) return;

  const StrokeResult result = m_Stroke.AdvanceTo(hit->uv);
  if (result == StrokeResult::Armed) SoundsController::StartToolSound(kSound);
  if (result == StrokeResult::Painted) SoundsController::PlayToolActionSound(kSound);
}

void HairColor::TakeBrushOut() {
  constexpr float kReturnSeconds = 0.5f;
  m_SprayParticles->Stop();
  SoundsController::StopToolSound(kSound);
  isBrushOnScreen = false;
  // The sound has just been stopped and starts on Armed, so the next stroke has to arm anew.
  m_Stroke.Disarm();
  // MoveBrush passes this on in each spraying frame; a leftover would turn her before the finger
  // moves.
  m_drag = Vec2{0};
  tweenPos = tween::Move(m_Tool, m_StartPoint->Position(), kReturnSeconds).Ease(Ease::Linear);
  tweenRot = tween::RotateTo(m_Tool, kNoRotation, kReturnSeconds).Ease(Ease::Linear);
  SetTransparent(ToolMaterials, 1);
  EventsManager.OnMakeupTakeOut.Raise();
  if (Customer()) Customer()->ResetRotation();
}

void HairColor::OnProgressUpdateRecieved(float coverage) {
  constexpr float kBegun = 0.05f;
  constexpr float kEnough = 0.8f;
  if (Gameplay()->isToolComplete) return;
  m_IsComplete = coverage >= completionPercentage;
  m_TutorialComplete = coverage >= kBegun;
  if (coverage > kEnough) Gameplay()->EnableNextButton();
  if (!m_IsComplete) return;

  OnToolCompleted.Raise();
  AnalyticsManager::LogToolCompleteEvent("hair_colour", false);
  // OnUpdate no longer calls ApplyHairColor once complete, so the can has to be sent back here.
  TakeBrushOut();
}

void HairColor::HairHighlightTutorial() {
  constexpr float kSwing = 0.3f;
  constexpr float kHalfPulseSeconds = 0.5f;
  const Vec3 hsv = ToHsv(m_HairMaterial->GetColor(kOverlayColor));
  const auto saturate = [this, hsv](float saturation) {
    m_HairMaterial->SetColor(kOverlayColor, FromHsv(WithY(hsv, saturation)));
  };
  // Each pass flips the direction and starts the next when it ends: a saturation of 0.8 falls to
  // 0.5, then rises to 0.8. If the tutorial ends while it is low, the missing 0.3 is restored, so
  // the overlay keeps its real colour.
  const bool rises = std::exchange(m_IncreaseSaturation, !m_IncreaseSaturation);
  if (m_TutorialComplete || !IsRunning()) {
    if (rises) saturate(hsv.y + kSwing);
    return;
  }
  tween::Value(this, hsv.y, hsv.y + (rises ? kSwing : -kSwing), kHalfPulseSeconds, saturate)
      .Ease(Ease::InOutSine)
      .OnComplete([this] { HairHighlightTutorial(); });
}

}  // namespace salon
