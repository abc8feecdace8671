/*
 * Parses table texts and checks what comes out, from a small table with known cells up to the
 * built-in campaign. Sound text must give the expected rows, and damaged text must either be read
 * or end in a ParseError that names the section and row. The campaign is then walked level by
 * level to see that each step has the data it needs. ExpectPlayable does this for one level and
 * leaves the piercing spots to ExpectServable.
 */
#include "core/meta_tables.h"

#include "core/cell_parsers.h"
#include "engine/assets/resources.h"
#include "tests/core/small_table.h"
#include "tests/engine/engine_test.h"

namespace salon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using MetaTable = EngineTest;

std::string BuiltInText() { return ReadAssetFile("Files/metaData", ".csv").value(); }

TEST_F(MetaTable, ReadsEverySectionWithAnyLineEnding) {
  for (const char* ending : {"\n", "\r\n", "\r"}) {
    std::string text;
    // Swaps each line feed for the ending under test, so the three texts differ in nothing else.
    for (const char letter : SmallTable()) text += letter == '\n' ? ending : std::string(1, letter);
    const MetaTables tables = MetaTables::Parse(text);

    EXPECT_THAT(tables.DayLengths(), ElementsAre(3, 2));
    EXPECT_EQ(tables.levels[0].eyeLiner, -1) << "a row of 17 cells wishes for nothing more";
    EXPECT_EQ(tables.levels[1].eyeLiner, 7) << "further columns are known by name, and unknown ones are ignored";
    EXPECT_EQ(tables.vipLevels[1].characterId, "f3");
    EXPECT_EQ(tables.vipLevels[1].VIPLevelIncoming, 9);
    EXPECT_EQ(tables.comments[0].m_comment, "Hmm");
    EXPECT_EQ(tables.skins[0].m_skinState, Skin::state::isUnlocked);
    EXPECT_EQ(tables.influencers[0].UnlockDayNumber, 3);
    EXPECT_TRUE(tables.upgradeItems[0]._isGift);
    EXPECT_EQ(tables.names[0].m_characterName, "Ada");
  }
}

TEST_F(MetaTable, AMistakeIsNamedBySectionAndRow) {
  // Each entry makes one change to an otherwise sound table. For instance, the first level lists
  // four tools and four skins; taking one skin away leaves a tool without its partner, and tool 30
  // does not exist. An [END] placed before row 10 stops the levels at nine, which is too few.
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } mistakes[] = {
      {"6,0;2;15,1;1;1\n", "", "[GIFT] row 1: Invalid or incomplete file"},
      {"[GIFT]", "\n[GIFT]", "[GIFT] row 1"},
      {"[SKINS]\nheader\n20,Classic,2,1,0", "[SHOP UPGRADES]\nheader\n1,5", "[SHOP UPGRADES] row 1: section repeated"},
      {"0,EARLY,2", "", "[TOOL UNLOCKS] row 2: 1 cells"},
      {"7,Rug,100", "7,Rug,-", "[UPGRADE ITEMS] row 1"},
      {"7,Blush", "33,Blush", "[UPGRADES] row 1"},
      {"\n3,1,1,1", "\n3,1,x,1", "[LEVELS] row 3: legWaxing"},
      {"10;11;12;13", "10;11;12", "[LEVELS] row 1: fewer skins"},
      {"5;29;3;23", "5;30;3;23", "[LEVELS] row 1: tools"},
      {"\n10,1", "\n[END]\n[SPARE]\n10,1", "[LEVELS] row 10"},
      {"\n2,1,1,1,-,-,1", "\n3,1,1,1,-,-,1", "[VIP LEVELS] row 2"},
  };
  for (const auto& [from, to, message] : mistakes) {
    const std::string text = Replaced(SmallTable(), from, to);
    // Only a ParseError will do, and part of its message is enough, so the wording after the row
    // may change.
    EXPECT_THAT([&] { MetaTables::Parse(text); }, ThrowsMessage<cells::ParseError>(HasSubstr(message)));
  }
}

TEST_F(MetaTable, AGarbledTableIsReadOrRefusedButNeverWorse) {
  SetPrintedLogLevel(LogLevel::Fault);
  const std::string sound = BuiltInText();
  // Separators, line endings, digits, brackets and a byte that is not valid UTF-8: characters
  // likely to shift cells or break sections.
  constexpr std::string_view kNoise = ",,;;@-.\n\r 09xR[]#\xff";
  // The fixed seed gives the same texts on each run, so a failing round can be repeated.
  RandomSource dice{2};
  int refused = 0;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    std::string text = sound;
    for (int edits = dice.Int(1, 4); edits > 0; --edits) {
      const auto place = static_cast<std::size_t>(dice.Int(0, static_cast<int>(text.size())));
      // Takes out at most four characters and puts in at most three copies of one noise character.
      // A place at the very end is allowed too, where replace simply appends.
      text.replace(place, dice.Int(0, 4), dice.Int(0, 3), dice.Pick(kNoise));
    }
    // One round in ten also cuts the text short, as a broken download would.
    if (round % 10 == 0) text.resize(dice.Int(0, static_cast<int>(text.size())));
    try {
      // A text that is accepted must still hold more levels than the introduction. An exception
      // other than ParseError is not caught here and fails the test.
      EXPECT_GT(std::ssize(MetaTables::Parse(text).levels), kIntroductionLevels);
    } catch (const cells::ParseError&) {
      ++refused;
    }
  }
  // Both outcomes have to occur: without refusals the damage went unnoticed, and with nothing but
  // refusals no damaged table was ever read to its end.
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, kRounds);
}

