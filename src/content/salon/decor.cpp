/*
 * Sets up the decoration of the salon: a catalogue of pieces, each with a default look and three
 * variations, a camera point for each piece, and a second camera that takes over from the salon's
 * own. A table drives it all, and each row becomes one menu item whose models wait in hidden
 * holders under the floor plan. The camera rig is made first and stored in the catalogue, because
 * the screens built at the end take it from there.
 */
#include "content/salon/decor.h"

#include "character/requirement_dialog_menu.h"
#include "content/character/figure.h"
#include "content/salon/salon_content.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_auto_rotate.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_transitions_container.h"
#include "gameplay/gameplay_controller.h"
#include "meta/decor/upgrades_manager.h"

namespace salon {
namespace {

// Variations are numbered from 1 to this; number 0 is the default look, so a piece needs one model
// more than this count.
constexpr int kVariations = 3;
constexpr int kCardBackgrounds = 4;

/// A view in the floor plan's metres. The whole salon is later seen at the same pitch, so keep it between 8 and 20.
struct View {
  Vec3 subject;
  float distance;
  float pitch;
  float yaw = 0;
};

// One row of the catalogue. The name is part of the asset paths and of the variation keys, so
// changing it means renaming the assets as well.
struct DecorPiece {
  UpgradeType type;
  /// Of its models and icons.
  const char* name;
  /// The variation on its card, from 1.
  int cover;
  View view;
};

/// In the order of the offer. Each view passes clear of the customer, whether she stands or sits.
constexpr DecorPiece kPieces[] = {
    {UpgradeType::Sofa, "Sofa", 2, {{-1.68f, 0.5f, 1.75f}, 3.2f, 16}},
    {UpgradeType::Rug, "Rug", 1, {{0, 0.15f, 0}, 3.8f, 20}},
    {UpgradeType::FlowerPot, "FlowerPot", 2, {{0.9f, 0.6f, 1.72f}, 2.7f, 13, -9}},
    {UpgradeType::Curtain, "Curtain", 2, {{-1.72f, 1.5f, 2.2f}, 4.1f, 8}},
    {UpgradeType::Lamp, "Lamp", 2, {{-0.75f, 0.85f, 1.45f}, 3.8f, 11, 8}},
    {UpgradeType::Mirror, "Mirror", 2, {{0, 1.3f, 2.2f}, 3, 8, -14}},
    {UpgradeType::SideTable, "SideTable", 3, {{-1.95f, 0.25f, 0.8f}, 1.7f, 20, -8}},
    {UpgradeType::WallCenter, "Wallpaper", 1, {{-0.6f, 1.4f, 2.2f}, 4.6f, 10}},
    {UpgradeType::BeanBag, "BeanBag", 2, {{0.68f, 0.3f, 0.82f}, 1.9f, 18, -12}},
    {UpgradeType::Portraits, "Portraits", 2, {{0.88f, 1.67f, 2.2f}, 1.9f, 8}},
    {UpgradeType::Floor, "Floor", 1, {{-1.2f, 0.15f, 0.6f}, 4.4f, 20}},
    {UpgradeType::StationTable, "Vanity", 1, {{0, 0.48f, 1.97f}, 2.8f, 17, -20}},
};

constexpr View kWholeSalon{{-1.1f, 1.05f, 1}, 5.4f, 12};

/// Makes a look bounce into place when it is switched on, but not when the whole salon comes back.
class Bounce : public Component {
 public:
  void OnEnable() override {
    // The flag starts true, so the first showing bounces. Afterwards it is set only if this node
    // itself was switched off. When a parent is hidden, ActiveSelf stays true, the flag stays
    // false, and the return is still.
    if (!std::exchange(switched_off_, false)) return;
    const Ref<Node> piece = Owner()->Find("Piece");
    // A bounce that is still running would go on writing the scale, so it is stopped before the
    // squashed pose is set.
    tween::Kill(piece);
    piece->SetLocalScale({0.75f, 0.55f, 0.75f});
    tween::Scale(piece, 1.0f, 0.4f).Ease(Ease::OutBack, 2.4f);
  }
  void OnDisable() override { switched_off_ = !Owner()->ActiveSelf(); }

 private:
  bool switched_off_ = true;
};

/// The upgrade camera sets out from where the salon's camera stands.
class TakeOverView : public Component {
 public:
  Ref<Camera> from;

