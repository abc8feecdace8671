/*
 * Builds the step in which beads, offered in boxes on a scrolling tray, are placed on points
 * beneath a customer's eye. BuildBeadsPlacer creates the step and its tool, hangs the tray on the
 * tool, and puts one box template and the bead and guide models on the scene's shelf. A callback
 * fits each customer with the points, and with a mirrored partner for each on the other side of
 * the face. Tray, box and skin points share one measure, kCanvasUnit times kBoxScale, so a change
 * to either constant resizes them together.
 */
#include "character/character_controls.h"
#include "content/kit/kit.h"
#include "content/tools/painting_builder.h"
#include "content/tools/piercing/piercing_studio.h"
#include "engine/assets/model.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/scroll_view.h"
#include "foundation/layers.h"
#include "foundation/tags.h"
#include "gameplay/icon_refs.h"
#include "tools/piercing/bead_model.h"
#include "tools/piercing/beads_box.h"
#include "tools/piercing/beads_placing.h"
#include "tools/piercing/beads_points.h"

namespace salon {
namespace {

constexpr const char* kBeadsModel = "Models/Jewellery/Beads";
constexpr int kShapes = 4;

constexpr ToolView kView{.focus = {-0.56f, -1.98f, 0}, .size = 1.55f, .angles = Vec3{0}};
constexpr Vec2 kCanvas{320, 120};
// The view's size is half its height, so twice the size times the screen's aspect is the visible
// width, and the 320 canvas units span exactly that.
constexpr float kCanvasUnit = 2 * kView.size * kScreenWidth / kScreenHeight / kCanvas.x;
/// Canvas units to one of the box's model.
constexpr float kBoxScale = 148;

// Parts are looked up by name and number, from Metallic0 to Chromium3 and Guide0 to Guide3, so a
// new shape needs a part in each of the three series.
void BuildBeadCatalogue(const ToolScene& scene) {
  for (const auto& [type, name] : {std::pair{BeadsType::metallic, "Metallic"}, {BeadsType::chromium, "Chromium"}}) {
    Beads& row = scene.icons->allBeads.emplace_back(Beads{.beadsType = type});
    for (int shape = 0; shape < kShapes; ++shape) {
      const Ref<Node> bead = AddModelPart(scene.shelf, kBeadsModel, fmt::format("{}{}", name, shape));
      bead->Add<BeadModel>();
      AddParticles(bead, "Glints", Twinkles({0.14f, 0.14f, 0}, 0.2f, 0.7f))->Owner()->At({0, 0, 0.1f});
      row.BeadsList.push_back(bead);
    }
  }
  for (int shape = 0; shape < kShapes; ++shape) {
    const Ref<Node> guide = AddModelPart(scene.shelf, kBeadsModel, fmt::format("Guide{}", shape));
    scene.icons->allBeadGuides.push_back(guide);
  }
}

/// A node on her skin at a place of the front view, in metres from the head bone.
Ref<Node> AddSkinPoint(const CharacterControls& customer, Ref<Node> parent, Vec2 place) {
  const Ref<Node> head = customer.HeadBone;
  const Ray ray{head->PointToWorld({place, 1}), -head->Forward()};
  // The ray starts one unit before the head bone and runs straight back. value() throws on a miss,
  // so each place must lie over the face collider.
  const RayHit hit = Raycast(*customer.faceCollider->Get<Collider>(), ray).value();
  const Ref<Node> point = parent->AddChild("Point");
  point->SetPosition(hit.point + hit.normal * 0.008f);
  // The point looks out along the skin's normal, bent by 0.3 of the head's forward direction, so
  // that one near the temple does not turn fully sideways.
  point->SetRotation(LookRotation(hit.normal + 0.3f * head->Forward(), head->Up()));
  // As large as the floor of a closed box, so that a guide matches its bead.
  return point->Scaled(kBoxScale * kCanvasUnit / point->WorldScale().x);
}

void AddBeadPoints(CharacterControls& customer) {
  // In an arc under her left eye, from the temple inwards.
  constexpr Vec2 kPlaces[] = {{-0.068f, 0.044f}, {-0.056f, 0.035f}, {-0.042f, 0.033f}, {-0.028f, 0.038f}};
  const Ref<Node> root = customer.HeadBone->AddChild("Beads");
  const Ref<BeadsPointsController> points = customer.beadsPointsController = root->Add<BeadsPointsController>();
  for (const Vec2 place : kPlaces) {
    const Ref<BeadsPoint> point = AddSkinPoint(customer, root, place)->Add<BeadsPoint>();
    point->collider = point->Owner()->Add<SphereCollider>(0.08f);
    point->collider->trigger = true;
    point->marker = point->Owner()->AddChild("Marker");
    // Read before the partner is added, so it is the partner's index: the first point gets 0, and
    // its mirror image then lands in duplicatePoints[0]. With the lines swapped, the pairs would
    // no longer match.
    point->placeIndex = static_cast<int>(points->duplicatePoints.size());
    points->beadsPoints.push_back(point);
    points->duplicatePoints.push_back(AddSkinPoint(customer, root, {-place.x, place.y}));
  }
  customer.BeadsPlacingGuideMaterial = LoadModel(kBeadsModel)->MaterialNamed("Guide");
}

Ref<BeadsBox> AddBoxTemplate(Ref<Node> shelf, float width) {
  const Ref<Node> root = kit::Box(shelf, "Box", Vec2{width}).Root()->Tagged(tags::kBox);
  // Even when open it must not reach the middle of its neighbour's place.
  root->Add<BoxCollider>(Vec3{width / 1.32f, width, 60})->trigger = true;
  const Ref<Node> model = AddModel(root, "Models/Piercing/BeadBox")->Turned({-28, 180, 0})->Scaled(kBoxScale);

  const Ref<BeadsBox> box = root->Add<BeadsBox>();
  box->boxLid = model->Find("Lid");
  box->lidTopPlaceholder = model->Find("Display");
  box->beadsContainer = model->Find("Floor");
  box->body = model->GetAllInChildren<MeshRenderer>();
  // One entry for each renderer in body, which must be collected first. The material is created
  // once, so all the entries share it.
  box->vipMats.assign(box->body.size(), Material::Create("Premium", Shading::Metal, Rgb(0xffd45e)));
  const auto badge = kit::Slab(root, "Video", {112, 70}, palette::kGold).Scaled(0.3f);
  kit::Icon(badge, "Video", 56).At(0, 3);
  box->icon = badge.Root()->At({0, -29, -60});
  box->starsParticles = AddParticles(root, "Sparkles", Twinkles({64, 64, 0}, 20, 7));
  box->starsParticles->effect.play_on_enable = false;
  box->starsParticles->Owner()->At({0, 0, -50});
  return box;
}

void AddTray(const ToolScene& scene, BeadsPlacing& tool) {
  // The rules raise the canvas from -1.5 to -0.86 of its parent, 15 before it.
  constexpr float kParentScale = 1.5f;
  const Vec3 shown = kView.focus + Vec3{0, -0.64f * kView.size, -6};
  // Here `shown` is (-0.56, -2.972, -6). Offsets inside the parent are multiplied by 1.5, so it
  // goes 1.29 higher and 22.47 further back. The raised canvas, at -0.86 and 15 in front, then
  // ends at height -2.972 and depth -6.03.
  tool.TrayContainerParent =
      tool.Owner()->AddChild("Tray")->At(shown + Vec3{0, 0.86f, 14.98f} * kParentScale)->Scaled(kParentScale)->Hidden();
  // Dividing by the parent's scale cancels it, so that a canvas unit is still kCanvasUnit in the
  // world.
  const Ref<Node> canvas = AddWorldCanvas(tool.TrayContainerParent, "Canvas", kCanvas, kCanvasUnit / kParentScale)
                               ->Owner()
                               ->Tagged(tags::kWorldSpaceUI);
  tool.trayCanvas = WidgetOf(canvas);
  tool.trayScroller = canvas->Add<ScrollView>();

  const auto shelf = kit::Card(canvas, "Shelf", {kCanvas.x + 60, 104}, 0);
  shelf->gradient = {kWhite, palette::kBlush};
  shelf->rim_width = 2.5f;
  shelf->rim_color = palette::kGold.main;
  shelf.Root()->At({0, -4, 90})->Add<BoxCollider>(Vec3{kCanvas, 1});
  kit::Glow(shelf, 150, palette::kGold.light).Sized(170, 104);

  // This stays in the middle of the canvas while the boxes scroll past with Content, so its small
  // trigger meets the box that is there. Raycasts ignore its layer, which leaves taps to the
  // boxes.
  const Ref<Node> center = canvas->AddChild("Center")->Tagged(tags::kCenter)->OnLayer(layers::kIgnoreRaycast);
  center->Add<Body>();
  center->Add<SphereCollider>(0.2f)->trigger = true;

  tool.Content = tool.trayScroller->content = kit::Box(canvas, "Content", kCanvas);
  tool.boxesController = canvas->Add<BeadsBoxesController>();
  tool.boxesController->boxesContainer = kit::Row(tool.Content->Owner(), "Boxes", 0).Frame();
  tool.boxesController->boxTemplate = AddBoxTemplate(scene.shelf, tool.boxSize);
}

}  // namespace

void BuildBeadsPlacer(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool14_BeadsPlacer, "BeadsPlacer", kView);
  const Vec3 reach = Vec3{0.52f, 0.8f, 0} * kView.size;
  const auto tool = step.AddTool<BeadsPlacing>(
      "Beads", {.start = kView.focus + Vec3{0, -0.6f, -6}, .reach = {kView.focus - reach, kView.focus + reach}});
  tool->BeadsContainer = tool->m_Tool->AddChild("Holder");
  tool->circle = AddAimRing(tool->m_Tool, 0.28f);
  AddTray(scene, *tool);
  BuildBeadCatalogue(scene);
  scene.FitCustomers(AddBeadPoints);
}

}  // namespace salon
