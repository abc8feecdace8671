/*
 * Builds run options whose customer row gives the listed tool steps something to do and asks for
 * as little else as possible. `WantingSteps` fills the row in layers: the caller's own cells, then
 * the wishes of the steps in their order, then the neutral values. A layer adds only the columns
 * that are still absent, so the earlier one wins. The tool list is the exception, for it is
 * written from the steps whatever the caller put there.
 */
#include <fmt/ranges.h>

#include "playtest/playthrough.h"

namespace playtest {
namespace {

using Cells = std::map<std::string, std::string>;

/// A customer who wants nothing, whatever the level's own row says.
Cells NoWishes() {
  Cells cells{{"characterId", "f1"}, {"hasAccessory", "0"}, {"legWaxing", "1"},   {"scrubber", "1"},
              {"nailType", "1"},     {"nailPolish", "0"},   {"nailStencil", "1"}, {"premiumColors", "10;11;12"}};
  for (const char* column : {"tweezerEyebrows", "EarPlucking", "EarWax", "BlackHeadTool", "piercingGun",
                             "piercingNeedle", "piercingNeedleCurve", "leftEarSpots", "rightEarSpots", "leftBrowSpots",
                             "rightBrowSpots", "noseSpots", "lipSpots", "leftEarJewels", "rightEarJewels",
                             "leftBrowJewels", "rightBrowJewels", "noseJewels", "lipJewels"}) {
    cells[column] = "-1";
  }
  return cells;
}

// The answer becomes the step's entry in `requiredSkins`, 1 or 0, unless the caller has set that
// column.
bool HasSkinTray(ToolType step) {
  using enum ToolType;
  constexpr std::array kTools{Tool13_DisinfectantSpray, Tool19_LegWaxing,   Tool21_NailCutter, Tool22_NailFiler,
                              Tool25_NailBuff,          Tool27_NailCleaner, Tool28_Tweezer};
  return std::ranges::find(kTools, step) != kTools.end();
}

// Goes by the column's name alone, so a spots column that holds "-1" still counts as a choice.
bool ChoosesSpots(const Cells& chosen) {
  return std::ranges::any_of(chosen, [](const auto& cell) { return cell.first.ends_with("Spots"); });
}

/// What a step needs of the level's row, beyond `NoWishes`.
Cells WishesFor(ToolType step, const Cells& chosen) {
  switch (step) {
    case ToolType::Tool0_Trimmer:
      return {{"finalEyebrow", "2"}, {"rawEyebrow", "1"}};
    case ToolType::Tool1_EyeMakeup:
    case ToolType::Tool15_EyeMakeupSplit:
      return {{"eyeMakeup", "1"}, {"diyEyeMakeup", "1"}};
    case ToolType::Tool2_EyeLiner:
      return {{"eyeLiner", "1"}};
    case ToolType::Tool3_FaceMask:
      return {{"pimple", "1"}, {"facemask", "1"}};
    case ToolType::Tool4_WaxStrip:
      return {{"faceHair", "1"}};
    case ToolType::Tool5_BlackHeadsTweezer:
      return {{"BlackHeadTool", "1"}};
    case ToolType::Tool6_FaceFix:
      return {{"faceIndexes", "1"}};
    case ToolType::Tool10_PiercingStudio: {
      Cells cells{{"toneId", "6"}, {"trayRewards", "10;15;20;15;25;RV"}};
      // A caller who names any spots column decides the piercing alone. The default gun, left ear
      // spot, jewel and ear tray would otherwise join, say, a nose piercing.
      if (ChoosesSpots(chosen)) return cells;
      cells.insert({{"piercingGun", "1"},
                    {"leftEarSpots", "2"},
                    {"leftEarJewels", "fse0"},
                    {"earTray", "fee1;fse0;fse1;fge0;fee0;fke0"}});
      return cells;
    }
    case ToolType::Tool11_EarWaxing:
      return {{"EarWax", "1"}};
    case ToolType::Tool12_HairTweezer:
      return {{"EarPlucking", "1"}};
    case ToolType::Tool14_BeadsPlacer:
      return {{"beads", "m0;c0;m1"}, {"premiumBeads", "m1"}, {"beadPlacements", "l0;m1"}};
    case ToolType::Tool16_EyeStencil:
      return {{"stencilMakeup", "1;3;0"}};
    case ToolType::Tool17_EyeMakeupRemovar:
      return {{"Cleaning", "1"}, {"smudgeColor", "7A3FA0"}};
    default:
      return {};
  }
}

}  // namespace

RunOptions WantingSteps(const std::vector<ToolType>& steps, RunOptions options) {
  // Inserting never replaces, so the cells that the caller has chosen come first.
  Cells& cells = options.configuration.customer;
  // Copied before the loop, because `cells` grows with the steps and an earlier step's own spots
  // would pass for the caller's choice.
  const Cells chosen = cells;
  std::vector<std::size_t> numbers;
  std::vector<int> skins;
  for (const ToolType step : steps) {
    numbers.push_back(IndexOf(step));
    skins.push_back(HasSkinTray(step) ? 1 : 0);
    // If two steps set the same column, the earlier step's value stays.
    cells.merge(WishesFor(step, chosen));
  }
  // Must follow the steps' wishes. For Tool5_BlackHeadsTweezer, `BlackHeadTool` is already "1"
  // here, so the "-1" is dropped; merged first, the "-1" would have blocked the "1".
  cells.merge(NoWishes());
  cells["tools"] = fmt::format("{}", fmt::join(numbers, ";"));
  // Runs parallel to `tools`: Tool21_NailCutter followed by Tool0_Trimmer gives "1;0". A list from
  // the caller is kept as it is.
  cells.try_emplace("requiredSkins", fmt::format("{}", fmt::join(skins, ";")));
  return options;
}

}  // namespace playtest
