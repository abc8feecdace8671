/*
 * Checks the reward arithmetic, the search for the next tool, the day's bar, a rack slot and the
 * tool progress item on hand-built nodes, without playing a visit. The two plain functions are
 * compared with worked results, while the views are put together from child nodes and stepped with
 * RunFor or RunFrame, so that an animation can be checked on its way and at its end. Settings and
 * GameConst are shared state, so tests that depend on particular values there set them up first.
 */
#include "content/kit/kit.h"
#include "core/game_const.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "screens/level_end_bonus_reward_view.h"
#include "screens/level_end_rewards_bar_view.h"
#include "screens/tool_progression.h"
#include "screens/tool_rack_position.h"
#include "screens/tools_unlock_item.h"
#include "tests/engine/engine_test.h"

namespace salon {
namespace {

using Rewards = EngineTest;

// Piercings count as a ratio on top of the base: 4 of 5 turn 30 into 30 * 1.8 = 54, 1 of 3 turns
// 10 into 13.33, rounded up to 14, and 3 of 2 is capped at double. The second number is the reward
// at a full ratio: 60, 20 and 80. Jewellery is added as an amount, so {15, 20} on 40 gives 55 and
// 60.
TEST_F(Rewards, PiercingsAndJewelleryRaiseTheReward) {
  EXPECT_EQ(ComputeLevelReward(68, {}, {}), (LevelReward{68, 68}));
  EXPECT_EQ(ComputeLevelReward(30, {4, 5}, {}), (LevelReward{54, 60}));
  EXPECT_EQ(ComputeLevelReward(10, {1, 3}, {}), (LevelReward{14, 20}));
  EXPECT_EQ(ComputeLevelReward(40, {}, {15, 20}), (LevelReward{55, 60}));
  EXPECT_EQ(ComputeLevelReward(40, {3, 2}, {}), (LevelReward{80, 80}));
}

TEST_F(Rewards, ToolProgressRunsFromThePreviousUnlock) {
  // The flags map a tool's index to the mark stored before the call; a tool that is left out has
  // no stored mark.
  struct Case {
    std::vector<int> unlock_levels;
    std::map<int, int> flags;
    int level;
    std::optional<ToolProgress> expected;
  };
  // The expected values are the tool's index and the percentages before and after this level.
  // Level 5 lies between unlocks at 3 and 7, so the bar runs from (4 - 3) / 4 = 25 to (5 - 3) / 4
  // = 50. With tool 1 taken early, level 4 counts from 2 to 10, and 1 / 8 is cut to 12. Past the
  // last unlock there is no result.
  const Case cases[] = {
      {{3, 7}, {}, 1, ToolProgress{0, 0, 33}},
      {{3, 7}, {}, 3, ToolProgress{0, 66, 100}},
      {{3, 7}, {}, 5, ToolProgress{1, 25, 50}},
      {{1}, {}, 1, ToolProgress{0, 0, 100}},
      // A tool that was taken early is passed, and so is one whose mark is neither 0 nor 1.
      {{2, 6, 10}, {{1, 1}}, 4, ToolProgress{2, 12, 25}},
      {{3, 5}, {{0, 2}}, 2, ToolProgress{1, 0, 25}},
      // Nothing to divide by.
      {{1, 1}, {{0, 1}}, 1, ToolProgress{1, 0, 100}},
      {{3, 7}, {}, 8, std::nullopt},
  };
  for (const Case& each : cases) {
    // Marks stored by the case before would otherwise carry over.
    Settings.DeleteAll();
    std::vector<ToolUnlockData> table;
    // The size before the push serves as the id, so tools are numbered from 0 in table order.
    for (const int level : each.unlock_levels) table.push_back({static_cast<int>(table.size()), "TOOL", level});
    for (const auto& [tool, flag] : each.flags) Settings.SetInt("UnlockedTool_" + std::to_string(tool), flag);
    // The pointer difference is the index of the case, which works because each is a reference
    // into the array.
    EXPECT_EQ(FindToolProgress(table, each.level), each.expected) << "case " << &each - cases;
  }
}

TEST_F(Rewards, DayBarMarksTheGiftTheToolAndTheTips) {
  GameConst.LevelsCountForDayCompleteList = {5, 6};
  // The one-letter name matters: the cells made from these templates are told apart by it.
  const auto cell = [](std::string name) {
    const Ref<LevelEndBarCellView> view = Templates()->AddChild(std::move(name))->Add<LevelEndBarCellView>();
    view->m_FillerImage = view->Owner()->AddChild("Fill")->Add<Image>();
    view->m_IconImage = view->Owner()->AddChild("Icon")->Add<Image>();
    return view;
  };
  const Ref<LevelEndRewardsBarView> bar = Node::Create("Bar")->Add<LevelEndRewardsBarView>();
  bar->m_CustomerCell = cell("C");
  bar->m_GiftPackCell = cell("G");
  bar->m_ToolUnlockCell = cell("T");
  bar->m_CashCell = cell("$");
  bar->m_RewardCellsContainer = bar->Owner();
  for (int i = 0; i < 8; ++i) bar->m_FillerBars.push_back(Node::Create("Segment")->Add<Image>());
  // Writes a plus for a full cell and the first letter of its name for others, so order, kind and
  // fill fit into one string.
  const auto describe = [&] {
    std::string cells;
    for (const auto& each : bar->m_RewardCells)
      cells += each->m_FillerImage->fill == 1 ? '+' : each->Owner()->Name()[0];
    return cells;
  };

  // The days have 5 and 6 levels, so level 8 falls into the second, which covers 6 to 11. The tool
  // sits at 8, the gift at 10 and the cash in the last cell. After two seconds the cells up to
  // level 8 are full.
  bar->CreateBar(8, 10, 8, nullptr);
  EXPECT_EQ(describe(), "+CTCG$");
  RunFor(2);
  EXPECT_EQ(describe(), "+++CG$");

  bar->ClearBar();
  // Level 1000 is far past the 11 listed levels, and -1 and 0 mark no cell. A count of 5 also
  // shows that the six old cells are gone.
  bar->CreateBar(1000, -1, 0, nullptr);
  RunFrame();
  EXPECT_EQ(bar->Owner()->ChildCount(), 5);
}

// Builds one slot with a locked tool for each test. The constructor body can use tool, model and
// slot, although they are declared below it, because member initialisers run first.
class RackSlot : public EngineTest {
 protected:
  RackSlot() {
    const Ref<Node> node = slot->Owner();
    slot->toolAnchor = node->AddChild("Anchor")->At({4, 3, 0});
    slot->subToolAnchor = node->AddChild("SubAnchor");
    slot->toolName = node->AddChild("Name")->Add<Text>();
    slot->Lock = node->AddChild("Lock");
    slot->lockIcon = slot->Lock->AddChild("Icon")->Add<SpriteRenderer>();
    slot->shadowMaterial = Material::Create("Shadow");
    AddMesh(model, nullptr, Material::Create("Steel"));
    slot->Initialize(tool, false, model, false);
  }

