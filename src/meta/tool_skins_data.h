#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace salon {

/// The texture skins of one tool.
struct SkinData {
  /// As the gift screen names it.
  std::string name;
  int toolUnlockID = 0;
  /// Skin 0 is everybody's. `sprites` runs in step.
  std::vector<TexturePtr> textures;
  std::vector<SpritePtr> sprites;
  /// The tool model's shared material, whose main texture is the skin.
  std::shared_ptr<Material> material;
  /// The model that the gift screen shows.
  Ref<Node> modelTemplate;
  /// The icon of the skin that was unlocked last.
  SpritePtr currentSkinSprite;
};

/// Which texture skins the player owns. Gifts grant them, and a tool wears the highest one owned.
struct ToolSkinsData {
  std::vector<SkinData> tools;

  /// Null for a tool without a record.
  SkinData* GetUnlockingToolSkinData(int toolID);
  static std::string GetPrefString(int _toolUnlockID, int _skinID);
  static TexturePtr getUnlockedSkin(const SkinData& _skinData);

  /// These three throw a `Fault` for a tool without a record.
  TexturePtr getUnlockedSkin(int toolUnlockID);
  std::shared_ptr<Material> GetMaterial(int toolUnlockID);
  /// Puts the owned texture on the tool's material.
  void SetToolSkin(int toolUnlockID);

  /// Grants a skin and shows it at once. Null, with nothing stored, when there is no such tool or skin.
  SkinData* UnlockToolSkin(int _toolID, int _skinID);
  static SkinData* UnlockToolSkin(SkinData& _skinData, int _skinID);

 private:
  SkinData& RecordOf(int toolUnlockID);
};

}  // namespace salon
