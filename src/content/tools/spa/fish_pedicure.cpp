/*
 * Puts together the step in which fish nibble dead skin off a customer's foot in a basin.
 * BuildFishPedicure registers the step and its tool, then AddBasin hangs the basin, two waters and
 * the school's controller on that tool. The fish itself is a template on the hidden shelf, and
 * FishLook varies its copies once they start. FitDeadSkin runs later, once for each customer,
 * since the film belongs to her leg and not to the tool.
 */
#include "tools/care/fish_pedicure.h"

#include "character/character_controls.h"
#include "content/tools/finger_hint.h"
#include "content/tools/painting_builder.h"
#include "content/tools/spa/leg_stage.h"
#include "content/tools/spa/spa_tools.h"
#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "foundation/shader_property.h"

namespace salon {
namespace {

/// The dead skin's picture is made for this pitch.
constexpr ToolView kBasinView{.focus = {-0.33f, -10.9f, -4.66f}, .size = 1.66f, .angles = {58, 0, 0}};
// Comes to (-0.33, -11.5, -4.75), the same x as the focus of kBasinView, so the basin stays
// centred on the screen. Move both together.
constexpr Vec3 kBasinPlace = kLegOrigin + Vec3{-0.03f, 0, -0.75f};
constexpr char kFishModel[] = "Models/Spa/Fish";

/// The rules keep fish 0.3 from the middle of the pond, and the foot is wider than that.
constexpr float kPondScale = 1.5f;
constexpr FishPond kPond{.x = {-0.56f, 0.56f}, .y = {0.28f, 0.52f}, .z = {-1.08f, 0.55f}, .speed = {0.32f, 0.52f}};

/// Gives each copy of the template the colours, the size and the beat of its place in the school.
class FishLook : public Component {
 public:
  /// Scales and fins.
  std::vector<std::vector<MaterialPtr>> looks;

  void OnStart() override {
    constexpr float kBeatSpread = 0.137f;
    // A few grown fish among the fry are easier on the eye than a hundred alike, and leave the foot in sight.
    constexpr float kSizes[] = {1.2f, 0.62f, 0.72f, 0.95f, 0.6f, 0.68f, 0.8f};
    // The place counts from 0 and wraps round both lists: place 8 takes size 8 % 7 = 1, which is
    // 0.62, and look 8 % 3 = 2. As 7 and 3 share no factor, a pairing of size and look comes back
    // only after 21 places.
    const int place = Owner()->SiblingIndex();
    const Ref<Node> model = Owner()->Child(0);
    // Multiplies the scale that the template already has, so the correction for the pond's scale
    // is kept.
    model->Scaled(model->LocalScale() * kSizes[place % std::size(kSizes)]);
    // Materials are matched by name, so those in `looks` must be called what the model calls its
    // own. Fish with the same look share them.
    for (const MaterialPtr& material : looks.at(place % looks.size()))
      ReplaceMaterial(Owner(), material->name, material);
    // Without this head start the copies would beat their tails in unison. Place 3 starts 0.411
    // ahead of place 0.
    Owner()->Get<Animator>()->Advance(static_cast<float>(place) * kBeatSpread);
  }
};

/// Keeps the water and what floats on it moving.
class Current : public Component {
 public:
  std::vector<MaterialPtr> waters;
  // Must be set before the first update, which reads it unchecked.
  Ref<Node> floating;

  void OnUpdate() override {
    seconds_ += Time.Delta();
    for (const MaterialPtr& water : waters) {
      // Offsets come from the total time, not from the last offset: after 10 seconds the caustics
      // stand at (0.22, 0.35). The two layers drift in different directions, so the surface
      // doesn't look like one sliding picture.
      water->SetTextureOffset("_Caustics", Vec2{0.022f, 0.035f} * seconds_);
      water->SetTextureOffset("_Ripples", Vec2{-0.05f, 0.02f} * seconds_);
    }
    for (const Ref<Node>& blossom : floating->Children()) {
      // Blossoms next to each other are 2 seconds apart in the same motion, so they don't rock
      // together.
      const float phase = seconds_ + 2 * static_cast<float>(blossom->SiblingIndex());
      // A rock of 4 degrees about every 3.7 seconds, over a slow turn of 40 degrees to either side
      // that takes about 21. This overwrites the blossom's whole local rotation.
      blossom->SetLocalEuler({4 * std::sin(1.7f * phase), 40 * std::sin(0.3f * phase), 0});
    }
  }

