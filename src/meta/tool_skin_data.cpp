/*
 * Keeps the state of each rack skin and stores it in the settings. Walk flattens the tools into
 * one list of places, own skins and sub-tool skins alike, and the methods search or change the
 * skins through it. A skin goes from Locked to Unlocking in GetSkinToUnlock, where the states are
 * also saved; ClearData and UnlockAllSkins change them in memory only.
 */
#include "meta/tool_skin_data.h"

#include "core/settings_store.h"

namespace salon {
namespace {

/// A skin and its place in its list.
struct Place {
  ToolSkin* skin;
  size_t index;
  bool inSubTool;

  // Built from the place in the list, not the name, so reordering a list would hand stored states
  // to other skins. The third sub-tool skin has SkinIndex2_Subtool in its key.
  std::string Key() const {
    return fmt::format("ToolSkin_{}_SkinIndex{}{}_State", ToString(skin->toolType), index, inSubTool ? "_Subtool" : "");
  }
};

enum class Order { OwnFirst, SubToolFirst };

/// Every skin, tool by tool.
std::vector<Place> Walk(std::vector<Tool>& tools, Order order = Order::OwnFirst) {
  std::vector<Place> places;
  for (Tool& tool : tools) {
    // Gives false, true for OwnFirst and true, false for SubToolFirst. The places point into the
    // lists, so they hold only until a list is resized.
    for (const bool inSubTool : {order == Order::SubToolFirst, order == Order::OwnFirst}) {
      std::vector<ToolSkin>& skins = inSubTool ? tool.subTool.toolSkins : tool.toolSkins;
      for (size_t i = 0; i < skins.size(); ++i) places.push_back({&skins[i], i, inSubTool});
    }
  }
  return places;
}

ToolSkin* FirstIn(ToolSkinState state, const std::vector<Place>& places) {
  const auto place = std::ranges::find(places, state, [](const Place& each) { return each.skin->toolSkinState; });
  return place == places.end() ? nullptr : place->skin;
}

void ActivateFirstSkins(std::vector<Tool>& tools, ToolSkinState others) {
  for (const Place& place : Walk(tools)) place.skin->toolSkinState = place.index == 0 ? ToolSkinState::Active : others;
}

}  // namespace

void ToolSkinData::LoadPrefsData() {
  for (const Place& place : Walk(tools)) {
    ToolSkinState& state = place.skin->toolSkinState;
    state = static_cast<ToolSkinState>(SettingsStore::GetInt(place.Key(), static_cast<int>(state)));
  }
}

void ToolSkinData::SavePrefsData() {
  for (const Place& place : Walk(tools))
    SettingsStore::SetInt(place.Key(), static_cast<int>(place.skin->toolSkinState));
}

ToolSkin* ToolSkinData::GetSkinToUnlock() {
  ToolSkin* skin = FirstIn(ToolSkinState::Locked, Walk(tools));
  if (!skin) return nullptr;
  skin->toolSkinState = ToolSkinState::Unlocking;
  SavePrefsData();
  return skin;
}

ToolSkin* ToolSkinData::GetUnlockingToolSkin() {
  return FirstIn(ToolSkinState::Unlocking, Walk(tools, Order::SubToolFirst));
}

ToolSkin* ToolSkinData::GetActiveSkin(ToolType toolType, bool isSubTool) {
  std::vector<Place> places = Walk(tools, Order::SubToolFirst);
  // With isSubTool the tool's own skins stay in, behind the sub-tool's, so its own active skin is
  // the fallback.
  std::erase_if(
      places, [&](const Place& place) { return place.skin->toolType != toolType || (place.inSubTool && !isSubTool); });
  return FirstIn(ToolSkinState::Active, places);
}

Ref<Node> ToolSkinData::GetSkinObjectToShow(ToolType toolType) {
  const ToolSkin* skin = GetActiveSkin(toolType, false);
  return skin ? skin->objectForToolUnlocked : nullptr;
}

void ToolSkinData::ClearData() { ActivateFirstSkins(tools, ToolSkinState::Locked); }

void ToolSkinData::UnlockAllSkins() { ActivateFirstSkins(tools, ToolSkinState::Unlocked); }

}  // namespace salon
