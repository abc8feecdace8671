/*
 * Pins down how level table cells become numbers, lists, groups and records, and what happens to
 * bad ones: some are dropped silently, some are dropped and logged, and some raise ParseError. The
 * first tests use chosen cells, and the fixture collects the log so they can tell silence from a
 * report. The later ones damage sound cells and campaign rows at random and accept a value or a
 * ParseError, nothing else. The last covers the separate reader for text with a header.
 */
#include "core/cell_parsers.h"

#include "core/csv_reader.h"
#include "core/level_columns.h"
#include "engine/assets/resources.h"
#include "tests/engine/engine_test.h"

namespace salon::cells {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CellParsers : public EngineTest {
 protected:
  CellParsers() {
    ListenToLog([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  std::vector<std::string> log;
};

TEST_F(CellParsers, NumbersAreLenientAboutNothingButNotAboutText) {
  // Fractions are cut off, so 12.9 gives 12, and a lone dash or an empty cell counts as 0.
  for (const auto& [cell, number] : {std::pair{"12.9", 12}, {"-", 0}, {"", 0}, {" +7 ", 7}, {"-3", -3}}) {
    EXPECT_EQ(ToInt(cell), number) << cell;
  }
  // The long number does not fit an int and is refused rather than wrapped.
  for (const char* cell : {"x", "1x", ".5", "99999999999", "+-1"}) EXPECT_THROW(ToInt(cell), ParseError) << cell;
  // The strict form refuses the empty cell that ToInt reads as 0.
  EXPECT_THROW(ToStrictInt(""), ParseError);
  EXPECT_THROW(ToFloat("nan"), ParseError);
  EXPECT_EQ(ToVector3("(1:2:3)"), Vec3(1, 2, 3));
  EXPECT_EQ(ToVector3("1:2.5:3"), Vec3(1, 2.5f, 3));
  EXPECT_THROW(ToVector3("1:2"), ParseError);
  EXPECT_EQ(TryColor("ff0033"), Rgb(0xff0033));
  EXPECT_FALSE(TryColor("-1"));
}

TEST_F(CellParsers, ListsDropBadEntriesSilently) {
  EXPECT_THAT(ToListInt("3;x;-1;4"), ElementsAre(3, 4));
  EXPECT_THAT(ToListInt("-"), IsEmpty());
  // Unlike the number list, a list of strings keeps its empty entry.
  EXPECT_THAT(ToListString("10;;RV"), ElementsAre("10", "", "RV"));
  // Three letters choose the kind, in either case, and the digits the number. Unknown letters fall
  // back to the simple female earring, while "fse" has no number and is dropped.
  EXPECT_THAT(ToEaringDataNew("mpl7;xxe1;fse;FGN3"),
              ElementsAre(EaringDataNew{EarringTypeNew::k_Male_Punk_Lip, 7},
                          EaringDataNew{EarringTypeNew::k_Female_Simple_Earing, 1},
                          EaringDataNew{EarringTypeNew::k_Female_Gothic_Nose, 3}));
  EXPECT_THAT(ToGlitterMakeupData("RA2@X9@D3"), ElementsAre(DesignMask{"A", 2, "#FFFFFF", true}, DesignMask{"D", 3}));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(CellParsers, GroupsKeepTheirPlacesAndLogBadEntries) {
  EXPECT_THAT(ToCustomNailPolishData(" -1 "), IsEmpty());
  // The @ sign separates groups and the semicolon separates entries within a group.
  EXPECT_THAT(ToCustomMakeupData("A1;B2@D3"),
              ElementsAre(ElementsAre(DesignMask{"A", 1}, DesignMask{"B", 2}), ElementsAre(DesignMask{"D", 3})));
  EXPECT_THAT(ToColoredMakeupData("B4#FF88AA"), ElementsAre(ElementsAre(DesignMask{"B", 4, "#ff88aa"})));
  EXPECT_THROW(ToColoredMakeupData("B4#FF"), ParseError);

  // A bad entry leaves its group empty instead of removing it, so later groups would keep their
  // index.
  EXPECT_THAT(ToCustomNailPolishData("A"), ElementsAre(IsEmpty()));
  EXPECT_THAT(ToCustomColorsData("1;2@"), ElementsAre(ElementsAre(1, 2), IsEmpty()));
  // C selects chromium; x is no known type, so that bead keeps the default type with id 1. The
  // empty entry is dropped and logged.
  EXPECT_THAT(ToBeadsData("C2;;x1"), ElementsAre(BeadsData{false, BeadsType::chromium, 2}, BeadsData{.beadId = 1}));
  EXPECT_THAT(ToBeadPlacementDatas("l4;m;s9"), ElementsAre(BeadPlacementData{4, 0.5f}, BeadPlacementData{9, 0.28f}));
  // One line for each call above that met a bad entry. Cells that throw add no line.
  EXPECT_THAT(log, ElementsAre("Error in CustomNailPolishData Entry: A", "Error in CustomMakeupData Entry: 1;2@",
                               "Error in Entry", "Error in Entry:l4;m;s9"));
}

/// `cell` with a few characters of the cell formats put in, taken out or changed.
std::string Mutated(std::string cell, RandomSource& dice) {
  constexpr std::string_view kNoise = ";@#:.-+ ()0123456789aefmlsRxABCD\xff\t\r";
  for (int edits = dice.Int(1, 4); edits > 0; --edits) {
    // The upper bound is exclusive, so this runs from 0 to the size itself, which appends; replace
    // would throw for anything beyond.
    const auto place = static_cast<std::size_t>(dice.Int(0, static_cast<int>(cell.size()) + 1));
    // Takes out up to two characters and puts in up to two copies of one noise character. Near the
    // end, replace takes out only what is left.
    cell.replace(place, dice.Int(0, 3), dice.Int(0, 3), dice.Pick(kNoise));
  }
  return cell;
}

/// Each parser, fed a damaged cell, gives a value or a ParseError and nothing worse.
TEST_F(CellParsers, DamagedCellsAreReadOrRefusedButNeverWorse) {
  // Keeps the errors expected from thousands of damaged cells out of the output.
  SetPrintedLogLevel(LogLevel::Fault);
  using Parse = void (*)(std::string_view);
  const std::pair<const char*, Parse> parsers[] = {
      {"12", [](std::string_view cell) { EXPECT_EQ(ToStrictInt(cell), TryInt(cell)); }},
      {"-7.5", [](std::string_view cell) { ToInt(cell), ToFloat(cell), ToDouble(cell); }},
      {"(1:2.5:3)", [](std::string_view cell) { ToVector3(cell); }},
      {"3;4;-1", [](std::string_view cell) { EXPECT_THAT(ToListInt(cell), testing::Not(testing::Contains(-1))); }},
      {"10;;RV", [](std::string_view cell) { ToListString(cell); }},
      {"ff0033aa", [](std::string_view cell) { TryColor(cell); }},
      {"A1;B2@D3", [](std::string_view cell) { ToCustomNailPolishData(cell), ToCustomMakeupData(cell); }},
      {"B4#FF88AA@C1#000000", [](std::string_view cell) { ToColoredMakeupData(cell); }},
      {"1;2@3", [](std::string_view cell) { ToCustomColorsData(cell); }},
      {"RA2@D3", [](std::string_view cell) { ToGlitterMakeupData(cell); }},
      {"mpl7;fgn3;fse1", [](std::string_view cell) { ToEaringDataNew(cell); }},
      {"m0;c2", [](std::string_view cell) { ToBeadsData(cell); }},
      {"l0;m2;s9", [](std::string_view cell) { ToBeadPlacementDatas(cell); }},
  };
  // A fixed seed repeats the same damage on every run, so a failure can be reproduced.
  RandomSource dice{7};
  int refused = 0;
  int rounds = 0;
  for (const auto& [sound, parse] : parsers) {
    SCOPED_TRACE(sound);
    // The sound cell is parsed outside the try block, so refusing it fails the test.
    parse(sound);
    for (int round = 0; round < 400; ++round, ++rounds) {
      const std::string cell = Mutated(sound, dice);
      try {
        parse(cell);
      } catch (const ParseError&) {
        ++refused;
      }
    }
  }
  // Both limits are needed: without refusals the damage would be too mild, and with nothing else
  // no cell would have been read.
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, rounds);
}

/// Every column of the campaign's rows, damaged one cell at a time.
TEST_F(CellParsers, DamagedLevelRowsAreReadOrRefusedButNeverWorse) {
  SetPrintedLogLevel(LogLevel::Fault);
  const std::string table = ReadAssetFile("Files/metaData", ".csv").value();
  // These views point into `table`, which must stay alive and unchanged while they are used.
  const std::vector<std::string_view> lines = SplitLines(table);
  const std::vector<std::string_view> header = Split(lines.at(1), ',');
  RandomSource dice{11};
  int refused = 0;
  constexpr int kRounds = 3000;
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<std::string_view> sound = Split(lines.at(dice.Int(2, 102)), ',');
    std::vector<std::string> cells(sound.begin(), sound.end());
    std::string& cell = cells[dice.Int(0, static_cast<int>(cells.size()))];
    cell = Mutated(cell, dice);
    // Built after the damage, because editing a string can move its characters and leave an
    // earlier view dangling.
    const std::vector<std::string_view> row(cells.begin(), cells.end());
    try {
      ReadLevelRow(LevelKind::Normal, header, row);
    } catch (const ParseError&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, kRounds);
}

TEST_F(CellParsers, HeadedTextMayQuoteItsCells) {
  using CSVReader::Record;
  // Quotes protect the comma, and the backslash is dropped. A lone carriage return ends a line
  // too, the row with an empty first cell is skipped, and the cell beyond the header is ignored.
  EXPECT_THAT(CSVReader::Parse("name,size\r\n\"Hello, \\you\",2\n,9\rb,1.5,extra"),
              ElementsAre(Record{{"name", "Hello, you"}, {"size", 2}}, Record{{"name", "b"}, {"size", 1.5f}}));
  EXPECT_THAT(CSVReader::Parse("name,size"), IsEmpty());
}

}  // namespace
}  // namespace salon::cells
