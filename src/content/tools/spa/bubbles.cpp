/*
 * Sets up the step in which foam is rinsed off the leg with a shower. BuildBubbles gives the tool
 * a foam template, a container for the lather and a shower controller, then hangs the rose and its
 * water below the shower node. LatherCues starts and stops the water from the state of the tool,
 * while Foam reacts to its own node being enabled or disabled. The positions are worked out from
 * kLatherView and kFoamZ, so a change to either moves the shower's limits and the ends of the
 * lather together.
 */
#include "character/character_controls.h"
#include "content/character/figure.h"
#include "content/tools/finger_hint.h"
#include "content/tools/spa/leg_stage.h"
#include "content/tools/spa/spa_tools.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "foundation/layers.h"
#include "foundation/tags.h"
#include "gameplay/input_manager.h"
#include "gameplay/shower_controller.h"
#include "tools/care/bubbles_controller.h"

namespace salon {
namespace {

/// Close enough for the shower to keep up with the finger.
constexpr ToolView kLatherView{.focus = {-0.28f, -9.4f, -3.85f}, .size = 1.35f, .angles = {12, 0, 0}};
/// The foam stands before the leg, whose collider would stop the spray.
constexpr float kFoamZ = -4.7f;
// Smaller z is nearer to the camera, so the shower at -5.3 stays in front of the foam at -4.7.
constexpr float kShowerZ = -5.3f;
constexpr Vec3 kRinsePoint = ShowerController::kNozzleOffset;

/// Turns a clump of foam its own way, and bursts it when it goes.
class Foam : public Component {
 public:
  Ref<ParticleSystem> burst;

  // The angle is drawn anew each time the clump is enabled, so one that is used again doesn't look
  // the same.
  void OnEnable() override { Owner()->Turned({0, 0, Random.Float(0, 360)}); }
  void OnDisable() override {
    // With no burst system, or one that isn't running, the clump goes without an effect.
    if (!burst || !burst->IsRunning()) return;
    // The system isn't the clump's own child, so it has to be moved to the clump before it emits.
    burst->Owner()->SetPosition(Owner()->Position());
    burst->Emit(3);
  }
};

/// Runs the water under the finger.
class LatherCues : public Component {
 public:
  Ref<BubblesController> tool;
  Ref<ParticleSystem> water;

