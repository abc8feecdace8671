/*
 * Plays the wax strip, blackhead, face mask and lip cup steps in a launched game and reads the
 * outcome from the customer: flaw strengths on the face material, the lips' blend weight, and the
 * tools' own stages. Tools built around a strip share one course, in which the strip is placed,
 * snaps on, and is then pulled off. Tests therefore let the scripted player work up to the snap
 * and take over the finger from there, to try early pulls, wrong directions and resets.
 */
#include "character/character_blackheads.h"
#include "character/character_controls.h"
#include "character/character_face_skin.h"
#include "core/game_const.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "gameplay/normal_procedure.h"
#include "playtest/moves/painting.h"
#include "tests/tools/tool_test.h"
#include "tools/care/blackheads_tweezer.h"
#include "tools/care/face_mask.h"
#include "tools/care/lip_botox.h"
#include "tools/care/wax_strip.h"

namespace playtest {
namespace {

using enum ToolType;
using enum PeelOffStrip::Stage;

class SkinCareTest : public ToolTest {
 protected:
  static CharacterControls& Customer() { return *Ref<CharacterControls>{GameConst.CurrentCharacter}; }
  static Material& Face() { return *Loop().FindFaceMaskMaterial(); }
  static float LipFullness() {
    const SkinnedMeshRenderer& face = *Customer().m_Face->m_FaceRenderer;
    // The shape is looked up by name, so its place in the mesh does not matter. The tests expect 0
    // before the lip step and 100 after it.
    return face.BlendWeight(face.BlendShapeIndex("Lips-Full"));
  }

