/*
 * Builds the free eye make-up step, in which the player picks a brush and a shade from a palette.
 * BuildDiyMakeUp makes a hidden procedure, borrows the eye shadow's menu panel, and fits the tool
 * with brushes, mask rig, fill bar and aim ring. The shades then go to the tool and to the art
 * lists, and the palette view is wired to the HUD in both directions: loaded data comes in, clicks
 * go out.
 */
#include "character/character_controls.h"
#include "content/character/customer_content.h"
#include "content/gameplay/hud_parts.h"
#include "content/kit/kit.h"
#include "content/tools/cosmetics/cosmetic_tools.h"
#include "content/tools/cosmetics/eye_stage.h"
#include "content/tools/painting_builder.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/ui/scroll_view.h"
#include "foundation/tags.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "tools/cosmetics/diy_eye_make_up.h"
#include "tools/cosmetics/diy_makeup_view.h"
#include "tools/cosmetics/eye_make_up_blending.h"
#include "tools/cosmetics/sprite_progress_bar.h"

namespace salon {
namespace {

using namespace kit;

// The palette's buttons and the held models are both made by looping over this list, so an index
// means the same brush in both. The three entries of `m_MakeBrushes` follow the same order.
constexpr const char* kBrushModels[] = {"ShadowBrush", "LayerBrush", "StencilBrush"};
constexpr Color kShades[] = {Rgb(0xff9cc6), Rgb(0xffa090), Rgb(0xffd890), Rgb(0xb8f0a0),
                             Rgb(0x90f0e0), Rgb(0x98c8ff), Rgb(0xc4a8ff), Rgb(0xf0a8f8)};

Ref<DiyMakeupView> BuildPalette(Ref<Node> panel) {
  constexpr float kHeight = 250;
  const Ref<Node> root =
      Box(panel, "Palette", {kCanvasSize.x, kHeight}).Pivot(anchor::kBottom).At(anchor::kBottom, 0, 0).Hidden();
  const Ref<DiyMakeupView> view = root->Add<DiyMakeupView>();
  TraySheet(root, kHeight);

  view->m_MakeUpBrushesContainer = Row(root, "Brushes", 16).At(0, 70);
  for (const char* model : kBrushModels) {
    const Ref<Node> holder = MakeButton(Card(view->m_MakeUpBrushesContainer, model, Vec2{80}));
    Icon(holder, fmt::format("MakeUp/{}0", model), 72).Named("Icon");
  }

  view->m_MakeUpColorScrollRect = ScrollArea(root, "Shades", {kCanvasSize.x - 24, 80}, Axis::Horizontal, 8).At(0, -16);
  for (size_t i = 0; i < std::size(kShades); ++i) {
    // Only the number of shades matters here: the pans start white, and the colours themselves
    // travel as data from BuildDiyMakeUp.
    const auto pan =
        Shape(view->m_MakeUpColorScrollRect->content->Owner(), fmt::format("Shade{}", i), Vec2{56}, kWhite, kRound);
    pan->gradient = {kWhite, Rgb(0xe0d8e0)};
    MakeButton(pan);
  }
  // One ring serves all the pans, so it hangs from the sheet and not from a pan. At 66 against 56
  // it stands out by 5 on each side, which is the width of its rim.
  const auto ring = Shape(root, "Chosen", Vec2{66}, kTransparent, kRound).Hidden();
  ring->rim_width = 5;
  ring->rim_color = palette::kGreen.main;
  view->m_SelectedMakeUpColorHighlight = ring;
  return view;
}

Ref<SpriteProgressBar> AddFillBar(Ref<Node> tip) {
  constexpr Vec2 kSize{92, 14};
  const Ref<Node> canvas = AddWorldCanvas(tip, "FillBar", kSize, 0.005f)->Owner()->At({0, 0.3f, -0.3f});
  const Ref<SpriteProgressBar> bar = canvas->Add<SpriteProgressBar>();
  Shape(canvas, "Track", kSize + 6.0f, kWhite, 4);
  const Ref<Node> window = Box(canvas, "Window", kSize);
  window->Add<WidgetMask>();
  bar->m_Filler = Shape(window, "Filler", kSize, palette::kGreen.main);
  // The filler is as wide as the masked window, so an offset of 92 moves it exactly out of sight
  // and 0 fills the bar.
  bar->m_MaxAxisOffset = kSize.x;
  return bar;
}

void AddBrushes(DiyEyeMakeUp& tool) {
  constexpr float kModelScale = 1.6f;
  tool.m_ToolModel = tool.m_Tool->AddChild("Brushes")->Scaled(kModelScale);
  tool.m_MakeUpBrushTipMaterial = Material::Create("Bristles", Shading::Cloth);
  tool.m_MakeUpBrushTipMaterial->SetBlend(Blend::Alpha).SetAlwaysWritesDepth(true);
  tool.ToolMaterials = {tool.m_MakeUpBrushTipMaterial};
  for (const char* name : kBrushModels) {
    const Ref<Node> model = AddHeldModel(tool.m_ToolModel, name);
    std::ranges::copy(MakeFadeable(model), std::back_inserter(tool.ToolMaterials));
    // The swap comes after MakeFadeable, which gives the model materials of its own and would
    // otherwise part it from the shared tip material. As the three models share that tip, one
    // change of colour reaches them all.
    ReplaceMaterial(model, "Bristles", tool.m_MakeUpBrushTipMaterial);
  }

  const auto stamp = [](const char* path) {
    const TexturePtr picture = LoadTexture(path);
    // Passing the picture's own width as the scale makes the stamps equally large whatever their
    // resolution, which leaves the size to `brushSize`.
    return Sprite::Create(picture, static_cast<float>(picture->Width()));
  };
  const SpritePtr soft = stamp("Stamps/Feathered");
  // Shadow, a fine line, and a concealer that paints her own skin back.
  tool.m_MakeBrushes = {{.sprite = soft, .brushSize = 0.2f, .brushAlpha = 0.3f, .strength = 0.35f},
                        {.sprite = stamp("Stamps/Round"), .brushSize = 0.06f, .brushAlpha = 0.6f, .strength = 0.25f},
                        {.color = kWhite, .sprite = soft, .brushSize = 0.2f, .brushAlpha = 0.5f, .strength = 0.35f}};
}

}  // namespace

void BuildDiyMakeUp(const ToolScene& scene) {
  constexpr ToolType kType = ToolType::Tool1_EyeMakeup;
  const Ref<NormalProcedure> procedure = scene.tools->AddChild("DiyEyeMakeUp")->Hidden()->Add<NormalProcedure>();
  procedure->m_ToolType = kType;
  // The procedure is made by hand and not with AddStep, because its tool type already has a step;
  // the world keeps it in a field of its own.
  scene.world->m_DiyEyeMakeUp = procedure;

  // This brush is quick, so the view takes in the whole face.
  const ToolView view{.focus = kPresentedEye - kForward * 0.3f, .size = 2.2f};
  const Step step{procedure, scene.hud->m_ToolsMenu[IndexOf(kType)], view, scene.art};
  ToolPlaces places = BrushPlaces(view);
  // BrushPlaces would scale its offset by the view's size and start the brush 1.1 below the focus.
  // This puts it 0.5 below and 0.7 to the side, and keeps only the depth.
  places.start = WithZ(view.focus + Vec3{0.7f, -0.5f, 0}, places.start.z);
  const Ref<DiyEyeMakeUp> tool = step.AddTool<DiyEyeMakeUp>("FreeBrush", places);
  AddBrushes(*tool);
  tool->m_Stroke.style = {.tag = tags::kHead};
  tool->m_Stroke.tip = tool->m_Tool->AddChild("Tip");
  tool->m_Stroke.rig = AddMaskRig(
      *tool, {.pool = scene.game->m_toolBurshObjectPool, .stamp = {.grow_seconds = 0}, .clear = kTransparent});
  tool->m_EyeMakeUpBlending = tool->Owner()->Add<EyeMakeUpBlending>();
  tool->m_CanvasBaseSkin = CustomerMaterials().eyes;
  tool->m_ProgressBar = AddFillBar(tool->m_Stroke.tip);
  // The rules scale it by 150 times the brush's size.
  tool->Circle = tool->m_Stroke.tip->AddChild("Ring");
  // A brush of size 0.2 makes the scale 150 * 0.2 = 30, and 30 * 0.82 / 150 gives a ring of 0.164,
  // a fifth of the eye pictures' width. The ring itself is active below the hidden "Ring" node, so
  // showing that node is enough.
  AddAimRing(tool->Circle, 0.82f / 150)->SetActive(true);
  tool->Circle->Hidden();

  tool->m_MakeUpData.m_MakeUpShades.assign(std::begin(kShades), std::end(kShades));
  scene.art->MakeupColors = tool->m_MakeUpData.m_MakeUpShades;
  scene.art->MakeUpsData = {tool->m_MakeUpData};

  const Ref<DiyMakeupView> palette = BuildPalette(step.panel);
  palette->m_LevelsData = scene.art;
  // Clicks in the palette are raised again as the HUD's own event, so listeners need to know only
  // the HUD.
  palette->m_ToolMenuButtonClicked.Add(
      scene.hud, [hud = scene.hud](int menu, int index) { hud->m_ToolMenuButtonClicked.Raise(menu, index); });
  scene.hud->m_MakeupView = palette->Owner();
  scene.hud->OnLoadMakeupData.Add(palette, &DiyMakeupView::LoadData);
}

}  // namespace salon