  void OnUpdate() override {
    // Checked on each update, so the water stops as soon as the input is blocked or the tool is
    // completed, even if the finger is still down.
    if (InputManager.ToolsCanFunction && !tool->ToolCompleted) {
      water->Play();
    } else {
      water->Stop();
    }
  }
};

Ref<MeshRenderer> AddFoamTemplate(Ref<Node> shelf, Ref<Node> effects) {
  constexpr float kWidth = 0.15f;
  const Ref<Node> foam = AddModelPart(shelf, "Models/Spa/Foam", "Foam")->Scaled(kWidth);
  foam->OnLayer(layers::kProcedure)->Tagged(tags::kBubble)->Add<SphereCollider>();
  // The bursts hang on the effects node, not on the foam. Below the foam they would be switched
  // off together with the clump that they are meant to outlast.
  foam->Add<Foam>()->burst = AddParticles(effects, "Bursts",
                                          {.radius = 0.05f,
                                           .speed = {0.2f, 0.7f},
                                           .gravity = {0, 0.5f, 0},
                                           .drag = 2.5f,
                                           .sway = 0.015f,
                                           .lifetime = {0.45f, 0.9f},
                                           .size = {0.04f, 0.11f},
                                           .grow_in = 0.15f,
                                           .shape = ParticleShape::Bubble,
                                           .on_top = true});
  return foam->Get<MeshRenderer>();
}

/// Jets from the rose, which splash where they land.
Ref<ParticleSystem> AddWater(Ref<Node> rose, Vec3 landing) {
  constexpr float kSpeed = 2.4f;
  // Seconds that a jet needs to reach the landing point. For kLanding the length is about 0.42, so
  // the flight takes 0.42 / 2.4 = 0.17 s. Lifetimes from 0.85 to 1.2 of that let the jets end
  // around the surface, some a little before it and some a little behind.
  const float flight = glm::length(landing) / kSpeed;
  const std::vector<Color> blues{Rgb(0x6cc8ff), Rgb(0xa5e0ff), Rgb(0xe6f7ff)};
  const Ref<ParticleSystem> jets = AddParticles(rose, "Water",
                                                {.loop = true,
                                                 .rate = 420,
                                                 .radius = 0.095f,
                                                 .direction = glm::normalize(landing),
                                                 .cone = 7,
                                                 .speed = kSpeed,
                                                 .follows_node = true,
                                                 .lifetime = {0.85f * flight, 1.2f * flight},
                                                 .size = {0.01f, 0.016f},
                                                 .shape = ParticleShape::Disc,
                                                 .colors = blues,
                                                 .aspect = 7,
                                                 .along_velocity = true});
  const Ref<ParticleSystem> splash = AddParticles(jets->Owner(), "Splash",
                                                  {.loop = true,
                                                   .rate = 70,
                                                   .radius = 0.11f,
                                                   .speed = {0.2f, 0.8f},
                                                   .gravity = {0, -4, 0},
                                                   .lifetime = {0.3f, 0.6f},
                                                   .size = {0.012f, 0.028f},
                                                   .shape = ParticleShape::Disc,
                                                   .colors = blues,
                                                   .aspect = 1.5f,
                                                   .along_velocity = true});
  // The splash node is a child of the jets' node, so this offset is measured from the rose and the
  // splash travels with the shower.
  splash->Owner()->At(landing);
  return jets;
}

Ref<ShowerController> AddShower(Ref<Node> tool) {
  // Finds where the shower must be for its rinse point to cover a given spot of the view. The spot
  // is taken at the depth of the foam, the nozzle offset is subtracted, and the depth is then
  // replaced by the shower's own. Without the subtraction the water would miss the spot by that
  // offset.
  const auto place = [](Vec2 offset) { return WithZ(InView(kLatherView, offset, kFoamZ) - kRinsePoint, kShowerZ); };
  const Ref<ShowerController> shower = tool->Add<ShowerController>();
  shower->_startPoint = tool->AddChild("ShowerStart")->At(place({0.1f, 0.6f}));
  // The lower left limit is stored with its sign turned round, the upper right one as it is.
  shower->_centerOffsetNegative = -place({-0.5f, -1.1f});
  shower->_centerOffsetPositive = place({0.45f, 0.72f});
  // Its up axis points at the leg.
  shower->_shower = shower->_showerTransform = tool->AddChild("Shower")->Turned({90, 0, 0})->Hidden();
  return shower;
}

}  // namespace

void BuildBubbles(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool26_Bubbles, "Bubbles", kLatherView);
  const Ref<BubblesController> tool = step.AddTool<BubblesController>("Bubbles", {.start = kLatherView.focus});
  tool->_bubblesContainer = tool->Owner()->AddChild("Lather");
  tool->_bubblePrefab = AddFoamTemplate(scene.shelf, step.procedure->Owner());
  tool->_showerController = AddShower(tool->Owner());

  // The rose is above and beside what it rinses, so that it hides none of it.
  constexpr Vec3 kLanding{-0.27f, -0.32f, 0};
  // Undoes the quarter turn of the shower node, so that the offsets below it can be given along
  // the tool's own axes.
  const Ref<Node> upright = tool->_showerController->_shower->AddChild("Upright")->Turned({-90, 0, 0});
  // Subtracting the landing offset puts the rose 0.27 to the right of the rinse point and 0.32
  // above it. The jets then cover just that offset and come down at the rinse point in x and y,
  // 0.4 further in z.
  const Ref<Node> rose = upright->AddChild("Rose")->At(kRinsePoint + Vec3{0, 0, 0.4f} - kLanding);
  AddToolModel(rose, "Models/Spa/Shower");

  const Ref<LatherCues> cues = tool->Owner()->Add<LatherCues>();
  cues->tool = tool;
  cues->water = AddWater(rose, kLanding);
  // The two hints exclude each other through IsShowerActive, and neither shows once the tool is
  // completed.
  AddIdleHint(step.panel, "PRESS AND HOLD", [tool] { return !tool->ToolCompleted && !tool->IsShowerActive(); });
  AddIdleHint(step.panel, "DRAG TO RINSE", [tool] { return !tool->ToolCompleted && tool->IsShowerActive(); });

  scene.FitCustomers([](CharacterControls& customer) {
    const auto mark = [&](std::string name, float height) {
      // Turns a spot of the view into the leg's own space: take the offset from the leg's origin,
      // turn it half round about y, and divide by the figure's scale. The half turn makes (0.1,
      // 0.5, -0.3) into (-0.1, 0.5, 0.3). This holds as long as the leg stands at kLegOrigin with
      // that turn and scale.
      const Vec3 from_leg = InView(kLatherView, {-0.1f, height}, kFoamZ) - kLegOrigin;
      return customer.m_dummyLeg->AddChild(std::move(name))->At(Euler(0, 180, 0) * from_leg / kFigureScale);
    };
    customer._bubbleStartSpawnPoint = mark("LatherTop", 0.56f);
    customer._bubbleEndSpawnPoint = mark("LatherBottom", -0.7f);
  });
}

}  // namespace salon
