/*
 * Checks two ways of storing skins against a bare engine, without a running game. ToolSkinsData
 * keeps a key for each tool and skin number and puts the texture on the tool's material.
 * ToolSkinData stores a state for each skin on the rack and for its sub-tool, and finds skins by
 * that state.
 */
#include "core/settings_store.h"
#include "engine/render/material.h"
#include "meta/tool_skin_data.h"
#include "meta/tool_skins_data.h"
#include "tests/engine/engine_test.h"

namespace salon {
namespace {

using ToolSkins = engine::EngineTest;

TEST_F(ToolSkins, AToolWearsTheHighestSkinOwned) {
  SkinData eyeliner{.toolUnlockID = 2, .material = Material::Create("Eyeliner")};
  for (int i = 0; i < 5; ++i) {
    eyeliner.textures.push_back(Texture::Create(1, 1));
    eyeliner.sprites.push_back(Sprite::Create(eyeliner.textures.back()));
  }
  ToolSkinsData skins{{eyeliner}};
  // Ownership is stored as 1. A 2 under skin 4 does not count, so the tool falls back to skin 0.
  SettingsStore::SetInt("UnlockSkin_2_4", 2);
  EXPECT_EQ(skins.getUnlockedSkin(2), eyeliner.textures[0]);

  skins.UnlockToolSkin(2, 3);
  // Unlocking puts on the skin just won, even a lower one. SetToolSkin then goes back to the
  // highest owned, 3.
  EXPECT_EQ(skins.UnlockToolSkin(2, 1)->currentSkinSprite, eyeliner.sprites[1]);
  EXPECT_EQ(SettingsStore::GetInt("UnlockSkin_2_1"), 1);
  EXPECT_EQ(eyeliner.material->GetTexture(), eyeliner.textures[1]);
  skins.SetToolSkin(2);
  EXPECT_EQ(eyeliner.material->GetTexture(), eyeliner.textures[3]);

  EXPECT_EQ(skins.UnlockToolSkin(7, 1), nullptr);
  // The five skins run from 0 to 4, so 5 is refused and nothing is stored.
  EXPECT_EQ(skins.UnlockToolSkin(2, 5), nullptr);
  EXPECT_FALSE(SettingsStore::HasKey("UnlockSkin_2_5"));
}

TEST_F(ToolSkins, RackStatesAreStoredBySkin) {
  const std::vector<ToolSkin> pair(2, {.toolType = ToolType::Tool2_EyeLiner});
  const ToolSkinData fresh{{{.toolSkins = pair, .subTool = {.toolSkins = pair}}}};
  ToolSkinData rack = fresh;
  rack.ClearData();
  EXPECT_EQ(rack.GetSkinToUnlock(), &rack.tools[0].toolSkins[1]);
  EXPECT_EQ(SettingsStore::GetInt("ToolSkin_Tool2_EyeLiner_SkinIndex1_State"), 3);
  EXPECT_EQ(SettingsStore::GetInt("ToolSkin_Tool2_EyeLiner_SkinIndex0_Subtool_State"), 2);

  // A second copy of the untouched data shows that the states come from the store and not from the
  // first rack.
  ToolSkinData loaded = fresh;
  loaded.LoadPrefsData();
  EXPECT_EQ(loaded.GetUnlockingToolSkin(), &loaded.tools[0].toolSkins[1]);
  EXPECT_EQ(loaded.GetActiveSkin(ToolType::Tool2_EyeLiner, true), &loaded.tools[0].subTool.toolSkins[0]);
  EXPECT_EQ(loaded.GetActiveSkin(ToolType::Tool2_EyeLiner, false), &loaded.tools[0].toolSkins[0]);
}

}  // namespace
}  // namespace salon
