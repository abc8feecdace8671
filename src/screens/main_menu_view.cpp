// The screen, the shop and the badges, and the messages.

#include "screens/main_menu_view.h"

#include "character/character_controls.h"
#include "character/character_model_refs.h"
#include "character/requirement_dialog_menu.h"
#include "core/day_calendar.h"
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "core/settings_store.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/cash_animation.h"
#include "foundation/events_manager.h"
#include "foundation/extension_methods.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "meta/influncers_view.h"
#include "meta/photo/gallery_view.h"
#include "meta/photo/screenshot_handler.h"
#include "screens/chair_spinner.h"
#include "screens/customer_idle_loops.h"
#include "screens/rising_message.h"
#include "screens/settings_view.h"
#include "screens/tools_shelf_view.h"

namespace salon {
namespace {

// Set by CompleteUpgradeTutorial; once it is true, SetUpgradeButtonState no longer shows the
// tutorial hand.
constexpr char kUpgradeTutorialKey[] = "UpgradeTutorial";

/// The player's own level: a VIP's row carries her ordinal instead.
int PlayerLevel() { return GameManager::Instance()->m_GameData->m_LevelNumber; }

}  // namespace

void MainMenuView::OnCreate() {
  BindButtons();
  EventsManager.AvailabelInfluncers.Add(this, &MainMenuView::UpdateInfluncerCount);
  Refs.m_Flash->Owner()->SetActive(false);
}

void MainMenuView::OnEnable() { keyword_index_ = Random.Int(0, static_cast<int>(GameConst.keywordsStartText.size())); }

void MainMenuView::OnUpdate() {
  if (inMainMenu && Input.KeyPressed("B")) Start(GameManager::Instance()->PlayFlash());
}

void MainMenuView::BindButtons() {
  // A button acts when its punch ends, by which time another one may have started the customer.
  const auto bind = [this](Ref<Button> button, std::function<void()> action) {
    // The test sits inside the stored callback, so it judges the state at the moment the action is
    // due and not when the button was bound. A press that comes due while a customer is starting,
    // or while the hub is not shown, is dropped.
    AddListener(button, {this, [this, action] {
                           if (!starting_ && IsShown()) action();
                         }});
  };
  // The stored callback keeps a reference to the event itself. That works because the events
  // passed below are members of this view; a local event would be gone by the time of the click.
  const auto relay = [&](Ref<Button> button, Event<>& event) { bind(button, [&event] { event.Raise(); }); };

  bind(Refs.m_StartButton, [this] { OnStartButtonClicked(); });
  bind(Refs.m_DC_StartButton, [this] { OnStartButtonClicked(); });
  bind(Refs.m_StartVIPCustomerButton, [this] { OnStartVIPCustomerButtonClicked(); });
  bind(Refs.m_ToolsButton, [this] { ToolsButtonClicked(); });
  bind(Refs.m_SettingsButton, [this] { SettingsButtonClicked(); });
  bind(Refs.m_GalleryButton, [] { GameManager::Instance()->m_GalleryView->ShowGallery(); });
  relay(Refs.m_UpgradeButton, UpgradeButtonClicked);
  relay(Refs.m_DecorateButton, DecorateButtonClicked);
  relay(Refs.m_DC_DecorateButton, DecorateButtonClicked);
  relay(Refs.m_InfluncersButton, InfluncerButtonClicked);
  relay(Refs.m_LevelsScreenButton, LevelScreenButtonClicked);
  bind(Refs.m_SkipVIPCustomerButton, [this] {
    SkipVIPCustomerButtonClicked.Raise();
    m_ChairSpinner->Reset();
  });
  // Added to OnClick directly, so it does not pass through the starting_ and IsShown test of the
  // buttons above.
  Refs.m_SkipThisCustomerButton->OnClick.Add(this, [this] {
    GameManager::Instance()->OnSkipNormalLevel();
    m_ChairSpinner->Reset();
  });
}

void MainMenuView::Display() {
  // The arrival, the walk and the idle loops reach the customer through these members, so a new
  // current customer has to be taken over here before the rest of the hub is refreshed.
  characterObject = GameConst.CurrentCharacter->modelRefs->Owner();
  characterAnimator = GameConst.CurrentCharacter->modelRefs->m_characterAnimator;
  m_IdleLoops->characterAnimator = characterAnimator;
  RefreshLevel();
  GameManager::Instance()->m_influncersView->Refresh();
  Refs.BG->Owner()->SetActive(false);
  BaseUIScreen::Display();
  ResetButtonAnimators();

  // Reads and clears the flag in one step, so the buttons show for one opening.
  // IsComingFromReception reads the same flag: after this line it judges by the session and the
  // level number alone.
  Refs.m_DayCompleteButtons->SetActive(std::exchange(DayCompleted, false));
  Refs.m_StartDayCounter->SetActive(CameraRig()->CurrentCameraState() == CameraController::State::MainMenu);
  inMainMenu = true;
  EventsManager.DoFireUpdateWaitingAreaBlurStateEvent(true);
}

void MainMenuView::Hide() {
  BaseUIScreen::Hide();
  inMainMenu = false;
}

void MainMenuView::DisplayUI() {
  LogInfo("DisplayUI");
  AdsManager::Instance()->ShowCrossPromo();
  m_UIObject->SetActive(true);
}

void MainMenuView::BackToGame() {
  RefreshLevel();
  // Display is not called on this path, so the flag has to be cleared by hand, or the next opening
  // would still show the buttons for a finished day.
  DayCompleted = false;
  if (!GameManager::Instance()->isVIPLevel) GameManager::Instance()->m_Gameplay->ShowRequirementDialog();
  tween::DelayedCall(this, 1.5f, [this] { DisplayUI(); });
  Refs.m_DayCompleteButtons->SetActive(false);
}

void MainMenuView::HideMainMenuUI() {
  m_ChairSpinner->RotateChairEnabled = false;
  Refs.BG->Owner()->SetActive(true);
  tween::DelayedCall(this, 0.1f, [this] { Hide(); });
}

// The part of the refresh that Display and BackToGame share. The gallery button needs at least one
// photo and stays hidden for a VIP.
void MainMenuView::RefreshLevel() {
  const bool has_photos = ScreenshotHandler::HasPhotos();
  Refs.m_GalleryButton->Owner()->SetActive(has_photos && !GameManager::Instance()->isVIPLevel);
  UpdateLevel();
  ShowDayDots();
  m_ChairSpinner->Reset();
}

void MainMenuView::UpdateLevel() {
  // ShowButtons reads currentDay to decide on the decorate button and the arrow, so this has to
  // run before it.
  currentDay = GetDay(PlayerLevel());
  Refs.m_LevelText->text = fmt::format("LEVEL {}", PlayerLevel());
  Refs.m_CurrentLevel->text = std::to_string(currentDay);
  Refs.m_NextLevel->text = std::to_string(currentDay + 1);
  for (const Ref<Text>& label : {Refs.m_DayCounterText, Refs.m_StartBtnDayText, Refs.m_DC_StartBtnDayText}) {
    label->text = fmt::format("天数 {}", currentDay);
  }
}

// The first loop test shows as many dots as the day has customers, the second marks those already
// served. With a length of 4 and 2 served, dots 0 to 3 appear, 0 and 1 are marked, and later dots
// are hidden. A day longer than m_Days shows no dots beyond the last one.
void MainMenuView::ShowDayDots() {
  const DayPosition today = LocateDay(PlayerLevel());
  for (int i = 0; i < std::ssize(Refs.m_Days); ++i) {
    const Ref<Node> dot = Refs.m_Days[i]->Owner();
    dot->Parent()->SetActive(i < today.length);
    dot->Child(0)->SetActive(i < today.served);
  }
}

int MainMenuView::GetDay(int levelNumber) { return LocateDay(levelNumber).day; }

int MainMenuView::GetLevelsCompletedForDay(int levelNumber) { return LocateDay(levelNumber).served; }

// A finished day counts for any customer, VIP or not. Otherwise a VIP never comes from the
// reception, and a normal customer does so if no level has been played this session or she is the
// first of her day. With one customer of the day served and a level already played, the answer is
// false. The opening, the start button and the level start each ask again, so a change to these
// inputs in between would make them disagree.
bool MainMenuView::IsComingFromReception() const {
  const Ref<GameManager> game = GameManager::Instance();
  if (DayCompleted) return true;
  return !game->isVIPLevel && (!game->playedFirstLevelOfSession || GetLevelsCompletedForDay(PlayerLevel()) == 0);
}

void MainMenuView::ShowButtons() {
  const Ref<GameManager> game = GameManager::Instance();
  game->ShowRatingsScreen();
  LogInfo("ShowButtons");

  // A VIP gets her banner in place of the start button, the day dots and the shop buttons, which
  // are left as they were.
  if (game->isVIPLevel) {
    PlayVIPEnterAnimation();
    AdsManager::Instance()->HideCrossPromo();
  } else {
    if (IsComingFromReception()) game->m_CashAnimation->m_CashBar->SetActive(true);
    Refs.m_StartBtn->SetActive(true);
    Refs.daysContainer->SetActive(true);
    Refs.m_DC_DecorateButton->Owner()->SetActive(currentDay > 1);
    if (!CameraRig()->isSaloonView) game->m_Gameplay->ShowRequirementDialog();

    const bool past_first_level = PlayerLevel() > 1;
    // Level 1 offers no tools, influencers or decoration. From level 2 the tools button also needs
    // more than one unlocked tool, while the currency depends on the tools alone.
    Refs.m_ToolsButton->Owner()->SetActive(past_first_level && ToolsUnlocked > 1);
    Refs.m_SettingsButton->Owner()->SetActive(false);
    Refs.currencyContainer->SetActive(ToolsUnlocked > 1);
    Refs.m_InfluncersButton->Owner()->SetActive(past_first_level);
    Refs.m_DecorateButton->Owner()->SetActive(past_first_level);
  }
  game->m_influncersView->Refresh();
  if (currentDay > 1) PlaySaloonButtonIdleAnimation();
}

void MainMenuView::HideButtons() {
  for (const Ref<Node>& node : {Refs.m_DialoguePopUp, Refs.m_DayCompleteButtons, Refs.currencyContainer}) {
    node->SetActive(false);
  }
  for (const Ref<Button>& button : {Refs.m_ToolsButton, Refs.m_InfluncersButton, Refs.m_SettingsButton}) {
    button->Owner()->SetActive(false);
  }
  HideStartButtons();
}

// Kept apart from HideButtons because ClearForLevel needs just this part when a level begins.
void MainMenuView::HideStartButtons() {
  Refs.m_StartBtn->SetActive(false);
  Refs.daysContainer->SetActive(false);
  Refs.waitSpinner->Owner()->SetActive(false);
  for (const Ref<Button>& button :
       {Refs.m_StartVIPCustomerButton, Refs.m_SkipVIPCustomerButton, Refs.m_DecorateButton}) {
    button->Owner()->SetActive(false);
  }
}

void MainMenuView::SettingsButtonClicked() { m_SettingsView->Display(); }

void MainMenuView::ToolsButtonClicked() {
  const Ref<Button> close = Refs.m_ToolsCabinetCloseButton;
  // The close button keeps a copy of this lambda after the function has returned, so it must
  // capture by value; a reference to the local close would dangle.
  const auto show_shelf = [this, close](bool shown) {
    const Ref<GameManager> game = GameManager::Instance();
    shown ? game->m_ToolShelfView->Display() : game->m_ToolShelfView->Hide();
    close->Owner()->SetActive(shown);
    ShowToolLabels(shown);
    game->m_Gameplay->m_requirementDialog->ShowTempForUI(!shown, 0);
  };
  show_shelf(true);
  // ShowToolCabinet puts its own handler on the same button. Without clearing, an earlier handler
  // would run as well, and each opening would add one more.
  close->OnClick.Clear();
  close->OnClick.Add(this, [show_shelf] { show_shelf(false); });
  AnalyticsManager::LogToolClickedEvent("tool_rack");
}

void MainMenuView::SetUpgradeButtonState(bool state) {
  Refs.m_UpgradeButton->interactable = state;
  Refs.tutorialHand->SetActive(state && !SettingsStore::GetBool(kUpgradeTutorialKey));
  // Stopped before the state is tested, so that switching off ends the pulse and switching on
  // twice does not leave two running. One round is a punch of 1 s and a pause of 2 s.
  upgrade_pulse_.Kill();
  if (!state) return;
  // Inside a sequence the punch does not count as a tween of the button, which would make it deaf.
  const Tween punch = tween::PunchScale(Refs.m_UpgradeButton->Owner(), Vec3{0.02f}, 1, {.vibrato = 4});
  upgrade_pulse_ = tween::NewSequence(this).Append(punch.Ease(Ease::InBounce)).AppendInterval(2).Loops(kForever);
}

Vec3 MainMenuView::ReturnUpgradeButtonPos() const { return Refs.m_UpgradeBtn->Position(); }

void MainMenuView::CompleteUpgradeTutorial() {
  tween::Kill(Refs.tutorialHand);
  Refs.tutorialHand->SetActive(false);
  SettingsStore::SetBool(kUpgradeTutorialKey, true);
}

// The level is an index for the chairs but a count for the objects. With 3 chairs, level 0 shows
// chair 0 and no object, level 2 shows chair 2 and the first two objects, and level 5 still shows
// chair 2. Objects are only switched on here, so going to a lower level would not hide those
// already shown. Empty lists do nothing.
void MainMenuView::GetCurrentLevelObjects(int shopLevel) {
  const auto& [chairs, objects] = m_EnvUnlocks;
  const std::ptrdiff_t chair = std::min<std::ptrdiff_t>(shopLevel, std::ssize(chairs) - 1);
  for (int i = 0; i < std::ssize(chairs); ++i) chairs[i]->SetActive(i == chair);
  for (int i = 0; i < std::ssize(objects) && i < shopLevel; ++i) objects[i]->SetActive(true);
}

void MainMenuView::PlaySaloonButtonIdleAnimation() {
  constexpr float kRestingHeight = -40;
  const Ref<Widget> arrow = Refs.m_UpgradeButtonArrow;
  // A killed sequence can leave the arrow in mid-air or squashed, so scale and height are put back
  // before the new one starts. Each round waits 4 s, then hops and squashes for 0.6 s.
  arrow_bob_.Kill();
  arrow->Owner()->SetLocalScale(1);
  arrow->SetAnchoredPosition({0, kRestingHeight});
  arrow_bob_ = tween::NewSequence(this)
                   .AppendInterval(4)
                   .Append(tween::MoveAnchoredY(arrow, 0, 0.2f).Ease(Ease::OutSine))
                   .Append(tween::MoveAnchoredY(arrow, kRestingHeight, 0.2f).Ease(Ease::InSine))
                   .Append(tween::ScaleY(arrow->Owner(), 0.8f, 0.1f).Ease(Ease::OutSine))
                   .Append(tween::ScaleY(arrow->Owner(), 1, 0.1f).Ease(Ease::InSine))
                   .Loops(kForever);
}

void MainMenuView::UpdateInfluncerCount(int count) {
  const Ref<Node> badge = Refs.m_InfluncersAvailableCount;
  // The old pulse goes first, so that a count of zero leaves nothing running on a hidden badge.
  // The scale is then set afresh, because the punch may have been cut off halfway.
  badge_pulse_.Kill();
  badge->SetActive(count > 0);
  if (count <= 0) return;

  badge->SetLocalScale(0.5f);
  Refs.m_InfluncersAvailableCountText->text = std::to_string(count);
  // Builds a new tween on each call, as the sequence needs two separate punches. A round lasts 1.9
  // s: two beats of 0.2 s and a pause of 1.5 s.
  const auto beat = [badge] {
    return tween::PunchScale(badge, Vec3{0.1f}, 0.2f, {.vibrato = 1, .elasticity = 0}).Ease(Ease::OutQuad);
  };
  badge_pulse_ = tween::NewSequence(this).Append(beat()).Append(beat()).AppendInterval(1.5f).Loops(kForever);
}

void MainMenuView::ShowVideoNotLoadedYetMessage() {
  ShowRisingMessage(Refs.videoNotLoadedYet, kAdLoadingText, {.from = -36, .to = 350, .seconds = 2});
}

// Uses the same label as the ad message, so the two cannot stand on the screen side by side.
void MainMenuView::ShowTextMessage(const std::string& message) {
  ShowRisingMessage(Refs.videoNotLoadedYet, message, {.from = -250, .to = 0, .seconds = 2});
}

void MainMenuView::ShowFloater(const std::string& text) {
  const Ref<Text> label = Refs.m_FloaterText;
  // Without this the closing callback of an earlier floater would switch the label off under the
  // new text. A floater lasts 2 s: 0.5 s to rise, 1 s to stand and 0.5 s to fade.
  floater_.Kill();
  label->text = text;
  label->SetEnabled(true);
  label->SetAlpha(0);
  label->Frame()->SetAnchoredPosition({label->Frame()->AnchoredPosition().x, -300});
  floater_ = tween::NewSequence(this)
                 .Append(tween::MoveAnchoredY(label->Frame(), 168, 0.5f))
                 .Join(tween::Fade(label, 1, 0.45f))
                 .AppendInterval(1)
                 .Append(tween::Fade(label, 0, 0.5f).Ease(Ease::Linear))
                 .AppendCallback([label] { label->SetEnabled(false); });
}

void MainMenuView::SetSpeechBubbleText() { Refs.m_SpeechBubbleText->text = Random.Pick(m_SpeechBubbleStrings.m_Text); }

// The index only grows, and the modulo brings it back into the list: with 5 keywords, a start at 3
// gives 3, 4, 0, 1. The list must not be empty, since its size is the divisor.
std::string MainMenuView::GetKeyword() {
  return std::string(GameConst.keywordsStartText[keyword_index_++ % GameConst.keywordsStartText.size()]);
}

Ref<CameraController> MainMenuView::CameraRig() { return GameManager::Instance()->cameraController; }

}  // namespace salon
