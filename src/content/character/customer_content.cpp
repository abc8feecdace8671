#include "content/character/customer_content.h"

#include <deque>

#include "character/emoticon_controller.h"
#include "character/vip_stage_controller.h"
#include "content/character/customer_template.h"
#include "content/character/wishes.h"
#include "engine/assets/model.h"
#include "engine/assets/model_cache.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/layers.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"

namespace salon {
namespace {

/// The paths of the customers' templates that exist, oldest first.
RunGlobal<std::deque<std::string>> built;

/// All the customers together would take more memory than the rest of the game.
void MakeRoomFor(const std::string& path) {
  constexpr size_t kMostTemplates = 3;
  // The lashes are fitted to her head, and go with it.
  for (const char* folder : {"Models/Figures", "Models/Heads", "Models/Hair", "Models/MakeUp/Lashes"}) {
    UnloadUnusedModels(folder);
  }
  built.push_back(path);
  if (built.size() <= kMostTemplates) return;
  Destroy(LoadTemplate(built.front()));
  Unload(built.front());
  built.pop_front();
}

/// What `AddFigure` and the template read, and the coarse twins of the first three.
CustomerTemplate TemplateOf(const Look& look, const std::string& path) {
  CustomerTemplate customer{.path = path};
  for (const std::string& model : {"Heads/" + look.head, "Figures/" + look.figure, "Hair/" + look.hair}) {
    customer.models.push_back("Models/" + model);
    customer.distant.push_back("Models/" + model + "Distant");
  }
  if (!look.glasses.empty()) customer.models.push_back("Models/Glasses/" + look.glasses);
  customer.models.push_back("Models/Heads/" + look.head + "Surfaces");
  // The tools fit lashes and highlights made for her head.
  customer.fittings = {"Models/MakeUp/Lashes/" + look.head, "Models/Heads/" + look.head + "Highlights"};
  return customer;
}

/// Each tone has a template of its own, so that dressing one customer never changes another.
std::shared_ptr<CharactersData> ProvideTones(std::string_view folder, std::span<const Look> looks) {
  const auto data = std::make_shared<CharactersData>();
  for (const Look& look : looks) {
    const int index = static_cast<int>(data->characterTones.size());
    const std::string path = fmt::format("{}/{}", folder, index);
    ProvideTemplate(path, [&look, index, path](Ref<Node> shelf) {
      MakeRoomFor(path);
      return BuildCustomerTemplate(shelf, look, index);
    });
    data->characterTones.push_back(
        {static_cast<SkinVariation>(look.skin), SkinColor(look.skin), TemplateOf(look, path), look.gender});
  }
  return data;
}

/// The emoticon pops up at the tool, in close-ups of every size. This holds its picture clear of the work, in the
/// farther margin of the screen, and at one size.
class EmoticonPicture : public Component {
 public:
  void OnEnable() override { largest_ = 0; }

  void OnLateUpdate() override {
    // Shares of the screen's width, and of its height.
    constexpr float kMargin = 0.13f;
    constexpr float kLowest = 0.32f;
    constexpr float kHighest = 0.38f;
    // At the right the buttons that go on stand in that band, up to 0.38 as they throb, so there it starts above them.
    constexpr float kAboveTheButtons = 0.11f;
    constexpr float kSize = 0.085f;
    const Ref<Node> emoticon = Owner()->Parent();
    const float scale = emoticon->LocalScale().x;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || scale <= 0) return;

    Vec3 place = camera->WorldToViewportPoint(emoticon->Position());
    if (largest_ == 0) across_ = place.x < 0.5f ? 1 - kMargin : kMargin;
    const float raise = across_ > 0.5f ? kAboveTheButtons : 0;
    place = {across_, std::clamp(place.y, kLowest + raise, kHighest + raise), place.z};
    const Vec3 position = camera->ViewportToWorldPoint(place);
    Owner()->SetPosition(position);

