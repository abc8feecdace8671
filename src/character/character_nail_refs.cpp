/*
 * Dresses the working toe nail for the tool in hand and later copies the finished plate onto the
 * toes. SetupNails settles the style, hides all three parts, then lets a setter for the tool bring
 * back those it needs, which goes through Show. Tools that come before cutting or filing look
 * ahead at the level's tool list, so that the nail already wears what is still to be cut or filed.
 * The flag _isNailInitialized and _nailTipIndex carry the tip from such a step to the cutter. The
 * stencil sheet has its own two animations, which leave the nail's parts alone.
 */
#include "character/character_nail_refs.h"

#include "character/character_controls.h"
#include "character/optional_parts.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/physics/collider.h"
#include "engine/render/render_tweens.h"
#include "foundation/layers.h"
#include "tools/nails/dentist_tooth_cavity.h"
#include "tools/nails/nail_levels_refs.h"

namespace salon {
namespace {

constexpr float kLifted = 100;

// Asks about the whole level, not the tool in hand, so it is also true for steps still to come or
// already done.
bool LevelHas(ToolType tool) { return GameManager::Instance()->CurrentLevel().HasTool(tool); }

// Switches the node on even when the mesh is null; the part is then active but has nothing to
// draw.
void Show(Ref<MeshRenderer> part, MeshPtr mesh, MaterialPtr material) {
  part->mesh = std::move(mesh);
  part->SetMaterial(std::move(material));
  part->Owner()->SetActive(true);
}

Color Grey(float value) { return {value, value, value, 1}; }

}  // namespace

void CharacterNailRefs::OnStart() {
  constexpr float kPulseSeconds = 1;
  if (!m_ExtraNailMaterial) return;
  // An endless pulse may already run on this material. It is ended first, so that two never pull
  // at the colour at once, and the colour is put back to 0.43, the low end of the new pulse.
  tween::Kill(m_ExtraNailMaterial);
  m_ExtraNailMaterial->SetColor(Grey(0.43f));
  tween::Tint(m_ExtraNailMaterial, Grey(0.45f), kPulseSeconds).Ease(Ease::InOutQuad).Loops(kForever, Loop::Yoyo);
}

void CharacterNailRefs::SetupNails(int nailStyle, ToolType currentTool) {
  // Styles count from 1 and the registry from 0, so style 3 asks for NailModelIndex(2). With
  // kKeepStyle the index from the last call stands.
  if (nailStyle != kKeepStyle) nailStyleIndex = m_NailRefs->NailModelIndex(nailStyle - 1);
  const NailModel& model = m_NailRefs->GetNailModel(nailStyleIndex);
  // Everything is hidden before the switch, so a part that the last tool used cannot linger, and a
  // tool without a case leaves the nail with no part showing.
  HideNailBaseMesh();
  HideNailCutterTipMesh();
  HideNailFilerTipMesh();

  switch (currentTool) {
    case ToolType::Tool21_NailCutter:
      SetNailForNailCutter(model);
      // The kept tip is used up here: a further cutter step draws a new one, unless a cleaning
      // step comes between.
      _isNailInitialized = false;
      break;
    case ToolType::Tool22_NailFiler:
      SetNailForFiller(model);
      break;
    case ToolType::Tool23_NailPolish:
    case ToolType::Tool24_NailStencil:
      SetSimpleNail(model);
      break;
    case ToolType::Tool25_NailBuff:
      if (_toeNailBuff) {
        _toeNailBuff->_nailMeshTypes = model.NailCrustMeshes;
        // The number matches the branch that SetupNailForCleaning takes below: 2 with the tip, 1
        // with the edge alone, 0 for the bare plate. A level with both cutter and filer gives 2.
        _toeNailBuff->Initialize(LevelHas(ToolType::Tool21_NailCutter)  ? 2
                                 : LevelHas(ToolType::Tool22_NailFiler) ? 1
                                                                        : 0);
      }
      [[fallthrough]];
    case ToolType::Tool12_HairTweezer:
    case ToolType::Tool27_NailCleaner:
      SetupNailForCleaning(model);
      break;
    default:
      break;
  }
}

void CharacterNailRefs::SetNailForNailCutter(const NailModel& model) {
  const int tips = static_cast<int>(model.NailTipsMesh.size());
  if (!_isNailInitialized) _nailTipIndex = Random.Int(0, tips);
  SetNailBaseMesh(model.NailBaseMesh);
  // The kept tip may have been drawn for a style that has more of them.
  SetNailCuttingMesh(model.NailTipsMesh.at(Wrap(_nailTipIndex, tips)));
  SetNailFilingMesh(model.NailFilerMesh);
}

void CharacterNailRefs::SetNailForFiller(const NailModel& model) {
  SetNailBaseMesh(model.NailBaseMesh);
  // Clears whatever tip an earlier step left in the renderer, so that only the plate and the edge
  // are seen.
  SetNailCuttingMesh(nullptr);
  SetNailFilingMesh(model.NailFilerMesh);
}

void CharacterNailRefs::SetSimpleNail(const NailModel& model) { SetNailBaseMesh(model.NailBaseMesh); }

void CharacterNailRefs::SetupNailForCleaning(const NailModel& model) {
  if (LevelHas(ToolType::Tool21_NailCutter)) {
    // Set before the call, so that SetNailForNailCutter keeps the present _nailTipIndex instead of
    // drawing one, and a cutter step that follows shows the same tip.
    _isNailInitialized = true;
    SetNailForNailCutter(model);
  } else if (LevelHas(ToolType::Tool22_NailFiler)) {
    SetNailForFiller(model);
  } else {
    SetSimpleNail(model);
  }
}

void CharacterNailRefs::SetNailBaseMesh(MeshPtr mesh) {
  // The collider gets its mesh first, because the move in the next line gives the pointer away.
  m_Nail.NailBaseCollider->SetMesh(mesh);
  Show(m_Nail.NailBaseRenderer, std::move(mesh), m_NailMaterial);
}

void CharacterNailRefs::SetNailCuttingMesh(MeshPtr mesh) {
  Show(m_Nail.NailCutterMeshRenderer, std::move(mesh), m_ExtraNailMaterial);
}

void CharacterNailRefs::SetNailFilingMesh(MeshPtr mesh) {
  UpdateNailFilingMesh(mesh);
  Show(m_Nail.NailFilerMeshRenderer, std::move(mesh), m_ExtraNailMaterial);
}

// Changes the drawn edge and its collider together, so that touches meet the shape that is seen.
// Material and visibility stay as they are.
void CharacterNailRefs::UpdateNailFilingMesh(MeshPtr mesh) {
  m_Nail.NailFilerMeshRenderer->mesh = mesh;
  m_Nail.NailFilerCollider->SetMesh(std::move(mesh));
}

// These three switch off nodes only; the meshes stay in their renderers, so GetNailFilerMesh still
// answers while the edge is hidden.
void CharacterNailRefs::HideNailBaseMesh() { m_Nail.NailBaseRenderer->Owner()->SetActive(false); }
void CharacterNailRefs::HideNailCutterTipMesh() { m_Nail.NailCutterMeshRenderer->Owner()->SetActive(false); }
void CharacterNailRefs::HideNailFilerTipMesh() { GetNailTransform()->SetActive(false); }

void CharacterNailRefs::NailCuttingComplete(bool hasFiler) {
  // With a filer step to come, the edge must stay for it; the tip goes either way.
  if (!hasFiler) HideNailFilerTipMesh();
  HideNailCutterTipMesh();
}

MeshPtr CharacterNailRefs::GetNailFilerMesh() const { return m_Nail.NailFilerMeshRenderer->mesh; }

Ref<Node> CharacterNailRefs::GetNailTransform() const { return m_Nail.NailFilerMeshRenderer->Owner(); }

std::vector<Ref<MeshRenderer>> CharacterNailRefs::GetNailMeshFiltersToCut() const {
  return m_Nail.NailCutterMeshRenderer->Owner()->GetAllInChildren<MeshRenderer>();
}

void CharacterNailRefs::SetToeNailBuffStatus(bool status) {
  if (_toeNailBuff) _toeNailBuff->Owner()->SetActive(status);
}

Tween CharacterNailRefs::LiftStencil(float from, float to) {
  constexpr float kLiftSeconds = 0.5f;
  return tween::Value(this, from, to, kLiftSeconds, [this](float lift) { m_stencilRenderer->SetBlendWeight(0, lift); });
}

void CharacterNailRefs::MoveInNailPolishStencil() {
  constexpr float kSlideSeconds = 0.3f;
  m_StencilContainer->At(WithX(m_StencilContainer->LocalPosition(), _stencilOutPosition))->SetActive(true);
  // The slide runs before LiftStencil writes its first weight, so the sheet must be lifted already
  // or it would slide in flat.
  m_stencilRenderer->SetBlendWeight(0, kLifted);
  tween::NewSequence(this)
      .Append(tween::MoveLocalX(m_StencilContainer, 0, kSlideSeconds).Ease(Ease::Linear))
      .Append(LiftStencil(kLifted, 0).Ease(Ease::OutCirc));
}

void CharacterNailRefs::MoveOutNailPolishStencil() {
  constexpr float kSlideSeconds = 0.2f;
  tween::NewSequence(this)
      .Append(LiftStencil(0, kLifted).Ease(Ease::InCirc))
      .Append(tween::MoveLocalX(m_StencilContainer, _stencilOutPosition, kSlideSeconds).Ease(Ease::Linear))
      .OnComplete([this] { m_StencilContainer->SetActive(false); });
}

void CharacterNailRefs::UpdatePostProcedureNails() {
  // Copies the plate's node alone, not its siblings the tip and the edge, and zeroes position and
  // turn so that the copy takes the pose of the toe it hangs on.
  const auto copy_to = [this](Ref<Node> toe) {
    return Clone(m_Nail.NailBaseRenderer->Owner(), toe)->At(Vec3{0})->Turned(Vec3{0});
  };
  SetShown(m_PreProcedureNailsContainer, false);
  for (const Ref<Node>& toe : m_NailAnchors) copy_to(toe);
  SetShown(m_PostProcedureNailsContainer, true);
  for (const Ref<Node>& toe : GameConst.CurrentCharacter->NailContainers) {
    // The plain nail that she came with would show through.
    SetShown(toe->Children(), false);
    // Must follow the hiding of the toe's children, since the copy becomes one of them and would
    // be hidden too.
    copy_to(toe)->OnLayer(layers::kDefault);
  }
}

}  // namespace salon
