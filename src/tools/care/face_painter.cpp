/*
 * Paints a sheet onto the face with a dragged tool until enough of it is covered. `Initialize`
 * connects the rig's coverage signal, and `LaySheet` must prepare the target and the materials
 * before painting starts. Each step moves the tool under a held finger, advances the stroke and,
 * whenever a reading is due, asks for a measurement. The answer arrives in
 * `OnProgressUpdateRecieved`, which ends the painting and passes control to `OnCovered`.
 */
#include "tools/care/face_painter.h"

#include "character/character_controls.h"
#include "character/character_face_skin.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "core/settings_store.h"
#include "engine/input/input.h"
#include "engine/render/render_tweens.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "foundation/utils.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "tools/care/face_peel.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr char kMask[] = "_Mask";
constexpr char kDryTexture[] = "_DryTexture";
constexpr char kTutorialKey[] = "FaceMaskTutorial";
constexpr ToolType kSound = ToolType::Tool1_EyeMakeup;

/// The finger is followed in world units.
constexpr PeelStyle kPeel{.direction = kFacePeelDirection,
                          .gain = 0.15f,
                          .lowest = -0.5f,
                          .highest = 0.1f,
                          .start = 0.1f,
                          .done = -0.07f,
                          .idle_from = 0.09f,
                          .idle_to = 0.06f};

TexturePtr PimplesFor(const LevelData& level, const EyebrowLevelsRefs& art, CharacterGender gender) {
  const auto& vip = gender == CharacterGender::Male ? art.VIPMalePimples : art.VIPPimples;
  const std::vector<TexturePtr>& patterns = GameManager::Instance()->isVIPLevel ? vip : art.Pimples;
  // The level counts patterns from 1: with four of them, 0 and 1 both give the first and 7 gives
  // the fourth. The empty case must be caught first, because `std::clamp` needs a lower bound that
  // is not above the upper one.
  return patterns.empty() ? nullptr : patterns[std::clamp<int>(level.pimple, 1, patterns.size()) - 1];
}

}  // namespace

void FacePainter::Initialize() {
  m_Peel.style = kPeel;
  m_Stroke.rig->OnCoverage.Add(this, &FacePainter::OnProgressUpdateRecieved);
}

void FacePainter::LaySheet(const LevelData& level, const TexturePtr& area) {
  constexpr Vec2 kWet{0.1f, 0};
  const Ref<CharacterControls> customer = Customer();
  m_Stroke.rig->SetTarget(area);
  ResetTool();
  isApplyFaceMaskCompleted = false;

  m_FaceMaskMaterial = customer->faceMaskMaterial;
  // A drying tween left from an earlier sheet would go on shifting the texture of the new one.
  tween::Kill(m_FaceMaskMaterial);
  m_FaceMaskMaterial->SetTexture(area).SetTexture(kMask, m_Stroke.rig->Mask()).SetTextureOffset(kDryTexture, kWet);
  _makeupMaterial = customer->m_Face->m_FaceRenderer->FindMaterial("makeup");
  _makeupMaterial->SetTexture("_Pimples", PimplesFor(level, *m_EyebrowLevelsRefs, customer->gender));

  m_Peel.Lay(customer->faceMask->Get<BendModifier>());
  m_Peel.Bend()->SetEnabled(false);
  HidePullHint(hand);
}

void FacePainter::ResetTool() {
  if (!m_IsToolInUse) return;
  m_Stroke.rig->Clear();
  m_Stroke.Disarm();
  m_DragMovement = Vec3{0};
}

void FacePainter::OnToolStatusChanged(bool status) {
  m_Tool->SetActive(status);
  Customer()->SetFaceMaskState(status);
  StopPainting();
}

void FacePainter::OnToolDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.0125f;
  AddDrag(delta, kUnitsPerPixel);
}

void FacePainter::OnStep() {
  if (isApplyFaceMaskCompleted) return;
  // Each press must arm the stroke anew, and it is the `Armed` result in `Paint` that opens the
  // tube and starts the sound.
  if (Input.Pressed()) m_Stroke.Disarm();
  if (Input.Released()) StopPainting();
  // A finger over the interface does not paint, though its release above still stops the tool.
  const bool painting = Input.Held() && !Utils::IsPointerOverUIObject(Input.PointerPosition());
  if (painting) Paint();

  // Measuring and haptics keep to the rig's readings instead of running on every step. `OnTick` is
  // called at each reading, even when nothing is being painted.
  if (!m_Stroke.rig->IsReadingDue()) return;
  OnTick(painting);
  if (!painting) return;
  Circle->SetActive(true);
  m_Stroke.rig->Measure();
  HapticsController.LowHapticImpact();
}

void FacePainter::Paint() {
  MoveBrush();
  const StrokeResult result = m_Stroke.Advance();
  if (result == StrokeResult::Armed) {
    OpenTube();
    SoundsController::StartToolSound(kSound);
  }
  if (result == StrokeResult::Painted) SoundsController::PlayToolActionSound(kSound);
}

void FacePainter::MoveBrush() {
  FollowDrag();
  TurnTowards(m_Tool, m_LookTarget->Position());
  TurnFromCamera(m_Tool);
  m_GoldenTrailParticle->SetActive(GameManager::Instance()->isVIPLevel);
}

void FacePainter::OpenTube() { Circle->SetActive(true); }

void FacePainter::RemoveCreamTube() {
  SetTransparent(ToolMaterials, 1);
  Circle->SetActive(false);
}

void FacePainter::StopPainting() {
  RemoveCreamTube();
  SoundsController::StopToolSound(kSound);
  m_GoldenTrailParticle->SetActive(false);
}

void FacePainter::OnProgressUpdateRecieved(float progress) {
  constexpr float kCovered = 0.85f;
  // Once the sheet is complete, further readings are ignored, so `OnCovered` runs once for each
  // sheet laid.
  if (isApplyFaceMaskCompleted || progress < kCovered) return;
  isApplyFaceMaskCompleted = true;
  StopPainting();
  // The sheet stops using the painted mask, so the last 15 percent need not be painted by hand.
  m_FaceMaskMaterial->SetTexture(kMask, nullptr);
  OnCovered();
}

void FacePainter::PlayFaceMaskDryEffect() {
  constexpr Vec2 kDry{-0.9f, 0};
  constexpr float kDryingSeconds = 1.5f;
  // The offset runs from the 0.1 set in `LaySheet` to -0.9, a shift of 1 in 1.5 seconds. Only when
  // it ends may the sheet beckon, and only if nobody has touched it.
  tween::TextureOffset(m_FaceMaskMaterial, kDry, kDryingSeconds, kDryTexture)
      .Ease(Ease::Linear)
      .OnComplete(this, [this] { m_Peel.BeckonIfUntouched(); });
}

bool FacePainter::IsFaceMaskTutorialCompleted() { return SettingsStore::GetBool(kTutorialKey); }

void FacePainter::SetFaceMaskTutorialCompleted() {
  HidePullHint(hand);
  SettingsStore::SetBool(kTutorialKey, true);
}

void FacePainter::PlayHandAnimation() { ShowPullHint(hand); }

}  // namespace salon
