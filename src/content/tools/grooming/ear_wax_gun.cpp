#include "character/character_controls.h"
#include "character/character_head_controls.h"
#include "content/character/figure.h"
#include "content/gameplay/gameplay_content.h"
#include "content/tools/grooming/grooming_parts.h"
#include "content/tools/grooming/grooming_tools.h"
#include "core/game_manager.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/layers.h"
#include "foundation/tags.h"
#include "gameplay/camera/camera_controller.h"
#include "tools/care/waxing_gun.h"

namespace salon {
namespace {

/// The origin of the ear view: a unit to the right of her head, once she has slid aside.
constexpr Vec3 kStage{1 - WaxingGun::kCustomerShift, 0, 0};
/// The origin of the cut-away ear, on the canal's axis. It stands well before her hair.
constexpr Vec3 kCanal = kStage + Vec3{0, WaxingGun::kCameraPlace.y, -1.85f};
constexpr Vec3 kFocus = kCanal + Vec3{-0.12f, -0.02f, 0};
constexpr float kViewSize = 0.9f;

/// The gun moves the camera under its pivot, so the preset aims off by as much, and sets out late to arrive with it.
Step AddEarStep(const ToolScene& scene) {
  const Vec3 shift = Euler(-CameraController::kRestingPitch, 0, 0) * WithZ(WaxingGun::kCameraPlace, 0);
  Step step = AddStep(scene, ToolType::Tool11_EarWaxing, "EarWaxing",
                      {.focus = kFocus - shift, .size = kViewSize, .angles = {0, 0, 0}});
  scene.game->cameraController->m_ToolInfos.back().m_TweenInfo = {0.85f, Ease::InQuart};
  return step;
}

void AddGunModel(WaxingGun& tool) {
  constexpr float kScale = 0.8f;
  constexpr float kTipReach = 0.275f;
  constexpr char kPath[] = "Models/Grooming/WaxGun";
  const Ref<Node> model = AddToolModel(tool.m_Tool, kPath)->Scaled(kScale);
  model->SetRotation(kNoRotation);
  model->SetPosition(tool.m_Tool->Position() + kRight * kTipReach * kScale);
  tool.toolObject = model->Find("Tip");
  tool.m_SkinMaterial = LoadModel(kPath)->MaterialNamed("Shell");

  tool.waxCollider = tool.m_Tool->AddChild("Nozzle")->OnLayer(layers::kIgnoreRaycast);
  tool.waxCollider->SetRotation(kNoRotation);
  tool.waxCollider->Add<CapsuleCollider>(0.024f, 0.4f, 2)->trigger = true;
  tool.m_Tool->Add<Body>();
}

void FitCutAwayEar(CharacterControls& customer) {
  constexpr float kPieceRadius = 0.014f;
  // Her root stands on the floor and is turned to face the camera.
  const Vec3 fromRoot = kCanal - Vec3{-WaxingGun::kCustomerShift, kFloorHeight, 0};
  const Ref<Node> ear = AddModel(customer.characterTransform, "Models/Grooming/EarSection")->Hidden();
  ear->Turned({0, 180, 0})->Scaled(1 / kFigureScale)->At(Euler(0, 180, 0) * fromRoot / kFigureScale);
  ReplaceMaterial(ear, "Skin", customer.m_body->Get<MeshRenderer>()->FindMaterial("Skin"));

  CharacterHeadControls& head = *customer.m_HeadControls;
  head.headEarWax = ear;
  head.WaxContainer = ear->Find("WaxContainer");
  for (const Ref<MeshRenderer>& piece : head.WaxContainer->GetAllInChildren<MeshRenderer>()) {
    piece->Owner()->Tagged(tags::kWax)->Add<SphereCollider>(kPieceRadius);
  }
}

}  // namespace

void BuildEarWaxGun(const ToolScene& scene) {
  const Vec3 axis = kCanal - kForward * 0.05f;
  const Ref<WaxingGun> tool = AddEarStep(scene).AddTool<WaxingGun>(
      "WaxingGun", {.start = axis + Vec3{-0.075f, 0, 0},
                    .start_angles = {0, 270, 0},
                    .reach = {axis + Vec3{-0.42f, -0.058f, 0}, axis + Vec3{0.09f, 0.058f, 0}},
                    .away = axis + kRight});
  ParkAtAwayPoint(*tool);
  AddGunModel(*tool);
  AddGiftSkins(scene, *tool, "EAR CLEANER", "WaxGun");
  tool->tube = AddToolModel(tool->Owner()->AddChild("Stage")->At(kStage), "Models/Grooming/WaxTube");

  const Ref<Node> eardrum = tool->Owner()->AddChild("Eardrum")->At(kCanal + Vec3{-0.5f, 0, 0.3f});
  eardrum->Tagged(tags::kEarSensitivePart)->OnLayer(layers::kEarCanal)->Add<BoxCollider>(Vec3{0.22f, 0.4f, 0.1f});

  const TexturePtr picture = LoadTexture("Grooming/EarBackground");
  tool->m_GameplayBackground = tool->Owner()->AddChild("Background")->At(WithZ(kFocus, 2.5f))->Hidden();
  tool->m_GameplayBackground->Add<SpriteRenderer>()->sprite =
      Sprite::Create(picture, static_cast<float>(picture->Height()) / (2.6f * kViewSize));
  scene.FitCustomers({ToolType::Tool11_EarWaxing}, FitCutAwayEar);
}

}  // namespace salon
