// What the main camera sees behind and under the customer.

#include "content/gameplay/gameplay_content.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/render/screen_effects.h"
#include "foundation/blur_controller.h"
#include "foundation/layers.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_in_front.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/salon/salon_gameplay_floor_view.h"

namespace salon {
namespace {

constexpr const char* kFloorModel = "Models/Treatment/Floor";

// Returns the node and not the component, so that a caller can hide it in the same expression.
// Without a picture the backdrop has just its two colours.
Ref<Node> AddBackdrop(Ref<Node> parent, std::string name, Color top, Color bottom, TexturePtr picture = nullptr) {
  const Ref<Backdrop> backdrop = parent->AddChild(std::move(name))->Add<Backdrop>();
  backdrop->top = top;
  backdrop->bottom = bottom;
  backdrop->picture = std::move(picture);
  // The order comes from the place among the siblings, which is known once the node has been
  // added. In the set, Room gets 0, ToolLit 1 and AccessoryPlain 4, so moving a call moves the
  // layer.
  backdrop->sorting_order = backdrop->Owner()->SiblingIndex();
  return backdrop->Owner();
}

// The part must carry a renderer, because the result of the lookup is used at once.
Ref<Node> AddFloor(Ref<Node> parent, std::string_view part) {
  constexpr int kUnderAllThatIsSeeThrough = -10;
  const Ref<Node> floor = AddModelPart(parent, kFloorModel, part)->At({0, kFloorHeight, 0})->OnLayer(layers::kBackdrop);
  floor->Get<Renderer>()->sorting_order = kUnderAllThatIsSeeThrough;
  return floor;
}

}  // namespace

void BuildTreatmentBackdrop(const GameplayScene& scene) {
  const Ref<Node> root = scene.root->AddChild("TreatmentBackdrop")->OnLayer(layers::kBackdrop);
  const Ref<Node> set = root->AddChild("Set")->Hidden();
  // The camera stacking sits on the set and not on the root, so it belongs to the part that is
  // hidden and shown. Both cameras must already be in the camera controller, as they are copied
  // from there now.
  const Ref<CameraInFront> stacking = set->Add<CameraInFront>();
  stacking->raised = scene.game->cameraController->m_MainCamera;
  stacking->covered = scene.game->cameraController->m_SalonCamera;

  // Each of these covers those before it.
  const TexturePtr lit = LoadTexture("Treatment/BackdropLit");
  // The room has to come first to get the lowest order. It is the one backdrop that is not hidden
  // itself, so it is what shows behind the customer when the set appears and no other backdrop is
  // switched on.
  AddBackdrop(set, "Room", kWhite, kWhite, LoadTexture("Treatment/Backdrop"));
  // The controller lives on the root, outside the set, so hiding the set does not hide it. The
  // backdrops it is given start hidden.
  const Ref<BlurController> blur = root->Add<BlurController>();
  blur->toolBlur = AddBackdrop(set, "ToolLit", kWhite, kWhite, lit)->Hidden();
  blur->toolNoBlurBg = AddBackdrop(set, "ToolPlain", palette::kLilac.light, palette::kBlush)->Hidden();
  blur->accessoriesBlur = AddBackdrop(set, "AccessoryLit", Rgb(0xfff0d8), kWhite, lit)->Hidden();
  blur->accessoriesNoBgBlur = AddBackdrop(set, "AccessoryPlain", palette::kGold.light, palette::kBlush)->Hidden();
  // This one is a bare node on the salon's layer, outside the set, so it does not depend on the
  // set being shown.
  blur->waitingAreaBlur = root->AddChild("WaitingAreaBlur")->OnLayer(layers::kSalon)->Hidden();

  const Ref<SalonGameplayFloorView> floor = root->Add<SalonGameplayFloorView>();
  floor->_floorObj = set;
  floor->_smallFloorObj = AddFloor(set, "Inner");
  floor->_largeFloorObj = AddFloor(set, "Large");
  // The same part is added twice, at the same place, so that the view has two separate nodes to
  // switch or move.
  floor->_largeFloorObjGrounded = AddFloor(set, "Large");
  // The order of the names fixes the order in the view: Floor is material 0 and FloorRim is
  // material 1.
  for (const char* material : {"Floor", "FloorRim"})
    floor->_floorMaterials.push_back(LoadModel(kFloorModel)->MaterialNamed(material));
  // The floors on offer are whatever pictures the folder holds, so adding a file adds a texture
  // without a change here. The index of a texture follows the order of the listing.
  for (const std::string& path : ListAssets("Treatment/Floors", ".png"))
    floor->_floorTextures.push_back(LoadTexture(path));
  scene.game->m_Gameplay->m_SalonGameplayFloorView = floor;
}

}  // namespace salon
