/*
 * Compares small helpers for text, lists, lines and dictionaries with results worked out by hand.
 * The tests do not depend on one another and run no frames.
 */
#include "foundation/utils.h"

#include "foundation/resources_asset.h"
#include "foundation/serializable_dictionary.h"
#include "tests/foundation/foundation_test.h"

namespace salon {
namespace {

using UtilsTest = FoundationTest;

TEST_F(UtilsTest, TextsAreRewritten) {
  // Entries without exactly one equals sign are dropped, so b and c=2=3 vanish. Amounts get two
  // decimals below a thousand, none at 999,999, and three with a letter from the millions on. An
  // empty part of a name turns into Null.
  const std::pair<std::string, const char*> cases[] = {
      {Utils::DictionaryToString(Utils::StringToDictionary("a=1;b;c=2=3;d=4")), "a=1;d=4"},
      {Utils::TrimBundleVersionString(" 1.2.3\n"), "123"},
      {Utils::TrimBundleVersionString("  "), ""},
      {Utils::ConvertToCurrencyNotation(0), "0"},
      {Utils::ConvertToCurrencyNotation(999.5), "999.50"},
      {Utils::ConvertToCurrencyNotation(-1234), "-1,234.00"},
      {Utils::ConvertToCurrencyNotation(999'999), "999,999"},
      {Utils::ConvertToCurrencyNotation(2.5e6), "2.500 M"},
      {Utils::ConvertToCurrencyNotation(1e9), "1.000 B"},
      {ToCamelCase("TOOL_SKIN"), "ToolSkin"},
      {ToCamelCase("A__B"), "ANullB"},
      {ToCamelCase("myHTTPServer"), "MyHttpServer"},
      {ToCamelCase(""), "Null"},
      {GetResourceFilePath("Art/Resources/Icons/Tool_3.png"), "Icons/Tool_3"},
      {GetResourceFilePath("Art/Icons/Tool_3.png"), ""},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  EXPECT_THROW(Utils::StringToDictionary("a=1;a=2"), Fault);
}

TEST_F(UtilsTest, WishedOptionsComeFirstAndExcludedOnesNever) {
  // The repeated 3 is taken once, then the options not wished for follow in rising order.
  EXPECT_THAT(Utils::GetOrderedList(5, {3, 1, 3}), ElementsAre(3, 1, 0, 2, 4));
  std::map<int, int> picks;
  for (int i = 0; i < 50; ++i) ++picks[Utils::RandomNumberExcept(0, 4, {1, 2})];
  // The upper bound of 4 is itself never drawn, which leaves 0 and 3. Fifty draws make missing one
  // of them very unlikely.
  EXPECT_THAT(picks, ElementsAre(testing::Key(0), testing::Key(3)));
}

TEST_F(UtilsTest, ASmoothedLineCurvesThroughItsPoints) {
  const std::vector<Vec3> corner{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  // A step of 0.6 fits only once into a length of 1, so no points are added.
  EXPECT_EQ(Utils::SmoothLine(corner, 0.6f), corner);
  const std::vector<Vec3> line = Utils::SmoothLine(corner, 0.25f);
  // Four steps for each of two segments plus the first point make nine.
  ASSERT_EQ(line.size(), 9u);
  EXPECT_EQ(line[4], corner[1]);
  // Agrees with (-a + 9b + 9c - d) / 16 when the missing point before the start is mirrored to
  // (-1, 0, 0): x is (1 + 9 - 1) / 16 = 0.5625 and y is -1 / 16.
  EXPECT_THAT(line[2], IsNear(Vec3(0.5625f, -0.0625f, 0)));
}

TEST_F(UtilsTest, ADictionaryComesBackFromItsLists) {
  DictionaryCharacterBodyPartIntFloat shapes;
  shapes[CharacterBodyPart::Jaw] = {{1, 0.5f}, {2, 0.25f}};
  shapes.OnBeforeSerialize();
  shapes.clear();
  // Emptying the inner dictionary too shows that it is rebuilt from its own lists.
  shapes.values.at(0).clear();
  shapes.OnAfterDeserialize();
  EXPECT_EQ(shapes.at(CharacterBodyPart::Jaw).at(2), 0.25f);

  shapes.keys.push_back(CharacterBodyPart::Nose);
  EXPECT_THAT([&] { shapes.OnAfterDeserialize(); },
              testing::ThrowsMessage<Fault>(testing::StartsWith("there are 2 keys and 1 values")));
  // Lists of unequal length must leave nothing half filled.
  EXPECT_TRUE(shapes.empty());
}

}  // namespace
}  // namespace salon
