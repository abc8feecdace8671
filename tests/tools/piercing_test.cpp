/*
 * Plays the piercing and bead tools in a launched game, with customers described by table cells.
 * Each test launches at a chosen level with one studio step, lets the scripted player act or taps
 * and drags by itself, and then checks the bonuses in the game loop and the pieces attached to the
 * customer's head. Most of the expected numbers follow from the cells: a tray lists pieces in slot
 * order, and the rewards are matched to it by position. A parameterised suite repeats the studio
 * step for seven jewellery styles.
 */
#include "playtest/moves/piercing.h"

#include "character/character_controls.h"
#include "character/emoticon_controller.h"
#include "core/game_const.h"
#include "engine/ui/button.h"
#include "foundation/layers.h"
#include "gameplay/gameplay_world_refs.h"
#include "tests/tools/tool_test.h"
#include "tools/piercing/bead_model.h"
#include "tools/piercing/beads_box.h"
#include "tools/piercing/beads_placing.h"
#include "tools/piercing/jewel_models.h"
#include "tools/piercing/piercing_earing.h"
#include "tools/piercing/piercing_gun.h"
#include "tools/piercing/piercing_needle.h"

namespace playtest {
namespace {

using enum ToolType;

class PiercingTest : public ToolTest {
 protected:
  /// The first level narrows a needle's work to one spot.
  void LaunchAt(int level, ToolType step, Cells cells, bool careless = false) {
    RunOptions options{.store = {{"GameLevelNumber", level}}, .careless = careless};
    options.configuration.customer = std::move(cells);
    // The running game is dropped before the arguments for the next one are evaluated, so a test
    // can launch again and again in a loop.
    game.reset();
    game.emplace(WantingSteps({step}, options));
  }

  /// Plays the tools before this one.
  template <class Tool>
  Ref<Tool> Advance(float seconds) {
    // The running game is checked first, because there is no current tool to ask for until one
    // exists. A tool of another type converts to an empty reference, so the player carries on
    // through the tools before this one.
    game->PlayUntil([] { return RunningGame() && Loop().CurrentTool().As<Tool>(); });
    game->player.Wait(seconds);
    return Loop().CurrentTool().As<Tool>();
  }

  void TapOn(Ref<Node> node, float wait = 0.6f) {
    // The screen position is worked out once, at the moment of the tap. A node that is still
    // sliding has to come to rest first, which is what the wait after an earlier tap is for.
    game->player.Tap(OnScreen(node->Position()));
    game->player.Wait(wait);
  }

