/*
 * Keeps the level of each kind of decoration in the settings store, and switches the faces of the
 * button that raises it. A SaloonDecor reads its level once, when it is made, and writes it back
 * at each upgrade. The button depends on its public fields: price and currency must be set before
 * CheckButtonStatus, and isMaxed makes the later checks leave its face alone.
 */
#include "meta/decor/saloon_decor.h"

#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "core/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "foundation/extension_methods.h"

namespace salon {
namespace {

// The names must stay in the order of SaloonDecorType, because the enum's value is the index: Lamp
// is 6 and gives "SaloonDecor_Lamp_Level". A changed name would lose the levels already stored
// under the old one. A value beyond the last name makes at() throw.
std::string LevelKey(SaloonDecorType type) {
  static constexpr std::array kNames{"StationTable", "Chair", "Mirror",    "Sofa",     "Cabinet",     "SofaTable",
                                     "Lamp",         "Rug",   "Wallpaper", "Clock",    "Curtain",     "ToolsRack",
                                     "Spotlight",    "Wall",  "FlowerPot", "WallRack", "PhotoFrames", "Decals"};
  return fmt::format("SaloonDecor_{}_Level", kNames.at(static_cast<size_t>(type)));
}

}  // namespace

SaloonDecor::SaloonDecor(SaloonDecorType type) : Type{type}, level_{SettingsStore::GetInt(LevelKey(type))} {}

// The increment comes first, so level 2 becomes 3 both in memory and in the store. Payment and a
// top level are left to the caller.
void SaloonDecor::Upgrade() { SettingsStore::SetInt(LevelKey(Type), ++level_); }

void SaloonDecorationGroupUpgradeButton::CheckButtonStatus() {
  if (isMaxed) return;
  const Ref<GameDataController> purse = GameManager::Instance()->m_GameData;
  const bool too_dear = (isDiamondUpgrade && priceValue > static_cast<float>(purse->Diamonds)) ||
                        (!upgradeWithAd && priceValue > static_cast<float>(purse->m_Cash));
  backgroundImage->sprite = too_dear ? disabledBackgroundSprite : activeBackgroundSprite;
  buttonImage->color = too_dear ? buttonDeactive : buttonActive;
  cashIconObject->SetActive(!isDiamondUpgrade);
  diamondIconObject->SetActive(isDiamondUpgrade);
  if (AdsManager::Instance()->IsRewardedAdLoaded()) RewardedVideoLoaded();
}

void SaloonDecorationGroupUpgradeButton::SetAdsState(bool state) {
  // A price in diamonds has no video face, and a maxed button keeps its last one.
  if (isMaxed || isDiamondUpgrade) return;
  buttonAd->SetActive(state);
  buttonSimple->SetActive(!state);
  upgradeWithAd = state;
}

// Final as far as these methods go: none of them clears isMaxed.
void SaloonDecorationGroupUpgradeButton::SetMaxed() {
  isMaxed = true;
  upgradeWithAd = false;
  level->text = "MAX";
  buttonMaxed->SetActive(true);
  buttonSimple->SetActive(false);
  buttonAd->SetActive(false);
}

// Changes only the tint; whether the video face is visible is decided by SetAdsState and SetMaxed.
void SaloonDecorationGroupUpgradeButton::RewardedVideoLoaded() { SetEnabledColor(buttonAd->Get<Image>()); }

}  // namespace salon
