/*
 * Runs levels of the real game to check the order, timing, framing and scoring of their steps.
 * Tests on PlayLoopTest call Launch, which stops before a customer is loaded and clears the
 * scene's tools, and must add their probes at that point. AwaitStart then plays on until a probe's
 * step is running, and the probe finishes when the test raises OnToolCompleted or calls
 * ToolCompleteAndMove. The tests at the end use a plain Playthrough with the game's own tools
 * instead.
 */
#include "tests/gameplay/play_loop_test.h"

#include "character/character_controls.h"
#include "character/character_fish_pedicure.h"
#include "character/character_head_controls.h"
#include "core/game_const.h"
#include "core/level_data.h"
#include "core/scene_indexes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "foundation/events_manager.h"
#include "gameplay/hud/tool_progress_icon_view.h"
#include "gameplay/hud/tool_progress_view.h"
#include "gameplay/sequenced_procedure.h"

namespace salon {
namespace {

using testing::ElementsAre;
using testing::Key;

// Follows two steps from the moment the HUD appears to the end of the level. Each pause is
// measured in game time: 0.5 seconds before the first step, 1.5 between steps and 2.2 after the
// last.
TEST_F(PlayLoopTest, StepsFollowOneAnotherOnTimeAndEndTheLevel) {
  Launch({Tool20_Scrubber, Tool21_NailCutter});
  const Ref<ProbeTool> scrubber = AddProbe(Tool20_Scrubber);
  const Ref<ProbeTool> cutter = AddProbe(Tool21_NailCutter);
  // This tool is in the scene but not among the level's steps, so it must hear of no status at
  // all.
  const Ref<ProbeTool> unused = AddProbe(Tool19_LegWaxing);

  game->PlayUntil([&] { return hud->IsShown(); });
  const double shown_at = Time.Now();
  AwaitStart(scrubber);
  EXPECT_NEAR(scrubber->started_at - shown_at, 0.5, kTwoFrames);
  EXPECT_EQ(game->Stored("ToolUnlocked20"), 1);
  // A tool is recorded as unlocked when its step starts, not when the level that contains it
  // loads.
  EXPECT_EQ(game->Stored("ToolUnlocked21"), 0);
  EXPECT_THAT(loop->m_toolProgressView->IconKinds(),
              ElementsAre(ToolTypeUI::Tool_Scrubber, ToolTypeUI::Tool_NailCutter));

  Player().Wait(1);
  const double finished_at = Time.Now();
  // Reports the same completion three times, twice by the tool and once through the HUD. The step
  // may still end just once, or the cutter would be skipped and the event logged again.
  scrubber->OnToolCompleted.Raise();
  scrubber->OnToolCompleted.Raise();
  hud->TaskCompleted();
  AwaitStart(cutter);
  EXPECT_NEAR(cutter->started_at - finished_at, 1.5, kTwoFrames);
  EXPECT_THAT(scrubber->statuses, ElementsAre(true, false));
  EXPECT_FALSE(scrubber->Owner()->ActiveSelf());
  EXPECT_EQ(loop->m_toolProgressView->ActiveIndex(), 1);
  EXPECT_EQ(Logged("procedure_completed"), 1);
  EXPECT_EQ(Logged("time_to_complete_level"), 1);

  const double last_finished_at = Time.Now();
  cutter->OnToolCompleted.Raise();
  game->PlayUntil([] { return playtest::RunningGame()->isLevelEnd; });
  // The tolerance is six frames here, wider than the two allowed for the start of a step.
  EXPECT_NEAR(Time.Now() - last_finished_at, 2.2, 3 * kTwoFrames);
  EXPECT_FALSE(loop->CurrentProcedure());
  EXPECT_TRUE(unused->statuses.empty());
  EXPECT_EQ(game->run.Traced("sound", "ToolComplete").size(), 2);
}

// A probe clears isAllSet whenever a level loads and never sets it again by itself. Other probes
// start all the same, because the loop looks at the flag just for tools whose WaitsForLevelSetUp
// returns true.
TEST_F(PlayLoopTest, OnlyAToolWithAPendingSetUpIsWaitedFor) {
  Launch({Tool20_Scrubber});
  const Ref<ProbeTool> scrubber = AddProbe(Tool20_Scrubber);
  scrubber->waits = true;
  game->PlayUntil([&] { return hud->IsShown(); });
  // Three seconds is far beyond the usual half second before a first step, so a start that ignored
  // the flag would show up here.
  Player().Wait(3);
  EXPECT_TRUE(scrubber->statuses.empty());
  scrubber->isAllSet = true;
  Player().Wait(0.1f);
  EXPECT_THAT(scrubber->statuses, ElementsAre(true));
}

TEST_F(PlayLoopTest, ALevelWithNothingToPlayStillEnds) {
  // A man has no lip to wax, nothing is to be pierced, and the scene has no scrubber.
  Launch({Tool20_Scrubber, Tool4_WaxStrip, Tool10_PiercingStudio}, {{"characterId", "m0"}, {"leftEarSpots", "-1"}});
  const Ref<ProbeTool> strip = AddProbe(Tool4_WaxStrip);
  // The piercing step does have a tool, so it is the customer's data that removes the step, not an
  // empty procedure.
  AddStep<PiercingProcedure>(scene, Tool10_PiercingStudio, "Piercing", {}).AddTool<ProbeTool>("Marker", {});
  game->PlayUntil([] { return playtest::RunningGame()->isLevelEnd; });
  EXPECT_TRUE(loop->m_LevelData->m_Tools.empty());
  EXPECT_TRUE(strip->statuses.empty());
  // With no step left there are no collectors to miss, and the score stays at its full 100.
  EXPECT_EQ(loop->GetCollectedHearts(), 100);
}

// Gives the piercing step five tools and checks which of them this level uses. With needle 2 the
// tool at place 2 is passed over, and the other four still count as one procedure.
TEST_F(PlayLoopTest, APiercingRunsTheToolsThatTheLevelAsksFor) {
  Launch({Tool10_PiercingStudio}, {{"piercingNeedle", "2"}});
  const Step step = AddStep<PiercingProcedure>(scene, Tool10_PiercingStudio, "Piercing", {});
  std::vector<Ref<ProbeTool>> tools;
  tools.reserve(5);
  for (int place = 0; place < 5; ++place) tools.push_back(step.AddTool<ProbeTool>("SubTool", {}, place));

  AwaitStart(tools[0]);
  std::vector<int> order;
  // No frame passes inside this loop, so raising the completion must start the next tool at once.
  // The loop ends when the last tool's completion stops the step.
  while (playtest::IsStepRunning()) {
    EXPECT_TRUE(loop->CurrentTool()->IsRunning());
    order.push_back(loop->CurrentTool()->ToolIndex);
    loop->CurrentTool()->OnToolCompleted.Raise();
  }
  EXPECT_THAT(order, ElementsAre(0, 1, 3, 4));
  EXPECT_EQ(Logged("procedure_completed"), 1);
}

TEST_F(PlayLoopTest, TheTrimmerStepSuitsItsCustomer) {
  const std::tuple<const char*, const char*, int> cases[] = {{"m0", "1", TrimmerProcedure::kBeardTrimmer},
                                                             {"f1", "1", TrimmerProcedure::kEyebrowTweezer},
                                                             {"f1", "-1", TrimmerProcedure::kEyebrowTrimmer}};
  for (const auto& [customer, strays, expected] : cases) {
    // Replaces the whole game, so each case starts with a fresh scene and nothing carried over
    // from the customer before.
    Launch({Tool0_Trimmer}, {{"characterId", customer}, {"tweezerEyebrows", strays}});
    const Step step = AddStep<TrimmerProcedure>(scene, Tool0_Trimmer, "Trimmer", {});
    // The place becomes the probe's ToolIndex, which is compared with the procedure's constants
    // below.
    for (int place = 0; place < 3; ++place) step.AddTool<ProbeTool>("SubTool", {}, place);
    game->ReachStep();
    EXPECT_EQ(loop->CurrentTool()->ToolIndex, expected) << customer << " " << strays;
  }
}

// Fires the hearts event 200 times and sorts the rolls by what they added to the bar. A roll may
// give nothing or two to four hearts, but never a single one.
TEST_F(PlayLoopTest, WorkEarnsAFewHeartsSevenTimesInTen) {
  constexpr int kRolls = 200;
  Launch({Tool20_Scrubber});
  AwaitStart(AddProbe(Tool20_Scrubber));
  std::map<int, int> gains;
  for (int roll = 0; roll < kRolls; ++roll) {
    const int before = loop->HeartsOnBar();
    EventsManager.DoFireShowHeartsEvent(Vec3{0});
    ++gains[loop->HeartsOnBar() - before];
    Player().Frame();
  }
  // The map is ordered, so its keys can be compared as a list. This has to come before the next
  // line, where gains[0] would create a missing key.
  EXPECT_THAT(gains, ElementsAre(Key(0), Key(2), Key(3), Key(4)));
  // Three in ten of 200 rolls is 60, and the margin accepts 40 to 80, so that chance alone hardly
  // ever fails the test.
  EXPECT_NEAR(gains[0], 0.3 * kRolls, 0.1 * kRolls);
  // The number on screen gets time to catch up with the hearts already counted.
  Player().Wait(7);
  EXPECT_TRUE(Player().Sees(std::to_string(loop->HeartsOnBar())));
}

TEST_F(PlayLoopTest, EachStepIsFramedAndZoomsWhileTheFingerWorks) {
  Launch({Tool23_NailPolish, Tool1_EyeMakeup});
  // This view sets no held size, so the camera must keep 0.4 while the finger is down. The eye's
  // view below goes from 1.2 to 0.8.
  const ToolView toe{.focus = {0.2f, -11, -5}, .size = 0.4f, .angles = {90, 0, 0}};
  const ToolView eye{.focus = {0.4f, -1.5f, -1}, .size = 1.2f, .held_size = 0.8f};
  const std::pair<Ref<ProbeTool>, ToolView> steps[] = {{AddProbe(Tool23_NailPolish, toe), toe},
                                                       {AddProbe(Tool1_EyeMakeup, eye), eye}};
  const Ref<Camera> camera = loop->m_Camera->m_MainCamera;
  // The zoom comes to rest on its size exactly, rather than creeping on unseen, so that a still picture can be kept.
  const auto rests_at = [&](float size) {
    EXPECT_NEAR(camera->orthographic_size, size, 0.01f);
    Player().Wait(0.5f);
    EXPECT_EQ(camera->orthographic_size, size);
  };

  for (const auto& [tool, view] : steps) {
    AwaitStart(tool);
    Player().Wait(1.5f);
    // The point in focus must land within two units of the middle of the screen, whatever the
    // angle of the camera.
    EXPECT_LT(glm::distance(playtest::OnScreen(view.focus), kScreenSize / 2.0f), 2);
    rests_at(view.size);
    Player().DownOnWork();
    Player().Wait(1.5f);
    rests_at(view.held_size > 0 ? view.held_size : view.size);
    Player().Up();
    tool->OnToolCompleted.Raise();
  }
}

TEST_F(PlayLoopTest, ATouchThatBeginsOnTheInterfaceDragsNoTool) {
  Launch({Tool20_Scrubber, Tool21_NailCutter});
  const Ref<ProbeTool> tool = AddProbe(Tool20_Scrubber);
  AddProbe(Tool21_NailCutter);
  AwaitStart(tool);

  const Vec2 reset = ui::ScreenRect(hud->m_ResetButton->Owner())->Center();
  Player().Drag(reset, kScreenSize / 2.0f);
  Player().Wait(0.2f);
  // The tool has been told of one touch by now, but none of the movement may reach it as a drag,
  // although the finger ended over the work.
  EXPECT_EQ(tool->taps, 1);
  EXPECT_EQ(tool->drags, 0);
  // The same path backwards is work for the tool. Letting go over the button does not press it, as
  // the touch began elsewhere.
  Player().Drag(kScreenSize / 2.0f, reset);
  EXPECT_GT(tool->drags, 5);
  EXPECT_EQ(tool->resets, 0);

  Player().Tap("Reset");
  EXPECT_EQ(tool->resets, 1);
  tool->ToolCompleteAndMove();
  Player().Tap("Reset");
  // Proves that the tap above fell while the tool was still flying away, which is a different case
  // from the finished step tested next.
  ASSERT_FALSE(loop->isToolComplete);
  EXPECT_EQ(tool->resets, 1) << "finished work is not wiped while the tool flies away";
  game->PlayUntil([&] { return loop->isToolComplete; });
  Player().Tap("Reset");
  EXPECT_EQ(tool->resets, 1) << "a finished step cannot be reset";
}

// Skips a step with the Next button and then meets the same probe in the following visit. The skip
// must not count as a completed procedure, nor leave a tick on the step's icon.
TEST_F(PlayLoopTest, ASkippedStepLeavesNothingBehindForTheNextVisit) {
  Launch({Tool20_Scrubber});
  const Ref<ProbeTool> tool = AddProbe(Tool20_Scrubber);
  AwaitStart(tool);
  loop->EnableNextButton();
  Player().Tap("Next");
  game->ServeCustomer();
  EXPECT_EQ(Logged("procedure_completed"), 0);

  AwaitStart(tool);
  const Ref<ToolProgressIconView> icon = loop->m_toolProgressView->_toolIcons[0];
  EXPECT_TRUE(icon->icon->Owner()->ActiveInHierarchy());
  EXPECT_FALSE(icon->tick->Owner()->ActiveSelf());
  tool->OnToolCompleted.Raise();
  // The log holds both visits, so a count of one shows that the skipped step was not logged late
  // either.
  EXPECT_EQ(Logged("procedure_completed"), 1);
}

}  // namespace
}  // namespace salon