  /// Stops in the frame of the snap, with the finger lifted.
  void Snap(PeelOffStrip& strip) {
    game->PlayUntil([&] { return strip.CurrentStage() != Placing; });
  }
  void PressReset() { game->player.Tap(Hud().m_ResetButton->Owner()); }
};

TEST_F(SkinCareTest, EveryStepCompletesOnceForTwoCustomersInARow) {
  const struct {
    Cells cells;
    bool careless;
  } visits[] = {
      {{{"characterId", "f2"}, {"faceHair", "-1"}, {"facemask", "-1"}, {"pimple", "-1"}}, false},
      {{{"characterId", "f11"}, {"faceHair", "9"}, {"facemask", "9"}, {"pimple", "9"}}, true},
  };
  for (const auto& visit : visits) {
    Launch({Tool4_WaxStrip, Tool5_BlackHeadsTweezer, Tool3_FaceMask, Tool9_LipBotox}, visit.cells, visit.careless);
    for (const size_t customer : {1, 2}) {
      game->ReachStep();
      for (const char* flaw : {"_FaceHair", "_Pimples"}) {
        // Whatever ids the row gives, both flaws must have a texture and start at full strength,
        // or the later check for zero would prove nothing.
        EXPECT_TRUE(Face().GetTexture(flaw)) << flaw;
        EXPECT_EQ(Face().GetFloat(fmt::format("{}Detail", flaw)), 1) << flaw;
      }
      EXPECT_EQ(LipFullness(), 0);

      for (int step = 0; step < 4; ++step) game->PlayStep();
      for (const char* tool : {"wax_strip", "blackhead_nose_strip", "blackhead_tweezer", "facemask", "lip_botox"}) {
        // The count runs on across customers, so it must equal 1 after the first and 2 after the
        // second. A step reported twice would already show up with the first customer. Four steps
        // give five names, because the blackhead step reports its nose strip and its tweezer
        // separately.
        EXPECT_EQ(Completions(tool), customer) << tool;
      }
      EXPECT_EQ(Face().GetFloat("_FaceHairDetail") + Face().GetFloat("_PimplesDetail"), 0);
      EXPECT_EQ(LipFullness(), 100);
      EXPECT_LE(LoopsPlaying(), 1) << "more than the music plays";
    }
    EXPECT_EQ(game->Stored("FaceMaskTutorial") + game->Stored("LipBotoxTutorial"), 2);
  }
}

TEST_F(SkinCareTest, AStripThatIsRippedOffAtOnceTakesTheHairAndStaysStill) {
  Launch({Tool4_WaxStrip});
  const Ref<WaxStrip> strip = Reach<WaxStrip>();
  Snap(*strip);
  // A single frame after the snap the strip is still settling, and the pull starts in the middle
  // of that. The blend weight above zero further down confirms that the test really hit this
  // moment.
  game->player.Frame();
  PullOff(game->player, strip->m_Peel, 700, Player::kTopSpeed);
  ASSERT_EQ(strip->CurrentStage(), Off);
  EXPECT_GT(Customer().waxStrip->BlendWeight(0), 0) << "It had settled before it came off.";

  // Once the strip is off, a full second must not change its offset, so settling may not go on
  // moving it.
  const float offset = strip->m_Peel.Offset();
  game->player.Wait(1);
  EXPECT_EQ(strip->m_Peel.Offset(), offset);
  EXPECT_EQ(Face().GetFloat("_FaceHairDetail"), 0);
}

TEST_F(SkinCareTest, ASnappedStripStaysPutAndOnlyComesOffToTheUpperRight) {
  Launch({Tool4_WaxStrip});
  const Ref<WaxStrip> strip = Reach<WaxStrip>();
  Snap(*strip);
  EXPECT_FALSE(Customer().WaxStripGuide->ActiveSelf());
  PressReset();
  game->player.Wait(1.2f);
  EXPECT_EQ(strip->m_Tool->LocalPosition(), Vec3{0});

  // The same path is dragged both ways. Towards the lower left the strip must stay at its start,
  // and back towards the upper right it must come off.
  game->player.Drag({900, 1200}, {100, 800});
  EXPECT_TRUE(strip->m_Peel.IsAtStart());
  game->player.Drag({100, 800}, {900, 1200});
  EXPECT_EQ(strip->CurrentStage(), Off);
}

TEST_F(SkinCareTest, TheTweezerFollowsTheStripKeepsItsGripAndStartsOverOnReset) {
  Launch({Tool5_BlackHeadsTweezer}, {{"characterId", "m3"}});
  const Ref<BlackheadsTweezer> tweezer = Reach<BlackheadsTweezer>();
  Player& player = game->player;
  const size_t majors = tweezer->BlackheadsLeft().size();
  // With at least two blackheads, pulling one leaves work to do, so the reset further down meets a
  // tool that is not finished.
  ASSERT_GE(majors, 2u);
  Snap(*tweezer->m_MaskStrip);
  EXPECT_FALSE(Loop().blackheads->m_SmallBlackheads->ActiveSelf());
  EXPECT_FALSE(tweezer->m_Tool->ActiveSelf());

  game->PlayUntil([&] { return tweezer->IsGripping(); });
  player.Wait(0.2f);
  // One drag of 300 pixels must not break the grip. The repeated moves after it, with the finger
  // kept down, go on until the blackhead comes out.
  player.Drag({540, 1000}, {540, 700});
  EXPECT_TRUE(tweezer->IsGripping());
  player.DownOnWork();
  player.PlayUnless([&] { return !tweezer->IsGripping(); }, [&] { player.MoveBy({0, -200}, 400); });
  EXPECT_EQ(tweezer->BlackheadsLeft().size(), majors - 1);

  player.Wait(0.2f);
  PressReset();
  player.Wait(1.2f);
  // The reset brings back the pulled blackhead but not the strip, which stays off, so the customer
  // does not go through that stage twice.
  EXPECT_EQ(tweezer->BlackheadsLeft().size(), majors);
  EXPECT_FALSE(tweezer->IsGripping());
  EXPECT_EQ(tweezer->m_MaskStrip->CurrentStage(), Off);

  game->PlayStep();
  player.Wait(0.5f);
  EXPECT_TRUE(Customer().Glasses.at(0)->ActiveSelf());
}

TEST_F(SkinCareTest, TheRemoverWorksWithoutAStrip) {
  Launch({Tool5_BlackHeadsTweezer});
  // The step is changed while the hub is showing, before it is played.
  game->PlayUntil("Hub");
  const auto step = Loop().FindProcedureObject(Tool5_BlackHeadsTweezer).As<NormalProcedure>();
  const Ref<BlackheadsRemover> tweezer = step->m_Tool.As<BlackheadsRemover>();
  // The new component is copied from the base part of the tweezer, so it keeps the shared settings
  // but has no strip stage. The copy has to come before the tweezer is destroyed, and the step is
  // initialised again afterwards to take up its new tool.
  step->m_Tool = tweezer->Owner()->Add<BlackheadsRemover>(*tweezer);
  DestroyNow(tweezer);
  step->Initialize();

  game->PlayStep();
  EXPECT_EQ(Completions("blackhead_remover"), 1u);
  EXPECT_EQ(Completions("blackhead_nose_strip"), 0u);
}

TEST_F(SkinCareTest, TheCupHoldsWhileItFillsAndAResetEndsTheFilling) {
  Launch({Tool9_LipBotox});
  const Ref<LipBotox> cup = Reach<LipBotox>();
  Snap(*cup);
  game->player.Frame();
  PullOff(game->player, cup->m_Peel, 700, Player::kSwipeSpeed);
  // A pull of this length would otherwise end the peeling, but the cup has to hold on while the
  // lips are filling.
  EXPECT_EQ(cup->CurrentStage(), Working);
  EXPECT_GT(LipFullness(), 0);

  PressReset();
  // Haptics are counted after the reset tap, so any that follow within three seconds must come
  // from a filling that is still running.
  const size_t impacts = game->run.Traced("haptic").size();
  game->player.Wait(3);
  EXPECT_EQ(cup->CurrentStage(), Placing);
  EXPECT_EQ(LipFullness(), 0);
  EXPECT_EQ(cup->toolMaterials.at(0)->GetColor().a, 1);
  EXPECT_EQ(game->run.Traced("haptic").size(), impacts);

  game->PlayStep();
  EXPECT_EQ(Completions("lip_botox"), 1u);
}

}  // namespace
}  // namespace playtest