  template <class Piece>
  static std::vector<Ref<Piece>> Worn() {
    // The search starts at the head bone, so a piece still lying in a tray or held by a tool does
    // not count as worn.
    return GameConst.CurrentCharacter->HeadBone->GetAllInChildren<Piece>();
  }
};

TEST_F(PiercingTest, AllFiveToolsLeaveJewelleryOnEveryBodyPart) {
  // Spots and jewels are paired by position: the left ear wants fee0 at spot 0 and again at spot
  // 2. Together the rows ask for 2 + 1 + 1 + 1 + 1 + 1 = 7 pieces.
  const Cells everything{{"piercingGun", "1"},
                         {"piercingNeedle", "1"},
                         {"piercingNeedleCurve", "1"},
                         {"leftEarSpots", "0;2"},
                         {"leftEarJewels", "fee0;fee0"},
                         {"rightEarSpots", "3"},
                         {"rightEarJewels", "fee0"},
                         {"leftBrowSpots", "2"},
                         {"leftBrowJewels", "fgb2"},
                         {"rightBrowSpots", "0"},
                         {"rightBrowJewels", "fgb2"},
                         {"noseSpots", "1"},
                         {"noseJewels", "fen1"},
                         {"lipSpots", "2"},
                         {"lipJewels", "fkl3"},
                         {"earTray", "fse0;fee0"},
                         {"browTray", "fgb2;fsb0"},
                         {"noseTray", "fen2;fsn0;fen1"},
                         {"lipTray", "fkl3"},
                         {"trayRewards", "10;15;20"}};
  for (const bool careless : {false, true}) {
    LaunchAt(2, Tool10_PiercingStudio, everything, careless);
    game->PlayStep();
    EXPECT_EQ(Loop().TotolBonusPoints, 7 + 3);
    // Each wished piece earns the reward at its tray position. The three fee0 lie second in the
    // ear tray (15 each), the two fgb2 first in the brow tray (10 each), fen1 third in the nose
    // tray (20) and fkl3 first in the lip tray (10), which makes 95.
    EXPECT_EQ(Loop().TotalJewelaryBonus, 3 * 15 + 2 * 10 + 20 + 10);
    // A careful player must collect the whole bonus and a careless one must miss some of it. The
    // jewellery bonus is checked for the careful player alone.
    EXPECT_EQ(Loop().LevelBonus == Loop().TotolBonusPoints, !careless);
    EXPECT_TRUE(careless || Loop().JewelaryBonus == Loop().TotalJewelaryBonus);

    game->PlayUntil([] { return RunningGame()->isLevelEnd; });
    EXPECT_EQ(GameConst.CurrentCharacter->characterTransform->LocalPosition().y, 0);
    EXPECT_EQ(Worn<JewelModel>().size(), 7u);
    for (const Ref<JewelModel>& piece : Worn<JewelModel>()) {
      EXPECT_LT(glm::length(piece->Owner()->LocalPosition()), 0.08f);
      EXPECT_EQ(piece->Owner()->Layer(), layers::kDefault) << "the photo stage's camera would not see it";
    }
  }
}

TEST_F(PiercingTest, OddRowsCanBeFinished) {
  // Each row ends with one piece worn, but the reward depends on the wish. In the second row fse2
  // lies second in the tray and earns 15. The third row wishes for nothing, so nothing is paid. In
  // the last row the wished piece is second in the tray while the rewards list has a single entry,
  // so it earns 0.
  const struct {
    int level;
    Cells cells;
    int reward;
  } rows[] = {
      // The first level pierces the left lobe, whatever the row names.
      {1, {{"piercingNeedle", "1"}, {"rightEarSpots", "0"}, {"leftEarJewels", "fse3"}, {"earTray", "fse3"}}, 10},
      {2,
       {{"piercingGun", "0"},
        {"piercingNeedle", "1"},
        {"rightEarSpots", "1"},
        {"rightEarJewels", "fse2"},
        {"earTray", "fse0;fse2"}},
       15},
      {2, {{"piercingGun", "1"}, {"leftEarSpots", "2"}, {"earTray", "fse0"}}, 0},
      {2,
       {{"piercingGun", "1"},
        {"leftEarSpots", "2"},
        {"leftEarJewels", "fse1"},
        {"earTray", "fse0;fse1"},
        {"trayRewards", "5"}},
       0},
  };
  for (const auto& row : rows) {
    LaunchAt(row.level, Tool10_PiercingStudio, row.cells);
    game->PlayStep();
    EXPECT_EQ(Worn<JewelModel>().size(), 1u);
    EXPECT_EQ(Loop().JewelaryBonus, row.reward);
  }
}

TEST_F(PiercingTest, TheNeedleGoesOneWayAndSurvivesAResetAndAFlick) {
  LaunchAt(2, Tool10_PiercingStudio, {{"piercingNeedle", "1"}, {"leftEarSpots", "2"}, {"earTray", "fse2"}});
  const Ref<PiercingNeedle> needle = Advance<PiercingNeedle>(2);
  const Ref<PiercingPoint> spot = needle->CurrentPoint();
  Player& player = game->player;
  // The needle is steered towards the spot until it catches. From then on its position is compared
  // exactly, so neither the drag to the right nor the reset may shift it at all.
  player.PlayUnless([&] { return needle->IsPiercing(); },
                    [&] { player.Steer(AimAt(needle->m_Tool), AimAt(spot->Owner())); });
  const Vec3 snapped = needle->m_Tool->Position();
  player.Drag({300, 900}, {800, 900});
  player.Tap(Hud().m_ResetButton->Owner());
  player.Wait(1.2f);
  EXPECT_EQ(needle->m_Tool->Position(), snapped);

  // The first push after a pause hurts.
  player.Drag({900, 900}, {860, 900}, 200);
  EXPECT_TRUE(Loop().m_GameplayWorldRefs->emoticonController->Owner()->ActiveSelf());

  // One sweep to the left at top speed must carry the needle all the way through and hand over to
  // the next tool, even though it covers the distance in very few frames.
  player.Drag({900, 900}, {200, 900}, Player::kTopSpeed);
  EXPECT_EQ(Loop().CurrentTool()->Owner()->Name(), "Earring");
}

TEST_F(PiercingTest, AResetInTheFrameThatTheLastPieceIsInStillEndsTheStep) {
  LaunchAt(2, Tool10_PiercingStudio,
           {{"piercingNeedleCurve", "1"}, {"noseSpots", "1"}, {"noseJewels", "fen1"}, {"noseTray", "fen1"}});
  const Ref<PiercingEaring> earring = Advance<PiercingEaring>(0);
  game->PlayUntil([&] { return earring->IsPiercingCompleted(); });
  // The handler is called directly instead of tapping the button, so that it runs before another
  // frame passes. Frames spent on a tap could let the step end by itself and miss the case.
  Loop().ResetButtonClicked();
  game->PlayUntil([] { return RunningGame()->isLevelEnd; });
  EXPECT_EQ(Worn<JewelModel>().size(), 1u);
}

TEST_F(PiercingTest, TheGunTakesOnlyUnlockedStudsAndAVideoChangesTheWish) {
  LaunchAt(2, Tool10_PiercingStudio,
           {{"piercingGun", "1"},
            {"leftEarSpots", "2"},
            {"leftEarJewels", "fse0"},
            {"earTray", "fse0;fse2;fee0;fee1;fge0;fge1;fke0"},
            {"trayRewards", "1;2;3;4;5;6;RV"}});
  const Ref<PiercingGun> gun = Advance<PiercingGun>(1.5f);
  const JewelleryTray& tray = *gun->m_Tray;
  const std::vector<Ref<Slot>> slots = tray.Slots();
  // The second slot holds fse2, which the gun must refuse. The first holds fse0, which it accepts,
  // so that there is a held piece to exchange later.
  TapOn(slots.at(1)->Owner());
  EXPECT_FALSE(gun->HeldPiece()) << "a ring";
  TapOn(slots[0]->Owner());
  const Ref<JewelModel> first = gun->HeldPiece();
  ASSERT_TRUE(first);

  for (const Ref<Node>& arrow : {tray.LeftArrow, tray.RightArrow, tray.RightArrow}) TapOn(arrow);
  // After one tap to the left and two to the right the container must rest exactly one trayOffset
  // from its start.
  EXPECT_EQ(tray.TrayContainer->LocalPosition().x, -tray.trayOffset);
  ASSERT_TRUE(Uncover(game->player, tray, *slots.at(6)));
  // Uncovering the last slot, whose reward is RV, must not swap the held piece by itself. It takes
  // a further tap, and the first piece then returns to the slot it came from.
  EXPECT_EQ(gun->HeldPiece(), first);
  TapOn(slots[6]->Owner());
  EXPECT_EQ(slots[0]->Piece(), first);

  game->PlayStep();
  // The customer's row wished for fse0, whose reward is 1. Being paid 250 for the piece from the
  // uncovered slot shows that the wish has moved to it.
  EXPECT_EQ(Loop().JewelaryBonus, 250);
}

TEST_F(PiercingTest, BeadsAreMirroredAndReportedOnce) {
  // The second row names five placements, of which three are filled, and the third has no beads to
  // place. With a mirrored twin for each bead the head ends up with 6, 6 and 0, and the tool still
  // reports its completion once in all three cases.
  const struct {
    const char* kinds;
    const char* placements;
    size_t placed;
  } rows[] = {{"m0;c1;m2;c3", "l0;m1;s2", 3}, {"c0;m9", "l7;m0;m1;s2;s3", 3}, {"-", "l0", 0}};
  for (const auto& row : rows) {
    LaunchAt(2, Tool14_BeadsPlacer, {{"beads", row.kinds}, {"beadPlacements", row.placements}});
    game->ReachStep();
    game->PlayUntil([] { return RunningGame()->isLevelEnd; });
    EXPECT_EQ(Worn<BeadModel>().size(), 2 * row.placed) << row.kinds;
    EXPECT_EQ(game->run.Traced("analytics", "publisher tool_completed").size(), 1u);
  }
}

TEST_F(PiercingTest, ATappedBoxComesToTheMiddleOfAnEvenTrayAndOpensAfterItsVideo) {
  LaunchAt(2, Tool14_BeadsPlacer, {{"beads", "m0;c1;m2;c3"}, {"premiumBeads", "c3"}});
  const Ref<BeadsPlacing> tool = Advance<BeadsPlacing>(2);
  const std::vector<Ref<BeadsBox>> boxes = tool->boxesController->beadsBoxes;
  EXPECT_TRUE(boxes.at(2)->IsOpened());
  EXPECT_TRUE(boxes.at(3)->IsLocked());
  // Four boxes have no box in the middle, so the last one has to travel until its centre is at
  // half the screen's width. It is also locked, and the two seconds cover both its video and its
  // opening.
  TapOn(boxes[3]->Owner(), 2);
  EXPECT_NEAR(OnScreen(boxes[3]->Owner()->Position()).x, kScreenWidth / 2.0f, 1);
  EXPECT_TRUE(boxes[3]->IsOpened());
  EXPECT_FALSE(boxes[2]->IsOpened());

  // Tapping the box that is already open uses a bead from it. After that the tap on another box
  // must not switch the kind.
  TapOn(boxes[3]->Owner(), 2);
  TapOn(boxes[2]->Owner(), 1);
  EXPECT_TRUE(boxes[3]->IsOpened()) << "the first bead decides the kind";
}

/// One style's whole family: every ear piece by needle, both studs by gun, and every brow, nose and lip piece.
class EveryPieceTest : public PiercingTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryPieceTest, IsWornAtTheLevelEnd) {
  const std::string style = GetParam();
  const auto pieces = [&](char place, std::initializer_list<int> numbers) {
    std::string list;
    // Joins the codes with semicolons as the cells expect: for the style fs, the place e and the
    // numbers 0 and 1 the result is "fse0;fse1".
    for (const int number : numbers) list += (list.empty() ? "" : ";") + style + place + std::to_string(number);
    return list;
  };
  // The first letter of the style picks the customer, m1 for the styles that begin with m and f2
  // for the rest. Four rewards are given because the longest trays here have four slots.
  const Cells base{{"characterId", style[0] == 'm' ? "m1" : "f2"}, {"trayRewards", "10;15;20;25"}};
  const auto with = [&base](Cells cells) {
    cells.insert(base.begin(), base.end());
    return cells;
  };
  // The first customer wears 4 ear, 3 + 1 brow, 3 nose and 3 lip pieces, which makes 14. The left
  // brow has three spots in use, so the fourth brow piece goes on the right. The second wears 2 +
  // 1 + 1 = 4, and its ear tray lists the studs in the opposite order to the wish, so a piece must
  // be found by its code and not by its position.
  const struct {
    Cells cells;
    size_t worn;
  } customers[] = {
      {with({{"piercingNeedle", "1"},
             {"piercingNeedleCurve", "1"},
             {"leftEarSpots", "0;1;2;3"},
             {"leftEarJewels", pieces('e', {0, 1, 2, 3})},
             {"earTray", pieces('e', {0, 1, 2, 3})},
             {"leftBrowSpots", "0;1;2"},
             {"leftBrowJewels", pieces('b', {0, 1, 2})},
             {"rightBrowSpots", "1"},
             {"rightBrowJewels", pieces('b', {3})},
             {"browTray", pieces('b', {0, 1, 2, 3})},
             {"noseSpots", "0;1;2"},
             {"noseJewels", pieces('n', {0, 1, 2})},
             {"noseTray", pieces('n', {0, 1, 2})},
             {"lipSpots", "0;1;2"},
             {"lipJewels", pieces('l', {0, 1, 2})},
             {"lipTray", pieces('l', {0, 1, 2})}}),
       14},
      {with({{"piercingGun", "1"},
             {"piercingNeedleCurve", "1"},
             {"rightEarSpots", "1;2"},
             {"rightEarJewels", pieces('e', {0, 1})},
             {"earTray", pieces('e', {1, 0})},
             {"noseSpots", "1"},
             {"noseJewels", pieces('n', {3})},
             {"noseTray", pieces('n', {3})},
             {"lipSpots", "1"},
             {"lipJewels", pieces('l', {3})},
             {"lipTray", pieces('l', {3})}}),
       4},
  };
  for (const auto& customer : customers) {
    LaunchAt(3, Tool10_PiercingStudio, customer.cells);
    game->PlayStep();
    game->PlayUntil([] { return RunningGame()->isLevelEnd; });
    EXPECT_EQ(Worn<JewelModel>().size(), customer.worn) << style;
    EXPECT_EQ(Loop().LevelBonus, Loop().TotolBonusPoints) << style << ": every piece was the wished one";
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, EveryPieceTest, testing::Values("fs", "fe", "fg", "fk", "mb", "mp", "mf"));

}  // namespace
}  // namespace playtest
