/*
 * Turns comma-separated text into typed rows. TableReader takes the text block by block: a line
 * with the section id, a header line, then rows up to the end mark. The id selects an entry of
 * kSections, whose function converts the cells and appends to the matching vector. When the whole
 * text is read, the reader checks that no section is absent, and Parse then checks the level rules
 * that span several rows. Failures travel as ParseError, with section and row added on the way.
 */
#include "core/meta_tables.h"

#include <set>

#include "core/cell_parsers.h"
#include "core/level_columns.h"

namespace salon {
namespace {

using namespace cells;
using Row = std::span<const std::string_view>;

constexpr std::string_view kEnd = "[END]";

// Only too few cells are refused; extra cells at the end of a row pass unnoticed.
void RequireCells(Row row, std::size_t count) {
  if (row.size() < count) throw ParseError(fmt::format("{} cells instead of {}", row.size(), count));
}

// A number other than 1, such as 2, reads as false and is not refused.
bool ToFlag(std::string_view cell) { return ToStrictInt(cell) == 1; }

// `last` must be the highest enumerator, and the values must run from 0 without gaps. For
// UpgradeType, Frame2 is 32, so 32 passes and 33 throws. An enumerator added after it needs the
// callers changed too.
template <class Enum>
Enum ToEnum(std::string_view cell, Enum last) {
  const int number = ToStrictInt(cell);
  if (number < 0 || number > static_cast<int>(last)) throw ParseError(fmt::format("there is no type {}", number));
  return static_cast<Enum>(number);
}

// `cells` is the least number of cells in a row. ReadRow checks it before calling `read`, so the
// function may index up to cells - 1; raise it when a function starts to read a further column.
struct Section {
  std::string_view id;
  std::size_t cells;
  void (*read)(MetaTables& tables, Row header, Row row);
};

// The order of the entries does not matter, since they are found by id. Each entry is also
// mandatory: adding one makes tables without that section fail to load.
constexpr Section kSections[] = {
    {"[COMMENTS]", 3,
     [](MetaTables& tables, Row, Row row) {
       tables.comments.push_back({ToInt(row[0]), static_cast<CommentType>(ToInt(row[1])), std::string(row[2])});
     }},
    {"[NAMES]", 2,
     [](MetaTables& tables, Row, Row row) {
       tables.names.push_back({ToInt(row[0]), std::string(row[1])});
     }},
    {"[SHOP UPGRADES]", 2,
     [](MetaTables& tables, Row, Row row) {
       tables.shopUpgrades.push_back({ToInt(row[0]), ToInt(row[1])});
     }},
    {"[LEVELS]", 17,
     [](MetaTables& tables, Row header, Row row) {
       tables.levels.push_back(ReadLevelRow(LevelKind::Normal, header, row));
     }},
    {"[TOOL UNLOCKS]", 3,
     [](MetaTables& tables, Row, Row row) {
       tables.toolUnlocks.push_back({ToInt(row[0]), std::string(row[1]), ToInt(row[2])});
     }},
    {"[GIFT]", 3,
     [](MetaTables& tables, Row, Row row) {
       tables.gifts.push_back({ToInt(row[0]), ToListInt(row[1]), ToListInt(row[2])});
     }},
    {"[VIP LEVELS]", 17,
     [](MetaTables& tables, Row header, Row row) {
       tables.vipLevels.push_back(ReadLevelRow(LevelKind::Vip, header, row));
     }},
    {"[UPGRADE ITEMS]", 5,
     [](MetaTables& tables, Row, Row row) {
       // The table puts the type before the title, the struct the other way round, hence the
       // swapped indexes.
       tables.upgradeItems.push_back({std::string(row[1]), ToEnum(row[0], UpgradeType::Frame2), ToStrictInt(row[2]),
                                      ToFlag(row[3]), ToFlag(row[4])});
     }},
    {"[UPGRADES]", 4,
     [](MetaTables& tables, Row, Row row) {
       tables.upgrades.push_back(
           {std::string(row[1]), ToEnum(row[0], UpgradeType::Frame2), ToFlag(row[2]), ToFlag(row[3])});
     }},
    {"[SKINS]", 5,
     [](MetaTables& tables, Row, Row row) {
       Skin skin;
       skin.m_toolType = ToEnum(row[0], ToolType::Tool29_FishPedicure);
       skin.m_name = row[1];
       skin.m_skinState = ToFlag(row[2]) ? Skin::state::isRV : Skin::state::isUnlocked;
       skin.m_isDefault = ToFlag(row[3]);
       skin.m_level = ToStrictInt(row[4]);
       tables.skins.push_back(std::move(skin));
     }},
    {"[INFLUENCERS]", 5,
     [](MetaTables& tables, Row, Row row) {
       // The unlock day is the third column but the last field, so the indexes do not run in order
       // here.
       tables.influencers.push_back({.Id = ToStrictInt(row[0]),
                                     .Name = std::string(row[1]),
                                     .Quality = std::string(row[3]),
                                     .UnlockBenefit = std::string(row[4]),
                                     .UnlockDayNumber = ToStrictInt(row[2])});
     }},
};

[[noreturn]] void Refuse(std::string_view id, std::size_t row, std::string_view reason) {
  throw ParseError(fmt::format("{} row {}: {}", id, row, reason));
}

/// Walks the lines of a table, section by section.
class TableReader {
 public:
  explicit TableReader(std::string_view text) : lines_(SplitLines(text)) {}

