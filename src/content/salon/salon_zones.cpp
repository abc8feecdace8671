// Where things are in the salon. A customer walks along +x, from her seat to the work chair at the origin and on out.

#include "content/gameplay/camera_rig.h"
#include "content/gameplay/gameplay_content.h"
#include "content/salon/salon_content.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/salon/waiting_area.h"
#include "gameplay/salon/zone_controller.h"

namespace salon {
namespace {

using State = CameraController::State;

constexpr Vec3 kFacingCamera{0, 180, 0};

constexpr float kWideLens = 45;

constexpr Framing kReceptionView{
    .focus = {-24, -3.5f, 0}, .angles = {11, 0, 0}, .distance = 39, .field_of_view = kWideLens};
/// The hub walks the customer to this preset's x, so it must look straight along +z at the chair.
constexpr Framing kChairView{
    .focus = {0, -5.6f, 0}, .angles = {10, 0, 0}, .distance = 30.5f, .field_of_view = kWideLens, .seconds = 1.4f};
/// Near enough to show her make-up and jewellery; her feet get a photograph of their own.
constexpr Framing kPortraitView{
    .focus = {0, -3.5f, 0}, .angles = {13, 0, 0}, .distance = 17.5f, .field_of_view = 42, .seconds = 0.4f};

void AddHubPresets(Ref<CameraController> rig) {
  SetStatePreset(rig, State::MainMenu, kReceptionView);
  SetStatePreset(
      rig, State::ReceptionBack,
      {.focus = {-17, -3.4f, 0}, .angles = {12, 0, 0}, .distance = 47, .field_of_view = kWideLens, .seconds = 0.9f});
  SetStatePreset(rig, State::Chair1, kChairView);
  SetStatePreset(rig, State::Chair1Zoom,
                 {.focus = {0, -3.2f, 0}, .distance = 17, .field_of_view = 38, .seconds = 1.4f});
  SetStatePreset(rig, State::StageView, kPortraitView);
  SetStatePreset(rig, State::ToolsRack,
                 {.focus = RoomPlace("ToolRack") + kUp * 12.0f, .distance = 26, .field_of_view = kWideLens});
}

Ref<Zone> AddZone(Ref<Node> parlor, std::string name, Ref<CameraController> rig, const Framing& view) {
  const Ref<Zone> zone = parlor->AddChild(name)->Add<Zone>();
  zone->m_CameraState = zone->m_TransitionPoints = {{MakePreset(rig, std::move(name), view), State::ZoneArea}};
  return zone;
}

}  // namespace

void BuildSalonZones(const GameplayScene& scene) {
  const Ref<CameraController> rig = scene.game->cameraController;
  const Ref<GameplayWorldRefs> world = scene.game->m_Gameplay->m_GameplayWorldRefs;
  AddHubPresets(rig);

  const Ref<Node> salon = scene.root->AddChild("Salon");
  const Ref<ZoneController> zones = salon->Add<ZoneController>();
  world->Parlor = salon->AddChild("Parlor");
  zones->zones = {AddZone(world->Parlor, "Reception", rig, kReceptionView),
                  AddZone(world->Parlor, "Station", rig, kChairView)};
  world->m_ChairTransform = zones->zones[1]->Owner()->AddChild("Chair")->At({0, kFloorHeight, 0});
  world->Chairs = world->m_ChairTransform->AddChild("Chairs");

  const Ref<WaitingArea> waiting = world->Parlor->AddChild("WaitingArea")->Add<WaitingArea>();
  waiting->m_CameraState = zones->zones[0]->m_CameraState.front();
  for (const Vec3 place : {RoomPlace("CustomerPlace"), RoomPlace("WaitingPlace")}) {
    waiting->m_characterContiners.push_back(waiting->Owner()->AddChild("Seat")->At(place)->Turned(kFacingCamera));
  }
  zones->waitingArea = waiting;
  scene.game->m_ZoneController = zones;
}

}  // namespace salon
