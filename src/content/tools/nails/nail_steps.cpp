// The six nail steps. All look straight down on the big toe.

#include "content/character/customer_content.h"
#include "content/tools/finger_hint.h"
#include "content/tools/nails/nail_content.h"
#include "content/tools/painting_builder.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/assets/model.h"
#include "engine/particles/particle_system.h"
#include "foundation/layers.h"
#include "foundation/tags.h"
#include "meta/skin_option.h"
#include "tools/nails/nail_buff_controller.h"
#include "tools/nails/nail_cleaner.h"
#include "tools/nails/nail_cutter.h"
#include "tools/nails/nail_filer.h"
#include "tools/nails/nail_polish.h"
#include "tools/nails/nail_polish_stencil.h"

namespace salon {
namespace {

using enum ToolType;

/// The side of every nail picture.
constexpr int kNailPixels = 512;

/// A point by the nail: `right` and `up` the screen, and `height` above it.
constexpr Vec3 ByNail(float right, float up, float height = 0) {
  // The views look straight down, so up the screen is world z and height above the nail is world
  // y. ByNail(0, -0.13f) is therefore (-0.055, -11.272, -5.52).
  return {kWorkingNailPlace.x + right, kWorkingNailPlace.y + height, kWorkingNailPlace.z + up};
}

/// The longest nail ends above the tray in the first view. The second has room for a tool before the tip.
constexpr ToolView kCloseView{.focus = ByNail(0.008f, -0.08f), .size = 0.38f, .angles = {90, 0, 0}};
constexpr ToolView kTipView{.focus = ByNail(0, -0.13f), .size = 0.46f, .angles = {90, 0, 0}};

/// For a tool that follows the finger. It looks to the far upper left, so its handle lies to the lower right.
ToolPlaces HeldOverNail(float height) {
  // `start` and `look` share a height, so the aim between them is level: (-1.415, 0, 1.59), about
  // 42 degrees to the left of straight up the screen. AddFacing turns a model by this direction.
  return {.start = ByNail(0.115f, -0.09f, height),
          .reach = {.min = ByNail(-0.16f, -0.31f), .max = ByNail(0.16f, 0.17f)},
          .away = ByNail(0.5f, -0.6f, height),
          .look = ByNail(-1.3f, 1.5f, height)};
}

/// In the close view, where the tool must start whole on the screen and never be left behind the tray.
ToolPlaces HeldCloseOverNail(float height) {
  ToolPlaces places = HeldOverNail(height);
  places.start = ByNail(0.02f, -0.03f, height);
  places.reach = {.min = ByNail(-0.16f, -0.235f), .max = ByNail(0.14f, 0.17f)};
  return places;
}

template <class Tool>
Ref<Tool> AddNailTool(const Step& step, std::string name, const ToolPlaces& places) {
  const Ref<Tool> tool = step.AddTool<Tool>(std::move(name), places);
  tool->m_NailLevelsRefs = Load<NailLevelsRefs>(NailLevelsRefs::kPath);
  return tool;
}

// The tools work from below and the tray lies under the nail, so a hint lies at the root of the nail.
constexpr float kHintHeight = 722;

void AddShapeTray(NailShapingTool& tool, const Step& step, std::string hint) {
  tool.m_NailShapeOptionCard = CardTemplate(CardKind::NailShape);
  tool.m_Hint = AddFingerHint(step.panel, std::move(hint), kHintHeight)->Hidden();
}

/// Says what to do with a tool that follows the finger, while it can be used. It keeps clear of the wish card.
void AddDragHint(
    const Step& step, const Ref<NailTool>& tool, std::string text, std::function<bool()> usable = [] { return true; }) {
  constexpr Vec3 kRightOfTheWish{50, 0, 0};
  // `usable` comes last in the test, so it is asked just while the tool runs and is unfinished.
  const Ref<Node> hint = AddIdleHint(
      step.panel, std::move(text),
      [tool, usable = std::move(usable)] { return tool->IsRunning() && !tool->ToolCompleted && usable(); },
      kHintHeight);
  hint->SetLocalPosition(hint->LocalPosition() + kRightOfTheWish);
}

/// A child that faces the tool's look target from its start point.
Ref<Node> AddFacing(const AbstractTool& tool) {
  const Ref<Node> node = tool.m_Tool->AddChild("Facing");
  // The direction is measured in the world but set as a local rotation. The two agree as long as
  // m_Tool has no turn of its own, so this suits tools placed by HeldOverNail, which gives no
  // start angles, and not the cutter or the file.
  node->SetLocalRotation(LookRotation(tool.m_LookTarget->Position() - tool.m_StartPoint->Position()));
  return node;
}

/// A child that is level and upright while `parent` is turned by `degrees`.
Ref<Node> AddLevel(Ref<Node> parent, Vec3 degrees) {
  const Ref<Node> node = parent->AddChild("Level");
  // A turn times its inverse is no turn at all. `degrees` is the parent's turn at which the child
  // comes out level, and need not be its present one: the brush pivot starts at 70 but is undone
  // for 90.
  node->SetLocalRotation(glm::inverse(Euler(degrees)));
  return node;
}

std::shared_ptr<AnimatorGraph> Graph(std::vector<AnimatorState> states) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->layers.push_back({.states = std::move(states)});
  return graph;
}

/// Plays `clip` for as long as a parameter is 1, and to the end of its loop.
std::shared_ptr<AnimatorGraph> LoopWhile(const std::string& parameter, std::shared_ptr<const Clip> rest,
                                         std::shared_ptr<const Clip> clip) {
  // Work begins without a fade once the parameter is set. The looping clips passed in end in the
  // pose they began with, so going back to Rest after a whole loop leaves nothing to undo.
  return Graph(
      {{.name = "Rest", .clip = std::move(rest), .transitions = {{.to = "Work", .when = parameter, .fade_seconds = 0}}},
       {.name = "Work", .clip = std::move(clip), .transitions = {{.to = "Rest", .when = parameter, .equals = 0}}}});
}

/// Leans the node "Head" by these angles at full sway.
std::shared_ptr<AnimatorGraph> Sway(Vec3 rightLeft, Vec3 upDown) {
  const auto pose = [](Vec3 degrees) { return ClipBuilder{0}.Rotation("Head", {{0, degrees}}).Build(); };
  return Graph({{.name = "Sway", .leans = {{"RightLeft", pose(rightLeft)}, {"UpDown", pose(upDown)}}}});
}

/// The four looks of a tool. `rig` puts the model under the skin's root, and fills in the skin's parts.
void AddLooks(const ToolScene& scene, AbstractTool& tool, Ref<Node> holder, const std::string& model,
              std::string header, const std::function<void(SkinOption&, Ref<Node> model)>& rig = {}) {
  std::vector<OptionModel> skins;
  for (const char* look : {"Classic", "Sweetheart", "Minty", "Royal"}) {
    // The count so far numbers the look, so the buffers run from Buffer0 for Classic to Buffer3
    // for Royal, and models and icons must bear those names.
    const std::string name = fmt::format("{}{}", model, skins.size());
    const Ref<Node> root = scene.shelf->AddChild(name);
    const Ref<Node> body = AddToolModel(root, "Models/Nails/" + name);
    if (rig) rig(*root->Add<SkinOption>(), body);
    // The size is read before this look is added, so the last value is true for Royal alone.
    skins.push_back({root, "Icons/Nails/" + name, look, skins.size() == 3});
  }
  AddSkinCards(tool, holder, std::move(header), std::move(skins));
}

/// Bits of nail that fly off sideways.
ParticleEffect Debris(std::vector<Color> colors, Spread size) {
  // World z runs up the screen in these views, so gravity along minus z makes the bits fall down
  // the picture and not away from the camera.
  return {.radius = 0.012f,
          .speed = {0.08f, 0.42f},
          .gravity = {0, 0, -0.35f},
          .drag = 2,
          .lifetime = {0.35f, 0.75f},
          .size = size,
          .end_size = 0.5f,
          .rotation = {0, 360},
          .spin = {-400, 400},
          .shape = ParticleShape::Square,
          .colors = std::move(colors),
          .on_top = true};
}

Ref<ParticleSystem> AddDust(Ref<Node> tip, Vec3 box) {
  ParticleEffect dust = Debris({kWhite, Rgb(0xfff1cf), Rgb(0xead08a)}, {0.004f, 0.012f});
  dust.loop = true;
  dust.rate = 80;
  dust.box = box;
  dust.shape = ParticleShape::Disc;
  return AddParticles(tip, "Dust", dust);
}

void BuildBuffer(const ToolScene& scene) {
  constexpr float kHeadLength = 0.15f;
  const Step step =
      AddStep(scene, Tool25_NailBuff, "NailBuff", {.focus = ByNail(0, -0.08f), .size = 0.42f, .angles = {90, 0, 0}});
  const auto tool = AddNailTool<NailBuffController>(step, "Buffer", HeldOverNail(0.04f));
  tool->m_toolSensitivity = 0.4f;
  tool->m_NailBuffHapticsController = tool->Owner()->Add<NailBuffHapticsController>();
  tool->CavityRemovalPoint = tool->m_Tool->AddChild("Tip");
  tool->_scatterParticle = AddDust(tool->CavityRemovalPoint, Vec3{0.02f});
  tool->_toolModel = AddFacing(*tool);
  tool->_tool = tool->_toolModel->AddChild("Head")->At({0, 0, -kHeadLength});

  // With Head turned by (-10, 0, 180) the level child is straight again, and 0.15 forward undoes
  // the 0.15 back, so the bit sits on the tool's own origin, where Tip is. At other angles it
  // swings about Head. Both offsets must stay equal for this to hold.
  const Ref<Node> holder =
      AddLevel(tool->_tool, {-10, 0, 180})->AddChild("Holder")->At({0, 0, kHeadLength})->Turned({24, 0, 0});
  // A full turn in 0.22 seconds at even speed is about 4.5 turns a second. It ends at 360, the
  // same pose as 0, so the loop shows no jump.
  const auto spin = LoopWhile(
      "RotateTip", nullptr,
      ClipBuilder{0.22f}.Looping().Rotation("Bit", {{0, Vec3{0}}, {0.22f, {0, 0, 360}, Ease::Linear}}).Build());
  AddLooks(scene, *tool, holder, "Buffer", "PICK A BUFFER",
           [&](SkinOption& skin, Ref<Node> model) { skin.ToolAnimator = model->Add<Animator>(spin); });
  AddDragHint(step, tool, "DRAG TO BUFF");
}

void AddStroke(NailPaintingTool& tool, const MaskSetup& mask, StrokeStyle style) {
  constexpr float kStampSpacing = 0.35f;
  style.tag = tags::kNail;
  // The gap is 0.35 of a stamp, so neighbours overlap into one stroke: 0.0665 for the polish's
  // 0.19 and 0.0805 for the cleaner's 0.23.
  style.lag = style.spacing = mask.stamp.size * kStampSpacing;
  // FitWorkingNails puts the nail's seat on this layer. A stroke that looked at others could land
  // on the leg's coarse collider.
  style.layers = MaskOf(layers::kProcedure);
  tool.m_Stroke.style = std::move(style);
  tool.m_Stroke.rig = AddMaskRig(tool, mask);
  tool.m_Stroke.tip = tool.m_Tool->AddChild("Tip");
  tool.m_NailPolishMaterial = CustomerMaterials().nail;
  tool.m_Haptics = tool.Owner()->Add<MovementHaptics>();
}

void AddRevealStroke(RevealTool& tool, Ref<ToolBurshObjectPool> pool, StampStyle stamp) {
  // Stamps appear at full size here, so the half second of growth in kPolishStamp is dropped for
  // the single coat. `stamp` is a copy, so the painters keep theirs.
  stamp.grow_seconds = 0;
  // The limit grows with the stamp: 0.92 for the cleaner and 0.76 for the single coat.
  AddStroke(tool, {.pool = pool, .side = kNailPixels, .stamp = stamp}, {.longest_fill = 4 * stamp.size});
  tool.m_toolSensitivity = 0.65f;
}

void BuildCleaner(const ToolScene& scene) {
  const Step step = AddStep(scene, Tool27_NailCleaner, "NailCleaner", kCloseView);
  const auto tool = AddNailTool<NailCleaner>(step, "Cleaner", HeldCloseOverNail(0.012f));
  AddRevealStroke(*tool, scene.game->m_toolBurshWithFeatherObjectPool, {.size = 0.23f, .stretch = 1.4f});
  tool->ToolProgressValue = 0.92f;

  const ParticleEffect suds{.play_on_enable = true,
                            .loop = true,
                            .rate = 22,
                            .radius = 0.04f,
                            .speed = {0.02f, 0.09f},
                            .lifetime = {0.4f, 0.8f},
                            .size = {0.012f, 0.03f},
                            .grow_in = 0.3f,
                            .spin = {-90, 90},
                            .shape = ParticleShape::Sparkle,
                            .colors = {kWhite, Rgb(0xd5f8ff)},
                            .on_top = true};
  // The suds are hidden but set to play when enabled, so showing their node is all it takes to
  // start them.
  tool->_glowParticle = AddParticles(tool->m_Stroke.tip, "Glow", suds)->Owner()->Hidden();

  constexpr Vec3 kForcedAngles{-90, 0, 180};
  const auto sway = Sway({0, 14, -16}, {16, 0, 0});
  AddLooks(scene, *tool, AddFacing(*tool), "Cleaner", "PICK A SPONGE", [&](SkinOption& skin, Ref<Node> model) {
    // The nodes run from the skin's root through Tilt and Level to the model. Tilt holds the
    // angles and Level cancels them, so the model looks unturned until Tilt moves away from these
    // angles.
    skin.ToolTransform = skin.Owner()->AddChild("Tilt")->Turned(kForcedAngles);
    model->SetParent(AddLevel(skin.ToolTransform, kForcedAngles), Keep::Local);
    skin.ToolAnimator = model->Add<Animator>(sway);
  });
  AddDragHint(step, tool, "DRAG TO CLEAN", [tool] { return tool->IsReady(); });
}

/// The skin under the holder comes and goes, so its lever is looked up each time.
void PressLever(Node& holder, Vec4 pressed) {
  // Only x of the value counts, from 0 for open to 1 for pressed. At 1 the lever is turned by -17
  // degrees and the holder is scaled to 1.05 wide and 0.7 high; at 0.5 these are -8.5, 1.025 and
  // 0.85.
  holder.Find("Lever")->SetLocalEuler({-17 * pressed.x, 0, 0});
  holder.SetLocalScale(Vec3{1 + 0.05f * pressed.x, 1 - 0.3f * pressed.x, 1});
}

void BuildCutter(const ToolScene& scene) {
  const Step step = AddStep(scene, Tool21_NailCutter, "NailCutter", kTipView);
  const auto tool = AddNailTool<NailCutter>(
      step, "Cutter", {.start = ByNail(0.12f, -0.17f), .start_angles = {0, -14, 0}, .away = ByNail(0.6f, -0.8f)});
  AddShapeTray(*tool, step, "TAP TO CLIP");
  tool->m_CutPoint = tool->m_Tool->AddChild("Blade");
  ParticleEffect clippings = Debris({Rgb(0xfff1cf), Rgb(0xe9c877), kWhite}, {0.006f, 0.016f});
  clippings.duration = 0.1f;
  clippings.burst = 16;
  clippings.box = {0.1f, 0, 0};
  tool->m_NailCuttingParticles = AddParticles(tool->m_CutPoint, "Clippings", clippings);

  const auto bite =
      ClipBuilder{0.3f}.Number("Holder", PressLever, {{0, 0}, {0.1f, 1, Ease::InQuad}, {0.3f, 0}}).Build();
  // The animator sits on m_Tool, since the clip drives the child named Holder, which is added to
  // m_Tool below and stays while skins come and go. Open leaves on Cut; Bite returns without a
  // parameter.
  tool->m_Animator = tool->m_Tool->Add<Animator>(
      Graph({{.name = "Open", .transitions = {{.to = "Bite", .when = "Cut", .fade_seconds = 0}}},
             {.name = "Bite", .clip = bite, .transitions = {{.to = "Open", .after = 1.2f, .fade_seconds = 0}}}}));
  AddLooks(scene, *tool, tool->m_Tool->AddChild("Holder")->Turned({6, 0, 12}), "Clipper", "PICK A CLIPPER");
}

void BuildFile(const ToolScene& scene) {
  constexpr Vec3 kFilingAngles{-15, 0, 175};
  const Step step = AddStep(scene, Tool22_NailFiler, "NailFiler", kTipView);
  const auto tool = AddNailTool<NailFiler>(
      step, "File", {.start = ByNail(0, -0.225f), .start_angles = kFilingAngles, .away = ByNail(0.7f, -0.7f)});
  AddShapeTray(*tool, step, "HOLD TO FILE");
  tool->m_NailFilerHaptics = tool->Owner()->Add<NailFilerHaptics>();
  tool->m_NailBlendSpeed = 60;
  tool->m_NailFileSpeed = 14;
  tool->m_FilerMovementSpeed = 0.0014f;

  // The tool starts turned by kFilingAngles, and this node cancels that. Dust, contact box and
  // file all hang from it, so their axes match the screen: x across and z up.
  const Ref<Node> level = AddLevel(tool->m_Tool, kFilingAngles);
  tool->m_nailFileParticles = AddDust(level, {0.09f, 0, 0});
  const Ref<Node> contact = level->AddChild("Contact")->OnLayer(layers::kIgnoreRaycast);
  contact->Add<Body>();
  // The box is 0.06 deep and centred at -0.03, so it reaches from -0.06 to 0 and its front face
  // lies on the tool's own line, with the rest below it on the screen.
  contact->Add<BoxCollider>(Vec3{0.3f, 0.16f, 0.06f})->center = {0, 0, -0.03f};
  tool->m_nailCollisionDetector = contact->Add<NailCollisionDetector>();

  constexpr Vec3 kStroke{0.06f, 0, 0};
  // The board goes from the middle to 0.06 on one side, 0.06 on the other and back. The first move
  // slows towards its end and the last speeds up, so the board crosses the middle without a halt
  // where the loop joins. The rest clip holds it at 0.
  const auto saw = LoopWhile(
      "Saw", ClipBuilder{0}.Position("Board", {{0, Vec3{0}}}).Build(),
      ClipBuilder{0.32f}
          .Looping()
          .Position("Board",
                    {{0, Vec3{0}}, {0.08f, kStroke, Ease::OutSine}, {0.24f, -kStroke}, {0.32f, Vec3{0}, Ease::InSine}})
          .Build());
  AddLooks(scene, *tool, level->AddChild("Holder")->At({0, 0.012f, 0}), "File", "PICK A FILE",
           [&](SkinOption& skin, Ref<Node> model) { skin.ToolAnimation = model->Add<Animator>(saw); });
}

constexpr StampStyle kPolishStamp{
    .size = 0.19f, .stretch = 1.25f, .start_share = 0.8f, .grow_seconds = 0.5f, .relief_alpha = 0.1f};
constexpr float kBrushHeight = 0.045f;

/// The pivot lies behind the tip, which therefore dips as the brush tilts.
PolishBrush AddBrush(Ref<Node> facing) {
  constexpr float kPivotToTip = 0.06f;
  // The pivot starts at 70 and its level child undoes 90, so the brush begins 20 degrees off
  // level. The tip is 0.06 from the pivot and so reaches 0.06 * cos 20 = 0.0564 forward; stepping
  // back by 0.94 * 0.06 puts it over the tool's origin. Another start angle needs another factor
  // than 0.94.
  const Ref<Node> pivot = facing->AddChild("Pivot")->At({0, 0, -0.94f * kPivotToTip})->Turned({70, 0, 0});
  const Ref<Node> model = AddToolModel(AddLevel(pivot, {90, 0, 0}), "Models/Nails/Brush");
  model->At({0, 0, kPivotToTip})->Turned({24, 0, 0});
  return {.m_NailPolishBrush = pivot,
          ._toolAnimator = model->Add<Animator>(Sway({0, -13, 0}, {-10, -9, 0})),
          .ToolTip = LoadModel("Models/Nails/Brush")->MaterialNamed("Polish"),
          .m_NailPolishOptionCard = CardTemplate(CardKind::NailPolish)};
}

template <class Painter>
Ref<Painter> AddPainter(const ToolScene& scene, const Step& step, std::string name) {
  const auto tool = AddNailTool<Painter>(step, std::move(name), HeldCloseOverNail(kBrushHeight));
  AddStroke(*tool, {.pool = scene.game->m_nailPolishBurshObjectPool, .side = kNailPixels, .stamp = kPolishStamp},
            {.forgiveness = 0.02f});
  tool->m_toolSensitivity = 0.5f;
  tool->m_brushModel = AddFacing(*tool);
  tool->m_Brush = AddBrush(tool->m_brushModel);
  AddDragHint(step, tool, "DRAG TO PAINT", [tool] { return tool->IsReady() && !tool->IsWaitingForColor(); });
  return tool;
}

void BuildPolish(const ToolScene& scene, const MaterialPtr& sticker) {
  const Step step = AddStep(scene, Tool23_NailPolish, "NailPolish", kCloseView);
  // The step is bound to the tool that is added last, so the single coat stands by.
  const auto single_coat = AddNailTool<NailPolish>(step, "SingleCoat", HeldCloseOverNail(kBrushHeight));
  AddRevealStroke(*single_coat, scene.game->m_nailPolishBurshObjectPool, kPolishStamp);
  single_coat->m_Brush = AddBrush(AddFacing(*single_coat));
  single_coat->StencilMaterial = sticker;
  single_coat->Owner()->Hidden();

  AddPainter<NailPolishSplit>(scene, step, "Polish");
}

MaterialPtr StickerMaterial() {
  const MaterialPtr sticker = LoadModel("Models/Nails/Sticker")->MaterialNamed("Sticker");
  // Cutout draws a pixel fully or not at all, with the limit at alpha 0.4, so the sticker's edges
  // are crisp. This one material goes to the customers' stickers, the single coat and the stencil
  // tool.
  sticker->SetSurface("sticker").SetBlend(Blend::Cutout).SetFloat("_AlphaCutoff", 0.4f);
  return sticker;
}

}  // namespace

void BuildNailTools(const ToolScene& scene) {
  // The registry must be there before customers are fitted and tools are added, as both read it.
  // The sticker comes next, since fitting needs it too.
  ProvideNailArt();
  const MaterialPtr sticker = StickerMaterial();
  FitWorkingNails(scene, sticker);
  BuildBuffer(scene);
  BuildCleaner(scene);
  BuildCutter(scene);
  BuildFile(scene);
  BuildPolish(scene, sticker);
  const Step stencils = AddStep(scene, Tool24_NailStencil, "NailStencil", kCloseView);
  AddPainter<NailPolishStencil>(scene, stencils, "Stencil")->StencilStickerMaterial = sticker;
}

}  // namespace salon
