#include "content/gameplay/gameplay_content.h"
#include "content/gameplay/hud_parts.h"
#include "content/gameplay/tool_icons.h"
#include "engine/render/camera.h"
#include "foundation/layers.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/hud/level_progress_handler.h"
#include "gameplay/hud/tool_progress_view.h"

namespace salon {
namespace {

using namespace kit;

/// Above the tray, under a right thumb.
constexpr float kGoOnHeight = 310;

/// Films the head of the seated copy, on a transparent background.
Ref<Camera> AddPortraitCamera(Ref<Node> stand) {
  constexpr int kPictureSide = 144;
  constexpr Vec3 kFace{0, 9.9f, 0};
  const Ref<Node> node = stand->Parent()->AddChild("HudCustomerCamera")->Hidden();
  const Ref<Camera> camera = node->At(stand->Position() + kFace - kForward * 12.0f)->Add<Camera>();
  camera->layer_mask = MaskOf(layers::kHudCharacter);
  camera->background = kTransparent;
  camera->field_of_view = 15;
  camera->far_plane = 20;
  // The head is some 100 pixels tall here, and its meshes were made to fill the screen.
  camera->model_error = 0.5f;
  camera->target = RenderTexture::Create(kPictureSide, kPictureSide, RenderTexture::Use::Picture);
  return camera;
}

void AddButtons(GameplayView& hud) {
  const Ref<Node> root = hud.Owner();
  hud.m_ResetButton = RoundButton(root, "Reset", "Glyphs/Reset", palette::kLilac, 56).At(anchor::kTopLeft, 46, -44);

  const auto holder = Box(root, "NextStepPlace").At(anchor::kBottomRight, -66, kGoOnHeight);
  hud.m_NextStep = RoundButton(holder, "NextStep", "Glyphs/Check", palette::kGreen, 92).Hidden();

  // The rules show this one at a fraction of its size, so its face is blown up to match.
  constexpr Vec2 kSize{128, 88};
  constexpr float kScale = GameplayView::kNextButtonScale;
  const auto next =
      Box(root, "Next", kSize / kScale).At(anchor::kBottomRight, -82, kGoOnHeight).Scaled(kScale).Hidden();
  const Ref<Node> face = Slab(next, "Face", kSize, palette::kGreen, 30).Scaled(1 / kScale);
  Icon(face, "Glyphs/Arrow", 64);
  // Once a step has begun the rules write its number into the caption, which is no word for a player: it stays out
  // of sight, and the arrow speaks for itself.
  hud.m_NextButtonText = Headline(face, "NEXT", 15, 100, palette::kGreen.ink).At(0, -23).Hidden();
  hud.m_NextButton = MakeButton(next);
}

void AddPanels(GameplayView& hud) {
  const Ref<Node> panels = Layer(hud.Owner(), "ToolPanels");
  for (int i = 0; i < kToolTypeCount; ++i) {
    const auto type = static_cast<ToolType>(i);
    hud.m_ToolsMenu[i] = Layer(panels, std::string{ShortName(type)} + "Panel").Hidden();
    hud.ToolsImages[i] = StepIcon(type).colored;
  }
  hud.eyelinerRoundScroller = BuildWheel(hud.m_ToolsMenu[IndexOf(ToolType::Tool2_EyeLiner)]);

  // Only the eyebrow trimmer can make her angry.
  const auto anger =
      Box(hud.m_ToolsMenu[IndexOf(ToolType::Tool0_Trimmer)], "Anger").At(anchor::kBottom, 0, kBannerHeight + 44);
  hud.AngerFiller = ProgressBar(anger, "Meter", {220, 18}, palette::kRose);
  Icon(anger, "Faces/Calm", 48).At(-128, 0);
  Icon(anger, "Faces/Angry", 48).At(128, 0);
}

/// The line of steps, with the icons of the current and the next one. The strip has taken its place on the screen.
void AddOverview(GameplayView& hud, Ref<Node> templates) {
  const Ref<Node> root = Box(hud.Owner(), "Overview").At(anchor::kTop, 0, -260).Hidden();
  hud.CurrentTool = Icon(root, "", 56).At(-220, 0);
  hud.NextTool = Icon(root, "", 40).At(220, 0);

  const Ref<LevelProgressHandlerV2> line = hud.levelProgressHandler = root->Add<LevelProgressHandlerV2>();
  line->line = Shape(root, "Line", Vec2{0}, palette::kBlush, kRound).Frame();
  const auto cells = Row(root, "Cells", 14);
  cells->fit_content = true;
  line->progressCellsContainer = cells.Frame();
  for (int i = 0; i < kToolTypeCount; ++i) {
    const ToolIcon icon = StepIcon(static_cast<ToolType>(i));
    line->toolsEmptyIcons[i] = icon.grey;
    line->toolsFillIcons[i] = icon.colored;
  }

  const Ref<Node> cell = Card(templates, "Cell", Vec2{30}, kRound);
  line->Cell = cell->Add<ProgressCellV2>();
  line->Cell->highlight = Shape(cell, "Highlight", Vec2{0}, palette::kGold.light, kRound).Stretched(2);
  line->Cell->Icon = Icon(cell, "", 36);
  line->Cell->tick = Icon(cell, "Tick", 26).Hidden();
}

void AddRetryDialogue(GameplayView& hud) {
  const Ref<Node> root = hud.m_RetryDailogueObject = Layer(hud.Owner(), "RetryDialogue").Hidden();
  Scrim(root);
  hud.m_RetryDailogueOuchText = Headline(root, "OUCH!", 76).At(0, 190);
  hud.m_RetryDailogueAngryIcon = Icon(root, "Faces/Angry", 170).At(0, 30);
  hud.m_RetryDailogueButton = PillButton(root, "Retry", "RETRY").At(0, -150);
}

}  // namespace

void BuildHud(const GameplayScene& scene) {
  const Ref<GameplayController> gameplay = scene.game->m_Gameplay;
  // The play loop hides the HUD by the screen's own node.
  const Ref<Node> root = Layer(scene.ui.screens, "Hud").Hidden();
  const Ref<GameplayView> hud = root->Add<GameplayView>();
  hud->m_UIObject = hud->m_UIContainer = root;
  hud->gameplayWorldRefs = gameplay->m_GameplayWorldRefs;

  AddPanels(*hud);
  const Ref<Camera> portrait = AddPortraitCamera(scene.game->cameraController->GetHudCharacterContainer());
  gameplay->m_toolProgressView = BuildProgressStrip(root, portrait->target);
  hud->_hudCharacterCamera = portrait->Owner();
  hud->_hudCharacter = gameplay->m_toolProgressView->playerImageObject->Find("Portrait");
  hud->m_LevelText = Headline(Chip(root, "Level", {132, 38}).At(anchor::kTop, 0, -36), "LEVEL", 21, 112);
  hud->m_choiceSelectionView = BuildOptionTray(root);
  AddButtons(*hud);

  const Ref<Node> templates = Box(root, "Templates").Hidden();
  AddOverview(*hud, templates);
  hud->amountText = Headline(templates, "", 44, 0, palette::kGreen.ink);
  for (const char* icon : {"Faces/Happy", "Faces/InLove", "Heart", "Star"}) {
    hud->expressionTextsAndEmoticons.push_back(Icon(templates, icon, 72));
  }
  AddRetryDialogue(*hud);
  hud->m_Flash = Shape(root, "Flash", kCanvasSize, kWhite).Hidden();

  gameplay->m_GameplayView = scene.game->m_GamePlayView = hud;
}

}  // namespace salon