    largest_ = std::max(largest_, scale);
    const float height = glm::distance(position, camera->ViewportToWorldPoint(place + kUp * kSize));
    const float unscaled = Owner()->Get<SpriteRenderer>()->sprite->WorldSize().y;
    Owner()->SetLocalScale(std::min(height / (unscaled * largest_), kMostEnlarged));
  }

 private:
  /// Without a limit it would be at its full size from the first frame.
  static constexpr float kMostEnlarged = 2.5f;

  float largest_ = 0;
  float across_ = 0;
};

Ref<EmoticonController> BuildEmoticon(Ref<Node> parent) {
  const Ref<Node> node = parent->AddChild("Emoticon")->OnLayer(layers::kProcedure)->Hidden();
  const Ref<EmoticonController> emoticon = node->Add<EmoticonController>();
  const Ref<Node> picture = node->AddChild("Picture")->OnLayer(layers::kProcedure);
  emoticon->spriteRenderer = picture->Add<SpriteRenderer>();
  picture->Add<EmoticonPicture>();
  const auto pair = [](const std::string& mood) {
    return std::vector{LoadSprite("Icons/Emoticons/" + mood + "1"), LoadSprite("Icons/Emoticons/" + mood + "2")};
  };
  emoticon->angryFace = pair("Angry");
  emoticon->coolFace = pair("Cool");
  emoticon->painFace = pair("Pain");
  return emoticon;
}

/// The stage is built around the place where the customer was treated.
Ref<VipStageController> BuildStage(Ref<Node> parent, Ref<Node> customers) {
  const Ref<Node> node = parent->AddChild("PhotoStage")->Scaled(kFigureScale);
  node->SetPosition(customers->Position());
  node->SetRotation(customers->Rotation());

  const Ref<VipStageController> stage = node->Add<VipStageController>();
  stage->EnvContainer = AddModel(node, "Models/Vip/Stage")->Hidden();
  stage->Stool = AddModel(stage->EnvContainer, "Models/Vip/Stool");
  stage->StoolPositions = {{-0.3f, 0, -0.1f}, {0.3f, 0, -0.1f}, {0, 0, 0.02f}};
  AddParticles(stage->EnvContainer, "Glitter",
               {.play_on_enable = true,
                .loop = true,
                .rate = 9,
                .box = {1.3f, 1.6f, 0.1f},
                .speed = 0.02f,
                .lifetime = {0.9f, 1.6f},
                .size = {0.04f, 0.09f},
                .end_size = 0,
                .grow_in = 0.4f,
                .spin = {-40, 40},
                .shape = ParticleShape::Sparkle})
      ->Owner()
      ->At({0, 0.9f, -0.45f});
  return stage;
}

}  // namespace

const WorkingMaterials& CustomerMaterials() {
  constexpr char kPath[] = "Data/WorkingMaterials";
  if (!Load<WorkingMaterials>(kPath)) {
    Provide<WorkingMaterials>(kPath, [] { return std::make_shared<WorkingMaterials>(); });
  }
  return *Load<WorkingMaterials>(kPath);
}

Ref<Node> CustomerPart(const CharacterControls& customer, std::string_view path) {
  return customer.characterTransform->Find(path);
}

void BuildCustomers(const GameplayScene& scene) {
  scene.game->m_CharacterInfo = ProvideTones("Customers", OrdinaryLooks());
  scene.game->m_VIPCharacterInfo = ProvideTones("VipCustomers", VipLooks());

  GameplayController& gameplay = *scene.game->m_Gameplay;
  gameplay.m_requirementDialog = BuildWishBubble(scene.ui.screens);
  gameplay.m_CustomerRequirementController = BuildNailWishCard(scene.root);

  GameplayWorldRefs& world = *gameplay.m_GameplayWorldRefs;
  world.emoticonController = BuildEmoticon(scene.root);
  world.Stage = BuildStage(scene.root, world.m_CharactersContainer);
}

}  // namespace salon