  MetaTables Read() {
    while (next_ < lines_.size()) ReadSection();
    // A section is marked as seen by its first row, so one that has a header but no rows is
    // refused here as well.
    for (const Section& section : kSections) {
      if (!seen_.contains(section.id)) Refuse(section.id, 1, "Invalid or incomplete file");
    }
    return std::move(tables_);
  }

 private:
  /// The cells of the next line; none at the end of a section or of the text.
  std::vector<std::string_view> NextRow() {
    if (next_ == lines_.size()) return {};
    std::vector<std::string_view> row = Split(lines_[next_++], ',');
    // Only the first cell is compared, so an end mark followed by empty cells, as in "[END],,",
    // still closes the section. A blank line is a row with one empty cell and does not close it.
    if (row.front() == kEnd) row.clear();
    return row;
  }

  void ReadSection() {
    const std::string_view id = Split(lines_[next_++], ',').front();
    const std::vector<std::string_view> header = NextRow();
    if (header.empty()) return;

    const Section* section = std::ranges::find(kSections, id, &Section::id);
    std::size_t number = 0;
    for (auto row = NextRow(); !row.empty(); row = NextRow()) {
      ++number;
      if (section != std::end(kSections)) {
        ReadRow(*section, number, header, row);
      } else if (!id.empty() || row.size() > 1 || !row.front().empty()) {
        // Rows of an unknown section are logged and skipped. Blank rows under a blank id, such as
        // empty lines at the end of the text, pass without a message.
        LogError("Invalid Section ID{}", id);
      }
    }
  }

  void ReadRow(const Section& section, std::size_t number, Row header, Row row) {
    // A section may go on in a second block, but not come back after another one.
    if (section.id != last_id_ && !seen_.insert(section.id).second) Refuse(section.id, number, "section repeated");
    // This changes only when a known section delivers a row. Blocks A, A, B are accepted and A, B,
    // A is refused, but an empty or unknown block between two blocks of A does not separate them.
    last_id_ = section.id;
    try {
      // Since each section needs at least two cells, a blank line inside a known section is
      // refused here.
      RequireCells(row, section.cells);
      section.read(tables_, header, row);
    } catch (const ParseError& error) {
      Refuse(section.id, number, error.what());
    }
  }

  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  std::set<std::string_view> seen_;
  std::string_view last_id_;
  MetaTables tables_;
};

/// Refuses rows that read well but that the level choice could not follow.
void CheckLevelChoice(const MetaTables& tables) {
  // With 9 introduction levels the table needs at least 10; one with exactly 9 is refused, naming
  // row 10 as the missing one.
  if (std::ssize(tables.levels) <= kIntroductionLevels) {
    Refuse("[LEVELS]", tables.levels.size() + 1, "no level is left to repeat after the introduction");
  }
  for (std::size_t i = 0; i < tables.vipLevels.size(); ++i) {
    // The number may be 0 or equal to the row count: with 3 rows, 0 to 3 pass and 4 is refused.
    const int number = tables.vipLevels[i].m_LevelNumber;
    if (number < 0 || number > std::ssize(tables.vipLevels)) {
      Refuse("[VIP LEVELS]", i + 1, fmt::format("there is no VIP {}", number));
    }
  }
}

}  // namespace

MetaTables MetaTables::Parse(std::string_view text) {
  // Spreadsheets like to begin a text file with this mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  MetaTables tables = TableReader(text).Read();
  CheckLevelChoice(tables);
  return tables;
}

std::vector<int> MetaTables::DayLengths() const {
  std::vector<int> lengths;
  int length = 0;
  for (const LevelData& level : levels) {
    ++length;
    // The exchange stores the count and restarts it at 0. If the third and fifth of six levels
    // close a day, the result is {3, 2}; the sixth level belongs to an open day and is left out.
    if (level.m_IsDayComplete) lengths.push_back(std::exchange(length, 0));
  }
  return lengths;
}

// The sixth cell is a list of its own, split at semicolons, so "2;5" gives two steps. A ParseError
// from here carries no section or row, because Refuse is not involved.
FaceFixLevel ReadFaceFixRow(Row row) {
  RequireCells(row, 6);
  FaceFixLevel level{ToInt(row[0]), ToInt(row[1]), ToInt(row[2]), ToInt(row[3]), ToInt(row[4]), {}};
  for (const std::string_view fix : Split(row[5], ';')) level.m_FaceFix.push_back(FaceFixSequence{ToInt(fix)});
  return level;
}

}  // namespace salon
