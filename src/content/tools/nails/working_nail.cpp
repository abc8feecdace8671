// What the nail tools need on a customer.

#include "character/character_controls.h"
#include "character/character_nail_refs.h"
#include "content/character/customer_content.h"
#include "content/tools/nails/nail_content.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "foundation/events_manager.h"
#include "foundation/layers.h"
#include "foundation/tags.h"
#include "tools/nails/dentist_tooth_cavity.h"
#include "tools/nails/nail_tool.h"

namespace salon {
namespace {

/// The model's places face the nail, whose own space is turned half round in the world.
float WorldYaw(Ref<Node> place) { return SignedDegrees(place->LocalEuler().y - 180); }

void AddToolPlaces(CharacterNailRefs& nails, Ref<Node> seat) {
  for (int shape = 0; shape < std::ssize(nails.m_NailRefs->NailMesh); ++shape) {
    nails.m_NailCuttingPoints.push_back({AddModelPart(seat, NailModelPath(shape), "Cuts")->Children()});
    const Ref<Node> filings = AddModelPart(seat, NailModelPath(shape), "Filings");
    nails.m_NailFilingData.push_back({.minAngle = WorldYaw(filings->Children().back()),
                                      .maxAngle = WorldYaw(filings->Children().front()),
                                      .filingIterations = filings->ChildCount()});
    DestroyNow(filings);
  }
}

void AddSticker(CharacterNailRefs& nails, Ref<Node> seat, const MaterialPtr& material) {
  nails.m_StencilContainer = AddModel(seat, "Models/Nails/Sticker")->Hidden();
  nails.m_stencilRenderer = nails.m_StencilContainer->GetInChildren<SkinnedMeshRenderer>();
  nails.m_stencilRenderer->SetMaterial(material);
}

Ref<DentistToothCavity> AddCrust(Ref<Node> seat, Ref<Node> shards, Ref<MeshRenderer> shard) {
  const Ref<Node> node = seat->AddChild("Crust")->Tagged(tags::kCavity)->Hidden();
  AddMesh(node, nullptr, LoadModel(NailModelPath(0))->MaterialNamed("Crust"));
  node->Add<MeshCollider>();
  const Ref<DentistToothCavity> crust = node->Add<DentistToothCavity>();
  crust->_shardsPoolContainer = shards;
  crust->_sharedTemplate = shard;
  crust->_shardMaterial = shard->SharedMaterial();
  return crust;
}

/// It lies under her foot from the first nail step until a step of another kind.
void AddTowel(Ref<Node> leg) {
  const Ref<Node> towel = AddModel(leg, "Models/Nails/Towel")->Hidden();
  EventsManager.OnToolSwitched.Add(towel, [towel](Ref<AbstractProcedure> step) {
    towel->SetActive(static_cast<bool>(step->CurrentTool().As<NailTool>()));
  });
}

}  // namespace

void FitWorkingNails(const ToolScene& scene, MaterialPtr sticker) {
  // The rig pulses this material's colour about a grey of 0.44, which the tint takes back to white.
  CustomerMaterials().nail_tip->CopyFrom(*LoadModel(NailModelPath(0))->MaterialNamed("Overgrown"));
  CustomerMaterials().nail_tip->SetColor("_TintColor", {2.25f, 2.25f, 2.25f, 1});

  // A shard is cut as a long splinter; modelled at this scale, it is shown as a crumb.
  const Ref<Node> shards = scene.tools->AddChild("NailShards");
  const Ref<MeshRenderer> shard = AddMesh(scene.shelf->AddChild("Shard")->Scaled({0.007f, 0.05f, 0.007f}), nullptr,
                                          Material::Create("Shard", Shading::Standard, Rgb(0xe9cf82)));

  LoadModel("Models/Nails/Towel")->MaterialNamed("Towel")->SetTextureTiling("_MainTex", {10, 20});

  using enum ToolType;
  const std::vector<ToolType> nail_steps{Tool21_NailCutter,  Tool22_NailFiler, Tool23_NailPolish,
                                         Tool24_NailStencil, Tool25_NailBuff,  Tool27_NailCleaner};
  scene.FitCustomers(nail_steps, [=](CharacterControls& customer) {
    CharacterNailRefs& nails = *customer.CharacterNailRefs;
    const Ref<Node> seat = CustomerPart(customer, "WorkingNail");
    AddTowel(customer.m_dummyLeg);
    AddToolPlaces(nails, seat);
    AddSticker(nails, seat, sticker);
    nails._toeNailBuff = AddCrust(seat, shards, shard);
    // The tools' rays look at this layer only, since the leg's coarse collider pokes through the nail.
    seat->OnLayer(layers::kProcedure);
  });
}

}  // namespace salon