  ToolUnlockData tool{3, "NAIL BUFFER", 7};
  Ref<Node> model = Templates()->AddChild("Tool");
  Ref<ToolRackPosition> slot = Node::Create("Rack")->AddChild("Slot")->Add<ToolRackPosition>();
};

TEST_F(RackSlot, IsDeafUntilItsToolIsUnlocked) {
  slot->OnPress();
  EXPECT_FALSE(tween::IsTweening(slot->toolObject));
  EXPECT_FALSE(slot->toolSilhouette->ActiveSelf());

  slot->UnlockTool();
  RunFor(0.1f);
  slot->OnPress();
  EXPECT_TRUE(tween::IsTweening(slot->toolObject));
  RunFor(0.5f);
  EXPECT_EQ(Settings.GetInt("UnlockedTool_3"), 1);
  EXPECT_FALSE(slot->Lock->ActiveSelf());
  // The lock is only switched off, but the silhouette is destroyed, so its Ref is false.
  EXPECT_FALSE(slot->toolSilhouette);
  EXPECT_THAT(slot->toolObject->LocalScale(), IsNear(Vec3{0.1f}));
  EXPECT_EQ(slot->toolObject->Child(0)->Get<MeshRenderer>()->SharedMaterial(), slot->shadowMaterial);
}

TEST_F(RackSlot, ToolFliesUpFromBelowTheRack) {
  const Ref<Node> flying = Clone(model);
  slot->AddToolToPosition(tool, flying, false);
  EXPECT_THAT(flying->Position(), IsNear(Vec3{0, -5, 0}));
  RunFor(1.2f);
  // The flight takes x and y from the anchor at {4, 3, 0} but ends at depth 10.
  EXPECT_THAT(flying->Position(), IsNear(Vec3{4, 3, 10}));
  EXPECT_EQ(flying->ChildCount(), 1) << "its shadow";
}

TEST_F(Rewards, ProgressItemCountsUpAndShrinksAwayWhenFull) {
  const Ref<Node> node = Node::Create("Item");
  const Ref<ToolsUnlockItem> item = node->Add<ToolsUnlockItem>();
  item->emptyImage = kit::Icon(node, "", 0);
  item->fillImage = kit::Icon(node, "", 0);
  item->label = kit::Label(node, "");
  item->fillPercentageText = kit::Label(node, "");
  const SpritePtr picture = Sprite::Create(Texture::Create(60, 60));
  item->Initialize({}, {.toolName = "Hot wax"}, picture, picture, 40, true);
  // The label is put in capitals and its single space is widened to three.
  EXPECT_EQ(item->label->text, "HOT   WAX");
  // The 60 by 60 picture is shown at half its size.
  EXPECT_EQ(item->fillImage->Frame()->Size(), Vec2{30});

  item->UpdateProgress(100, true);
  RunFor(0.4f);
  // The count has not moved yet after 0.4 seconds; by 1.6 seconds the item is full and has shrunk
  // to nothing.
  EXPECT_EQ(item->fillPercentageText->text, "40%");
  RunFor(1.2f);
  EXPECT_EQ(item->fillImage->fill, 1);
  EXPECT_EQ(item->fillImage->Frame()->Size(), Vec2{0});
}

}  // namespace
}  // namespace salon
