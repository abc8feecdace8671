#include "core/cell_parsers.h"

#include "core/csv_reader.h"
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
  for (const auto& [cell, number] : {std::pair{"12.9", 12}, {"-", 0}, {"", 0}, {" +7 ", 7}, {"-3", -3}}) {
    EXPECT_EQ(ToInt(cell), number) << cell;
  }
  for (const char* cell : {"x", "1x", ".5", "99999999999", "+-1"}) EXPECT_THROW(ToInt(cell), ParseError) << cell;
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
  EXPECT_THAT(ToListString("10;;RV"), ElementsAre("10", "", "RV"));
  EXPECT_THAT(ToEaringDataNew("mpl7;xxe1;fse;FGN3"),
              ElementsAre(EaringDataNew{EarringTypeNew::k_Male_Punk_Lip, 7},
                          EaringDataNew{EarringTypeNew::k_Female_Simple_Earing, 1},
                          EaringDataNew{EarringTypeNew::k_Female_Gothic_Nose, 3}));
  EXPECT_THAT(ToGlitterMakeupData("RA2@X9@D3"), ElementsAre(DesignMask{"A", 2, "#FFFFFF", true}, DesignMask{"D", 3}));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(CellParsers, GroupsKeepTheirPlacesAndLogBadEntries) {
  EXPECT_THAT(ToCustomNailPolishData(" -1 "), IsEmpty());
  EXPECT_THAT(ToCustomMakeupData("A1;B2@D3"),
              ElementsAre(ElementsAre(DesignMask{"A", 1}, DesignMask{"B", 2}), ElementsAre(DesignMask{"D", 3})));
  EXPECT_THAT(ToColoredMakeupData("B4#FF88AA"), ElementsAre(ElementsAre(DesignMask{"B", 4, "#ff88aa"})));
  EXPECT_THROW(ToColoredMakeupData("B4#FF"), ParseError);

  EXPECT_THAT(ToCustomNailPolishData("A"), ElementsAre(IsEmpty()));
  EXPECT_THAT(ToCustomColorsData("1;2@"), ElementsAre(ElementsAre(1, 2), IsEmpty()));
  EXPECT_THAT(ToBeadsData("C2;;x1"), ElementsAre(BeadsData{false, BeadsType::chromium, 2}, BeadsData{.beadId = 1}));
  EXPECT_THAT(ToBeadPlacementDatas("l4;m;s9"), ElementsAre(BeadPlacementData{4, 0.5f}, BeadPlacementData{9, 0.28f}));
  EXPECT_THAT(log, ElementsAre("Error in CustomNailPolishData Entry: A", "Error in CustomMakeupData Entry: 1;2@",
                               "Error in Entry", "Error in Entry:l4;m;s9"));
}

TEST_F(CellParsers, HeadedTextMayQuoteItsCells) {
  using CSVReader::Record;
  EXPECT_THAT(CSVReader::Parse("name,size\r\n\"Hello, \\you\",2\n,9\rb,1.5,extra"),
              ElementsAre(Record{{"name", "Hello, you"}, {"size", 2}}, Record{{"name", "b"}, {"size", 1.5f}}));
  EXPECT_THAT(CSVReader::Parse("name,size"), IsEmpty());
}

}  // namespace
}  // namespace salon::cells
