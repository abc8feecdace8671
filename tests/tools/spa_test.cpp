/*
 * Plays the foot and leg steps, from the fish bath and scrubber to waxing and the disinfectant
 * that follows it. Some tests let the scripted player finish whole steps and count completions and
 * looping sounds. Others stop part way, steer the finger themselves and look at what a step leaves
 * behind, such as mask coverage, leg textures, marks or the camera's position. Two go further into
 * the scene: one compares captured screens pixel by pixel, the other swaps a tool before its step
 * is reached.
 */
#include "character/character_controls.h"
#include "content/character/customer_content.h"
#include "content/tools/spa/spa_tools.h"
#include "core/game_const.h"
#include "engine/physics/collider.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "foundation/events_manager.h"
#include "gameplay/abstract_procedure.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "playtest/moves/painting.h"
#include "tests/tools/tool_test.h"
#include "tools/care/disinfectant_face_spray.h"
#include "tools/care/disinfectant_face_spray_new.h"
#include "tools/care/fish.h"
#include "tools/care/fish_pedicure.h"
#include "tools/care/scrubber.h"
#include "tools/care/waxing.h"

namespace playtest {
namespace {

using enum ToolType;

using SpaTest = ToolTest;

TEST_F(SpaTest, EveryStepCompletesOnceAndLeavesNoSoundRunning) {
  const struct {
    Cells cells;
    bool careless;
  } visits[] = {
      {{{"characterId", "f1"}}, false},
      {{{"characterId", "m1"}, {"legWaxing", "2"}, {"scrubber", "0"}, {"requiredSkins", "0;0;3;2"}}, true},
  };
  for (const auto& visit : visits) {
    Launch({Tool29_FishPedicure, Tool20_Scrubber, Tool19_LegWaxing, Tool13_DisinfectantSpray}, visit.cells,
           visit.careless);
    game->ReachStep();
    for (const char* tool : {"fish_pedicure", "scrubber", "leg_waxing", "disinfectant_spray"}) {
      game->PlayStep();
      EXPECT_EQ(Completions(tool), 1u) << tool;
      EXPECT_LE(LoopsPlaying(), 1) << "more than the music plays after " << tool;
    }
    EXPECT_EQ(game->Stored("LegWaxTutorial"), 1);
  }
}

TEST_F(SpaTest, AfterAFaceEveryFootAndNailStepPlays) {
  const std::vector<ToolType> feet{Tool29_FishPedicure, Tool20_Scrubber,    Tool19_LegWaxing,  Tool13_DisinfectantSpray,
                                   Tool25_NailBuff,     Tool27_NailCleaner, Tool21_NailCutter, Tool22_NailFiler,
                                   Tool23_NailPolish,   Tool24_NailStencil};
  Launch({Tool17_EyeMakeupRemovar, Tool1_EyeMakeup});
  game->ServeCustomer(WantingSteps(feet).configuration.customer);
  game->ReachStep();
  ASSERT_EQ(Loop().CurrentProcedure()->m_ToolType, Tool29_FishPedicure);
  for (size_t step = 0; step < feet.size(); ++step) game->PlayStep();
  for (const char* tool : {"fish_pedicure", "scrubber", "leg_waxing", "disinfectant_spray"}) {
    EXPECT_EQ(Completions(tool), 1u) << tool;
  }
  // The two make-up steps of the first customer are counted too, so twelve completions are
  // expected in all.
  EXPECT_EQ(game->run.Traced("analytics", "publisher tool_completed").size(), 2 + feet.size());
  EXPECT_LE(LoopsPlaying(), 1);
}

TEST_F(SpaTest, WaxThatWasConfirmedPeelsAtOnceAndLeavesThirtyMarks) {
  Launch({Tool19_LegWaxing, Tool13_DisinfectantSpray});
  const Ref<Waxing> wax = Reach<Waxing>();
  Player& player = game->player;
  const Ref<Node> button = Hud().m_NextStep->Owner();
  // The camera's place is noted while waxing is the current tool, so that the next step can show
  // whether it has come back.
  const Vec3 camera_rest = Camera::Main()->Owner()->LocalPosition();
  // The painting loop has no end of its own and depends on PlayUnless to break it off once the
  // button is showing. The stage must still be Painting then, since it is the tap that confirms
  // the wax.
  player.PlayUnless([&] { return button->ActiveInHierarchy(); },
                    [&] {
                      for (;;) PaintOver(player, wax->m_Stroke, {.steering = {.speed = 400}});
                    });
  ASSERT_EQ(wax->CurrentStage(), Waxing::Stage::Painting);
  EXPECT_GE(wax->m_Stroke.rig->Coverage(), 0.8f);
  player.Tap(button);
  player.Wait(1.7f);
  EXPECT_TRUE(wax->hand->ActiveInHierarchy());

  // The two pulls add up: 440 pixels leave the strip peeling, and 80 more, 520 in all, take it
  // off.
  PullOff(player, wax->m_Peel, 440);
  EXPECT_EQ(wax->CurrentStage(), Waxing::Stage::Peeling);
  PullOff(player, wax->m_Peel, 80);
  EXPECT_EQ(wax->CurrentStage(), Waxing::Stage::Off);
  EXPECT_FALSE(wax->hand->ActiveInHierarchy());

  player.Wait(1.2f);
  const auto spray = Reach<DisinfectantFaceSprayNEW>();
  EXPECT_LT(glm::distance(Camera::Main()->Owner()->LocalPosition(), camera_rest), 1e-4f);
  EXPECT_EQ(spray->MarksLeft().size(), 30u);
  player.Tap(Hud().m_ResetButton->Owner());
  // A reset before any spraying must neither lose marks nor add a second set.
  EXPECT_EQ(spray->MarksLeft().size(), 30u);
}

TEST_F(SpaTest, ResettingTheScrubberBringsTheDirtBackInSight) {
  Launch({Tool20_Scrubber});
  const Ref<Scrubber> scrubber = Reach<Scrubber>();
  const Ref<MaskRig> rig = scrubber->m_Stroke.rig;
  Player& player = game->player;
  const MaterialPtr leg =
      CustomerPart(*GameConst.CurrentCharacter, "DummyLeg/Leg")->Get<MeshRenderer>()->SharedMaterial();
  // Stopping with the mask partly worked means that the reset has something to undo while the step
  // is still unfinished.
  const auto half_clean = [&] { return rig->Coverage() > 0 && rig->Coverage() < 0.7f; };
  game->PlayUntil(half_clean);
  player.Tap(Hud().m_ResetButton->Owner());
  EXPECT_EQ(leg->GetTexture("_Mask1"), rig->Mask());
  EXPECT_EQ(leg->GetTexture("_Details1Texture"), scrubber->m_DefaultUVTexture);
  // Full red in every pixel is the untouched mask, so no trace of the rubbing may remain.
  EXPECT_TRUE(std::ranges::all_of(rig->Mask()->Pixels(), [](Color32 pixel) { return pixel.r == 255; }));
  game->PlayStep();
  EXPECT_FALSE(leg->GetTexture("_Details1Texture"));
}

TEST_F(SpaTest, TheLegShowsTheDirtWhereThePadRubsIt) {
  Launch({Tool20_Scrubber});
  const Ref<Scrubber> scrubber = Reach<Scrubber>();
  const MaterialPtr leg =
      CustomerPart(*GameConst.CurrentCharacter, "DummyLeg/Leg")->Get<MeshRenderer>()->SharedMaterial();
  const Vec4 across = leg->GetVector("_DirtU");
  const Vec4 up = leg->GetVector("_DirtV");
  const Mesh& rubbed = *scrubber->Owner()->Find("Foot")->Get<MeshCollider>()->GetMesh();
  // Guards the loop below, which would pass without checking anything on an empty mesh.
  ASSERT_GT(rubbed.VertexCount(), 100);
  float worst = 0;
  for (int i = 0; i < rubbed.VertexCount(); ++i) {
    // With a fourth component of 1, each dot product is a linear map plus an offset. For instance,
    // a _DirtU of (2, 0, 0, 0.5) would turn x = 0.1 into u = 0.7. The result must agree with the
    // texture coordinates of the mesh that the pad rubs.
    const Vec4 point{rubbed.Positions()[i], 1};
    worst = std::max(worst, glm::distance(Vec2(glm::dot(across, point), glm::dot(up, point)), rubbed.Uvs()[i]));
  }
  EXPECT_LT(worst, 1.0f / 512) << "more than a pixel of the mask apart";
}

TEST_F(SpaTest, ThePadCanReachAllOfEveryPatternOfDirt) {
  Launch({Tool20_Scrubber});
  const Ref<Scrubber> scrubber = Reach<Scrubber>();
  const BrushStroke& stroke = scrubber->m_Stroke;
  constexpr int kGrid = 30;
  for (int y = 0; y < kScreenHeight; y += kGrid) {
    for (int x = 0; x < kScreenWidth; x += kGrid) {
      const Ray ray = Camera::Main()->ScreenPointToRay({x, y});
      // Finds where the ray crosses the plane at the pad's depth. With the camera at z = -10, the
      // pad at 0 and a direction of 1 along z, that is 10 units along the ray.
      const Vec3 place = ray.At((scrubber->m_Tool->Position().z - ray.origin.z) / ray.direction.z);
      const auto hit = stroke.HitTest({x, y});
      // A point counts as reachable if the tool's own limits leave it where it is. Painting every
      // such point of the grid gives the most that a player could clean.
      if (hit && glm::distance(scrubber->LimitPosition(place), place) < 1e-3f) stroke.rig->Paint(hit->uv);
    }
  }
  game->player.Wait(0.3f);
  for (const TexturePtr& dirt : scrubber->m_EyebrowLevelsRefs->LegDirt) {
    TextureFillProgress left;
    left.UpdateLevelTexture(dirt);
    left.UpdateProgress(stroke.rig->Mask());
    // Progress is requested first and polled a frame later, because the result is not read in the
    // same call that asks for it.
    game->player.Frame();
    left.PollProgress();
    EXPECT_LT(left.Progress, 0.01f) << dirt->name;
  }
}

TEST_F(SpaTest, FishFeedOnlyUnderAFingerAndHeartsEndWithThem) {
  Launch({Tool29_FishPedicure, Tool20_Scrubber});
  const Ref<FishPedicure> fish = Reach<FishPedicure>();
  // Each bite leaves a stamp in the rig's container, so the number of children tells how much has
  // been eaten.
  const auto bites = [&] { return fish->m_Rig->m_PaintContainer->ChildCount(); };
  Player& player = game->player;
  EXPECT_EQ(bites(), 0);
  player.DownOnWork();
  player.Wait(2);
  player.Up();
  const int eaten = bites();
  EXPECT_GT(eaten, 100);
  player.Wait(2);
  EXPECT_EQ(bites(), eaten);

  // The finger stays down to the end, and beyond.
  player.DownOnWork();
  ASSERT_TRUE(player.WaitUntil([&] { return fish->ToolCompleted; }, 20));
  int hearts = 0;
  // The listener is added after completion, so hearts shown during the feeding are not counted. It
  // captures a local by reference and therefore has to be removed before the test returns.
  EventsManager.OnShowHearts.Add(fish, [&](Vec3) { ++hearts; });
  player.Wait(5);
  EventsManager.OnShowHearts.RemoveAll(fish);
  EXPECT_EQ(hearts, 0);
  EXPECT_FALSE(fish->m_Basin->ActiveInHierarchy());
}

TEST_F(SpaTest, TheSchoolIsDrawnAsOneMeshThatLooksLikeItsFish) {
  Launch({Tool29_FishPedicure});
  const Ref<FishPedicure> tool = Reach<FishPedicure>();
  Ref<MeshRenderer> school;
  std::vector<Ref<MeshRenderer>> fish;
  for (const Ref<MeshRenderer>& renderer : tool->m_Basin->GetAllInChildren<MeshRenderer>()) {
    if (renderer->Owner()->Name() == "School") school = renderer;
    if (renderer->Owner()->GetInParents<Fish>()) fish.push_back(renderer);
  }
  ASSERT_TRUE(school);
  ASSERT_EQ(fish.size(), 200u) << "a body and a tail for each";
  EXPECT_TRUE(std::ranges::none_of(fish, [](const Ref<MeshRenderer>& each) { return each->Enabled(); }));
  // Three colours with scales and fins each make six materials, and the whites and pupils of the
  // eyes add two.
  EXPECT_EQ(school->materials.size(), 8u) << "the scales and fins of three colours, the eyes' whites and pupils";

  const auto pixels = [] { return CaptureScreen()->Pixels(); };
  const auto differ = [](const std::vector<Color32>& a, const std::vector<Color32>& b) {
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      const int most = std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
      // A pixel differs if its most changed channel moves by more than 16 out of 255, which lets
      // slight shading differences pass.
      count += most > 16 ? 1 : 0;
    }
    return count;
  };
  // Three screens are taken: the joined mesh alone, neither, and the separate fish alone. The one
  // without fish proves that the school covers a good part of the picture, since two empty screens
  // would also look alike.
  const std::vector<Color32> joined = pixels();
  school->SetEnabled(false);
  const std::vector<Color32> none = pixels();
  for (const Ref<MeshRenderer>& each : fish) each->SetEnabled(true);
  const std::vector<Color32> apart = pixels();
  // Where two fish meet at the same depth, either may be in front.
  EXPECT_LT(differ(joined, apart), 200);
  EXPECT_GT(differ(joined, none), 5000);
}

TEST_F(SpaTest, TheEarlierDisinfectantsCanTakeTheSpraysPlace) {
  for (const auto build : {BuildDisinfectantFaceSpray, BuildDisinfectantFaceBrush}) {
    Launch({Tool13_DisinfectantSpray});
    game->PlayUntil([] { return static_cast<bool>(RunningGame()); });
    const ToolScene scene = ToolScene::Under(RunningGame()->Owner()->Parent(), RunningGame());
    // The camera entries for the tool and the customers' view transforms are emptied before the
    // builder runs, so that those of the present spray cannot be mixed with what the builder sets
    // up. This has to happen before the step is reached.
    scene.game->cameraController->m_ToolInfos.clear();
    scene.FitCustomers([](CharacterControls& customer) { customer.toolViewTransforms.clear(); });
    build(scene);

    const auto tool = Reach<DisinfectantFaceSpray>();
    int completions = 0;
    // Completions are counted on the tool itself, which also shows that the exchanged tool is the
    // one being played.
    tool->OnToolCompleted.Add(tool, [&] { ++completions; });
    game->PlayStep();
    EXPECT_EQ(completions, 1);
    EXPECT_GE(tool->m_Stroke.rig->Coverage(), 0.85f);
    EXPECT_LE(LoopsPlaying(), 1);
  }
}

}  // namespace
}  // namespace playtest
