// Lipstick and hair colour, which no level asks for.

#include "character/character_controls.h"
#include "content/tools/cosmetics/cosmetic_tools.h"
#include "content/tools/cosmetics/eye_stage.h"
#include "content/tools/painting_builder.h"
#include "core/level_data.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "foundation/layers.h"
#include "foundation/tags.h"
#include "tools/cosmetics/hair_color.h"
#include "tools/cosmetics/lip_stick.h"

namespace salon {
namespace {

/// Swaps her hair for the same style laid out for spraying, and gives it a collider.
void FitSprayableHair(CharacterControls& customer, const MaterialPtr& sprayed) {
  const Ref<MeshRenderer> hair = customer.Hairs.at(0)->Get<MeshRenderer>();
  const auto model = LoadModel("Models/MakeUp/Hair/" + hair->Owner()->Parent()->Name());
  hair->mesh = model->MeshNamed("Hair");
  sprayed->SetTexture(model->MaterialNamed("Hair")->GetTexture());
  // The rig takes the material to wear from this list.
  customer.m_CharacterHairRefs->m_CharacterHairMeshRenderer = {
      AddMesh(customer.HeadBone->AddChild("SprayedHair")->Hidden(), hair->mesh, sprayed)};

  customer.hairCollider = customer.HeadBone->AddChild("HairCollider");
  customer.hairMeshCollider = customer.hairCollider->Add<MeshCollider>();
  customer.m_HairColliderMesh = {hair->mesh};
  customer.VipHairColliderRotation = {0};
}

}  // namespace

void BuildLipstick(const ToolScene& scene) {
  const ToolView view{.focus = {0, -2.15f, -0.85f}, .size = 0.9f, .held_size = 0.8f};
  const Step step = AddStep(scene, ToolType::Tool7_LipStick, "LipStick", view);
  const Ref<LipStick> tool = step.AddTool<LipStick>("Lipstick", BrushPlaces(view));
  const Ref<Node> model = AddHeldModel(tool->m_Tool, "Lipstick");
  tool->ToolMaterials = MakeFadeable(model);
  tool->m_Stroke.style = {.tag = tags::kLips, .layers = MaskOf(layers::kLips)};
  tool->m_Stroke.tip = tool->m_Tool->AddChild("Tip");
  tool->m_Stroke.rig =
      AddMaskRig(*tool, {.pool = scene.game->m_toolBurshObjectPool, .stamp = {.size = 0.12f, .grow_seconds = 0}});
  tool->Circle = AddAimRing(tool->m_Stroke.tip, 0.08f);
  AddGoldenTrail(*tool, tool->m_Stroke.tip);
  tool->m_ToolRigidbody = tool->m_Stroke.tip;
  tool->m_ToolRigidbody->Add<Body>();
  tool->m_ToolRigidbody->Add<BoxCollider>(Vec3{0.25f, 0.35f, 1.4f})->trigger = true;

  tool->m_DefaultUVTexture = LoadTexture("Faces/Lips");
  tool->m_LipStickMaterial =
      Material::Create("Lips", Shading::Skin, LoadModel("Models/MakeUp/Lipstick")->MaterialNamed("Colour")->GetColor());
  tool->m_LipStickMaterial->SetSurface("lipstick").SetBlend(Blend::Alpha).SetTexture(tool->m_DefaultUVTexture);
  tool->m_LipStickMaterial->SetFloat("_Smoothness", 0.7f);

  const MaterialPtr guide = OverlayMaterial("guide-overlay", "guide", "_MainTex");
  guide->SetTexture("_Mask", tool->m_Stroke.rig->Mask());
  scene.FitCustomers([tool, guide](CharacterControls& customer) {
    tool->m_LipsGuide = AddOverlay(customer.lipsCollider, "LipsGuide", guide);
    tool->m_LipsGuide->sorting_order = 1;
  });
}

void BuildHairColor(const ToolScene& scene) {
  const ToolView view{.focus = {0, -1.6f, -1.8f}, .size = 2.9f};
  const Step step = AddStep(scene, ToolType::Tool8_HairSpray, "HairColor", view);
  const Ref<HairColor> tool = step.AddTool<HairColor>("SprayCan", BrushPlaces(view));
  // The can stands off to the side, so that it does not hide where the spray lands.
  const Ref<Node> can =
      AddToolModel(tool->m_Tool, "Models/MakeUp/SprayCan")->At({0.55f, -0.25f, -0.3f})->Turned({-12, -50, 0});
  tool->ToolMaterials = MakeFadeable(can);
  tool->m_sprayCanMaterial = can->GetInChildren<MeshRenderer>()->FindMaterial("Colour");
  tool->m_SprayParticles = AddParticles(can, "Mist",
                                        {.loop = true,
                                         .rate = 70,
                                         .direction = kForward,
                                         .cone = 16,
                                         .speed = {2, 3},
                                         .drag = 2.5f,
                                         .lifetime = {0.3f, 0.5f},
                                         .size = {0.08f, 0.14f},
                                         .end_size = 4,
                                         .fade_out = 0.7f,
                                         .shape = ParticleShape::Puff,
                                         .colors = {WithAlpha(kWhite, 0.4f)}});
  tool->m_Stroke.style = {.lag = 0.0375f};
  tool->m_Stroke.tip = tool->m_Tool->AddChild("Aim");
  tool->m_Stroke.rig = AddMaskRig(*tool, {.pool = scene.game->m_toolBurshWithFeatherObjectPool,
                                          .stamp = {.color = WithAlpha(kWhite, 0.8f), .size = 0.22f}});
  AddGoldenTrail(*tool, tool->m_Stroke.tip);

  tool->m_HairMaterial = Material::Create("Hair", Shading::Hair);
  tool->m_HairMaterial->SetSurface("hair_colour");
  // A customer has one style. She never arrives in the last overlay colour, which is too like the spray.
  tool->VipCharacterCompletionValue = {{0.94f, 0.97f}};
  tool->ColorToExclude = {{.indexList = {3}}};
  scene.art->VipHairSprayColor = {Rgb(0xff62b0)};
  scene.art->VipHairOverlayColor = {Rgb(0x7a4428), Rgb(0xf2c572), Rgb(0x9a6234), Rgb(0xf58f98)};

  scene.FitCustomers([tool, game = scene.game](CharacterControls& customer) {
    if (game->CurrentLevel().HasTool(ToolType::Tool8_HairSpray)) FitSprayableHair(customer, tool->m_HairMaterial);
  });
}

}  // namespace salon
