/*
 * Keeps the shelf and the rack in step with the unlock table and the player's level. Initialize
 * fills the slots of both by table row, and UpdateToolsProgress picks the row that the player is
 * working towards. The two transitions act on that row, so it has to be up to date before they
 * run: one unlocks the tool on shelf and rack, the other moves an already revealed model onto the
 * rack.
 */
#include "screens/tools_unlock_view.h"

#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "core/settings_store.h"
#include "engine/ui/text.h"
#include "foundation/layers.h"
#include "screens/tool_progression.h"
#include "screens/tool_rack_position.h"
#include "screens/tools_shelf_view.h"

namespace salon {
namespace {

/// Later rows never reach the shelf by a reveal.
constexpr int kLastShelfRow = 8;

const std::vector<ToolUnlockData>& UnlockTable() { return GameManager::Instance()->m_GameData->m_toolsUnlockData; }

int LevelNumber() { return GameManager::Instance()->m_GameData->m_LevelNumber; }

// An index outside the list gives null, which callers use to mean that there is no such slot.
template <class Slot>
Ref<Slot> SlotAt(const std::vector<Ref<Slot>>& slots, int index) {
  return index >= 0 && index < std::ssize(slots) ? slots[index] : nullptr;
}

template <class Slot>
Ref<Slot> SlotShowing(const std::vector<Ref<Slot>>& slots, ToolUnlockData Slot::*row, const ToolUnlockData& tool) {
  for (const Ref<Slot>& slot : slots) {
    const ToolUnlockData& shown = (*slot).*row;
    // A slot with an empty tool name has not been given a tool, so its index must not count as a
    // match.
    if (!shown.toolName.empty() && shown.ToolIndex == tool.ToolIndex) return slot;
  }
  return nullptr;
}

template <class Slot>
void HideFrom(size_t first, const std::vector<Ref<Slot>>& slots) {
  for (size_t i = first; i < slots.size(); ++i) slots[i]->Owner()->SetActive(false);
}

}  // namespace

std::shared_ptr<Sprite> PictureOfTool(const ToolPictures& pictures, int toolIndex) {
  return toolIndex >= 0 && toolIndex < std::ssize(pictures) ? pictures[toolIndex] : nullptr;
}

void ToolsUnlockView::Initialize() {
  const std::vector<ToolUnlockData>& table = UnlockTable();
  ToolsUnlocked = 0;
  for (int row = 0; row < std::ssize(table); ++row) {
    const ToolUnlockData& tool = table[row];
    const bool unlocked = IsToolUnlocked(tool, LevelNumber());
    if (unlocked) ++ToolsUnlocked;
    const Ref<ToolsShelfPosition> shelf_slot = SlotAt(toolShelfPositions, row);
    // Slots go by table row but pictures by ToolIndex, and the two numbers need not agree. A
    // locked tool gets its picture from the empty set.
    const std::shared_ptr<Sprite> picture = PictureOfTool(unlocked ? toolSprites : emptySprites, tool.ToolIndex);
    if (shelf_slot && picture) {
      shelf_slot->Initialize(tool, unlocked, picture);
    } else {
      LogError("Tool Index violated");
    }
    if (const Ref<ToolRackPosition> rack_slot = SlotAt(toolsPositions, row)) {
      // The slot's own template is handed back to it, so the model set in the slot is the one
      // cloned.
      rack_slot->Initialize(tool, unlocked, rack_slot->physicalObject, false);
    }
  }
  // Slots beyond the table's last row have no tool to show.
  HideFrom(table.size(), toolShelfPositions);
  HideFrom(table.size(), toolsPositions);
  SetTextAlpha(0, 0);
}

ToolUnlockData ToolsUnlockView::CurrentToolToUnlockData() const {
  return HasCurrentTool() ? UnlockTable()[currentToolToUnlockIndex] : ToolUnlockData{};
}

bool ToolsUnlockView::HasCurrentTool() const {
  // An index equal to the table's size means that no tool is left; UpdateToolsProgress sets it so.
  return currentToolToUnlockIndex >= 0 && currentToolToUnlockIndex < std::ssize(UnlockTable());
}

bool ToolsUnlockView::AllToolsUnlocked() const {
  // The level plays no part here: a tool needs its stored flag, unless its unlock level is zero or
  // less. An empty table counts as all unlocked.
  return std::ranges::all_of(
      UnlockTable(), [](const ToolUnlockData& tool) { return tool.unlockAtLevel <= 0 || StoredUnlockFlag(tool) != 0; });
}

void ToolsUnlockView::UpdateToolsProgress() {
  const ToolProgress none_left{.row = static_cast<int>(UnlockTable().size())};
  const ToolProgress progress = FindToolProgress(UnlockTable(), LevelNumber()).value_or(none_left);
  currentToolToUnlockIndex = progress.row;
  currentToolLastPercentage = progress.last_percentage;
  currentToolsPercentage = progress.percentage;
  LogInfo("currentToolToUnlockIndex1{}", progress.row);
}

void ToolsUnlockView::SetTextAlpha(float alpha, float duration) {
  for (const Ref<ToolRackPosition>& slot : toolsPositions) {
    const Ref<Text> label = slot->toolName;
    // The fade starts from the opposite alpha, not from the label's current one: an alpha of 0
    // runs from 1 to 0, and a duration of 0 is for setting it at once.
    tween::Value(label, 1 - alpha, alpha, duration, [label](float value) { label->SetAlpha(value); });
  }
}

void ToolsUnlockView::ToolToShelfTransition(bool forced) {
  if (!HasCurrentTool() || currentToolToUnlockIndex > kLastShelfRow) return;
  const ToolUnlockData tool = CurrentToolToUnlockData();
  Ref<ToolsShelfPosition> slot = SlotShowing(toolShelfPositions, &ToolsShelfPosition::m_ItemData, tool);
  // A slot that already shows the tool is preferred; the tool's index serves as the slot number
  // when none does.
  if (!slot) slot = SlotAt(toolShelfPositions, tool.ToolIndex);
  if (slot) slot->PlaceToolToPosition(tool, PictureOfTool(toolSprites, tool.ToolIndex), forced);
  // UnlockTool also stores the flag that moves the progress on to the next row. A slot already
  // unlocked is left alone, which avoids a second clone.
  if (const Ref<ToolRackPosition> rack_slot = RackSlotOf(tool); rack_slot && !rack_slot->IsUnlocked) {
    rack_slot->UnlockTool();
  }
}

int ToolsUnlockView::ToolToClosetTransition(bool isTransition) {
  const auto log_step = [=](const char* step) {
    LogInfo("ToolToClosetTransition{}{}", step, isTransition ? "True" : "False");
  };
  log_step("0");
  // Taking the model out of the field makes the move happen once: a second call finds none and
  // returns 0.
  const Ref<Node> model = std::exchange(currentUnlockedToolObject, nullptr);
  if (!model) {
    log_step("0.5");
    return 0;
  }
  model->SetParent(rackTransform);
  // The pose is set after the change of parent because it is meant in the rack's space; a flight
  // or placement then replaces it.
  model->OnLayer(layers::kSalon)->At({11, -471, 76})->Turned({90, -90, -90})->Scaled(0.3f);

  const ToolUnlockData tool = CurrentToolToUnlockData();
  Ref<ToolRackPosition> slot = RackSlotOf(tool);
  // Falling back on the index is allowed just for a tool whose type differs from the default one.
  // The steps logged are "1" for a slot found by its tool, "3" for the index and "2" for neither.
  const bool goes_by_index = !slot && tool.toolType != ToolType{};
  log_step(slot ? "1" : goes_by_index ? "3" : "2");
  if (goes_by_index) slot = SlotAt(toolsPositions, tool.ToolIndex);
  if (slot) {
    if (isTransition) {
      slot->AddToolToPosition(tool, model, currentUnlockedIsSubTool);
    } else {
      slot->PlaceToolToPosition(tool, model, currentUnlockedIsSubTool);
    }
    // Neither placement sets this flag, and the flight's punch on landing needs it.
    slot->IsUnlocked = true;
  }
  // An existing entry is moved to the level before the current one; a missing entry is not
  // created.
  if (SettingsStore::HasKey(GameConst.SKIN_LAST_UNLOCKED_AT)) {
    SettingsStore::SetInt(GameConst.SKIN_LAST_UNLOCKED_AT, LevelNumber() - 1);
  }
  // The result 2 means that a model was taken, even if no slot was found for it.
  return 2;
}

Ref<ToolRackPosition> ToolsUnlockView::RackSlotOf(const ToolUnlockData& tool) const {
  return SlotShowing(toolsPositions, &ToolRackPosition::ItemData, tool);
}

}  // namespace salon
