/*
 * Furnishes the salon: the room's model, the clock, the tool rack, the receptionist, the chairs
 * and shop pieces, and finally the decor. Models are authored in metres, and a floor plan node
 * scales and lifts them into the world, while FromFloorPlan does the same sum for single points.
 * Looks that may never be seen get a holder that loads on first showing. The zones must exist
 * before the salon is built, since the furniture hangs under the first of them.
 */
#include "character/character_controls.h"
#include "content/character/customer_content.h"
#include "content/character/figure.h"
#include "content/gameplay/gameplay_content.h"
#include "content/level_end/level_end.h"
#include "content/salon/decor.h"
#include "content/salon/salon_content.h"
#include "core/game_start.h"
#include "core/wall_clock.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"

#include "engine/scene/scenes.h"
#include "foundation/layers.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/salon/zone_controller.h"
#include "meta/decor/saloon_view.h"
#include "screens/main_menu_view.h"
#include "screens/tools_unlock_view.h"

namespace salon {
namespace {

constexpr int kShopPieces = 8;
// Slots and tools are both numbered from 0, so the model needs RackSlot0 to RackSlot8 and Tool0 to
// Tool8.
constexpr int kRackSlots = 9;

class LateModel : public Component {
 public:
  explicit LateModel(std::string path) : path_{std::move(path)} {}
  // Creation waits while the holder is inactive, and that wait is what puts off the load.
  void OnCreate() override { AddModel(Owner(), path_); }

 private:
  std::string path_;
};

void WindClock(Ref<Node> model) {
  const Ref<WallClock> clock = model->Add<WallClock>();
  clock->m_SecondsHandle = model->Find("SecondHand");
  clock->m_MinutesHandle = model->Find("MinuteHand");
  clock->m_HoursHandle = model->Find("HourHand");
}

void FillToolRack(const GameplayScene& scene, Ref<Node> rack) {
  constexpr float kSlotWidth = 0.24f;
  for (int slot = 0; slot < kRackSlots; ++slot) {
    const Ref<Node> tool = AddModelPart(Templates(), "Models/Salon/RackTools", fmt::format("Tool{}", slot));
    AddRackSlot(scene, rack->Find(fmt::format("RackSlot{}", slot)), kSlotWidth, tool);
  }
  scene.game->m_ToolsUnlock->rackTransform = rack;
}

/// The plain walls and floor are the ones that the rules may paint.
void LendPaint(GameStart& start) {
  // This is the same path that the decor uses for the default wallpaper. The materials come from
  // the model and not from a placed node, since that look may not be loaded yet.
  const auto walls = LoadModel("Models/Salon/Decor/Wallpaper0");
  start.m_BackgroundColors = {Rgb(0xe2d0ff), Rgb(0xffdce6), Rgb(0xd2f5ea), Rgb(0xffe8c8), Rgb(0xd4ebff)};
  start.m_WallColorMaterial = walls->MaterialNamed("Wall");
  start.m_WallPatternMaterial = walls->MaterialNamed("WallPattern");
  start.m_FloorMaterial = LoadModel("Models/Salon/Decor/Floor0")->MaterialNamed("Floor");
  // Each PNG in the folder becomes a choice, so a new pattern needs no change here.
  for (const std::string& path : ListAssets("Salon/Patterns", ".png")) {
    start.m_WallTextureSprites.push_back(LoadTexture(path));
  }
}

}  // namespace

Ref<Node> AddFloorPlan(Ref<Node> zone, std::string name) {
  // Matches FromFloorPlan only as long as the zone adds no offset or scale of its own.
  return zone->AddChild(std::move(name))->At(FromFloorPlan(Vec3{0}))->Scaled(kFigureScale)->OnLayer(layers::kSalon);
}

Vec3 FromFloorPlan(Vec3 metres) { return metres * kFigureScale + kUp * kFloorHeight; }

Vec3 RoomPlace(std::string_view name) {
  const auto room = LoadModel(kRoomModel);
  const auto part = std::ranges::find(room->parts, name, &Model::Part::name);
  // A name missing from the model stops the build here, so nothing is placed at a wrong point.
  if (part == room->parts.end()) throw Fault(fmt::format("the salon has no {}", name));
  return FromFloorPlan(part->position);
}

Ref<Node> AddLook(Ref<Node> parent, const std::string& model) {
  // The holder is named after the last part of the path: "Models/Salon/Shop/Piece3" gives
  // "Piece3". Without a slash, rfind returns npos, adding 1 wraps to 0, and the whole text is
  // used. It is hidden before the loader is added, or the model would load at once.
  const Ref<Node> holder = parent->AddChild(model.substr(model.rfind('/') + 1))->Hidden();
  holder->Add<LateModel>(model);
  return holder;
}

void BuildSalon(const GameplayScene& scene) {
  const Ref<Node> zone = scene.game->m_ZoneController->zones.front()->Owner();
  const Ref<Node> plan = AddFloorPlan(zone, "Furniture");
  const Ref<Node> room = AddModel(plan, kRoomModel);
  WindClock(room->Find("Clock"));
  FillToolRack(scene, room->Find("ToolRack"));
  LendPaint(*scene.game->m_GameStart);

  const Ref<Node> desk = zone->AddChild("BehindTheDesk")->At(RoomPlace("ReceptionistPlace"))->Turned({0, 170, 0});
  AddReceptionist(desk);
  // Comes after the receptionist is added, so that her nodes get the layer too.
  desk->SetLayerOfTree(layers::kSalon);

  MainMenuView& hub = *scene.game->m_MainMenuView;
  hub.m_LightEffectMaterial = LoadModel(kRoomModel)->MaterialNamed("Sunlight");
  hub.m_EnvUnlocks.Chairs = AddWorkChairs(scene.game->m_Gameplay->m_GameplayWorldRefs->Chairs);
  for (int level = 1; level <= kShopPieces; ++level) {
    // Pieces count from 1 but the list from 0, so Piece1 is at index 0.
    hub.m_EnvUnlocks.Objects.push_back(AddLook(plan, fmt::format("Models/Salon/Shop/Piece{}", level)));
  }

  scene.game->m_Gameplay->OnCustomerCreated.Add([](CharacterControls& customer) {
    // Hangs from the parent of the hips, so it doesn't bob with the hips themselves.
    AddModel(CustomerPart(customer, "Hips")->Parent(), "Models/Salon/FootShadow")->OnLayer(layers::kSalon);
  });

  const Ref<SaloonWorldViewRefs> world = plan->Add<SaloonWorldViewRefs>();
  world->_actualWindowGlass = room->Find("Glass");
  world->_dummyWindowGlassView = room->Find("FrostedGlass");
  scene.game->m_SaloonView = kit::Screen<SaloonView>(scene.ui.screens, "DecorByLevels");
  scene.game->m_SaloonView->m_WorldViewRefs = world;
  // Shares the furniture's plan, so the decor's models stand in the same space as the room.
  BuildDecor(scene, plan);
}

}  // namespace salon
