/*
 * Checks single rules of play without launching the game. The score tests work on a plain
 * HeartScore; the others build the few nodes they need by hand on the engine's test fixture.
 * Gestures are played by pushing events into Input and then running a frame, so that the component
 * under test reads them one at a time. Frames must run between moves, because what is tested is
 * how a component reacts to each step of a gesture.
 */
#include <unistd.h>

#include <set>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "gameplay/camera/perspective_switcher.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/heart_score.h"
#include "gameplay/hud/round_scroller.h"
#include "gameplay/input_manager.h"
#include "gameplay/salon/salon_gameplay_floor_view.h"
#include "gameplay/swipe.h"
#include "tests/engine/engine_test.h"

namespace salon {
namespace {

using Kind = InputEvent::Kind;
using GameplayRules = engine::EngineTest;

// The score loses a share of 60 points for each collector missed: 4 of 5 achieved gives 100 - 60 /
// 5 = 88, and none achieved gives 40. Hearts per collector are 100 divided by their number,
// rounded up, so 7 collectors give 15. Achieving more than there are does not lift the score above
// 100, and having none counts as full.
TEST(HeartScore, MissedCollectorsCostUpToSixty) {
  const struct {
    int collectors, achieved, score, perCollector;
  } cases[] = {{4, 4, 100, 25}, {4, 2, 70, 25},   {3, 0, 40, 34},  {5, 4, 88, 20},
               {7, 0, 40, 15},  {1, 2, 100, 100}, {0, 0, 100, 100}};
  for (const auto& each : cases) {
    HeartScore score;
    score.AddCollectors(each.collectors);
    for (int i = 0; i < each.achieved; ++i) score.CountAchieved();
    EXPECT_EQ(score.Score(), each.score) << each.achieved << " of " << each.collectors;
    EXPECT_EQ(score.HeartsPerCollector(), each.perCollector);
  }
}

// A second value for the same step is ignored, so the nail cutter stays at 1. The filer is a new
// step and brings the mean to (1 + 0.3333) / 2 = 0.6667, which is two stars.
TEST(HeartScore, TheFirstSatisfactionOfAStepStands) {
  HeartScore score;
  score.SetSatisfaction(ToolType::Tool21_NailCutter, 1);
  score.SetSatisfaction(ToolType::Tool21_NailCutter, 0.3333f);
  EXPECT_EQ(score.StarsForSatisfaction(), 3);
  score.SetSatisfaction(ToolType::Tool22_NailFiler, 0.3333f);
  EXPECT_NEAR(score.Satisfaction(), 0.6667f, 1e-3f);
  EXPECT_EQ(score.StarsForSatisfaction(), 2);
}

// The pattern of a visit's floor is picked when her pictures are decoded ahead, so that the visit shows that one, and
// the next visit picks again.
TEST_F(GameplayRules, TheFloorShowsThePatternPickedAheadAndEachVisitPicksAgain) {
  const Ref<SalonGameplayFloorView> floor = Node::Create("Floor")->Add<SalonGameplayFloorView>();
  // The set starts hidden, so its inner floor can be active in the hierarchy only after
  // ActivateFloor has shown it.
  floor->_floorObj = floor->Owner()->AddChild("Set")->Hidden();
  floor->_smallFloorObj = floor->_floorObj->AddChild("Inner");
  floor->_largeFloorObj = floor->_floorObj->AddChild("Large");
  floor->_largeFloorObjGrounded = floor->_floorObj->AddChild("Grounded");
  floor->_floorMaterials = {Material::CreateUnlit("Floor"), Material::CreateUnlit("Rim")};
  for (std::uint8_t shade = 0; shade < 4; ++shade)
    floor->_floorTextures.push_back(Texture::Create(1, 1, Color32{shade, shade, shade, 255}));
  const auto pattern = [&] { return floor->_floorMaterials.front()->GetTexture(); };

  std::set<TexturePtr> shown;
  for (int visit = 0; visit < 12; ++visit) {
    floor->ChooseNextPattern();
    const TexturePtr picked = pattern();
    // Asking again before the visit must keep the first pick, since that is the picture already
    // decoded. Deactivating the floor at the end of the loop is what allows a new pick.
    floor->ChooseNextPattern();
    floor->ActivateFloor();
    EXPECT_EQ(pattern(), picked);
    EXPECT_EQ(floor->_floorMaterials.back()->GetTexture(), picked);
    EXPECT_TRUE(floor->_smallFloorObj->ActiveInHierarchy());
    shown.insert(picked);
    floor->DeactivateFloor();
  }
  // If the four patterns were drawn evenly and independently, twelve equal picks would come about
  // once in four million runs.
  EXPECT_GT(shown.size(), 1u);
}

TEST_F(GameplayRules, TwoFingersPinchAndTurn) {
  Node::Create("Input")->Add<TouchReader>();
  Input.SetMultiTouch(true);
  std::vector<float> pinches;
  std::vector<float> turns;
  InputManager.OnPinch.Add([&](float pinch) { pinches.push_back(pinch); });
  InputManager.OnRotate.Add([&](float turn) { turns.push_back(turn); });

  const Vec2 thumb{500, 500};
  Input.Push({.kind = Kind::Down, .position = thumb});
  Input.Push({.kind = Kind::Down, .position = thumb + Vec2{100, 0}, .finger = 1});
  RunFrames(2);
  // The second finger jumps from 100 to 150 units away, a pinch of 50 / 100 = 0.5, and then
  // circles at that distance. A turn of 0.6 degrees is too small to report, so it is saved up: 1.2
  // is reported, and the next report comes at 2.4, again as 1.2.
  for (const float degrees : {0.0f, 0.6f, 1.2f, 1.8f, 2.4f}) {
    Input.Push({.kind = Kind::Move, .position = thumb + Vec2{Euler(0, 0, degrees) * Vec3{150, 0, 0}}, .finger = 1});
    RunFrames(1);
  }
  EXPECT_THAT(pinches, testing::Contains(testing::FloatNear(0.5f, 1e-3f)).Times(1));
  EXPECT_THAT(turns, testing::ElementsAre(testing::FloatNear(1.2f, 0.05f), testing::FloatNear(1.2f, 0.05f)));
}

TEST_F(GameplayRules, ADiagonalSwipeCountsAsVerticalOnce) {
  const Ref<Swipe> swipe = Node::Create("Swipe")->Add<Swipe>();
  Input.Push({.kind = Kind::Down, .position = {0, 0}});
  RunFrames(1);
  std::vector<bool> up;
  // Equal movement on both axes still counts as vertical. At 88 on each axis, about 124.5 along
  // the diagonal, the finger has not gone far enough; at 90, about 127.3, it has. The same touch
  // must not report a second swipe, however far it goes on.
  for (const float reach : {88.0f, 90.0f, 300.0f}) {
    Input.Push({.kind = Kind::Move, .position = Vec2{reach}});
    RunFrames(1);
    up.push_back(swipe->SwipeUp());
  }
  EXPECT_THAT(up, testing::ElementsAre(false, true, false));
}

TEST_F(GameplayRules, TheWheelChoosesWhatComesToTheTopAndStopsAtItsEnd) {
  const Ref<RoundScroller> wheel = Node::Create("Wheel")->Add<RoundScroller>();
  wheel->container = wheel->Owner()->AddChild("Dial");
  wheel->scrollItemPrefab = Node::Create("Item")->Hidden()->Add<ScrollItem>();
  wheel->scrollItemPrefab->image = wheel->scrollItemPrefab->bg = wheel->scrollItemPrefab->Owner()->Add<Image>();
  std::vector<int> chosen;
  std::vector<ScrollItemData> items;
  items.reserve(5);
  for (int i = 0; i < 5; ++i)
    items.push_back({i, Sprite::Create(Texture::Create(1, 1)), [&, i] { chosen.push_back(i); }});
  wheel->InitializeUI(items, 2);
  // Items lie 45 degrees apart, so starting at item 2 turns the dial to 90. Item 0 is then two
  // places from the top and drawn at 0.4 of its size.
  EXPECT_NEAR(wheel->container->LocalEuler().z, 90, 0.01f);
  EXPECT_NEAR(wheel->Items()[0]->Owner()->LocalScale().x, 0.4f, 1e-3f);

  Vec2 finger{1000, 0};
  Input.Push({.kind = Kind::Down, .position = finger});
  RunFrames(1);
  wheel->OnPointerDown({.position = finger});
  // The finger travels 120 * 8 = 960 units, more than the wheel has room for. It must pass item 3
  // and stop at item 4, at 4 * 45 = 180 degrees. The starting item is not reported as chosen.
  for (int frame = 0; frame < 120; ++frame) {
    Input.Push({.kind = Kind::Move, .position = finger -= Vec2{8, 0}});
    RunFrames(1);
  }
  RunFor(1);
  EXPECT_THAT(chosen, testing::ElementsAre(3, 4));
  EXPECT_NEAR(wheel->container->LocalEuler().z, 180, 0.1f);
}

TEST_F(GameplayRules, AnInterruptedProjectionBlendEndsInTheLastMode) {
  const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
  const Ref<PerspectiveSwitcher> switcher = camera->Owner()->Add<PerspectiveSwitcher>();
  switcher->Initialize();
  switcher->SetFieldOfView(30);
  switcher->SetOrthoSize(3);
  // A new size is only remembered here and reaches the camera with the next blend to the
  // orthographic view.
  EXPECT_EQ(camera->orthographic_size, 5);

  switcher->ToggleCameraView(CameraView::Perspective, 1);
  RunFor(0.5f);
  ASSERT_TRUE(camera->projection);
  switcher->ToggleCameraView(CameraView::Orthographic, 1);
  // The first blend would have ended at 1.0 seconds and the second ends at 1.5. This check falls
  // at 1.2, between the two, and the next ones at 1.6. The camera has its own projection matrix
  // only while a blend is running.
  RunFor(0.7f);
  EXPECT_TRUE(camera->projection) << "the first blend must not finish the second";
  RunFor(0.4f);
  EXPECT_FALSE(camera->projection);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_EQ(camera->orthographic_size, 3);
}

TEST_F(GameplayRules, GeneratedShadesComeOneFromEachSlice) {
  EyebrowLevelsRefs art;
  // Each colour carries its own index in red, so a shade tells which place in the list it was
  // drawn from.
  for (int i = 0; i < 40; ++i) art.MakeupColors.emplace_back(i);
  art.MakeUpsData = {{{kWhite}}, {}};
  // This number finds the entry that holds white alone. The number used below gets generated
  // shades instead.
  EXPECT_EQ(art.GetMakeUpData(2).m_MakeUpShades.size(), 1);
  for (int draw = 0; draw < 30; ++draw) {
    const std::vector<Color> shades = art.GetMakeUpData(3).m_MakeUpShades;
    const int count = static_cast<int>(shades.size());
    ASSERT_TRUE(count >= 4 && count <= 8);
    // The 40 colours are cut into as many slices as there are shades. With six shades a slice is
    // 40 / 6 = 6 colours wide, so shade 2 must come from indexes 12 to 17.
    for (int i = 0; i < count; ++i) EXPECT_EQ(static_cast<int>(shades[i].r) / (40 / count), i);
  }
}

TEST_F(GameplayRules, AColourListSkipsLinesThatHoldNoCode) {
  // The process id keeps test runs at the same time out of each other's folder.
  Folders.assets = std::filesystem::path{testing::TempDir()} / fmt::format("salon_colours_{}", getpid());
  std::filesystem::create_directories(Folders.assets);
  // Holds a heading and a blank line, both to be skipped, with line ends of both kinds. The last
  // code has three digits and no name, and must still be read as blue. The colours read replace
  // the white already in the list.
  ASSERT_TRUE(WriteFileAtomically(Folders.assets / "shades.csv", "code,name\r\nFF0000,red\r\n\r\n00f\n"));
  EyebrowLevelsRefs art;
  art.MakeupColors = {kWhite};
  art.LoadColorFromCSV("shades");
  EXPECT_THAT(art.MakeupColors, testing::ElementsAre(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
  std::filesystem::remove_all(Folders.assets);
}

}  // namespace
}  // namespace salon
