/*
 * Runs the painting that tools with a masked second picture share. While the tool works, each
 * physics step moves the brush and advances the stroke; when a reading is due, the rig measures
 * the mask and reports to the subclass through `OnCoverage`. `Bake` makes the painted part belong
 * to the nail itself, so that another picture can start on an empty mask. `OnStep` does nothing
 * until the textures are ready, nor after the step has ended.
 */
#include "tools/nails/nail_painting_tool.h"

#include "engine/input/input.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"

namespace salon {

void NailPaintingTool::Initialize() {
  NailTool::Initialize();
  m_Stroke.rig->OnCoverage.Add(this, [this](float progress) {
    if (!ToolCompleted) OnProgressUpdateRecieved(progress);
  });
}

void NailPaintingTool::OnStep() {
  if (ToolCompleted || !m_IsToolReady) return;
  if (IsWorking()) {
    MoveBrush();
    EventsManager.OnMakeUpTool.Raise(m_Stroke.tip->Position());
    const StrokeResult result = m_Stroke.Advance();
    isApplyingMakeup = result != StrokeResult::Missed;
    if (result == StrokeResult::Armed) {
      PlayExpression();
      HapticsController.SoftImpact();
    }
  }
  // `isApplyingMakeup` keeps its last value while the tool is not working, so both are tested.
  if (IsWorking() && isApplyingMakeup) {
    m_Haptics->PlayHaptic(_moveDelta);
    OnNailHit();
  } else {
    m_Haptics->StopHaptic();
  }

  if (!m_Stroke.rig->IsReadingDue()) return;
  if (Input.Held() || IsSettling()) m_Stroke.rig->Measure();
  // Comes after the check for a due reading, so a lifted finger ends the stroke only when the next
  // one falls due.
  if (!Input.Held()) EndStroke();
}

void NailPaintingTool::EndStroke() {
  m_Stroke.Disarm();
  isApplyingMakeup = false;
  m_Haptics->StopHaptic();
}

void NailPaintingTool::ShowBareNail(TexturePtr bare) {
  m_DefaultNailTexture = m_NewSkinTexture = std::move(bare);
  m_NailPolishMaterial->SetTexture(m_NewSkinTexture);
  ShowFlatPolish();
}

void NailPaintingTool::ShowFlatPolish() const {
  m_NailLevelsRefs->DefaultNailNormalMapRef.SetMaterialTexture(ShaderProperty::NormalMap, m_NailPolishMaterial);
}

void NailPaintingTool::ClearMakeUp() {
  m_Stroke.rig->Clear();
  m_NailPolishMaterial->SetTexture(ShaderProperty::Mask1, m_Stroke.rig->Mask());
  currentProgress = previousProgress = 0;
  EndStroke();
}

TexturePtr NailPaintingTool::Painted(const TexturePtr& below, const TexturePtr& picture) const {
  m_Stroke.rig->Render();
  return TextureHelper::AddWatermark(below, TextureHelper::GetUnionTextureWithRed(m_Stroke.rig->Mask(), picture));
}

void NailPaintingTool::Bake() {
  // Moves the reading into the sum: 30 baked and 25 now become 55 and 0.
  previousProgress += std::exchange(currentProgress, 0);
  // Needs the old picture and the painted mask, so it must run before the mask is cleared.
  m_NewSkinTexture = Painted(m_NewSkinTexture, m_DefaultUVTexture);
  m_NailPolishMaterial->SetTexture(m_NewSkinTexture);
  m_Stroke.rig->Clear();
}

void NailPaintingTool::BeginPainting(const Callback<>& nextStep) {
  FrameTheNail();
  m_Tool->SetActive(true);
  m_DragMovement = Vec3{0};
  BindNextStep(nextStep);
  m_Haptics->Initialize(0.0025f, 0.3f, 1, 0, 0, 0.5f);
}

void NailPaintingTool::EndPainting() {
  m_IsToolReady = false;
  DisableChoiceMenu();
  BindNextStep({});
  ShowFlatPolish();
  EndStroke();
  EventsManager.OnMakeupTakeOut.Raise();
}

}  // namespace salon
