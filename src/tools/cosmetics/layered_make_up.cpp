/*
 * Keeps two skins, the bare one and the one with finished layers, and steps an index through the
 * design's layers. A skin comes in through TakeSkin and a layer starts with BeginLayer. Once a
 * layer is accepted, BakeLayer has to come before AdvanceLayer, since it bakes the rig's current
 * target, which AdvanceLayer replaces with the next design.
 */
#include "tools/cosmetics/layered_make_up.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/shader_property.h"
#include "foundation/texture_helper.h"

namespace salon {

void LayeredMakeUp::ResetTool() {
  MakeUpBrush::ResetTool();
  // `m_NewSkinTexture` is left alone, so ShowFinishedLayers can bring the finished layers back.
  if (m_IsToolInUse) m_MakeUpMaterial->SetTexture(m_DefaultSkinTexture);
}

void LayeredMakeUp::OnToolStatusChanged(bool status) {
  constexpr float kShift = 0.6f;
  MakeUpBrush::OnToolStatusChanged(status);
  if (!status) {
    ArmNextStep({});
    m_MakeUpMaterial->SetTexture(kOutlineSlot, nullptr);
    return;
  }
  SetModelScale(kDefaultScale);
  m_Tool->SetActive(true);
  PresentEye(kShift);
  ShowOutline();
  // The click arrives a moment after the tap, by when a reading may have finished the layer.
  ArmNextStep({this, [this] {
                 if (TakesTouches()) StepCompleted(true);
               }});
}

void LayeredMakeUp::TakeSkin(TexturePtr skin) {
  m_DefaultSkinTexture = m_NewSkinTexture = std::move(skin);
  ShowFinishedLayers();
}

void LayeredMakeUp::BakeLayer() {
  m_NewSkinTexture = TextureHelper::AddWatermark(m_NewSkinTexture, Rig().Target());
  ShowFinishedLayers();
}

void LayeredMakeUp::ShowFinishedLayers() const { m_MakeUpMaterial->SetTexture(m_NewSkinTexture); }

void LayeredMakeUp::BeginLayer(TexturePtr design) {
  // The design is copied here and moved only afterwards; the other order would start the layer
  // with an empty target.
  StartOver(design);
  m_MakeUpMaterial->SetTexture(ShaderProperty::Details1Texture, std::move(design));
  makeupDustParticle->start_color = m_MakeUpParticlesColorList.at(m_CurrentMakeupTexIndex);
}

void LayeredMakeUp::ShowOutline() const {
  if (m_SolidTextureList.empty()) return;
  m_MakeUpMaterial->SetTexture(kOutlineSlot, m_SolidTextureList.at(m_CurrentMakeupTexIndex));
}

void LayeredMakeUp::AdvanceLayer(TexturePtr design) {
  constexpr float kShrink = 0.3f;
  constexpr float kReturnSeconds = 1;
  // Raised first, because BeginLayer and ShowOutline look up the new layer's entries. IsLastLayer
  // must be false beforehand, or a lookup can run past the end and throw.
  ++m_CurrentMakeupTexIndex;
  // With three layers, the second shrinks the brush by 0.3 / 3 = 0.1 and the third by 0.3 / 6 =
  // 0.05, each from the default size.
  SetModelScale(kDefaultScale - kShrink / static_cast<float>(m_CurrentMakeupTexIndex * m_DefaultUVTextureList.size()));
  CompleteBothSides();
  BeginLayer(std::move(design));
  ShowOutline();
  PauseForNextStage();
  SetBrushShape(m_CurrentMakeupTexIndex);
  tween::Move(m_Tool, m_StartPoint->Position(), kReturnSeconds).OnComplete(this, [this] { m_Tool->SetActive(true); });
}

void LayeredMakeUp::SetModelScale(float scale) { m_brushModel->Scaled(scale)->Turned({-90, 0, 0}); }

void LayeredMakeUp::SetBrushShape(int index) {
  for (int i = 0; i < std::ssize(m_brushVariationBlends); ++i) {
    m_brushMesh->SetBlendWeight(m_brushVariationBlends[i], i == index ? 100 : 0);
  }
}

void LayeredMakeUp::MoveBrush() {
  FollowDrag();
  LeanBrush(kUp, 3);
}

void LayeredMakeUp::MoveOverSurface() {
  constexpr float kLeanRate = 3;
  FollowDrag();
  const std::optional<RayHit> hit = Raycast({m_Tool->Position(), m_Tool->Forward()}, kEndless, _layerMask);
  if (!hit) return LeanFreely();
  const Quat lean = LookRotation(hit->point, -hit->normal);
  m_brushModel->SetRotation(Lerp(m_brushModel->Rotation(), lean, Time.Delta() * kLeanRate));
}

}  // namespace salon