  // Runs each time the camera object is shown, so the move starts from the current pose of the
  // salon's camera and there is no jump.
  void OnEnable() override {
    Owner()->SetPosition(from->Owner()->Position());
    Owner()->SetRotation(from->Owner()->Rotation());
  }
};

/// The subject shows above the cards, in the upper part of the screen.
Ref<Node> AddCameraPoint(Ref<Node> parent, std::string name, const View& view, float swing) {
  constexpr float kSubjectLift = 0.1f;
  const Quat rotation = Euler(view.pitch, view.yaw, 0);
  // Steps back from the subject along the line of sight and a tenth of the distance down. For the
  // sofa at 3.2 m, the subject ends up 3.2 m ahead and 0.32 m above the middle of the view.
  const Vec3 eye = view.subject - rotation * Vec3{0, kSubjectLift, 1} * view.distance;
  const Ref<Node> point = parent->AddChild(std::move(name))->At(FromFloorPlan(eye));
  point->SetLocalRotation(rotation);
  const Ref<CameraClamp> range = point->Add<CameraClamp>();
  // The player's turn is limited around the view's own yaw. The mirror, at -14 with a swing of 8,
  // can go from -22 to -6.
  range->yMin = view.yaw - swing;
  range->yMax = view.yaw + swing;
  return point;
}

Ref<CameraTransitionsContainer> AddUpgradeCamera(Ref<Node> parent, Ref<Camera> salon_camera) {
  const Ref<CameraTransitionsContainer> rig = parent->Add<CameraTransitionsContainer>();
  rig->_cameraObject = parent->AddChild("UpgradeCamera")->Hidden();
  // The object is still hidden here, so the source camera is set before OnEnable can need it.
  rig->_cameraObject->Add<TakeOverView>()->from = salon_camera;
  rig->_mainCamera = rig->_cameraObject->Add<Camera>(*salon_camera);
  // The two lists mirror each other: the upgrade camera comes on as the salon's camera goes off.
  rig->_itemsToShow = {rig->_cameraObject};
  rig->_itemsToHide = {salon_camera->Owner()};
  rig->_moveSpeed = 48;
  rig->_rotationSpeed = 5;
  rig->_panSpeed = 18;

  rig->_defaultUpgradePosition = AddCameraPoint(parent, "WholeSalon", kWholeSalon, 20);
  rig->m_CameraAutoRotate = rig->_defaultUpgradePosition->Add<CameraAutoRotate>();
  // The clamp was put there by AddCameraPoint, so the automatic turn keeps to the same 20 degrees
  // either way.
  rig->m_CameraAutoRotate->_cameraBounds = rig->_defaultUpgradePosition->Get<CameraClamp>();
  return rig;
}

UpgradeMenuItem AddPiece(Ref<Node> plan, Ref<Node> points, const DecorPiece& piece, int place) {
  const auto model = [&](int look) { return fmt::format("Models/Salon/Decor/{}{}", piece.name, look); };
  const auto icon = [&](int look) { return LoadSprite(fmt::format("Icons/Decor/{}{}", piece.name, look)); };
  // Backgrounds repeat after four, so the fifth piece, at place 4, gets card 0 again.
  const auto background = [](int index) { return LoadSprite(fmt::format("Salon/Cards/{}", index % kCardBackgrounds)); };

  UpgradeMenuItem item{
      ._title = piece.name, ._upgradeType = piece.type, ._bg = background(place), ._icon = icon(piece.cover)};
  item._cameraPoint = AddCameraPoint(points, piece.name, piece.view, 8);
  item._defaults = {AddLook(plan, model(0))};
  item.ShowDefaults(true);
  // The floor and the walls are left out of the bounce, which would scale the whole surface.
  const bool is_furniture = piece.type != UpgradeType::Floor && piece.type != UpgradeType::WallCenter;
  for (int look = 1; look <= kVariations; ++look) {
    const Ref<Node> holder = AddLook(plan, model(look));
    // Bounce looks for "Piece", which the holder gets from its model, so it is added after AddLook
    // has attached the loader.
    if (is_furniture) holder->Add<Bounce>();
    // Keys read like "Sofa_1". The variation reuses the background of its piece but has an icon of
    // its own.
    item._upgradables.push_back({._key = fmt::format("{}_{}", piece.name, look),
                                 ._upgradableItems = {holder},
                                 ._bg = item._bg,
                                 ._icon = icon(look)});
  }
  return item;
}

}  // namespace

void BuildDecor(const GameplayScene& scene, Ref<Node> plan) {
  const Ref<Node> root = scene.root->AddChild("Decor");
  const Ref<UpgradesManager> catalogue = root->Add<UpgradesManager>();
  catalogue->m_cameraTransitions = AddUpgradeCamera(root, scene.game->cameraController->m_SalonCamera);
  // Hiding the bubble's holder leaves the bubble's own state alone.
  catalogue->m_cameraTransitions->_itemsToHide.push_back(
      scene.game->m_Gameplay->m_requirementDialog->Owner()->Parent());
  for (const DecorPiece& piece : kPieces) {
    // The size before the push is the index of the new item, from 0.
    const int place = static_cast<int>(catalogue->m_upgradeMenuItems.size());
    catalogue->m_upgradeMenuItems.push_back(AddPiece(plan, root, piece, place));
  }
  AddDecorScreens(scene.ui.screens, catalogue);
}

}  // namespace salon
