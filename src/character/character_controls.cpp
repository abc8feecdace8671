/*
 * Holds a customer's rig together: it finds the body parts, picks colours and clothes, swaps in
 * the materials that tools paint on, and answers requests for a tool's camera view.
 * `SetUpCharacter` prepares a customer for play, while enabling and disabling add and remove the
 * event handlers. Painted surfaces come in pairs, a resting material that stays clean and a
 * working one that is reset from it at each set-up.
 */
#include "character/character_controls.h"

#include "character/character_cloths.h"
#include "character/character_expression_controller.h"
#include "character/character_eyebrow.h"
#include "character/character_eyes_controls.h"
#include "character/character_face_skin.h"
#include "character/character_head_controls.h"
#include "character/character_model_refs.h"
#include "character/ear_hair_controls.h"
#include "character/optional_parts.h"
#include "character/vip_props.h"
#include "core/game_const.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events_manager.h"
#include "foundation/layers.h"
#include "foundation/texture_helper.h"
#include "gameplay/camera/view_transform_data.h"

namespace salon {
namespace {

/// `index`, or a random one when it is not in the list.
template <class List>
int IndexOrRandom(const List& list, int index) {
  const int count = static_cast<int>(list.size());
  return index >= 0 && index < count ? index : Random.Int(0, count);
}

}  // namespace

void CharacterControls::OnEnable() {
  if (_expressionController) _expressionController->Initialize();
  AnswerViewRequestsIfInPlay();
  EventsManager.OnCharacterMovedOutStart.Add(this, &CharacterControls::HidePhone);
}

void CharacterControls::OnStart() {
  // The HUD portrait is copied before the set-up, yet it should show what the tools paint.
  if (Owner()->Layer() == layers::kHudCharacter) WearWorkingMaterials();
}

void CharacterControls::OnDisable() {
  if (_expressionController) _expressionController->UnregisterEvents();
  EventsManager.OnGetToolViewTransformData.RemoveAll(this);
  EventsManager.OnCharacterMovedOutStart.RemoveAll(this);
}

// Runs both on enabling and on set-up, so it removes the handler before adding it; otherwise one
// request could be answered twice. A rig that is not the current character ends up without a
// handler and stays silent.
void CharacterControls::AnswerViewRequestsIfInPlay() {
  EventsManager.OnGetToolViewTransformData.RemoveAll(this);
  if (IsRunning() && GameConst.CurrentCharacter == this) {
    EventsManager.OnGetToolViewTransformData.Add(this, &CharacterControls::GetToolViewTransformForTool);
  }
}

void CharacterControls::SetUpCharacter(const CharacterTone& tone) {
  UpdatePartRefs();
  // `CharacterClothsNormal` looks this index up in its own `ShoesTextures`, so a list there that
  // is not empty must reach as far as `Shoes`.
  const int shoes = IndexOrRandom(Shoes, kRandom);
  characterTone = tone;
  // The colour actually chosen is passed on, since an index outside `HairColors` gives a random
  // one.
  MatchHairColor(SetHairColor(vipHairColorIndex));
  SetEyeColor(kRandom);
  if (const Ref<CharacterCloths> cloths = Owner()->Get<CharacterCloths>()) cloths->Setup(kRandom, shoes, kRandom);

  // Copies the contents, not the pointer, so renderers that already wear the working material lose
  // the earlier paint too.
  for (const PaintedSurface& surface : paintedSurfaces) surface.working->CopyFrom(*surface.resting);
  WearWorkingMaterials();
  AnswerViewRequestsIfInPlay();
}

void CharacterControls::WearWorkingMaterials() {
  // Searches from the parent, so it covers the whole model, hidden parts included. A second call
  // changes nothing, because no resting material is left to replace.
  for (const Ref<MeshRenderer>& renderer : Owner()->Parent()->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    for (const PaintedSurface& surface : paintedSurfaces) {
      std::ranges::replace(renderer->materials, surface.resting, surface.working);
    }
  }
}

MaterialPtr CharacterControls::RestingMaterial(const MaterialPtr& working) const {
  // A material that is not a working one comes back unchanged, so callers can pass any material.
  const auto surface = std::ranges::find(paintedSurfaces, working, &PaintedSurface::working);
  return surface == paintedSurfaces.end() ? working : surface->resting;
}

void CharacterControls::UpdatePartRefs() {
  const Ref<Node> root = Owner()->Parent();
  modelRefs = root->Get<CharacterModelRefs>();
  m_Eyes = root->GetInChildren<CharacterEyesControls>();
  m_Eyebrows = root->GetInChildren<CharacterEyebrow>();
  m_EarHairs = root->GetInChildren<EarHairControls>();
  m_Face = root->GetInChildren<CharacterFaceSkin>();
  m_HeadControls = root->GetInChildren<CharacterHeadControls>();
}

TexturePtr CharacterControls::GetCurrentSkinVariantTexture() const {
  // `characterTone` must be set first, and its variation must be an index of `m_SkinVariations`,
  // or `at` throws.
  return m_SkinVariations.at(static_cast<size_t>(characterTone.skinVariation)).m_EyeArea;
}

void CharacterControls::UpdateFinalMakeupLayer(const TexturePtr& watermark) {
  // The first layer goes onto the bare skin texture and later ones onto the result so far: after
  // layers A and B the texture holds skin, A and B.
  if (!m_finalEyeMakeup) m_finalEyeMakeup = GetCurrentSkinVariantTexture();
  m_finalEyeMakeup = TextureHelper::AddWatermark(m_finalEyeMakeup, watermark);
  LogInfo("UpdateFinalMakeupLayer");
}

Color CharacterControls::SetHairColor(int index) {
  const Color color = HairColors.at(IndexOrRandom(HairColors, index));
  for (const MaterialPtr& material : HairMaterials) material->SetColor(color);
  return color;
}

void CharacterControls::SetEyeColor(int index) {
  EyeMaterial->SetTexture(EyeTextures.at(IndexOrRandom(EyeTextures, index)));
}

void CharacterControls::SetEyebrowColor(Color color) {
  for (const MaterialPtr& material : EyebrowMaterials) material->SetColor(color);
  if (HairParticleMaterial) HairParticleMaterial->SetColor("_TintColor", color);
}

void CharacterControls::EnableEyelashes(bool shown) { SetShown(EyeLashes, shown); }

int CharacterControls::setArray(const std::vector<Ref<Node>>& objects, int index) {
  index = IndexOrRandom(objects, index);
  // Hides the whole list first, so exactly one object is left showing whichever was chosen before.
  SetShown(objects, false);
  const Ref<Node>& chosen = objects.at(index);
  chosen->SetActive(true);
  for (const MaterialPtr& material : chosen->Get<MeshRenderer>()->materials) material->SetColor(kWhite);
  // Returns the index in use, which differs from the argument when that was outside the list.
  return index;
}

void CharacterControls::ShowPhone() {
  if (isHoldingPhone) SetShown(PhoneObject, true);
}

void CharacterControls::HidePhone() {
  if (isHoldingPhone) SetShown(PhoneObject, false);
}

ViewTransformEventData CharacterControls::GetToolViewTransformForTool(ToolType tool) const {
  // The first entry for the tool wins; without one, the caller gets empty event data.
  for (const auto& view : toolViewTransforms) {
    if (view->m_ToolType == tool) return {view};
  }
  return {};
}

void CharacterControls::ManageActionAnim(bool check) {
  if (animationController) animationController->ManageThings(check);
}

}  // namespace salon