namespace salon {
namespace {

TEST(PlayLoop, EveryStepCanBeResetBeforeItHasLoadedALevel) {
  playtest::Playthrough game;
  game.player.WaitUntil([] { return static_cast<bool>(SceneRoot(kGameplaySceneIndex)); });
  // Confirms the state under test: the scene is there, but no level data has been set.
  ASSERT_FALSE(playtest::RunningGame()->m_Gameplay->m_LevelData);
  const std::vector<Ref<AbstractTool>> tools = FindAllInScenes<AbstractTool>(Inactive::Include);
  // Guards against a search that finds too little, which would let the loops below pass without
  // testing much.
  ASSERT_GT(tools.size(), 30u);
  // Takes tools and procedures alike. Catching the exception puts the name of the part into the
  // failure and lets the remaining parts be tried too.
  const auto reset = [](const auto& part) {
    try {
      part->ResetTool();
    } catch (const std::exception& error) {
      ADD_FAILURE() << part->Owner()->Name() << ": " << error.what();
    }
  };
  for (const Ref<AbstractTool>& tool : tools) reset(tool);
  for (const Ref<AbstractProcedure>& procedure : FindAllInScenes<AbstractProcedure>(Inactive::Include))
    reset(procedure);
  // A whole visit after the resets shows that they left every step of it playable.
  game.ServeCustomer();
  EXPECT_EQ(game.Stored("GameLevelNumber"), 2);
}

TEST(PlayLoop, AStepThatTheRowNamesTwiceIsPlayedOnce) {
  playtest::Playthrough game{playtest::WantingSteps(
      {ToolType::Tool2_EyeLiner, ToolType::Tool14_BeadsPlacer, ToolType::Tool2_EyeLiner, ToolType::Tool2_EyeLiner},
      {})};
  game.ServeCustomer();
  EXPECT_EQ(game.Stored("GameLevelNumber"), 2);
  // The row has four entries but two different steps, so two completions are expected.
  EXPECT_EQ(game.run.Traced("analytics", "publisher tool_completed").size(), 2u);
}

// What a tool fits onto every customer, but shows only in its own step, is not decoded ahead for other steps.
TEST(PlayLoop, HiddenPartsOfOtherStepsAreLeftOutOfTheDecodingAhead) {
  playtest::Playthrough game{playtest::WantingSteps({ToolType::Tool20_Scrubber}, {})};
  game.ReachStep();
  const CharacterControls& customer = *GameConst.CurrentCharacter;
  const auto left_out = [&](const std::vector<ToolType>& steps) {
    const std::vector<const Renderer*> parts = playtest::RunningGame()->m_Gameplay->PartsShownByNoneOf(steps);
    // A part counts as left out if each renderer below it, hidden ones included, is in the list.
    // The check for emptiness matters because all_of is true for an empty range, so a part without
    // renderers would pass unnoticed.
    const auto all_left_out = [&](Ref<Node> part) {
      const std::vector<Ref<Renderer>> renderers = part->GetAllInChildren<Renderer>(Inactive::Include);
      return !renderers.empty() && std::ranges::all_of(renderers, [&](const Ref<Renderer>& renderer) {
        return std::ranges::find(parts, &*renderer) != parts.end();
      });
    };
    return std::array{all_left_out(customer.CharacterFishPedicure->_renderer->Owner()),
                      all_left_out(customer.m_HeadControls->headEarWax), all_left_out(customer.StencilModel)};
  };
  // The results stand in the order fish, ear wax, stencil. A step's own part must be false, as it
  // will be shown and so has to be decoded ahead.
  EXPECT_THAT(left_out({ToolType::Tool29_FishPedicure}), testing::ElementsAre(false, true, true));
  EXPECT_THAT(left_out({ToolType::Tool11_EarWaxing, ToolType::Tool16_EyeStencil}),
              testing::ElementsAre(true, false, false));
}

}  // namespace
}  // namespace salon
