/*
 * Builds the separate leg on which the foot is treated, along with its working nail. AddWorkingLeg
 * prepares the bare model, and AddDummyLeg places it, colours it, makes it paintable and connects
 * it to the rig. AddNailRig then fills the nail references, including the anchors for the finished
 * nails. The leg and the pieces that tools shape start hidden.
 */
#include "character/character_hair_tweezing.h"
#include "character/character_nail_refs.h"
#include "content/character/customer_content.h"
#include "content/character/customer_template.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "tools/nails/nail_levels_refs.h"

namespace salon {
namespace {

constexpr char kLegModel[] = "Models/Leg/WorkingLeg";

/// A part of the working nail that gets its mesh from a tool.
Ref<MeshRenderer> AddNailPiece(Ref<Node> seat, std::string name) {
  return AddMesh(seat->AddChild(std::move(name))->Hidden(), nullptr, CustomerMaterials().nail_tip);
}

NailView AddWorkingNail(const CustomerBuild& build, Ref<Node> seat) {
  NailView nail{.NailBaseRenderer = AddPlainNail(seat),
                .NailCutterMeshRenderer = AddNailPiece(seat, "NailCutterTip"),
                .NailFilerMeshRenderer = AddNailPiece(seat, "NailFilerTip")};
  // The nail gets a material of its own before it is paired, so the model's shared one is not
  // changed. The surface follows on the next line because MakePaintable has just set it to
  // "layered".
  build.MakePaintable(nail.NailBaseRenderer->OwnMaterial(), CustomerMaterials().nail);
  nail.NailBaseRenderer->SharedMaterial()->SetSurface("nail");
  nail.NailBaseCollider =
      nail.NailBaseRenderer->Owner()->Tagged(tags::kNail)->Add<MeshCollider>(nail.NailBaseRenderer->mesh);
  // Unlike the base's collider this one starts without a mesh, since the piece that it belongs to
  // has none yet.
  nail.NailFilerCollider = nail.NailFilerMeshRenderer->Owner()->Tagged(tags::kFilerTrigger)->Add<MeshCollider>();
  return nail;
}

void AddNailRig(const CustomerBuild& build, Ref<Node> leg) {
  const Ref<CharacterNailRefs> nails = build.rig->Owner()->Add<CharacterNailRefs>();
  build.rig->CharacterNailRefs = nails;
  nails->m_NailRefs = Load<NailLevelsRefs>(NailLevelsRefs::kPath);
  nails->m_Nail = AddWorkingNail(build, leg->Find("WorkingNail"));
  nails->m_NailMaterial = CustomerMaterials().nail;
  nails->m_ExtraNailMaterial = CustomerMaterials().nail_tip;
  nails->m_PreProcedureNailsContainer = leg->Find("BareNails");
  nails->m_PostProcedureNailsContainer = leg->AddChild("FinishedNails")->Hidden();
  for (int toe = 1; toe <= 5; ++toe) {
    nails->m_NailAnchors.push_back(leg->Find(fmt::format("NailAnchor{}", toe)));
    // Below the hidden container the anchors, and whatever is put on them, are shown or hidden
    // together. Toe 1 is at index 0.
    nails->m_NailAnchors.back()->SetParent(nails->m_PostProcedureNailsContainer, Keep::Local);
  }
}

}  // namespace

Ref<MeshRenderer> AddPlainNail(Ref<Node> parent) {
  return AddModelPart(parent, "Models/Leg/Nail", "Nail")->Get<MeshRenderer>();
}

Ref<Node> AddWorkingLeg(Ref<Node> parent, std::string name) {
  const Ref<Node> leg = AddModel(parent, kLegModel);
  leg->SetName(std::move(name));
  leg->Find("LegHair")->Hidden();
  // The collider's shape must not be drawn. Its node stays, because AddDummyLeg puts the
  // MeshCollider on it.
  DestroyNow(leg->Find("LegCollider")->Get<MeshRenderer>());

  const Ref<Node> big_toe = leg->Find("BareNail1");
  // The node keeps its place but loses its old name, so "BareNail1" can no longer be found
  // afterwards.
  big_toe->SetName("WorkingNail");
  DestroyNow(big_toe->Get<MeshRenderer>());
  return leg;
}

void AddDummyLeg(const CustomerBuild& build) {
  CharacterControls& rig = *build.rig;
  const Ref<Node> place = build.figure.body->Find("WorkingLegPlace");
  const Ref<Node> leg_set = build.root->AddChild("LegSet")->Hidden();
  // The set hangs on the root, not on the body, so hiding the body leaves it alone. Its place is
  // copied once, from a marker in the figure's model.
  leg_set->SetPosition(place->Position());
  leg_set->SetRotation(place->Rotation());
  const Ref<Node> leg = rig.m_dummyLeg = AddWorkingLeg(leg_set, "DummyLeg")->Hidden();

  const Ref<MeshRenderer> skin = leg->Find("Leg")->Get<MeshRenderer>();
  // OwnMaterial has to come first, so that the calls through SharedMaterial below reach her copy
  // and not the model's material.
  skin->OwnMaterial()->SetColor(SkinColor(build.look.skin));
  rig.m_dummyLegMaterial = CustomerMaterials().leg;
  build.MakePaintable(skin->SharedMaterial(), rig.m_dummyLegMaterial);
  skin->SharedMaterial()->SetSurface("leg");
  // The mesh is taken from the model, as the renderer that showed it is already destroyed.
  leg->Find("LegCollider")->Tagged(tags::kDummyLeg)->Add<MeshCollider>(LoadModel(kLegModel)->MeshNamed("LegCollider"));

  rig._legHair.push_back(leg->Find("LegHair"));
  rig.ankletsContainerDummy = leg->Find("Anklet");
  rig.ringContainerDummy = leg->Find("ToeRing");
  rig.m_hairTweezing = leg->AddChild("StrayHairs")->Add<CharacterHairTweezing>();
  rig.m_hairTweezing->MeshRenderer = skin;
  AddNailRig(build, leg);
}

}  // namespace salon
