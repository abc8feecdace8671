// Start-up, and loading a customer.

#include "core/game_manager.h"

#include "character/character_controls.h"
#include "character/character_eyes_controls.h"
#include "character/characters_data.h"
#include "core/customer_choice.h"
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/scene_indexes.h"
#include "core/settings_store.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/background_colors.h"
#include "foundation/layers.h"
#include "foundation/sounds_controller.h"
#include "foundation/utils.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "meta/gift_pack_view.h"
#include "meta/influncers_view.h"
#include "meta/photo/insta_filter_handler.h"
#include "meta/tool_skin_data.h"
#include "meta/tool_skin_view.h"
#include "screens/day_completed_view.h"
#include "screens/level_end_view.h"
#include "screens/levels_menu.h"
#include "screens/main_menu_view.h"
#include "screens/tools_unlock_view.h"

namespace salon {

// Wires the screens to the save data once, then brings in one customer at a time. Start-up fills
// the save data first, then hands its lists to the screens, hooks up the buttons and refreshes the
// counters. LoadGame decides whether the next visit is a VIP's or an ordinary one, and that flag
// steers the bonus, the choice of character and the portrait's backdrop. The choice is left in
// GameConst before the play loop sets the character up, and a copy of the resulting customer is
// posed in the portrait studio.
void GameManager::Initialize() {
  m_GameData->Initialize();
  LoadDataToObject();
  m_Gameplay->Initialize();
  RegisterListeners();

  // The stored skin states go into a copy, so that the asset stays as it was made.
  std::shared_ptr<ToolSkinData>& skins = m_toolSkinView->toolSkinDataObject;
  // The reference is to the view's own pointer, so this assignment makes the view itself use the
  // copy. It has to come before the load below, which writes into whatever the pointer holds.
  skins = std::make_shared<ToolSkinData>(*skins);
  skins->LoadPrefsData();

  m_ToolsUnlock->Initialize();
  m_GiftPackView->Initialize();
  m_DayCompletedView->Initialize();
  m_influncersView->Initialize();
  UpdateCash();
  UpdateDiamonds(false);
  // Needs the price list that LoadDataToObject gave to the main menu: with an empty list the shop
  // would count as fully upgraded and the upgrade button would be hidden.
  SetLevelUnlocks();
  FindInScenes<InstaFilterHandler>()->OnProfilePictureGenerated.Add(
      this, [this](TexturePtr picture) { m_LevelEnd->refs.initialImage->SetTexture(std::move(picture)); });
  AnalyticsManager::LogRetention();
}

void GameManager::LoadDataToObject() {
  m_MainMenuView->m_ShopUpgrades = m_GameData->m_ShopUpgrade;
  m_LevelEnd->SetCommentsData(m_GameData->m_CommentsModel);
  m_LevelEnd->m_CharacterNames = m_GameData->m_CharacterInfoModel;
}

void GameManager::RegisterListeners() {
  // Clearing first leaves one handler per button, so registering again does not make a tap act
  // twice. It also drops listeners added earlier, so other code has to subscribe after this has
  // run.
  const auto answer = [this](Event<>& event, void (GameManager::*handler)()) {
    event.Clear();
    event.Add(this, handler);
  };
  answer(m_MainMenuView->StartButtonClicked, &GameManager::StartGame);
  answer(m_MainMenuView->UpgradeButtonClicked, &GameManager::UpdateShopLevel);
  answer(m_MainMenuView->LevelScreenButtonClicked, &GameManager::ShowLevelScreen);
  answer(m_MainMenuView->DecorateButtonClicked, &GameManager::ShowSaloonDecor);
  // The VIP's start button can share StartGame because LoadGame has already chosen the visit.
  answer(m_MainMenuView->StartVIPCustomerButtonClicked, &GameManager::StartGame);
  answer(m_MainMenuView->SkipVIPCustomerButtonClicked, &GameManager::OnSkipVIPCustomerButtonClicked);
  answer(m_MainMenuView->InfluncerButtonClicked, &GameManager::ShowInfluncer);
  answer(m_LevelsMenu->LevelCloseButtonClicked, &GameManager::HideLevelScreen);
  answer(m_LevelEnd->OnDoneButtonClickEvent, &GameManager::OnLevelEndDoneButtonClicked);
  answer(m_DayCompletedView->OnCollectButtonClickEvent, &GameManager::CollectCoins);
  answer(m_DayCompletedView->OnAdsButtonClickEvent, &GameManager::ShowRewardedAds);
  answer(m_GiftPackView->OnCloseButtonClickEvent, &GameManager::OnCloseGiftPackView);
  answer(m_GiftPackView->OnGetSkinButtonClickEvent, &GameManager::ShowRewardedAdOnSkin);
}

// The order matters: the VIP flag and the level data come first because PickCharacter reads both,
// and the character is set up before its node is fetched and copied for the portrait.
void GameManager::LoadGame() {
  isLevelEnd = false;
  // After a replay the save data still holds the replayed number.
  const int level = m_GameData->LoadNumberLevel();
  // Stored level 1 keeps interstitials off unless the GameConst switch allows them from the start;
  // level 2 turns them on either way.
  AdsManager::Instance()->_showInterstitial = level > 1 || GameConst.IntersEnabledOnGameInit;

  isVIPLevel = m_GameData->IsNextLevelVIP();
  if (isVIPLevel) {
    constexpr int kVipBonusFactor = 4;
    m_GameData->LoadVIPLevelData();
    m_GameData->SetEarnedLevelCash(GenerateLevelCashReward());
    // Read back from the earned cash, which therefore has to be set on the line before. Earned
    // cash of 50 gives a bonus of 200.
    m_GameData->VIPCustomerCashBonus = kVipBonusFactor * m_GameData->EarnedLevelCash();
    DisableHUDTopCurrencyIcon();
  } else {
    m_GameData->LoadLevelData();
  }

  PickCharacter();
  m_Gameplay->SetUpCharacter();
  m_Gameplay->LoadGame();
  // Fetched again for each customer, since the portrait below and the final photo both clone this
  // node.
  m_Character = m_Gameplay->m_GameplayWorldRefs->currentCharacter;
  SetInitialCharacterImage();
  RefreshUpgradeButton();
}

void GameManager::PickCharacter() {
  // Returns before the stored rotation is touched, so a VIP's visit does not use up an ordinary
  // customer's turn.
  if (isVIPLevel) {
    GameConst.m_PickAvatar = ChooseVipCustomer(CurrentLevel().characterId);
    return;
  }
  GameConst.m_PickAvatar = ChooseCustomer(CurrentLevel().characterId);
  const int tones = static_cast<int>(m_CharacterInfo->characterTones.size());
  // Stores the index after the one just used, going back to the start at the end of the list: with
  // 10 tones, pick 3 stores 4 and pick 9 stores 0.
  SettingsStore::SetInt("getChararcter", Wrap(GameConst.m_PickAvatar + 1, tones));
}

void GameManager::SetInitialCharacterImage() {
  constexpr int kOrdinaryBackdrop = 2;
  const Ref<GameplayWorldRefs> world = m_Gameplay->m_GameplayWorldRefs;
  const std::vector<Color>& palette = world->imageBackgroundColor->m_Colors;
  // A VIP gets a random colour from the palette, an ordinary customer always the third one, so the
  // palette needs at least three entries.
  world->imageBackgroundMaterial->SetColor("_Color", isVIPLevel ? Random.Pick(palette) : palette.at(kOrdinaryBackdrop));

  const Ref<Node> portrait = PlaceInStudio(m_Character, GameConst.CurrentCharacter->pictureScale);
  portrait->GetInChildren<Animator>()->Play("StandStill", 0, 0.0f);
  portrait->GetInChildren<CharacterControls>()->m_Eyes->OpenEyes(true);
}

Ref<Node> GameManager::PlaceInStudio(Ref<Node> customer, Vec3 scale) {
  // The opening portrait and the final photo share this studio, so the earlier copy is removed
  // before a new one is placed.
  EmptyStudio();
  const Ref<Node> copy = Clone(customer, m_InitialCharacterImgContainer);
  // Her shadow belongs to the salon's floor.
  Utils::RunOnChildrenRecursive(copy, [](Ref<Node> part) {
    if (part->Layer() == layers::kSalon) part->SetActive(false);
  });
  // The shadow is recognised by its salon layer, so the move to the portrait layer comes after it
  // has been hidden.
  copy->At({0, 0, 0})->Turned({0, 0, 0})->Scaled(scale)->OnLayer(layers::kPortrait)->SetActive(true);
  return copy;
}

void GameManager::EmptyStudio() {
  for (const Ref<Node>& copy : m_InitialCharacterImgContainer->Children()) Destroy(copy);
}

void GameManager::LoadingCompleted() {
  OpenHub();
  AnalyticsManager::LogRetention();
  constexpr char kLevelZeroSent[] = "LevelZeroEventSent";
  // An unset key reads as 0, so the level-zero event goes out on the first launch only; the stored
  // 1 blocks it afterwards.
  if (SettingsStore::GetInt(kLevelZeroSent) == 0) {
    AnalyticsManager::LogAchievedLevelEvent(0);
    SettingsStore::SetInt(kLevelZeroSent, 1);
  }
}

void GameManager::OpenHub() {
  // Passed on before Display, so that the hub opens with the current tool unlocks.
  m_MainMenuView->ToolsUnlocked = m_ToolsUnlock->ToolsUnlocked;
  m_MainMenuView->Display();
}

void GameManager::OnGameLaunch() {
  SoundsController::PlaySound(SoundType::GameLaunch);
  SoundsController::OnGameStart();
}

// Hands out the live level data, not a copy, so writes through it change the visit in play. Level
// data has to be loaded before the first call.
LevelData& GameManager::CurrentLevel() const { return *m_GameData->m_LevelData; }

bool GameManager::IsMaleVipLevel() const {
  const auto& tones = m_VIPCharacterInfo->characterTones;
  // VIP numbers count from 1 and the list from 0, and the list repeats: with 5 tones, numbers 1
  // and 6 both give index 0.
  const int index = Wrap(m_GameData->m_VIPLevelNumber - 1, static_cast<int>(tones.size()));
  return tones.at(index).gender == CharacterGender::Male;
}

void GameManager::ResetGame() { m_Gameplay->ResetGame(); }

void GameManager::ReloadGame() {
  m_LoadingScreen->SetActive(true);
  LoadScene(kGameplaySceneIndex);
}

}  // namespace salon