/// The spots of one body part each have a wanted piece, which lies free on that part's tray.
void ExpectServable(const LevelData& level, const std::vector<int>& spots, const std::vector<EaringDataNew>& wanted,
                    const std::vector<EaringDataNew>& tray, bool has_tool) {
  ASSERT_EQ(spots.size(), wanted.size());
  EXPECT_TRUE(spots.empty() || has_tool);
  for (const EaringDataNew& piece : wanted) {
    // Yields the tray's size if the piece is missing. The check after it reports that and leaves
    // the function before the index is used.
    const std::size_t slot = std::ranges::find(tray, piece) - tray.begin();
    ASSERT_LT(slot, tray.size());
    ASSERT_GE(level.costForEveryJeweleryItem.size(), tray.size());
    // Costs run parallel to the tray, so the same slot tells whether the piece can be had for
    // nothing.
    EXPECT_NE(level.costForEveryJeweleryItem[slot], "RV");
  }
}

void ExpectPlayable(const LevelData& level) {
  using enum ToolType;
  SCOPED_TRACE(level.m_LevelNumber);
  EXPECT_THAT(level.m_Tools.size(), testing::AllOf(testing::Ge(2u), testing::Le(5u)));
  // A step that the level lacks passes whatever its cell holds; only a listed step has to find its
  // data.
  const auto needs = [&](ToolType step, bool cell) { EXPECT_TRUE(!level.HasTool(step) || cell) << ToString(step); };
  needs(Tool1_EyeMakeup,
        level.eyeMakeup > 0 && !level.HasTool(Tool15_EyeMakeupSplit) && !level.HasTool(Tool16_EyeStencil));
  needs(Tool2_EyeLiner, level.eyeLiner > 0);
  needs(Tool4_WaxStrip, level.faceHair > 0 && level.characterId.starts_with('f'));
  needs(Tool5_BlackHeadsTweezer, level.BlackHeadTool > 0);
  needs(Tool10_PiercingStudio, level.MarkerCount() > 0 && level.toneId > 0);
  needs(Tool12_HairTweezer, level.EarPlucking > 0);
  needs(Tool13_DisinfectantSpray, level.HasTool(Tool19_LegWaxing));
  // Some beads must remain once the premium ones are taken away, and there must be places to put
  // them.
  needs(Tool14_BeadsPlacer, level.beadsData.size() > level.premiumBeads.size() && !level.beadPlacementData.empty());
  needs(Tool15_EyeMakeupSplit, level.eyeMakeup > 0);
  needs(Tool17_EyeMakeupRemovar, level.smudgeColor.a > 0);
  needs(Tool24_NailStencil, level.HasTool(Tool23_NailPolish));

  // Ears can be pierced with the gun or the straight needle, whereas brows, nose and lip need the
  // curved one.
  const bool ears = level.piercingGun > 0 || level.piercingNeedle > 0;
  const bool face = level.piercingNeedleCurve > 0;
  // The gun takes studs only, which are the first two of a family.
  for (const EaringDataNew& piece : level.itemsInTrayForEar) EXPECT_TRUE(level.piercingGun <= 0 || piece.earringId < 2);
  ExpectServable(level, level.LeftEarMarkers, level.LeftEarEarrings, level.itemsInTrayForEar, ears);
  ExpectServable(level, level.RightEarMarkers, level.RightEarEarrings, level.itemsInTrayForEar, ears);
  ExpectServable(level, level.LeftBrowMarkers, level.LeftEyebrowEarrings, level.itemsInTrayForEye, face);
  ExpectServable(level, level.RightBrowMarkers, level.RightEyebrowEarrings, level.itemsInTrayForEye, face);
  ExpectServable(level, level.NoseMarkers, level.noseEarrings, level.itemsInTrayForNose, face);
  ExpectServable(level, level.UpperLipMarkers, level.upperLipsEarrings, level.itemsInTrayForLip, face);
}

TEST_F(MetaTable, EveryCustomerOfTheCampaignCanBeServed) {
  const MetaTables tables = MetaTables::Parse(BuiltInText());
  std::set<ToolType> shown_early;
  for (std::size_t i = 0; i < tables.levels.size(); ++i) {
    const LevelData& level = tables.levels[i];
    ExpectPlayable(level);
    // The first level has no predecessor, and testing `i == 0` first keeps `i - 1` from wrapping
    // round.
    EXPECT_TRUE(i == 0 || level.m_Tools != tables.levels[i - 1].m_Tools) << "two alike in a row at " << i;
    if (i < 30) shown_early.insert(level.m_Tools.begin(), level.m_Tools.end());
  }
  EXPECT_EQ(shown_early.size(), 24u);
  for (const LevelData& vip : tables.vipLevels) {
    ExpectPlayable(vip);
    // The VIP comes before the level whose number she carries. Levels count from 1 and the list
    // from 0, so number 9 looks at index 7, which is level 8. If that level ended a day, she would
    // open the next one.
    EXPECT_FALSE(tables.levels.at(vip.VIPLevelIncoming - 2).m_IsDayComplete) << "a VIP opens a day";
  }
}

}  // namespace
}  // namespace salon
