/*
 * Connects a tool's builder to the running game. ToolScene::Under gathers the parts of the scene,
 * RegisterStep enters a procedure with its camera preset and zoom, and Step::Install then gives
 * the tool its nodes, limits and place in the procedure. That order matters, because Install
 * copies the type that RegisterStep has set, and the skin and trail helpers read what Install
 * leaves on the tool. What belongs to a customer is handed over as a function that runs when she
 * is created.
 */
#include "content/tools/tool_builder.h"

#include "character/character_controls.h"
#include "engine/assets/model.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/layers.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/view_transform_data.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/icon_refs.h"
#include "gameplay/sequenced_procedure.h"
#include "meta/tool_skin_view.h"

namespace salon {
namespace {

constexpr float kCameraMoveSeconds = 0.7f;
/// Quick enough to arrive with the camera.
constexpr float kZoomSpeed = 5;

/// A tool as the gift screen shows it: centred, of one length for all, and stood up if it is slender.
Ref<Node> AddPrize(Ref<Node> shelf, std::string_view path) {
  constexpr float kLength = 2;
  const Ref<Node> prize = shelf->AddChild("Prize");
  const Ref<Node> fit = prize->AddChild("Fit");
  const Ref<Node> model = AddModel(fit, path);
  // Measured in world space but used below as a local offset, which agrees only while the shelf
  // and the two new nodes are unmoved and unscaled. So measure first, then move and scale.
  Bounds bounds;
  for (const auto& renderer : model->GetAllInChildren<MeshRenderer>()) {
    bounds.Add(renderer->WorldBounds().value_or(Bounds{}));
  }
  const Vec3 size = bounds.Size();
  const float longest = std::max({size.x, size.y, size.z});
  // Brings the model's centre to the origin of `fit`, so that the scaling and turning of `fit`
  // happen about that centre.
  model->At(-bounds.Center());
  fit->Scaled(kLength / longest);
  // A model 2 long and 0.4 high counts as lying down, since 0.4 is less than 1. It is rolled
  // upright if its length runs along x, and pitched upright if along z. The exact comparison works
  // because `longest` is a copy of one of the three sizes.
  if (size.y < longest / 2) fit->Turned(size.x == longest ? Vec3{0, 0, 90} : Vec3{-90, 0, 0});
  return prize;
}

}  // namespace

ToolScene ToolScene::Under(Ref<Node> root, Ref<GameManager> game) {
  const Ref<GameplayWorldRefs> world = game->m_Gameplay->m_GameplayWorldRefs;
  // The layer is set here, before the shelf and the procedures are added under this node.
  const Ref<Node> tools = root->AddChild("Tools")->OnLayer(layers::kProcedure);
  return {.game = game,
          .world = world,
          .hud = game->m_GamePlayView,
          .icons = root->GetInChildren<IconRefs>(),
          .art = world->m_EyebrowLevelsRefs,
          .tools = tools,
          .shelf = tools->AddChild("Templates")->Hidden()};
}

void ToolScene::FitCustomers(std::function<void(CharacterControls&)> fit) const {
  // The function is kept and called long after the builder has returned, so it must capture by
  // value and not refer to the builder's locals.
  game->m_Gameplay->OnCustomerCreated.Add(std::move(fit));
}

void ToolScene::FitCustomers(std::vector<ToolType> steps, std::function<void(CharacterControls&)> fit) const {
  game->m_Gameplay->FitCustomersFor(std::move(steps), std::move(fit));
}

Step RegisterStep(const ToolScene& scene, Ref<AbstractProcedure> procedure, ToolType type, const ToolView& view) {
  procedure->m_ToolType = type;
  // The slot is chosen by type, so a later step of the same type takes the place of an earlier
  // one. The other forms of the disinfectant step rely on this.
  scene.world->m_Tools[IndexOf(type)] = procedure;

  const Ref<CameraController> rig = scene.game->cameraController;
  const Framing framing{.focus = view.focus, .angles = view.angles, .seconds = kCameraMoveSeconds};
  rig->m_ToolInfos.push_back({MakePreset(rig, std::string{ToString(type)}, framing), type});

  // Type and size are copied into the lambda, because `view` may be gone when a customer arrives.
  scene.FitCustomers([type, size = view.size](CharacterControls& customer) {
    const Ref<ToolViewTransformData> tool_view = customer.Owner()->Add<ToolViewTransformData>();
    tool_view->m_ToolType = type;
    tool_view->OrthoSize = size;
    customer.toolViewTransforms.push_back(tool_view);
  });
  return {procedure, scene.hud->m_ToolsMenu[IndexOf(type)], view, scene.art};
}

void Step::Install(Ref<AbstractTool> tool, const ToolPlaces& places, int index) const {
  tool->m_ToolType = procedure->m_ToolType;
  tool->ToolIndex = index;
  tool->m_EyebrowLevelsRefs = art;
  // Without a held size both zooms are equal, so pressing the finger down changes nothing.
  tool->ToolCameraControls = {.IsToolZooming = view.held_size > 0,
                              .NormalZoom = view.size,
                              .ToolZoom = view.held_size > 0 ? view.held_size : view.size,
                              .ZoomSpeed = kZoomSpeed};
  if (!places.reach.Empty()) {
    tool->movementLimit = Vec3{0};
    tool->centerOffsetPositive = places.reach.max;
    // Stored as a distance in the negative direction, hence the sign: a reach from -1.5 to 0.5
    // gives 1.5 here and 0.5 above. With the limit at zero, the offsets alone set the box.
    tool->centerOffsetNegative = -places.reach.min;
  }

  const Ref<Node> node = tool->Owner();
  // Measured along the camera's own axes. `size` is half the screen's height, so twice that takes
  // the tool a full screen height down from its start: 4.4 units at size 2.2.
  const Vec3 away = places.away.value_or(places.start + Euler(view.angles) * Vec3{2, -2, 0} * view.size);
  // Places are in world space, so the tool's node must stay at the origin. The tool begins at the
  // away point, not at its start.
  tool->m_Tool = node->AddChild("Tool")->At(away)->Turned(places.start_angles);
  tool->m_StartPoint = node->AddChild("StartPoint")->At(places.start)->Turned(places.start_angles);
  tool->m_AwayPoint = node->AddChild("AwayPoint")->At(away)->Turned(places.start_angles);
  tool->m_LookTarget = node->AddChild("LookTarget")->At(places.look.value_or(view.focus));

  if (const auto sequence = procedure.As<SequencedProcedure>()) {
    // Tools may be installed in any order: installing index 2 first makes three slots with 0 and 1
    // still empty, and a lower index later doesn't shrink the list.
    sequence->allTools.resize(std::max<size_t>(sequence->allTools.size(), index + 1));
    sequence->allTools[index] = tool;
  } else {
    procedure.As<NormalProcedure>()->m_Tool = tool;
  }
}

Ref<Node> AddToolModel(Ref<Node> parent, std::string_view path) {
  const Ref<Node> model = AddModel(parent, path)->OnLayer(layers::kProcedure);
  // Inactive parts are included, so that a part shown later casts its shadow too.
  for (const auto& renderer : model->GetAllInChildren<MeshRenderer>(Inactive::Include)) renderer->casts_shadow = true;
  return model;
}

void AddSkinCards(AbstractTool& tool, Ref<Node> holder, std::string header, std::vector<OptionModel> skins) {
  // Has to come before `skins` is moved into the card data below. An empty list throws here, as
  // there would be no default skin.
  tool.m_ToolSkin = Clone(skins.at(0).ToolPrefab, holder);
  tool.m_OptionCardData = {.Card = CardTemplate(CardKind::ToolSkin),
                           .ShowTag = true,
                           .ShowHeader = true,
                           .GroupSpacing = 10,
                           .HeaderText = std::move(header),
                           .CardProperty = std::move(skins)};
}

void AddTextureSkins(const ToolScene& scene, AbstractTool& tool, const TextureSkins& skins, int id_offset) {
  // The offset keeps the records apart when tools share a type.
  tool.ToolUnlockID = static_cast<int>(tool.m_ToolType) + id_offset;
  SkinData record{.name = skins.name,
                  .toolUnlockID = tool.ToolUnlockID,
                  .material = LoadModel(skins.model)->MaterialNamed(skins.material),
                  .modelTemplate = AddPrize(scene.shelf, skins.model)};
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold.
  for (char& letter : record.name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (int i = 0; i < skins.count; ++i) {
    record.textures.push_back(LoadTexture(fmt::format("{}{}", skins.textures, i)));
    record.sprites.push_back(LoadSprite(fmt::format("{}{}", skins.icons, i)));
    // A missing picture stops the build at once, naming the skin. Textures and sprites therefore
    // keep the same length, and index i means the same skin in both.
    if (!record.textures.back() || !record.sprites.back()) throw Fault{fmt::format("{} lacks skin {}", skins.name, i)};
  }
  // Added last, so a failed load leaves no half-filled record in the list.
  scene.game->m_toolSkinView->toolSkinsDataObject->tools.push_back(std::move(record));
}

void AddGoldenTrail(AbstractTool& tool, Ref<Node> tip) {
  const ParticleEffect sparkles{
      .play_on_enable = true,
      .loop = true,
      .rate = 6,
      .rate_per_unit = 40,
      .radius = 0.025f,
      .speed = {0.02f, 0.12f},
      .lifetime = {0.4f, 0.8f},
      .size = {0.03f, 0.07f},
      .end_size = 0.2f,
      .spin = {-120, 120},
      .shape = ParticleShape::Sparkle,
      .colors = {palette::kGold.light, palette::kGold.main, kWhite},
      .on_top = true,
  };
  // Needs Install to have set NormalZoom. Dividing by the tip's scale cancels it: at a zoom of 2.2
  // and a tip scaled to 0.5, the local scale is 4.4 and the world scale 2.2. Only x is read, so
  // the tip should be scaled evenly.
  const float scale = tool.ToolCameraControls.NormalZoom / tip->WorldScale().x;
  // Hidden at first; as the effect plays on enabling, showing the node is enough to start it.
  tool.m_GoldenTrailParticle = AddParticles(tip, "GoldenTrail", sparkles)->Owner()->Scaled(scale)->Hidden();
}

}  // namespace salon
