/*
 * Builds the hidden debug menu: a password panel and a tools panel that share one
 * DebugViewController, with further pages nested under the tools layer. Widgets are created here
 * and handed to components through their fields, while buttons call back into those components.
 * Pages start hidden, and their listeners hold references to nodes rather than to the short-lived
 * Page values. The order of building matters where one page looks up a component that another has
 * added. The rows of the screen log are built here too, but they live outside the menu.
 */
#include "content/debug/debug_menu.h"

#include "core/debug/ab_cohort.h"
#include "core/debug/debug_panels.h"
#include "core/debug/debug_view_controller.h"
#include "core/debug/screen_logger.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_entry.h"
#include "foundation/extension_methods.h"
#include "screens/main_menu_view.h"
#include "screens/settings_view.h"
#include "services/publisher.h"

namespace salon {
namespace {

using namespace kit;

constexpr float kPanelWidth = 460;
constexpr float kLineWidth = 400;
// Two of these fit on one line: centred at -102 and 102, they span -199 to -5 and 5 to 199, which
// leaves a gap of 10 within `kLineWidth`.
constexpr Vec2 kHalfButton{194, 52};
constexpr Vec2 kWideButton{kLineWidth, 52};
/// The middles of a panel's two columns.
constexpr float kLeft = -102;
constexpr float kRight = 102;

// Makes a button that runs `action` on `owner`. Because it goes through std::invoke, `action` may
// be a member function pointer or a callable that takes an Owner&. The caption doubles as the
// node's name.
template <class Owner, class Action>
Placed<Button> ActionButton(Ref<Node> panel, const std::string& caption, Ref<Owner> owner, Action action,
                            Vec2 size = kHalfButton, const Tone& tone = palette::kLilac) {
  const auto button = PillButton(panel, caption, caption, tone, size);
  AddListener(button, {owner, [owner, action] { std::invoke(action, *owner); }});
  return button;
}

// A centred line that starts blank; the caller hands it to a component as a place for text.
Placed<Text> Line(Ref<Node> panel, float y) { return Label(panel, "", 20, kLineWidth).At(0, y); }

/// A hidden page over its parent, with a button that hides it again.
struct Page {
  Page(Ref<Node> parent, const std::string& name, const std::string& title, float height)
      : root{Layer(parent, name).Hidden()} {
    Scrim(root, 0.8f);
    panel = Panel(root, "Panel", {kPanelWidth, height}, palette::kMint);
    RibbonTitle(panel, title, 260, palette::kMint).At(anchor::kTop, 0, -4);
    // Captures a copy of the node reference, not `this`: the Page is a plain value that is gone
    // once building ends, while the button lives on.
    AddListener(CloseButton(panel, "CloseDebugPage"), {root, [page = root] { page->SetActive(false); }});
  }

  // Adds the opening button to another panel. It binds to `root` alone, so it can be called on a
  // temporary Page, as the tools page does for the cohorts.
  void OpenFrom(Ref<Node> panel_below, const std::string& caption, float x, float y) const {
    ActionButton(panel_below, caption, root, [](Node& page) { page.SetActive(true); }).At(x, y);
  }

