/*
 * Sets up the step in which a finger drags parts of the face into a new shape. FitHighlights gives
 * a head its highlight mesh and one trigger marker for each entry of kParts, so that a touched
 * marker tells its body part and the part's index tells the sub-mesh to light up.
 * BuildFaceReshaping makes the tool with its highlight material and checkmark, and fills the HUD's
 * tutorial fields.
 */
#include "character/character_controls.h"
#include "character/character_model_refs.h"
#include "content/tools/finger_hint.h"
#include "content/tools/skin/face_stage.h"
#include "content/tools/skin/skin_tools.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/hud/gameplay_view.h"
#include "tools/care/face_fix_character_controller.h"

namespace salon {
namespace {

constexpr ToolView kLowerFaceView{.focus = {0, -1.6f, -0.7f}, .size = 1.9f};

/// In the order of the highlights' sub-meshes.
constexpr std::pair<const char*, CharacterBodyPart> kParts[] = {
    {"Jaw", CharacterBodyPart::Jaw},         {"Nose", CharacterBodyPart::Nose},
    {"LeftCheek", CharacterBodyPart::Cheek}, {"RightCheek", CharacterBodyPart::CheekBlow},
    {"Mouth", CharacterBodyPart::Lips},
};

void FitHighlights(CharacterControls& customer) {
  constexpr float kMarkerRadius = 0.02f;
  CharacterModelRefs& refs = *customer.modelRefs;
  const Ref<Node> model = AddModel(customer.HeadBone, "Models/Heads/" + HeadName(customer) + "Highlights");
  refs.m_highlightFace = model->Find("HighlightFace")->Hidden()->Get<SkinnedMeshRenderer>();
  refs.m_blendShapeColliders = model->Find("Markers")->Hidden();
  // The index ties three things together: entry 3 is the marker "RightCheek", the part CheekBlow
  // and sub-mesh 3 of the highlights. A change to the order of kParts has to go with the same
  // change in the models.
  for (size_t i = 0; i < std::size(kParts); ++i) {
    const auto& [name, part] = kParts[i];
    // The lookup with at() doesn't add entries, so the container must already have one for each
    // index.
    refs.highlightMaterialIndexForBodyPart.at(i) = part;
    const Ref<Node> marker = refs.m_blendShapeColliders->Find(name);
    marker->Add<SphereCollider>(kMarkerRadius)->trigger = true;
    marker->Add<CharacterModel>()->m_characterBodyPart = part;
  }
}

Ref<Node> AddCheckmark(Ref<Node> shelf) {
  constexpr float kWidth = 0.4f;
  const auto show = [](Ref<Node> node, std::string_view picture, float width, int order) {
    const Ref<SpriteRenderer> renderer = node->Add<SpriteRenderer>();
    const TexturePtr texture = LoadTexture(picture);
    // Dividing the pixels by the wanted width gives the pixels per unit, so the size on screen
    // doesn't depend on the resolution. A tick 256 pixels wide gets 256 / 0.4 = 640.
    renderer->sprite = Sprite::Create(texture, static_cast<float>(texture->Width()) / width);
    renderer->sorting_order = order;
    return node;
  };
  const Ref<Node> checkmark = show(shelf->AddChild("Checkmark"), "Icons/Tick", kWidth, 2);
  // The rays are 2.2 * 0.4 = 0.88 wide and have the lower order, so they show behind the tick and
  // around it.
  show(checkmark->AddChild("Rays"), "Icons/Effects/Rays", 2.2f * kWidth, 1);
  return checkmark;
}

}  // namespace

void BuildFaceReshaping(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool6_FaceFix, "FaceFix", kLowerFaceView);
  // The finger is the tool.
  const auto tool = step.AddTool<FaceFixCharacterController>("FaceFix", {.start = kLowerFaceView.focus});
  tool->m_highlightMaterial = Material::Create("Highlight", Shading::Unlit);
  tool->m_highlightMaterial->SetSurface("highlight").SetBlend(Blend::Alpha).SetDecal(true);
  tool->m_highlightMaterial->SetColor("_TintColor", Color{0});
  tool->checkmarkPrefab = AddCheckmark(scene.shelf);

  scene.hud->m_FFTutorial = kit::Layer(step.panel, "ReshapingTutorial").Hidden();
  scene.hud->m_FFTutorialText = AddFingerHint(scene.hud->m_FFTutorial, "DRAG TO RESHAPE", 90);
  scene.FitCustomers(FitHighlights);
}

}  // namespace salon
