/*
 * Fills the rack's slots with the skins of one tool or its sub-tool, growing each from nothing,
 * and clears the selection marks.
 */
#include "meta/tool_skin_view.h"

#include "gameplay/salon/tool_skin_rack_position.h"

namespace salon {
namespace {

void FillRack(const std::vector<Ref<ToolSkinRackPosition>>& slots, const std::vector<ToolSkin>& skins) {
  constexpr float kFirstGrowSeconds = 0.2f;
  constexpr float kExtraSecondsPerSlot = 0.05f;
  for (size_t i = 0; i < skins.size(); ++i) {
    slots.at(i)->Initialize(skins[i]);
    // Shrunk before it is switched on, so that it does not appear at full size first.
    const Ref<Node> slot = slots[i]->Owner()->Scaled(0);
    slot->SetActive(true);
    // All start together but later slots take longer: the first 0.2 seconds, the fifth 0.4.
    tween::Scale(slot, 1, kFirstGrowSeconds + kExtraSecondsPerSlot * static_cast<float>(i));
  }
}

}  // namespace

void ToolSkinView::PopulateToolSkins(ToolName toolName) {
  // The enum's number is the index, so the tools must be listed in the order of ToolName.
  FillRack(toolSkinPositions, toolSkinDataObject->tools.at(static_cast<size_t>(toolName)).toolSkins);
}

void ToolSkinView::PopulateSubToolSkins(ToolName toolName) {
  FillRack(subtoolSkinPositions, toolSkinDataObject->tools.at(static_cast<size_t>(toolName)).subTool.toolSkins);
}

void ToolSkinView::DeselectAllSkins(bool subTool) {
  for (const auto& slot : subTool ? subtoolSkinPositions : toolSkinPositions) slot->selectedObject->SetActive(false);
}

void ToolSkinView::ResetView(Callback<> callback) { Start(CallBackSoon(std::move(callback))); }

Routine ToolSkinView::CallBackSoon(Callback<> callback) {
  co_await RealSeconds(0.2f);
  callback();
  StopRoutines();
}

}  // namespace salon
