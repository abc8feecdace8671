/*
 * Turns the text cells of a level table into `LevelData`. Tables of columns pair a name with a
 * reader function, and most readers are made by `Into` from a field and a parser. `ReadLevelRow`
 * goes through the fixed columns by position and the optional ones by header name, while
 * `OverrideLevelCells` finds both by name. Both go through `Read`, which adds the column's name to
 * a parse error.
 */
#include "core/level_columns.h"

#include <array>

#include "core/cell_parsers.h"

namespace salon {
namespace {

using namespace cells;

struct Column {
  std::string_view name;
  void (*read)(LevelData& level, std::string_view cell);
};

/// The reader of a column that fills one field through one parser.
template <auto field, auto parse>
void Into(LevelData& level, std::string_view cell) {
  level.*field = parse(cell);
}

std::string ToText(std::string_view cell) { return std::string(cell); }

bool IsPositive(std::string_view cell) { return ToInt(cell) > 0; }

/// Unlike ToListInt this drops nothing, so an empty cell is one entry of 0.
std::vector<int> ToEveryInt(std::string_view cell) {
  // Zeros are kept because the place in the list matters: tools and skins are matched step by
  // step. "3;0;5" gives 3, 0 and 5.
  std::vector<int> numbers;
  for (const std::string_view entry : Split(cell, ';')) numbers.push_back(ToInt(entry));
  return numbers;
}

std::vector<ToolType> ToTools(std::string_view cell) {
  std::vector<ToolType> tools;
  for (const int number : ToEveryInt(cell)) {
    // Checked before the cast, so a number outside the enum never becomes a tool. The count itself
    // is already out of range.
    if (number < 0 || number >= kToolTypeCount) throw ParseError(fmt::format("there is no tool {}", number));
    tools.push_back(static_cast<ToolType>(number));
  }
  return tools;
}

void ReadSmudgeColor(LevelData& level, std::string_view cell) {
  // A cell that is no colour leaves the level's present colour in place and does not throw.
  level.smudgeColor = TryColor(cell).value_or(level.smudgeColor);
}

using L = LevelData;

constexpr Column kCharacterId{"characterId", Into<&L::characterId, ToText>};

// The order is the file format: entry i reads cell i. Inserting or moving an entry shifts the
// cells of all that follow, and the indexes used for `kVipColumns` have to move with them.
constexpr std::array<Column, 17> kLevelColumns{{
    {"number", Into<&L::m_LevelNumber, ToInt>},
    {"Cleaning", Into<&L::Cleaning, ToInt>},
    {"legWaxing", Into<&L::legWaxing, ToInt>},
    {"scrubber", Into<&L::scrubber, ToInt>},
    {"InfectionSides", Into<&L::InfectionSides, ToListInt>},
    {"InfectionMarks", Into<&L::InfectionMarks, ToListInt>},
    {"nailType", Into<&L::nailType, ToInt>},
    {"nailPolish", Into<&L::nailPolish, ToInt>},
    {"polishLayers", Into<&L::customNailPolishData, ToCustomNailPolishData>},
    {"layerColors", Into<&L::customNailPolishColorsData, ToCustomColorsData>},
    {"premiumColors", Into<&L::customPremiumNailPolishColorsData, ToCustomColorsData>},
    {"nailStencil", Into<&L::nailStencil, ToInt>},
    {"tools", Into<&L::m_Tools, ToTools>},
    {"dayEnd", Into<&L::m_IsDayComplete, IsPositive>},
    kCharacterId,
    {"hasAccessory", Into<&L::hasAccessory, ToInt>},
    {"requiredSkins", Into<&L::m_RequiredToolSkins, ToEveryInt>},
}};

/// A VIP closes no day: her id moves up a column to make room for the level she arrives at.
constexpr std::array<Column, 17> kVipColumns = [] {
  std::array<Column, 17> columns = kLevelColumns;
  // Entry 13 was `dayEnd` and entry 14 the id. With `dayEnd` gone, a VIP row leaves
  // `m_IsDayComplete` at false.
  columns[13] = kCharacterId;
  columns[14] = {"incomingLevel", Into<&L::VIPLevelIncoming, ToInt>};
  return columns;
}();

constexpr Column kOptionalColumns[] = {
    {"rawEyebrow", Into<&L::rawEyebrow, ToInt>},
    {"finalEyebrow", Into<&L::finalEyebrow, ToInt>},
    {"tweezerEyebrows", Into<&L::tweezerEyebrows, ToInt>},
    {"EarPlucking", Into<&L::EarPlucking, ToInt>},
    {"EarWax", Into<&L::EarWax, ToInt>},
    {"faceHair", Into<&L::faceHair, ToInt>},
    {"BlackHeadTool", Into<&L::BlackHeadTool, ToInt>},
    {"pimple", Into<&L::pimple, ToInt>},
    {"facemask", Into<&L::facemask, ToInt>},
    {"faceIndexes", Into<&L::faceIndexes, ToInt>},
    {"smudgeColor", ReadSmudgeColor},
    {"eyeMakeup", Into<&L::eyeMakeup, ToInt>},
    {"eyeLiner", Into<&L::eyeLiner, ToInt>},
    {"stencilMakeup", Into<&L::stencilMakeup, ToListInt>},
    {"stencilVIPMakeup", Into<&L::stencilVIPMakeup, ToListInt>},
    {"diyEyeMakeup", Into<&L::diyEyeMakeup, ToInt>},
    {"customMakeup", Into<&L::m_CustomMakeUpData, ToCustomMakeupData>},
    {"beads", Into<&L::beadsData, ToBeadsData>},
    {"premiumBeads", Into<&L::premiumBeads, ToBeadsData>},
    {"beadPlacements", Into<&L::beadPlacementData, ToBeadPlacementDatas>},
    {"toneId", Into<&L::toneId, ToInt>},
    {"piercingGun", Into<&L::piercingGun, ToInt>},
    {"piercingNeedle", Into<&L::piercingNeedle, ToInt>},
    {"piercingNeedleCurve", Into<&L::piercingNeedleCurve, ToInt>},
    {"leftEarSpots", Into<&L::LeftEarMarkers, ToListInt>},
    {"rightEarSpots", Into<&L::RightEarMarkers, ToListInt>},
    {"leftBrowSpots", Into<&L::LeftBrowMarkers, ToListInt>},
    {"rightBrowSpots", Into<&L::RightBrowMarkers, ToListInt>},
    {"noseSpots", Into<&L::NoseMarkers, ToListInt>},
    {"lipSpots", Into<&L::UpperLipMarkers, ToListInt>},
    {"leftEarJewels", Into<&L::LeftEarEarrings, ToEaringDataNew>},
    {"rightEarJewels", Into<&L::RightEarEarrings, ToEaringDataNew>},
    {"leftBrowJewels", Into<&L::LeftEyebrowEarrings, ToEaringDataNew>},
    {"rightBrowJewels", Into<&L::RightEyebrowEarrings, ToEaringDataNew>},
    {"noseJewels", Into<&L::noseEarrings, ToEaringDataNew>},
    {"lipJewels", Into<&L::upperLipsEarrings, ToEaringDataNew>},
    {"earTray", Into<&L::itemsInTrayForEar, ToEaringDataNew>},
    {"browTray", Into<&L::itemsInTrayForEye, ToEaringDataNew>},
    {"noseTray", Into<&L::itemsInTrayForNose, ToEaringDataNew>},
    {"lipTray", Into<&L::itemsInTrayForLip, ToEaringDataNew>},
    {"trayRewards", Into<&L::costForEveryJeweleryItem, ToListString>},
};

// The name has to match exactly, including case. The result points into the table that was passed
// in, and is null when there is no match.
const Column* Find(std::span<const Column> columns, std::string_view name) {
  const auto found = std::ranges::find(columns, name, &Column::name);
  return found == columns.end() ? nullptr : &*found;
}

void Read(const Column& column, LevelData& level, std::string_view cell) {
  try {
    column.read(level, cell);
  } catch (const ParseError& error) {
    // The column's name goes in front, as in "tools: there is no tool 99", because the parser does
    // not know which column it reads.
    throw ParseError(fmt::format("{}: {}", column.name, error.what()));
  }
}

}  // namespace

LevelData ReadLevelRow(LevelKind kind, std::span<const std::string_view> header,
                       std::span<const std::string_view> row) {
  const auto& columns = kind == LevelKind::Vip ? kVipColumns : kLevelColumns;
  if (row.size() < columns.size()) throw ParseError(fmt::format("{} cells instead of {}", row.size(), columns.size()));

  LevelData level;
  for (std::size_t i = 0; i < columns.size(); ++i) Read(columns[i], level, row[i]);
  // Stops at the shorter of the two, so cells without a header and headers without a cell are
  // passed over.
  for (std::size_t i = columns.size(); i < std::min(header.size(), row.size()); ++i) {
    const Column* column = Find(kOptionalColumns, Trim(header[i]));
    // An unknown header is skipped, which lets a table carry extra columns. An empty cell keeps
    // the field's default, such as -1 for "not wished".
    if (column && !row[i].empty()) Read(*column, level, row[i]);
  }
  // Each step needs a skin at its own index. Surplus skins are allowed.
  if (level.m_RequiredToolSkins.size() < level.m_Tools.size()) throw ParseError("fewer skins than tools");
  return level;
}

// Cells are applied in the alphabetical order of their names. If one throws, those before it are
// already written, so the level may be partly changed. Names are looked up among the normal
// columns, so `incomingLevel` counts as unknown.
void OverrideLevelCells(LevelData& level, const std::map<std::string, std::string>& cells) {
  for (const auto& [name, cell] : cells) {
    const Column* column = Find(kLevelColumns, name);
    if (!column) column = Find(kOptionalColumns, name);
    if (!column) throw ParseError(fmt::format("there is no column \"{}\"", name));
    Read(*column, level, cell);
  }
  // Evens out the lists where `ReadLevelRow` would throw: 3 tools with 1 skin get two more skins
  // of 0, and surplus skins are cut off.
  level.m_RequiredToolSkins.resize(level.m_Tools.size());
}

}  // namespace salon
