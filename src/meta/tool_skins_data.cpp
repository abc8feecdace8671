/*
 * Records which texture skins are owned and puts them on the tools' materials. Ownership is one
 * stored flag per tool and skin, written by UnlockToolSkin and read by getUnlockedSkin, which
 * SetToolSkin uses to dress the material.
 */
#include "meta/tool_skins_data.h"

#include "core/settings_store.h"
#include "engine/render/material.h"

namespace salon {

SkinData* ToolSkinsData::GetUnlockingToolSkinData(int toolID) {
  const auto record = std::ranges::find(tools, toolID, &SkinData::toolUnlockID);
  return record == tools.end() ? nullptr : &*record;
}

SkinData& ToolSkinsData::RecordOf(int toolUnlockID) {
  SkinData* record = GetUnlockingToolSkinData(toolUnlockID);
  if (!record) throw Fault{fmt::format("Tool {} has no skins", toolUnlockID)};
  return *record;
}

std::string ToolSkinsData::GetPrefString(int _toolUnlockID, int _skinID) {
  return fmt::format("UnlockSkin_{}_{}", _toolUnlockID, _skinID);
}

TexturePtr ToolSkinsData::getUnlockedSkin(const SkinData& _skinData) {
  // From the highest down, so the first owned one wins. With three textures it asks for 2, then 1;
  // skin 0 needs no flag.
  for (int skin = static_cast<int>(_skinData.textures.size()) - 1; skin > 0; --skin) {
    if (SettingsStore::GetBool(GetPrefString(_skinData.toolUnlockID, skin))) return _skinData.textures[skin];
  }
  return _skinData.textures.at(0);
}

TexturePtr ToolSkinsData::getUnlockedSkin(int toolUnlockID) { return getUnlockedSkin(RecordOf(toolUnlockID)); }

MaterialPtr ToolSkinsData::GetMaterial(int toolUnlockID) { return RecordOf(toolUnlockID).material; }

void ToolSkinsData::SetToolSkin(int toolUnlockID) {
  GetMaterial(toolUnlockID)->SetTexture(getUnlockedSkin(toolUnlockID));
}

SkinData* ToolSkinsData::UnlockToolSkin(int _toolID, int _skinID) {
  SkinData* record = GetUnlockingToolSkinData(_toolID);
  return record ? UnlockToolSkin(*record, _skinID) : nullptr;
}

SkinData* ToolSkinsData::UnlockToolSkin(SkinData& _skinData, int _skinID) {
  // Both lists are indexed below, so the shorter sets the limit: four textures and three sprites
  // allow 0 to 2.
  if (_skinID < 0 || _skinID >= std::min(std::ssize(_skinData.textures), std::ssize(_skinData.sprites))) return nullptr;
  LogInfo("UnlockToolSkin{}", _skinID);
  SettingsStore::SetBool(GetPrefString(_skinData.toolUnlockID, _skinID), true);
  // Shows the granted skin even if a higher one is owned; SetToolSkin goes back to the highest.
  _skinData.material->SetTexture(_skinData.textures[_skinID]);
  _skinData.currentSkinSprite = _skinData.sprites[_skinID];
  return &_skinData;
}

}  // namespace salon