 private:
  float seconds_ = 0;
};

Ref<Fish> AddFishTemplate(Ref<Node> shelf) {
  constexpr float kLength = 0.25f;
  const auto model = LoadModel(kFishModel);
  const Ref<Node> root = shelf->AddChild("Fish");
  // Divided by the pond's scale because the copies live inside it: 0.25 / 1.5 is about 0.167, and
  // the pond brings it back to 0.25.
  AddModel(root, kFishModel)->Scaled(kLength / kPondScale);

  const auto graph = std::make_shared<AnimatorGraph>();
  graph->layers.push_back({.states = {{.name = "Swim", .clip = model->ClipNamed("Swim")}}});
  const Ref<Fish> fish = root->Add<Fish>();
  fish->_fishAnimator = root->Add<Animator>(graph);

  const Ref<FishLook> look = root->Add<FishLook>();
  for (const uint32_t hex : {0xff5a14, 0xf5381f, 0xff7d0a}) {
    // Copied for every look, because colouring the loaded model's own material would recolour all
    // three.
    const MaterialPtr scales = model->MaterialNamed("Scales")->Copy();
    const MaterialPtr fins = model->MaterialNamed("Fins")->Copy();
    scales->SetColor(Rgb(hex));
    fins->SetColor(Lerp(Rgb(hex), kWhite, 0.18f));
    look->looks.push_back({scales, fins});
  }
  return fish;
}

// Gives the water a material of its own and enters it in `current`, which scrolls it from then on.
// With `rich`, the caustics picture is used a second time, tiled 1.4 times, as ripples.
Ref<Node> DressWater(Ref<Node> water, Current& current, bool rich) {
  const MaterialPtr material = Material::CreateUnlit("Water", nullptr, Rgb(0xa8f0ff, 0.13f));
  material->SetSurface("water").SetTexture("_Caustics", LoadTexture("Spa/Caustics"));
  if (rich) material->SetTexture("_Ripples", LoadTexture("Spa/Caustics")).SetTextureTiling("_Ripples", Vec2{1.4f});
  water->Get<MeshRenderer>()->SetMaterial(material);
  current.waters.push_back(material);
  return water;
}

void AddBasin(FishPedicure& tool, Ref<Node> shelf) {
  const Ref<Node> basin = tool.m_Basin = AddModel(tool.Owner(), "Models/Spa/Basin")->At(kBasinPlace);
  const Ref<Current> current = basin->Add<Current>();
  current->floating = basin->Find("Blossoms");
  tool.simpleWater = DressWater(basin->Find("Water"), *current, false);
  // Cloned from the plain water so that both lie in the same place; DressWater then gives the
  // clone a separate material.
  tool.stylizedWater = DressWater(Clone(tool.simpleWater, basin), *current, true);

  AddParticles(basin, "Bubbles",
               {.play_on_enable = true,
                .loop = true,
                .rate = 9,
                .box = {1.5f, 0.2f, 2.6f},
                .cone = 8,
                .speed = 0.35f,
                .sway = 0.02f,
                .lifetime = {0.9f, 1.4f},
                .size = {0.04f, 0.1f},
                .grow_in = 0.5f,
                .fade_out = 0.1f,
                .shape = ParticleShape::Bubble})
      ->Owner()
      ->At({0, 0.35f, 0});

  tool.m_School = tool.Owner()->Add<FishController>();
  tool.m_School->_fish = AddFishTemplate(shelf);
  // The scale here and the division in AddFishTemplate cancel out, so both must use kPondScale.
  tool.m_School->_fishContainer = basin->AddChild("Pond")->At({0, 0, 0.2f})->Scaled(kPondScale);
  tool.m_School->_pond = kPond;
}

/// Nothing on the screen can be dragged, so the step says what to do.
void FitDeadSkin(CharacterControls& customer) {
  // Made anew for each customer, so what is done to one film leaves the next customer's untouched.
  const MaterialPtr material = FilmMaterial("DeadSkin");
  material->SetTexture(ShaderProperty::Details1Texture, LoadTexture("Spa/DeadSkin"));
  const auto skin = customer.CharacterFishPedicure = customer.m_dummyLeg->Add<CharacterFishPedicure>();
  skin->_renderer = AddFootFilm(customer, "DeadSkin", material);
  skin->_mesh = FootFilmMesh("Bites");
  skin->_pedicureObj = skin->_pedicureTransform = skin->_renderer->Owner();
}

}  // namespace

void BuildFishPedicure(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool29_FishPedicure, "FishPedicure", kBasinView);
  // There is nothing to hold: the tool only marks where hearts rise from.
  const Ref<FishPedicure> tool = step.AddTool<FishPedicure>("FishPedicure", {.start = kBasinView.focus + kUp * 0.5f});
  // The mask starts white and is stamped black, so the work takes away from what is there instead
  // of adding to it.
  tool->m_Rig = AddMaskRig(
      *tool, {.pool = scene.game->m_toolBurshWithFeatherObjectPool, .stamp = {.color = kBlack}, .clear = kWhite});
  tool->BrushSize = {0.045f, 0.062f};
  tool->BrushScaleTime = {0.2f, 0.4f};
  tool->m_Haptics = tool->Owner()->Add<FishPedicureHaptics>();
  tool->m_CleanParticle = AddFootGleam(tool->Owner());
  tool->m_Hint = AddFingerHint(step.panel, "PRESS AND HOLD", 62);
  AddBasin(*tool, scene.shelf);
  scene.FitCustomers({ToolType::Tool29_FishPedicure}, FitDeadSkin);
}

}  // namespace salon
