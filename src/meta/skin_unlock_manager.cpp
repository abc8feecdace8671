/*
 * Offers a tool another skin at the level its table row names, and keeps which one it wears. Two
 * seconds after the start the table fills the skins, then stored states replace the table's. When
 * a tool's step begins, Show raises the offer with Hide as its callback, and Hide records the
 * choice before it tells the listeners, so GetCurrentSelectedSkin already gives them the new skin.
 */
#include "meta/skin_unlock_manager.h"

#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "core/meta_loader.h"
#include "core/settings_store.h"
#include "gameplay/gameplay_controller.h"

namespace salon {
namespace {

/// The state that each stored number stands for.
constexpr std::array kStoredStates{Skin::state::isRV, Skin::state::isSelected, Skin::state::isUnlocked};

// The number is the place in kStoredStates, so isSelected is stored as 1. A state it lacks would
// give 3, which RestoreStates ignores.
int StoredNumber(Skin::state state) {
  return static_cast<int>(std::ranges::find(kStoredStates, state) - kStoredStates.begin());
}

std::string KeyOf(const SkinUnlockData& tool, const Skin& skin) { return tool.m_name + "/" + skin.m_name; }

/// A skin beyond the table's rows stays as it was made.
void CopyTable(SkinUnlockData& tool) {
  // Moves on only at a row of this tool, so the tool's second row fills its second skin, wherever
  // other tools' rows lie.
  auto skin = tool.m_skins.begin();
  for (const Skin& row : MetaLoader.m_SkinsData) {
    if (row.m_toolType != tool.m_toolType || skin == tool.m_skins.end()) continue;
    skin->m_isDefault = row.m_isDefault;
    skin->m_level = row.m_level;
    skin->m_name = row.m_name;
    skin->m_skinState = row.m_skinState;
    ++skin;
  }
}

// Runs after CopyTable, since the key needs the table's name and the fallback its default mark.
void RestoreStates(SkinUnlockData& tool) {
  for (Skin& skin : tool.m_skins) {
    const Skin::state at_first = skin.m_isDefault ? Skin::state::isSelected : Skin::state::isRV;
    const int stored = SettingsStore::GetInt(KeyOf(tool, skin), StoredNumber(at_first));
    if (stored >= 0 && stored < std::ssize(kStoredStates)) skin.m_skinState = kStoredStates[stored];
  }
}

void Store(const SkinUnlockData& tool, Skin& skin, Skin::state state) {
  skin.m_skinState = state;
  SettingsStore::SetInt(KeyOf(tool, skin), StoredNumber(state));
  SettingsStore::Save();
  LogInfo("{}: set to {}", KeyOf(tool, skin), state == Skin::state::isSelected ? "selected" : "unlock");
}

}  // namespace

SkinUnlockData* SkinsUnlockData::GetSkinUnlockData(ToolType tool) {
  const auto entry = std::ranges::find(m_skinsData, tool, &SkinUnlockData::m_toolType);
  return entry == m_skinsData.end() ? nullptr : &*entry;
}

Skin* SkinsUnlockData::GetLastSelectedSkin(ToolType tool) {
  SkinUnlockData* entry = GetSkinUnlockData(tool);
  if (!entry) return nullptr;
  const auto worn = std::ranges::find(entry->m_skins, Skin::state::isSelected, &Skin::m_skinState);
  return worn == entry->m_skins.end() ? nullptr : &*worn;
}

const Skin* SkinUnlockManager::GetCurrentSelectedSkin(ToolType tool) {
  return Instance()->m_data.GetLastSelectedSkin(tool);
}

void SkinUnlockManager::OnStart() {
  GameManager::Instance()->m_Gameplay->OnToolBegin.Add(this, &SkinUnlockManager::Show);
  Start(LoadSkins());
}

Routine SkinUnlockManager::LoadSkins() {
  co_await Seconds(2);
  for (SkinUnlockData& tool : m_data.m_skinsData) {
    CopyTable(tool);
    RestoreStates(tool);
  }
}

void SkinUnlockManager::Show(ToolType tool) {
  const Skin* worn = m_data.GetLastSelectedSkin(tool);
  if (!worn) return;
  const int level = GameManager::Instance()->m_GameData->m_LevelNumber;
  for (const Skin& skin : m_data.GetSkinUnlockData(tool)->m_skins) {
    if (skin.m_skinState != Skin::state::isRV || skin.m_level != level) continue;
    OnSkinsViewShow.Raise({*worn, skin}, {this, &SkinUnlockManager::Hide});
    // One offer at a time, even if several skins are due at this level.
    return;
  }
}

void SkinUnlockManager::Hide(const Skin& skin) {
  UpdatePrefs(skin);
  OnSkinSelected.Raise(skin);
  OnSkinsViewHide.Raise();
  LogInfo("SkinUnlockManager.Hide");
}

// Needs a worn skin, which Show has checked before the offer. Taking B while A is worn stores 2
// for A and 1 for B; keeping A stores nothing, so B is offered again at that level.
void SkinUnlockManager::UpdatePrefs(const Skin& chosen) {
  SkinUnlockData& tool = *m_data.GetSkinUnlockData(chosen.m_toolType);
  const std::string worn = m_data.GetLastSelectedSkin(chosen.m_toolType)->m_name;
  if (worn == chosen.m_name) return LogInfo("skin is already selected, iteration ignored.");
  for (Skin& skin : tool.m_skins) {
    if (skin.m_name == worn) Store(tool, skin, Skin::state::isUnlocked);
    if (skin.m_name == chosen.m_name) Store(tool, skin, Skin::state::isSelected);
  }
}

}  // namespace salon
