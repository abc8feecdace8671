/*
 * Sets up the step in which cream is painted on the face: the tube, its textures and the sheet
 * that takes the paint. BuildFaceMask adds the step, has EquipFacePainter fit the brush parts,
 * hangs the tube model on the tool and passes FitSheet on for the customers. Tool and sheet meet
 * through one tag: the stroke looks for kFaceMask, and FitSheet puts that tag on the sheet.
 */
#include "tools/care/face_mask.h"

#include "character/character_controls.h"
#include "content/tools/painting_builder.h"
#include "content/tools/skin/face_stage.h"
#include "content/tools/skin/skin_tools.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/tags.h"
#include "gameplay/eyebrow_levels_refs.h"

namespace salon {
namespace {

constexpr char kTubeModel[] = "Models/SkinCare/CreamTube";

// Masks and tube textures are parallel lists, so both pushes must stay in one loop: index 1 is
// MaskBerry in FaceMasks and TubeBerry in FaceMaskTubeTextures. The lists are appended to, not
// cleared, so a second call would double them.
void ListArt(EyebrowLevelsRefs& art) {
  for (const std::string cream : {"Mint", "Berry", "Ocean"}) {
    art.FaceMasks.push_back(LoadTexture("SkinCare/Mask" + cream));
    art.FaceMaskTubeTextures.push_back(LoadTexture("SkinCare/Tube" + cream));
  }
  for (const std::string cream : {"Gold", "Pearl"}) {
    art.VIPFaceMasks.push_back(LoadTexture("SkinCare/Mask" + cream));
    art.VIPFaceMaskTubeTextures.push_back(LoadTexture("SkinCare/Tube" + cream));
  }
  for (const int pattern : {1, 2, 3, 4}) art.Pimples.push_back(LoadTexture(fmt::format("SkinCare/Pimples{}", pattern)));
  // All faces have one layout.
  art.VIPPimples = art.VIPMalePimples = art.Pimples;
}

/// The sheet is a copy of her own skin, a little in front of it.
void FitSheet(CharacterControls& customer) {
  constexpr Vec3 kOffTheSkin{0, 0, 0.0012f};
  const TexturePtr dryness = LoadTexture("SkinCare/Dryness");
  dryness->wrap = Texture::Wrap::Clamp;
  const MaterialPtr cream = customer.faceMaskMaterial = Material::Create("FaceMask");
  cream->SetSurface("cream").SetBlend(Blend::Alpha).SetDoubleSided(true).SetAlwaysWritesDepth(true);
  cream->SetTexture("_DryTexture", dryness);

  // One mesh serves as picture and as collider, so a touch lands exactly on what is drawn.
  // HeadName picks the file that fits this customer's head.
  const MeshPtr skin = LoadModel("Models/Heads/" + HeadName(customer) + "Surfaces")->MeshNamed("FaceLayout");
  const Ref<Node> sheet = customer.faceMask = customer.HeadBone->AddChild("FaceMask")->At(kOffTheSkin)->Hidden();
  AddMesh(sheet, skin, cream);
  sheet->Tagged(tags::kFaceMask)->Add<MeshCollider>(skin);
  // The cast assigns just the Fold part of the modifier and leaves the rest of the component as it
  // was made.
  static_cast<Fold&>(*sheet->Add<BendModifier>()) = {
      .offset = {0, 0.04f, 0}, .toward = {1, -0.3f, 0}, .lift = kForward, .radius = 0.016f, .angle = 142};
}

}  // namespace

void EquipFacePainter(const ToolScene& scene, FacePainter& tool) {
  // The tip is a child of the tool, so the ring and the trail that hang on it follow each move of
  // the tool.
  const Ref<Node> tip = tool.m_Tool->AddChild("Tip");
  tool.m_Stroke.style = {.tag = tags::kFaceMask};
  tool.m_Stroke.rig = AddMaskRig(tool, {.pool = scene.game->m_toolBurshObjectPool, .stamp = {.size = 0.17f}});
  tool.m_Stroke.tip = tip;
  tool.Circle = AddAimRing(tip, 0.36f);
  tool.hand = AddPullHand(tool.Owner(), {-0.55f, -2.1f, -2});
  AddGoldenTrail(tool, tip);
}

void BuildFaceMask(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool3_FaceMask, "FaceMask", kFaceMaskView);
  const Ref<FaceMask> tool = step.AddTool<FaceMask>("FaceMask", kFaceMaskPlaces);
  EquipFacePainter(scene, *tool);

  // The label faces the player, and the crimped end points to her right hand.
  const Ref<Node> tube = AddToolModel(tool->m_Tool, kTubeModel);
  tube->SetLocalRotation(Euler(0, 0, -42) * Euler(-18, 0, 0));
  tool->m_ClosedTube = tube->Find("Closed");
  tool->m_OpenTube = tube->Find("Open")->Hidden();
  tool->creamObject = tube->Find("Cream")->Hidden();
  tool->creamBone = tube->Find("CreamBone");
  tool->creamMaterial = LoadModel(kTubeModel)->MaterialNamed("Cream");
  tool->ToolMaterials = {LoadModel(kTubeModel)->MaterialNamed("Label")};

  ListArt(*scene.art);
  // The face disinfectants wet the same sheet.
  scene.FitCustomers({ToolType::Tool3_FaceMask, ToolType::Tool13_DisinfectantSpray}, FitSheet);
}

}  // namespace salon
