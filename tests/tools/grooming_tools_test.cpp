/*
 * Plays the steps for eyebrows, beard, ear hair and ear wax in full visits. The first test lets
 * the scripted player finish whole steps and checks what they share: the camera, the customer's
 * pose and the looping sounds. The others steer a single tool into its edge cases, such as a
 * reset, an early end, a full gun or ears without hair. A step has to be reached before its tool
 * can be used, and Completions tells how often a step has ended.
 */
#include "character/character_beard.h"
#include "character/character_controls.h"
#include "character/character_eyebrow.h"
#include "character/character_head_controls.h"
#include "character/optional_parts.h"
#include "core/game_const.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "tests/tools/tool_test.h"
#include "tools/care/beard_trimmer.h"
#include "tools/care/ear_hair_tweezer.h"
#include "tools/care/eyebrow_trimmer.h"
#include "tools/care/eyebrow_tweezer.h"
#include "tools/care/waxing_gun.h"

namespace playtest {
namespace {

using enum ToolType;

class GroomingTools : public ToolTest {
 protected:
  // Looked up on each call, because a test may launch several visits and a kept reference could
  // belong to an earlier customer.
  static CharacterControls& Customer() { return *GameConst.CurrentCharacter; }
};

TEST_F(GroomingTools, EveryStepCompletesOnceAndLeavesTheCameraAndHerPoseAsTheyWere) {
  // The same Tool0_Trimmer turns into three different tools: the cells make it an eyebrow trimmer,
  // an eyebrow tweezer or, for this customer, a beard trimmer.
  const struct {
    Cells cells;
    const char* first_tool;
    bool careless;
  } visits[] = {
      {{{"characterId", "f4"}, {"finalEyebrow", "3"}}, "trimmer_eyebrow", false},
      {{{"characterId", "f2"}, {"tweezerEyebrows", "1"}}, "tweezer_eyebrow", true},
      {{{"characterId", "m2"}}, "trimmer_beard", true},
  };
  for (const auto& visit : visits) {
    Launch({Tool0_Trimmer, Tool11_EarWaxing, Tool12_HairTweezer, Tool28_Tweezer}, visit.cells, visit.careless);
    game->ReachStep();
    // Taken once before the first step and compared after each, so small shifts would add up and
    // be noticed.
    const Vec3 camera_rest = Camera::Main()->Owner()->LocalPosition();
    for (const char* tool : {visit.first_tool, "waxing_gun", "ear_hair_tweezer", "tweezer_hair"}) {
      SCOPED_TRACE(tool);
      game->PlayStep();
      game->player.Wait(0.8f);
      EXPECT_EQ(Completions(tool), 1u);
      EXPECT_LE(LoopsPlaying(), 1) << "more than the music plays";
      EXPECT_LT(glm::distance(Camera::Main()->Owner()->LocalPosition(), camera_rest), 1e-3f);
      EXPECT_NEAR(Customer().characterTransform->LocalPosition().y, 0, 1e-3f);
      EXPECT_TRUE(Customer().m_HeadControls->headMesh->Enabled());
    }
  }
}

TEST_F(GroomingTools, AGripOutlastsTheTouchAndResetGrowsStraysThatCanBePlucked) {
  Launch({Tool0_Trimmer}, {{"tweezerEyebrows", "1"}});
  const Ref<EyebrowTweezer> tweezer = Reach<EyebrowTweezer>();
  Player& player = game->player;
  const CharacterEyebrow& brows = *Customer().m_Eyebrows;
  EXPECT_EQ(brows.m_ExtraEyebrowsContainer->ChildCount(), 0);

  player.PlayUnless([&] { return static_cast<bool>(tweezer->HeldHair()); },
                    [&] { player.Steer(AimAt(tweezer->m_Tool), AimAt(brows.m_TweezerEyebrowsContainer->Child(0))); });
  const Ref<Node> hair = tweezer->HeldHair();
  ASSERT_TRUE(hair);
  // A hair takes 257 pixels, in any direction.
  player.Drag({400, 1000}, {620, 1000});
  EXPECT_EQ(tweezer->HeldHair(), hair);
  player.Drag({400, 1000}, {400, 1045});
  EXPECT_FALSE(hair->ActiveSelf());

  player.Tap(Hud().m_ResetButton->Owner());
  // Plucking only switched the hair off; the reset destroys it, so the Ref is now false.
  EXPECT_FALSE(hair);
  EXPECT_GE(ActiveChildCount(brows.m_TweezerEyebrowsContainer), 2);
  game->PlayStep();
  EXPECT_EQ(Completions("tweezer_eyebrow"), 1u);
}

TEST_F(GroomingTools, CuttingIntoTheBrowAngersHerAndGoingOnEarlyClearsTheRest) {
  Launch({Tool0_Trimmer});
  const Ref<EyebrowTrimmer> trimmer = Reach<EyebrowTrimmer>();
  Player& player = game->player;
  const Ref<Node> wanted = Customer().m_Eyebrows->m_FinalEyebrowsContainer;
  const Ref<Node> untidy = Customer().m_Eyebrows->m_ExtraEyebrowsContainer;
  const int pieces = wanted->ChildCount();
  // Cuts from hair 6 to hair 10 of the brow that should stay.
  player.Stroke(AimAt(trimmer->m_Tool), {wanted->Child(6)->Position(), wanted->Child(10)->Position()},
                {.tolerance = 5, .speed = 500});
  player.Wait(0.2f);
  EXPECT_LT(wanted->ChildCount(), pieces);
  EXPECT_GT(Loop().AngarMeter, GameplayController::kCalmAnger);
  EXPECT_LT(Loop().m_CurrentLevelProgress.m_TrimmerProgress, 1);

  const Ref<Node> button = Hud().m_NextStep->Owner();
  game->PlayUntil([&] { return untidy->ChildCount() <= 11; });
  player.Wait(0.5f);
  // Enough untidy hairs must be left, or the tap on the button would have nothing to clear.
  ASSERT_GT(untidy->ChildCount(), 5);
  player.Tap(button);
  // Checked right after the tap, with no wait, so the rest must go at once and not fall off hair
  // by hair.
  EXPECT_EQ(untidy->ChildCount(), 0);
  EXPECT_EQ(wanted->Child(1)->Get<MeshRenderer>()->SharedMaterial()->GetTextureOffset(), Vec2(0.5f, 1));
  EXPECT_EQ(Completions("trimmer_eyebrow"), 1u);
}

TEST_F(GroomingTools, AShaveEndsByItselfOnceTheLastCutHairsHaveFallen) {
  Launch({Tool0_Trimmer}, {{"characterId", "m0"}});
  const Ref<BeardTrimmer> trimmer = Reach<BeardTrimmer>();
  const Ref<Node> beard = Loop().beard->m_BeardContainer;
  const int grown = beard->ChildCount();
  // Compares in whole numbers: with 200 hairs grown, 25 percent is reached at 50. The pause
  // afterwards gives cut hairs time to fall and the step time to end by itself.
  const auto shave_until = [&](int percent_left) {
    game->PlayUntil([&] { return beard->ChildCount() * 100 <= grown * percent_left; });
    game->player.Wait(3.5f);
  };
  // A quarter of the beard is too much to end the step, while 14 percent is little enough, and the
  // remaining hairs are then removed as well.
  shave_until(25);
  EXPECT_EQ(Completions("trimmer_beard"), 0u);
  EXPECT_EQ(trimmer->toolMaterials.front()->GetColor().a, 1);
  shave_until(14);
  EXPECT_EQ(Completions("trimmer_beard"), 1u);
  EXPECT_EQ(beard->ChildCount(), 0);
}

TEST_F(GroomingTools, EarsWithoutHairEndTheStepEvenUnderAFinger) {
  Launch({Tool12_HairTweezer}, {{"EarPlucking", "0"}});
  game->ReachStep();
  // The finger is never lifted, so the end of the step must not wait for a release.
  game->player.DownOnWork();
  game->player.Wait(1.3f);
  EXPECT_EQ(Completions("ear_hair_tweezer"), 1u);
}

TEST_F(GroomingTools, NoPluckedEarHairIsLeftFlyingWhenSheTurnsBackToTheCamera) {
  Launch({Tool12_HairTweezer});
  const Ref<EarHairTweezer> tweezer = Reach<EarHairTweezer>();
  game->PlayUntil([&] { return Completions("ear_hair_tweezer") > 0; });
  // Checked as soon as the step counts as complete, so the particles cannot simply have died out
  // during a wait.
  EXPECT_EQ(tweezer->m_HairTweezParticle->ParticleCount(), 0);
}

TEST_F(GroomingTools, TheGunStopsAtTheEardrumBacksOutAndIsDoneOnlyWhenEmptied) {
  Launch({Tool11_EarWaxing});
  const Ref<WaxingGun> gun = Reach<WaxingGun>();
  Player& player = game->player;
  player.Wait(1);
  // A push of 900 pixels at top speed, which would carry the gun far beyond the ear if nothing
  // stopped it.
  const auto shove = [&] { player.Drag({1000, 900}, {100, 900}, Player::kTopSpeed); };
  shove();
  const float deepest = gun->m_Tool->Position().x;
  EXPECT_EQ(game->run.Traced("haptic", "medium").size(), 1u);
  // Further in means a smaller x. The limit for a point as far off as -10 is the innermost place
  // the tool could take, and the gun has to stop before that.
  EXPECT_GT(deepest, gun->LimitPosition(Vec3{-10}).x);
  // A short pull the other way must free the gun again, so it does not stick at the drum.
  player.Drag({500, 900}, {560, 900}, 200);
  EXPECT_GT(gun->m_Tool->Position().x, deepest + 0.02f);

  game->PlayUntil([&] { return gun->toolObject->ChildCount() == WaxingGun::kCollectLimit; });
  // The gun is already full, so touching more wax must leave the number of pieces on it unchanged.
  player.Steer(AimAt(gun->m_Tool), AimAt(gun->WaxInEar().at(0)), {.speed = 300});
  player.Wait(0.5f);
  EXPECT_EQ(gun->toolObject->ChildCount(), WaxingGun::kCollectLimit);

  game->PlayUntil([&] { return gun->WaxInEar().empty(); });
  // The ear is empty but the gun still carries wax, so holding it there for two seconds does not
  // complete the step. PlayStep then finishes the job.
  player.DownOnWork();
  player.Wait(2);
  EXPECT_EQ(Completions("waxing_gun"), 0u);
  game->PlayStep();
  EXPECT_EQ(Completions("waxing_gun"), 1u);
}

TEST_F(GroomingTools, SkippingTheEarWaxPutsHerHeadAndTheCameraBack) {
  Launch({Tool11_EarWaxing, Tool28_Tweezer});
  game->ReachStep();
  // Taken before the gun is used, as this is the position the camera has to return to.
  const Vec3 camera_rest = Camera::Main()->Owner()->LocalPosition();
  const Ref<WaxingGun> gun = Reach<WaxingGun>();
  game->PlayUntil([&] { return gun->toolObject->ChildCount() > 0; });
  // Leaves the step halfway with wax on the gun, so head, background and camera have to be
  // restored without the normal ending.
  Loop().ShowNextTool();
  game->player.Wait(1.2f);
  EXPECT_TRUE(Customer().m_HeadControls->headMesh->Enabled());
  EXPECT_FALSE(gun->m_GameplayBackground->ActiveSelf());
  EXPECT_LT(glm::distance(Camera::Main()->Owner()->LocalPosition(), camera_rest), 1e-3f);
}

}  // namespace
}  // namespace playtest