  Ref<Node> root;
  Ref<Node> panel;
};

Page MetaFilePage(Ref<Node> parent) {
  const Page page{parent, "MetaFiles", "TABLES", 660};
  const Ref<MetaFileDebugUI> picker = page.root->Add<MetaFileDebugUI>();
  picker->m_CurrentFileText = Line(page.panel, 250);
  picker->m_AbTestFileText = Line(page.panel, 218);
  int number = 0;
  for (const char* name : MetaFileDebugUI::m_FileNames) {
    // The init-capture counts up once per file and stores the result by value, so each button
    // keeps its own number, starting from 1. The line below reads the same count for its position,
    // so this must come first.
    const auto choose = [chosen = ++number](MetaFileDebugUI& ui) { ui.SetFileNumber(chosen); };
    // Rows are 64 apart, a 52-high button and a gap of 12: file 1 sits at 156, file 2 at 92. Six
    // fit; a seventh, at -228, would overlap RELOAD at -256.
    ActionButton(page.panel, name, picker, choose, kWideButton).At(0, 220 - 64 * static_cast<float>(number));
  }
  ActionButton(page.panel, "RELOAD", picker, &MetaFileDebugUI::ReloadGame, kHalfButton, palette::kGreen).At(0, -256);
  return page;
}

Page ShortcutsPage(Ref<Node> parent) {
  const Page page{parent, "Shortcuts", "SHORTCUTS", 400};
  // Added to the parent, not to the page, because the tools page fetches this component from its
  // own layer afterwards.
  const Ref<DebugUI> ui = parent->Add<DebugUI>();
  ui->m_ButtonsContainer = page.root;
  ActionButton(page.panel, "LEVEL 1", ui, &DebugUI::OnResetButtonPress).At(kLeft, 96);
  ActionButton(page.panel, "RICH", ui, &DebugUI::OnCashBtnPress).At(kRight, 96);
  ActionButton(page.panel, "ADS", ui, &DebugUI::OnAdsDebugPress).At(kLeft, 28);
  ActionButton(page.panel, "TABLES", ui, &DebugUI::OnMetaDebugPress).At(kRight, 28);
  Label(page.panel, "Sound volume", 22).At(kLeft, -50);
  ui->m_SoundVolumeText = Label(page.panel, "5.0", 22, 120).At(kRight, -50);
  const Ref<Slider> volume = SliderBar(page.panel, "Volume", 360).At(0, -110);
  volume->max = 10;
  // The listener is added only after this, so the starting value cannot reach SetSoundVolume. The
  // label's "5.0" is typed by hand to agree with it; change both together.
  volume->SetValue(5, false);
  volume->OnChanged.Add(ui, &DebugUI::SetSoundVolume);

  // Both inner pages hang under this one, so hiding the shortcuts hides them as well. Their roots
  // go to `ui` instead of getting an OpenFrom button.
  const Page ads{page.root, "Ads", "ADS", 220};
  ActionButton(ads.panel, "SCREEN LOG", ads.root->Add<DebugAdsUI>(), &DebugAdsUI::ToggleAdLogs).At(0, -10);
  ui->m_AdsDebugPanel = ads.root;
  ui->m_MetaDebugPanel = MetaFilePage(page.root).root;
  return page;
}

Page CohortPage(Ref<Node> parent) {
  const Page page{parent, "Cohorts", "COHORTS", 520};
  const Ref<AbCohort> picker = page.root->Add<AbCohort>();
  picker->remoteMetaName = Line(page.panel, 180);
  picker->metaName = Line(page.panel, 148);
  // A template for the picker's buttons, with a blank caption. Its layer is hidden so that the
  // template itself does not show on the page.
  picker->ButtonPrefab = PillButton(Layer(page.root, "Templates").Hidden(), "Cohort", "", palette::kRose, kWideButton);
  picker->ButtonsContainer = Column(page.panel, "Buttons", 12).At(0, -16);
  Label(page.panel, "Choosing one wipes all progress and quits.", 19, kLineWidth).At(0, -190);
  return page;
}

void AddPublisherDebugger(Ref<Node> parent) {
  const Page page{parent, "PublisherDebugger", "SERVICES", 280};
  Label(page.panel, "Every service is a local stand-in.", 22, kLineWidth).At(0, 36);
  Label(page.panel, "Analytics version", 22, 190).At(kLeft, -30);
  page.root->Add<SdkVersionTab>()->versionText = Label(page.panel, "- - -", 22, 190).At(kRight, -30);
  // An event from the services opens this page, not a button wired here. As the page lies under
  // the tools layer, it can be seen only while that layer is shown.
  services::Publisher.OnShowDebugger.Add(page.root, [root = page.root] { root->SetActive(true); });
}

Ref<TextEntry> NumberRow(Ref<Node> panel, const std::string& name, float y) {
  Label(panel, name, 22, 190).At(kLeft, y);
  const Ref<TextEntry> field = EntryField(panel, name + "Field", "", kHalfButton.x).At(kRight, y);
  field->digits_only = true;
  // Nine digits reach 999999999 at most, which fits a 32-bit signed integer; a tenth could exceed
  // its limit of 2147483647.
  field->max_length = 9;
  return field;
}

// A name, a down and an up button, and between them a blank text, which is returned so that the
// view can hold it.
Ref<Text> StepperRow(Ref<Node> panel, const std::string& name, float y, Ref<DebugViewController> view,
                     void (DebugViewController::*add)(float), float step) {
  Label(panel, name, 22, 190).At(kLeft, y);
  // The sign picks the button, its place and the direction of the step. The buttons land at 28 and
  // 176, either side of the 90-wide value at 102.
  for (const float side : {-1.0f, 1.0f}) {
    const auto button = side < 0 ? RoundButton(panel, name + "Down", "Glyphs/Back", palette::kLilac, 48)
                                 : RoundButton(panel, name + "Up", "Glyphs/Forward", palette::kLilac, 48);
    // Captures by value, since `side` and the parameters are gone by the time of a press. For the
    // sensitivity, the down button passes -0.0005 and the up button 0.0005.
    AddListener(button.At(kRight + 74 * side, y), {view, [=] { (*view.*add)(side * step); }});
  }
  return Label(panel, "", 20, 90).At(kRight, y);
}

void AddToolsPage(Ref<DebugViewController> view) {
  using View = DebugViewController;
  view->levelView = Layer(view->Owner(), "Tools");
  const Ref<Node> panel = Panel(view->levelView, "Panel", {kPanelWidth, 800}, palette::kMint).At(0, 10);
  RibbonTitle(panel, "DEBUG", 260, palette::kMint).At(anchor::kTop, 0, -4);
  AddListener(CloseButton(panel, "CloseDebug"), {view.Pointer(), &View::OnPressBackBtn});

  view->remoteMetaName = Label(panel, "", 18, 190).At(kLeft, 330);
  view->metaName = Label(panel, "", 18, 190).At(kRight, 330);
  view->levelInputField = NumberRow(panel, "Level", 276);
  view->viplevelInputField = NumberRow(panel, "VIP", 212);
  view->markerStatusField = NumberRow(panel, "Marker", 148);
  ActionButton(panel, "SAVE", view, &View::OnPressSaveBtn, kWideButton, palette::kGreen).At(0, 80);
  view->toolSensitivityText = StepperRow(panel, "Sensitivity", 14, view, &View::IncSensitivity, 0.0005f);
  view->finalCamOrthoText = StepperRow(panel, "Picture size", -44, view, &View::IncOrthoSize, 0.1f);
  ActionButton(panel, "MORE CASH", view, &View::OnPressGiveExtraCash).At(kLeft, -112);
  ActionButton(panel, "WIPE SAVE", view, &View::OnPressResetState, kHalfButton, palette::kRose).At(kRight, -112);
  ActionButton(panel, "SERVICES", view, &View::OpenAdsDebugger).At(kLeft, -178);
  CohortPage(view->levelView).OpenFrom(panel, "COHORTS", kRight, -178);
  // Must come before the next line, which gets the DebugUI that this call adds to the tools layer.
  ShortcutsPage(view->levelView);
  ActionButton(panel, "PRESS x16", view->levelView->Get<DebugUI>(), &DebugUI::OnButtonClicked).At(kLeft, -244);

  const Ref<WordGameDebugUI> word_game = panel->Add<WordGameDebugUI>();
  ActionButton(panel, "WORD GAME", word_game, &WordGameDebugUI::ToggleWordGameStatus).At(kRight, -244);
  word_game->statusText = Line(panel, -316);
  AddPublisherDebugger(view->levelView);
}

// Neither this panel nor the tools layer is hidden on its own here; only the menu's root is. The
// view holds both, as `passwordView` and `levelView`.
void AddPasswordPage(Ref<DebugViewController> view) {
  const Ref<Node> panel = Panel(view->Owner(), "Password", {kPanelWidth, 300}, palette::kMint);
  view->passwordView = panel;
  RibbonTitle(panel, "DEBUG", 260, palette::kMint).At(anchor::kTop, 0, -4);
  AddListener(CloseButton(panel, "CloseDebug"), {view.Pointer(), &DebugViewController::OnPressBackBtn});
  view->passwordlevelInputField = EntryField(panel, "PasswordField", "Password", kLineWidth).At(0, 36);
  view->passwordlevelInputField->masked = true;
  view->passwordlevelInputField->max_length = 128;
  ActionButton(panel, "OK", view, &DebugViewController::OnPressOKBtn, kHalfButton, palette::kGreen).At(0, -60);
}

// The logger outlives the scene, so each scene gives it new rows.
void AddScreenLogRows(Ref<Node> overlay) {
  float y = -90;
  // Taken by reference, so that each assignment replaces the logger's own entry. The logger's list
  // sets how many rows there are, at -90, -120, -150 and so on down from the top.
  for (Ref<Text>& row : ScreenLogger::Instance()->rows) {
    row = Label(overlay, "", 25, kCanvasSize.x - 10).At(anchor::kTop, 0, y).Tinted(kBlack).Hidden();
    row->format.align = TextAlign::Left;
    y -= 30;
  }
}

}  // namespace

void BuildDebugMenu(const GameplayScene& scene) {
  const Ref<Node> root = Layer(scene.ui.overlay, "DebugMenu").Hidden();
  const Ref<DebugViewController> view = root->Add<DebugViewController>();
  Scrim(root);
  AddPasswordPage(view);
  AddToolsPage(view);
  view->status = Headline(root, "", 30, kLineWidth).At(anchor::kBottom, 0, 48);
  // The settings view receives the menu's root, so the main menu view and its settings view must
  // exist by now.
  scene.game->m_MainMenuView->m_SettingsView->m_Refs.debugView = root;
  // The rows go on the overlay itself, beside the menu's root, so they can show while the menu is
  // hidden.
  AddScreenLogRows(scene.ui.overlay);
}

}  // namespace salon
