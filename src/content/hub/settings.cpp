/*
 * Builds two places for settings: a small drawer that slides out of the hub's corner with a few
 * quick controls, and a full screen with a row per switch. The drawer's music button links them,
 * as it closes the drawer and then asks the hub to open the screen. Both store their widgets in
 * the view that drives them, and no setting is read or changed here.
 */
#include "content/hub/hub.h"
#include "foundation/extension_methods.h"
#include "screens/main_menu_settings_view.h"
#include "screens/main_menu_view.h"
#include "screens/settings_view.h"

namespace salon {
namespace {

using namespace kit;

// The name serves as the row's label and as the switch's name, so a new wording on the screen also
// renames the node.
Ref<SwitchButton> AddSwitchRow(Ref<Node> panel, const std::string& name, const std::string& glyph, float y) {
  const auto row = Well(panel, name + "Row", {344, 76}, 24).At(0, y);
  const auto disc = Slab(row, "Disc", {52, 55}, palette::kLilac).At(anchor::kLeft, 42, 0);
  Icon(disc, glyph, 28).At(0, 3);
  Label(row, name, 27, 140).At(anchor::kLeft, 152, 0)->format.align = TextAlign::Left;
  return Switch(row, name).At(anchor::kRight, -62, 0);
}

}  // namespace

void AddGearPanel(Ref<Node> parent, Ref<MainMenuView> hub) {
  // Closed, only the end of the drawer that holds the gear is on the screen.
  constexpr float kGearRoom = 80;
  constexpr float kClosed = MainMenuSettingsView::kClosedPosition;
  // The width is chosen so that the closed position cancels out: the left end is at `kClosed`, so
  // the right end is at kClosed + (80 - kClosed) = 80. If the closed position changes, 80 still
  // stays in sight.
  const auto drawer = Card(parent, "GearPanel", {kGearRoom - kClosed, 70}, kRound).Solid();
  // The pivot must be on the left for that sum to hold, as the position then gives the left end.
  drawer.Pivot(anchor::kLeft).At(anchor::kTopLeft, kClosed, -44);
  const Ref<MainMenuSettingsView> view = drawer.Root()->Add<MainMenuSettingsView>();
  view->m_SettingPanelRect = drawer.Frame();

  const auto haptics = Switch(drawer, "QuickHaptics").At(anchor::kLeft, 94, -13).Scaled(0.72f);
  Icon(drawer, "Glyphs/Vibration", 28).At(anchor::kLeft, 94, 18).Tinted(palette::kPlum);
  view->m_HapticsButton = haptics;
  view->m_PrivacyPolicyButton =
      RoundButton(drawer, "QuickPrivacy", "Glyphs/Shield", palette::kMint, 50).At(anchor::kLeft, 161, 0);
  const auto more = RoundButton(drawer, "Settings", "Glyphs/Music", palette::kRose, 50).At(anchor::kLeft, 218, 0);
  // The drawer is closed first, so that it is not still open when the player comes back from the
  // settings.
  AddListener(more, {hub, [hub, view] {
                       view->ClosePanel();
                       hub->SettingsButtonClicked();
                     }});

  // The gear is tied to the right end, the part that stays in sight. Closed, its middle is at 80 -
  // 37 = 43, so it covers 15 to 71.
  const auto gear = MakeButton(Slab(drawer, "Gear", {56, 59}, palette::kLilac).At(anchor::kRight, -37, 0));
  view->m_SettingsActionButton = gear;
  view->m_GearIcon = Icon(gear, "Glyphs/Gear", 33).At(0, 3);
  // Lies exactly over the gear and starts fully transparent, so the view can swap the two by
  // changing their opacity.
  view->m_CrossIcon = Icon(gear, "Glyphs/Close", 30).At(0, 3).Tinted(WithAlpha(kWhite, 0));
}

Ref<SettingsView> AddSettingsScreen(Ref<Node> parent) {
  const Ref<SettingsView> screen = Screen<SettingsView>(parent, "SettingsScreen");
  Scrim(screen->m_UIObject);
  const auto panel = Panel(screen->m_UIContainer, "Panel", {420, 490}, palette::kLilac);
  RibbonTitle(panel, "SETTINGS", 250).At(anchor::kTop, 0, -4);

  SettingsViewRefs& refs = screen->m_Refs;
  // The rows are 88 apart and 76 high, which leaves 12 between them.
  refs.m_MusicButton = AddSwitchRow(panel, "Music", "Glyphs/Music", 140);
  refs.m_SoundsButton = AddSwitchRow(panel, "Sounds", "Glyphs/Sound", 52);
  refs.m_HapticsButton = AddSwitchRow(panel, "Haptics", "Glyphs/Vibration", -36);
  refs.m_PrivacyPolicyButton =
      IconPillButton(panel, "Privacy", "Glyphs/Shield", "PRIVACY", palette::kMint, {240, 62}).At(0, -128);
  refs.buildVersion = Label(panel, "", 18, 200).At(anchor::kBottom, 0, 50).Tinted(palette::kSoftPlum);
  // An empty box of the label's width at the same place, so that a tap on the version number
  // reaches this button.
  refs.debugViewButton = MakeButton(Box(panel, "Version", {200, 50}).At(anchor::kBottom, 0, 50));
  refs.m_CloseButton = CloseButton(panel, "CloseSettings");
  return screen;
}

}  // namespace salon
