/*
 * Lets the player try stencils and then paint through the confirmed one, layer by layer. While
 * none is confirmed, a selection event slides the old stencil away and sets up the new one after a
 * short delay. Confirming begins the first layer and shows the tool, and isStencilSelected then
 * shuts out further choices. Each completed layer is baked and the same stencil returns with its
 * next cut-out, until the last layer finishes the tool.
 */
#include "tools/cosmetics/eye_makeup_stencil.h"

#include "character/character_controls.h"
#include "core/level_data.h"
#include "engine/ui/button.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/extension_methods.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "tools/cosmetics/stencil_selection_view.h"

namespace salon {
namespace {

constexpr Vec3 kBesideTheFace{-0.25f, 0, 0};
constexpr float kSlideSeconds = 0.35f;

}  // namespace

void EyeMakeupStencil::LoadLevel(const LevelData&) {
  if (!m_IsToolInUse) return;
  m_CurrentMakeupTexIndex = 0;
  isStencilSelected = false;
  TakeSkin(Customer()->GetCurrentSkinVariantTexture());
  Customer()->StencilModel->SetActive(false);
  m_StencilSelectionView->Populate(m_EyebrowLevelsRefs->EyemakeupStencils, 0);
}

void EyeMakeupStencil::OnToolStatusChanged(bool status) {
  LayeredMakeUp::OnToolStatusChanged(status);
  if (!status) return;
  WearOwnedSkin();
  // It holds the layers of an earlier step.
  TakeSkin(m_MakeUpMaterial->GetTexture());
  // The tool stays hidden until StencilConfirmed, as there is no layer to paint before that.
  m_Tool->SetActive(false);
  m_Tool->SetLocalRotation(kNoRotation);
}

void EyeMakeupStencil::OnEnable() {
  // OnDisable removes both listeners, so enabling the tool again doesn't make one tap count twice.
  EventsManager.OnStencilSelection.Add(this, &EyeMakeupStencil::UpdateStencil);
  AddListener(m_StencilSelectionView->Confirm, {this, &EyeMakeupStencil::StencilConfirmed});
}

void EyeMakeupStencil::OnDisable() {
  EventsManager.OnStencilSelection.RemoveAll(this);
  if (m_StencilSelectionView) m_StencilSelectionView->Confirm->OnClick.Clear();
  LayeredMakeUp::OnDisable();
}

void EyeMakeupStencil::UpdateStencil(int index) {
  constexpr float kChangeSeconds = 0.2f;
  if (isStencilSelected) return;
  MoveStencilAway();
  // Only the last of several quick taps counts: choosing 1 and then 2 within 0.2 seconds sets up
  // only 2.
  t_updateStencil.Kill();
  t_updateStencil = tween::DelayedCall(this, kChangeSeconds, [this, index] { SetUpStencil(index); });
}

void EyeMakeupStencil::SetUpStencil(int index) {
  const EyemakeupStencilData& design = m_EyebrowLevelsRefs->EyemakeupStencils.at(index);
  selectedStencil = index;
  m_DefaultUVTextureList = design.m_TexturesStencils;
  m_MakeUpParticlesColorList = design.m_ParticleColors;
  // Layer() is 0 while the player is choosing. Later the same line picks the cut-out of the layer
  // that has just begun.
  inverter->SetTexture("_mainTexture", m_DefaultUVTextureList.at(Layer()));
  BringStencilIn();
  Customer()->SetPositionAndRotationForStencils();
}

void EyeMakeupStencil::BringStencilIn() {
  const Ref<Node> stencil = Customer()->StencilModel->At(kBesideTheFace);
  stencil->SetActive(true);
  // The slide away takes 0.35 seconds, but the new stencil comes after 0.2. The old tween has to
  // be killed, or its completion would hide the stencil that has just come in.
  m_stencilMover.Kill();
  m_stencilMover = tween::MoveLocal(stencil, Vec3{0}, kSlideSeconds).Ease(Ease::Linear);
}

void EyeMakeupStencil::MoveStencilAway() {
  const Ref<Node> stencil = Customer()->StencilModel;
  m_stencilMover.Kill();
  m_stencilMover =
      tween::MoveLocal(stencil, kBesideTheFace, kSlideSeconds).OnComplete([stencil] { stencil->SetActive(false); });
}

void EyeMakeupStencil::StencilConfirmed() {
  // A card that was tapped together with the button has taken the stencil away again.
  if (isStencilSelected || t_updateStencil.IsActive()) return;
  m_StencilSelectionView->Hide();
  // Painting begins only now, since until the button is pressed another card could still replace
  // the textures.
  BeginLayer(m_DefaultUVTextureList.at(Layer()));
  BindMask();
  isStencilSelected = true;
  m_Tool->SetActive(true);
}

void EyeMakeupStencil::OnProgressUpdateRecieved(float coverage) {
  constexpr float kEnough = 0.85f;
  constexpr float kComplete = 0.95f;
  currentProgress = coverage;
  // A coverage of 0.9 offers the next step, while 0.95 takes it without a tap.
  if (coverage >= kEnough) Hud()->MoveToNextStep(true);
  if (coverage >= kComplete) StepCompleted(false);
}

void EyeMakeupStencil::StepCompleted(bool) {
  Hud()->MoveToNextStep(false);
  Customer()->StencilModel->SetActive(false);
  m_Tool->SetActive(false);
  // This comes before the branch, so the customer gets the result of the last layer as well as of
  // the earlier ones.
  Customer()->UpdateFinalMakeupLayer(Rig().Target());
  if (IsLastLayer()) {
    Finish();
    ShowFinishedLayers();
    UnbindMask();
    OnToolCompleted.Raise();
    AnalyticsManager::LogToolCompleteEvent("stencil", false);
    return;
  }
  // The layer goes into the skin before AdvanceLayer begins another one on the rig.
  BakeLayer();
  AdvanceLayer(m_DefaultUVTextureList.at(Layer() + 1));
  // SetUpStencil is called directly because UpdateStencil returns at once when a stencil is
  // confirmed. It reads Layer(), so it has to follow AdvanceLayer.
  SetUpStencil(selectedStencil);
}

}  // namespace salon
