#include "content/tools/piercing/piercing_studio.h"

#include "content/kit/kit.h"
#include "content/tools/painting_builder.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/layers.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/tool_progress_view.h"
#include "gameplay/sequenced_procedure.h"
#include "tools/piercing/jewellery_tray.h"
#include "tools/piercing/piercing_earing.h"
#include "tools/piercing/piercing_gun.h"
#include "tools/piercing/piercing_needle.h"
#include "tools/piercing/piercing_needle_curve.h"
#include "tools/piercing/piercing_pointer.h"

namespace salon {
namespace {

using Place = PiercingProcedure::Place;

/// Half the screen's height: for the tools that move a thousandth of a unit a pixel, and for the quicker earrings.
constexpr float kCloseUp = 0.95f;
constexpr float kWholeFace = 1.5f;
/// Tools hover at this depth, clear of her nose and hair.
constexpr float kHoverZ = -1.5f;

/// `start` is measured from the middle of the screen, and `gaze` is the way in which the tool looks.
ToolPlaces Hovering(Vec2 start, Vec3 gaze = kForward, float size = kCloseUp) {
  constexpr float kFar = 25;
  const Vec3 middle = WithZ(kPiercingFocus, kHoverZ);
  const Vec3 reach = Vec3{0.52f, 0.75f, 0} * size;
  return {.start = middle + Vec3{start, 0}, .reach = {middle - reach, middle + reach}, .look = middle + gaze * kFar};
}

/// A rod along +z, which the player's taps pass through.
Ref<Node> AddTrigger(Ref<Node> parent, float radius, float from, float to) {
  const Ref<Node> node = parent->AddChild("Trigger")->OnLayer(layers::kIgnoreRaycast);
  node->Add<Body>();
  const Ref<Collider> rod = node->Add<CapsuleCollider>(radius, to - from, 2);
  rod->center.z = (from + to) / 2;
  rod->trigger = true;
  return node;
}

/// Finds the spots that lie behind the tool on the screen, as far back as her ears.
Ref<Node> AddSpotFinder(Ref<Node> parent, float radius) {
  return AddTrigger(parent, radius, 0, -parent->Position().z / parent->WorldScale().z);
}

/// Gives the tool its turning part, the stroke's part below that, and the model, which it returns.
Ref<Node> AddInstrument(PiercingTool& tool, Ref<Node> mount, const std::string& name) {
  tool.m_ToolObjectForRotation = mount->AddChild("Rotation");
  tool.piercingToolObject = tool.m_ToolObjectForRotation->AddChild("Head");
  const Ref<Node> model = AddToolModel(tool.piercingToolObject, "Models/Piercing/" + name);
  tool.m_ToolRenderer = model->GetInChildren<MeshRenderer>();
  // One gift dresses the gun and both needles.
  tool.ToolUnlockID = static_cast<int>(tool.m_ToolType);
  return model;
}

/// Returns the model's materials.
std::vector<MaterialPtr> LetFade(Ref<Node> model) {
  std::vector<MaterialPtr> materials;
  for (const Ref<MeshRenderer>& renderer : model->GetAllInChildren<MeshRenderer>()) {
    for (const MaterialPtr& material : renderer->OwnMaterials()) {
      material->SetBlend(Blend::Alpha).SetAlwaysWritesDepth(true);
      materials.push_back(material);
    }
  }
  return materials;
}

void AddPen(const Step& step) {
  const auto pen = step.AddTool<PiercingPointer>("Marker", Hovering({0.16f, -0.4f}, {0, 0.25f, 1}), Place::kMarker);
  pen->m_Tool->SetLocalScale(PiercingPointer::TOOL_SCALE);
  const Ref<Node> model = AddInstrument(*pen, pen->m_Tool, "Pen");
  model->SetLocalRotation(LookRotation({-0.55f, 0.6f, 0.55f}));
  LetFade(model);
  // So thin that it never touches two spots.
  pen->m_ToolRigidbody = AddSpotFinder(pen->m_Tool, 0.005f);
  pen->fillCircle = AddAimRing(pen->m_Tool, 0.15f);
  pen->fillCircle->SetActive(true);
}

void AddNeedle(const Step& step) {
  const auto needle = step.AddTool<PiercingNeedle>("Needle", Hovering({-0.05f, -0.4f}), Place::kNeedle);
  AddInstrument(*needle, needle->m_Tool, "Needle");
  needle->m_ToolRigidbody = AddSpotFinder(needle->m_Tool, 0.02f);
  needle->n_RigidBody = AddTrigger(needle->piercingToolObject, 0.01f, -0.25f, 0.01f);
}

void AddCurvedNeedle(const Step& step) {
  // The rules roll it nearly edge-on to the camera; its mount turns the curve into view, and hangs it from its point.
  constexpr Vec3 kMountAngles{0, 40, 0};
  constexpr Vec3 kTurnedFurther{0, 25, 0};
  ToolPlaces places = Hovering({0.25f, -0.42f}, Euler(kMountAngles + kTurnedFurther) * kForward);
  const auto needle = step.AddTool<PiercingNeedleCurve>("CurvedNeedle", places, Place::kCurvedNeedle);
  needle->m_StartPoint->Turned(kTurnedFurther);
  const Ref<Node> mount = needle->m_Tool->AddChild("Mount")->At({0, -0.115f, -0.02f})->Turned(kMountAngles);
  const Ref<Node> model = AddInstrument(*needle, mount, "CurvedNeedle");
  needle->piercingPosRef = model->Find("Point");
  needle->m_Colliders = needle->m_Tool->AddChild("Colliders");
  needle->m_ToolRigidbody = AddSpotFinder(needle->m_Colliders, 0.03f);
  needle->n_RigidBody = AddTrigger(needle->piercingPosRef, 0.01f, -0.01f, 0.01f);
}

Ref<Image> AddChargeRing(Ref<Node> parent) {
  const Ref<Canvas> canvas = AddWorldCanvas(parent, "Charge", Vec2{100}, 0.0024f);
  canvas->depth_test = false;
  canvas->sorting_order = 1;
  const Ref<Image> ring = kit::Icon(canvas->Owner(), "Piercing/Charge", 100);
  ring->fill_mode = FillMode::Radial;
  ring->fill = 0;
  return ring;
}

void AddGun(const ToolScene& scene, const Step& step) {
  const auto gun = step.AddTool<PiercingGun>("Gun", Hovering({0.2f, -0.02f}), Place::kGun);
  const Ref<Node> model = AddInstrument(*gun, gun->m_Tool, "Gun");
  // In firing, the flying part takes the spot's pose, whose +z points at the camera.
  gun->piercingToolObject->SetParent(gun->m_ToolObjectForRotation->AddChild("Mount")->Turned({0, 170, 0}), Keep::Local);
  model->SetLocalRotation(LookRotation({0.74f, 0.46f, -0.5f}));
  gun->gunStudContainer = gun->piercingToolObject->AddChild("Stud")->Turned({0, 180, 0});
  gun->gunStick = model->Find("Stick");
  gun->toolMaterials = LetFade(model);
  gun->m_ToolRigidbody = AddSpotFinder(gun->m_Tool, 0.025f);
  gun->circle = AddAimRing(gun->m_Tool, 0.24f);
  gun->fillCircle = AddChargeRing(gun->m_Tool);
  gun->m_Tray = AddJewelleryTray(scene, *gun);
  AddTextureSkins(scene, *gun,
                  {.name = "Piercing Gun",
                   .model = "Models/Piercing/Gun",
                   .material = "Skin",
                   .textures = "Piercing/Skin",
                   .icons = "Icons/Piercing/Skin"});
}

void AddEarrings(const ToolScene& scene, const Step& step) {
  ToolPlaces places = Hovering({0, -1}, kForward, kWholeFace);
  places.start.z = -6;
  const auto tool = step.AddTool<PiercingEaring>("Earring", places, Place::kEarring);
  tool->ToolCameraControls.NormalZoom = tool->ToolCameraControls.ToolZoom = kWholeFace;
  tool->EarringContainer = tool->m_Tool->AddChild("Holder");
  const Ref<Node> piece = tool->m_Tool->AddChild("Piece")->At({0, -0.1f, 0});
  tool->m_ToolRigidbody = AddSpotFinder(piece, 0.07f);
  tool->circle = AddAimRing(piece, 0.42f);
  tool->m_Tray = AddJewelleryTray(scene, *tool);
  tool->m_Tray->anchorScale = 1.1f;
  tool->starparticleSystem = AddParticles(tool->Owner(), "Stars",
                                          {.burst = 22,
                                           .radius = 0.06f,
                                           .speed = {0.6f, 1.5f},
                                           .drag = 3,
                                           .lifetime = {0.6f, 1},
                                           .size = {0.06f, 0.13f},
                                           .end_size = 0.2f,
                                           .spin = {-200, 200},
                                           .shape = ParticleShape::Star,
                                           .colors = {palette::kGold.light, palette::kGold.main, kWhite},
                                           .on_top = true});
}

}  // namespace

void BuildPiercingStudio(const ToolScene& scene) {
  // The camera is level, so that what lies behind a tool along z also does on the screen.
  const Step step = AddStep<PiercingProcedure>(scene, ToolType::Tool10_PiercingStudio, "PiercingStudio",
                                               {.focus = kPiercingFocus, .size = kCloseUp, .angles = Vec3{0}});
  AddPen(step);
  AddNeedle(step);
  AddCurvedNeedle(step);
  AddGun(scene, step);
  AddEarrings(scene, step);
  BuildJewelleryCatalogue(scene);
  BuildRequirementCards(*scene.game->m_Gameplay->m_toolProgressView);
  scene.FitCustomers(AddPiercingSpots);
}

}  // namespace salon
