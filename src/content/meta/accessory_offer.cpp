/*
 * Builds the screen that offers the player an accessory, with its camera presets, prize models and
 * buttons. The view, the gameplay world refs and the camera controller are joined here: the refs
 * receive the view, the controller receives a preset per accessory type, and the view receives the
 * models in offer order. The gameplay controller and its world refs must exist before this runs,
 * since they are used at once.
 */
#include "content/gameplay/camera_rig.h"
#include "content/meta/meta_content.h"
#include "content/tools/spa/leg_stage.h"
#include "engine/assets/model.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "meta/accessories_view.h"

namespace salon {
namespace {

using namespace kit;

/// In the order in which they are offered.
constexpr std::pair<AccessoryType, const char*> kAccessories[] = {
    {AccessoryType::Anklet, "HeartAnklet"}, {AccessoryType::Ring, "FlowerRing"},
    {AccessoryType::Anklet, "PearlAnklet"}, {AccessoryType::Ring, "RubyRing"},
    {AccessoryType::Anklet, "DaisyAnklet"}, {AccessoryType::Anklet, "StarAnklet"},
};

// Pairs a framing with the accessory type it shows. Both focus points are offsets from kLegOrigin,
// so they follow if the leg is moved.
void AddCameraPresets(Ref<CameraController> rig) {
  const Framing ankle{.focus = kLegOrigin + Vec3{0.02f, 0.33f, -0.4f}, .angles = {17, 8, 0}, .distance = 5.6f};
  const Framing toes{.focus = kLegOrigin + Vec3{-0.06f, 0.16f, -1.24f}, .angles = {44, 0, 0}, .distance = 3.2f};
  rig->m_AccessoriesInfo = {{MakePreset(rig, "Anklet", ankle), AccessoryType::Anklet},
                            {MakePreset(rig, "ToeRing", toes), AccessoryType::Ring}};
}

}  // namespace

void BuildAccessoryOffer(const GameplayScene& scene) {
  const Ref<AccessoriesView> view = Screen<AccessoriesView>(scene.ui.screens, "AccessoryOffer");
  view->gameplayController = scene.game->m_Gameplay;
  scene.game->m_Gameplay->m_GameplayWorldRefs->accessoriesView = view;
  AddCameraPresets(scene.game->cameraController);

  const Ref<Node> shelf = scene.root->AddChild("Accessories")->Hidden();
  for (const auto& [type, name] : kAccessories) {
    view->accessories.push_back({type, AddModel(shelf, fmt::format("Models/Prizes/{}", name))});
  }

  const Ref<Node> body = view->m_UIContainer;
  view->displayObjectContainer = Sparkles(body, {400, 300}, 9).At(0, 40);
  RibbonTitle(body, "A LITTLE EXTRA?", 340).At(anchor::kTop, 0, -140);
  const auto bottom = Box(body, "Bottom").At(anchor::kBottom, 0, 176);
  // The inverse scale cancels kButtonScale: a button brought to that scale appears at its laid-out
  // 296 by 88.
  const auto holder = Box(bottom, "KeepHolder").Scaled(1 / AccessoriesView::kButtonScale);
  // At scale 0 the button exists but can't be seen until it is scaled up.
  view->watchRVButton = VideoButton(holder, "KeepAccessory", "KEEP IT", {296, 88}).Scaled(0);
  view->skipButton = TextButton(bottom, "SkipAccessory", "No thanks").At(0, -76);
  view->waitSpinner = Spinner(bottom).At(0, -76).Tinted(palette::kLilac.main).Hidden();
}

}  // namespace salon
