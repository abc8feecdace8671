/*
 * Assembles the play loop: its controller, touch input, world nodes and celebration effects,
 * joined to the cameras and the HUD. The parts find each other through scene.game, where one step
 * stores what a later one reads, so the order in BuildGameplay matters. The helpers above it build
 * separate branches under the Gameplay node.
 */
#include "content/gameplay/gameplay_content.h"

#include "content/gameplay/camera_rig.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "foundation/background_colors.h"
#include "foundation/burst_effects.h"
#include "foundation/layers.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hand_view.h"
#include "gameplay/input_manager.h"
#include "gameplay/particle_controller.h"

namespace salon {
namespace {

/// It is drawn with the interface, whose middle is the world's origin, so it shows in every tool's view. A burst is
/// over before the next step can end.
Ref<ParticleController> AddConfetti(Ref<Node> parent) {
  constexpr int kAboveTheInterface = 10;
  using namespace palette;
  const Ref<ParticleController> effects =
      parent->AddChild("Celebration")->OnLayer(layers::kInterface)->Add<ParticleController>();
  // All the pieces leave within 0.05 s and live 1.4 s at most, so the burst has gone after about
  // 1.45 s.
  ParticleEffect paper{
      .duration = 0.05f,
      .burst = 160,
      .radius = 0.3f,
      .cone = 75,
      .speed = {4, 21},
      .gravity = {0, -9, 0},
      .drag = 3,
      .sway = 0.08f,
      .lifetime = {1, 1.4f},
      .size = {0.13f, 0.23f},
      .rotation = {0, 360},
      .spin = {-260, 260},
      .tumble = 2,
      .shape = ParticleShape::Square,
      .colors = {kRose.main, kLilac.main, kMint.main, kGold.main, kGold.light, kRose.light, Rgb(0x62b8ff), kWhite},
      .aspect = 0.6f,
  };
  effects->m_Confetti = AddParticles(effects->Owner(), "Confetti", paper);

  // Starts as a copy so that the stars fly with the paper's speed, drag and gravity; the overrides
  // change their number, size and look.
  ParticleEffect stars = paper;
  stars.burst = 22;
  stars.size = {0.2f, 0.34f};
  stars.tumble = 0;
  stars.aspect = 1;
  stars.shape = ParticleShape::Star;
  AddParticles(effects->m_Confetti->Owner(), "Stars", stars);

  // 40 notes a second for 0.7 s make about 28; the last has gone after 0.7 + 1.6 = 2.3 s.
  effects->m_Dollars = AddParticles(effects->Owner()->AddChild("Ceiling")->At({0, 5.4f, 0}), "Banknotes",
                                    {.duration = 0.7f,
                                     .rate = 40,
                                     .box = {5.6f, 0, 0},
                                     .direction = -kUp,
                                     .cone = 12,
                                     .speed = {4, 7},
                                     .gravity = {0, -3, 0},
                                     .sway = 0.2f,
                                     .lifetime = 1.6f,
                                     .size = {0.55f, 0.75f},
                                     .rotation = {-40, 40},
                                     .spin = {-90, 90},
                                     .tumble = 0.8f,
                                     .texture = LoadTexture("Icons/Banknote")});
  // Must follow the last AddParticles: a system added after this loop would keep its own sorting
  // order.
  for (const auto& system : effects->Owner()->GetAllInChildren<ParticleSystem>())
    system->sorting_order = kAboveTheInterface;
  return effects;
}

Ref<GameplayWorldRefs> AddWorld(Ref<Node> root) {
  const Ref<GameplayWorldRefs> world = root->Add<GameplayWorldRefs>();
  // The half turn points the container's forward axis back at the cameras, which look along
  // positive z.
  world->m_CharactersContainer = root->AddChild("Customers")->At({0, kFloorHeight, 0})->Turned({0, 180, 0});
  world->m_HandView = root->AddChild("NailHand")->Hidden()->Add<HandView>();
  // A child of the hand's node, so hiding the hand hides the nails too.
  world->m_NailContainer = world->m_HandView->Owner()->AddChild("Nails");

  world->imageBackgroundMaterial = Material::CreateUnlit("PortraitBackdrop");
  world->imageBackgroundColor = std::make_shared<BackgroundColors>();
  world->imageBackgroundColor->m_Colors = {palette::kGold.light, palette::kLilac.light, palette::kBlush,
                                           palette::kMint.light};
  return world;
}

}  // namespace

// The camera rig comes first because it sets cameraController, which is copied below. m_Gameplay
// must be set before BuildHud, which reads it and its world refs, and asks the camera controller
// for the portrait's stand.
void BuildGameplay(const GameplayScene& scene) {
  BuildCameraRig(scene);

  const Ref<Node> root = scene.root->AddChild("Gameplay");
  root->Add<TouchReader>();
  const Ref<GameplayController> gameplay = root->Add<GameplayController>();
  gameplay->m_GameplayWorldRefs = AddWorld(root);
  gameplay->m_Camera = scene.game->cameraController;
  gameplay->m_ParticleController = AddConfetti(root);
  gameplay->HeartAnimationPrefab = HeartBurstTemplate();
  scene.game->m_Gameplay = gameplay;

  BuildSalonZones(scene);
  BuildTreatmentBackdrop(scene);
  BuildRegistries(scene);
  BuildHud(scene);
}

}  // namespace salon
