/*
 * Plays the make-up steps through simulated games and checks what the customer ends up wearing.
 * Tests launch a Playthrough with the wanted steps and table cells, reach the tool, and drive it
 * by taps, drags or PlayUntil. Results are read mainly from the textures of the eye material,
 * either as stain against the bare skin or as a design seen through its mask, and from the traced
 * analytics. Helpers such as EyeArea and Hud go through globals, so they need a Playthrough that
 * has been launched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "character/character_controls.h"
#include "character/character_eyes_controls.h"
#include "content/character/customer_content.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/hud/round_scroller.h"
#include "playtest/playthrough.h"
#include "tools/cosmetics/designs.h"
#include "tools/cosmetics/diy_eye_make_up.h"
#include "tools/cosmetics/eye_liner.h"
#include "tools/cosmetics/eye_makeup_stencil.h"
#include "tools/cosmetics/eyelash_lifting.h"
#include "tools/cosmetics/hair_color.h"
#include "tools/cosmetics/lip_stick.h"
#include "tools/cosmetics/stencil_selection_view.h"

namespace playtest {
namespace {

using enum ToolType;
using testing::IsEmpty;
using testing::SizeIs;

RunOptions Wanting(const std::vector<ToolType>& steps, std::map<std::string, std::string> cells = {}) {
  RunOptions options;
  options.configuration.customer = std::move(cells);
  return WantingSteps(steps, options);
}

// The pause gives the step 1.2 seconds to settle before the tool is used. Tool must be the type
// that the step really runs, since the result of the cast is dereferenced at once.
template <class Tool>
Tool& Reach(Playthrough& game) {
  game.ReachStep();
  game.player.Wait(1.2f);
  return *RunningGame()->m_Gameplay->CurrentTool().As<Tool>();
}

Material& EyeArea() { return *CustomerMaterials().eyes; }
GameplayView& Hud() { return *RunningGame()->m_GamePlayView; }
EyebrowLevelsRefs& Art() { return *RunningGame()->m_Gameplay->m_GameplayWorldRefs->m_EyebrowLevelsRefs; }

/// How many steps of colour the skin in use differs from her bare skin, in the middle of the lid.
int StainOnTheLid() {
  const Color32 bare = GameConst.CurrentCharacter->GetCurrentSkinVariantTexture()->Pixel(128, 128);
  const Color32 worn = EyeArea().GetTexture()->Pixel(128, 128);
  // Alpha is left out. Bare (200, 150, 130) against worn (180, 120, 130) gives 20 + 30 + 0 = 50,
  // which passes the limit of 40 that the tests set for a visible stain.
  return std::abs(bare.r - worn.r) + std::abs(bare.g - worn.g) + std::abs(bare.b - worn.b);
}

/// The pixels of her eye area on which make-up shows: baked into the skin in use, or a design through its mask.
int ShownMakeUp() {
  const Texture& bare = *GameConst.CurrentCharacter->GetCurrentSkinVariantTexture();
  const Texture& skin = *EyeArea().GetTexture();
  // A slot without a design shows nothing, while a design without a mask shows wherever its alpha
  // is above 128. The inner lambda copies both handles, because it is called after the locals here
  // have gone.
  const auto through = [](const char* design, const char* mask) {
    const TexturePtr cover = EyeArea().GetTexture(design);
    const TexturePtr red = EyeArea().GetTexture(mask);
    return [cover, red](int x, int y) {
      return cover && cover->Pixel(x, y).a > 128 && (!red || red->Pixel(x, y).r > 128);
    };
  };
  const auto first = through("_Details1Texture", "_Mask1");
  const auto second = through("_Details2Texture2", "_Mask2");
  int shown = 0;
  for (int y = 0; y < bare.Height(); ++y) {
    for (int x = 0; x < bare.Width(); ++x) {
      const Color32 a = bare.Pixel(x, y);
      const Color32 b = skin.Pixel(x, y);
      const int stain = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      // The condition adds one at most, so a pixel under both shadow and liner counts once.
      shown += stain > 40 || first(x, y) || second(x, y);
    }
  }
  return shown;
}

/// The times that a tool has reported its completion.
size_t Completions(const Playthrough& game, const std::string& tool) {
  // The closing colon ends the name, so eye_makeup is not counted when eye_makeup_cleanser is
  // reported.
  return game.run.Traced("analytics", "toolCompleted_level_1_" + tool + ":").size();
}

TEST(MakeUp, EveryStepCanBeFinishedAndReportsItOnce) {
  const std::vector<std::pair<ToolType, std::string>> kSteps = {{Tool17_EyeMakeupRemovar, "eye_makeup_cleanser"},
                                                                {Tool18_EyelashLifting, "eyelash_lifting_complete"},
                                                                {Tool1_EyeMakeup, "eye_makeup"},
                                                                {Tool2_EyeLiner, "eye_liner"},
                                                                {Tool7_LipStick, "lip_stick"},
                                                                {Tool8_HairSpray, "hair_colour"}};
  std::vector<ToolType> steps;
  steps.reserve(kSteps.size());
  for (const auto& step : kSteps) steps.push_back(step.first);
  // Design 0 is what a table without the column gives.
  Playthrough game{Wanting(steps, {{"eyeMakeup", "0"}, {"eyeLiner", "0"}})};
  for (const auto& [step, name] : kSteps) {
    game.ReachStep();
    // Stops as soon as the tool is complete, so that the held finger below meets a finished tool.
    game.PlayUntil([] { return RunningGame()->m_Gameplay->isToolComplete; });
    // A finger that stays down must not finish the step again, nor leave a button for the next.
    game.player.DownOnWork();
    game.player.Wait(1.2f);
    game.player.Up();
    EXPECT_EQ(Completions(game, name), 1) << name;
    EXPECT_FALSE(Hud().m_NextButton->Owner()->ActiveSelf() || Hud().m_NextStep->Owner()->ActiveSelf()) << name;
  }
  EXPECT_EQ(EyeArea().GetTexture("_Details1Texture"), Art().EyeMakeUps.at(0)) << "The shadow has replaced the smear.";
  EXPECT_EQ(EyeArea().GetTexture("_Details2Texture2"), Art().EyeLiners.at(0));
  for (const char* slot : {"_Mask1", "_Mask2", "_OutlineMask"}) EXPECT_EQ(EyeArea().GetTexture(slot), nullptr) << slot;
}

TEST(MakeUp, LayersOutliveAResetLieUnderTheStencilAndLeaveWithTheCustomer) {
  Playthrough game{Wanting({Tool15_EyeMakeupSplit, Tool16_EyeStencil}, {{"stencilMakeup", "3"}})};
  const auto& layers = Reach<LayeredMakeUp>(game);
  // Layer counts from 0, so 1 means that the first layer is finished and the second has begun. The
  // reset that follows may clear only the second.
  game.PlayUntil([&] { return layers.Layer() == 1; });
  EXPECT_GT(StainOnTheLid(), 40);
  game.player.Tap(Hud().m_ResetButton->Owner());
  game.PlayUntil([&] { return layers.Layer() == 2; });
  EXPECT_GT(StainOnTheLid(), 40);

  game.PlayStep();
  const TexturePtr layered = EyeArea().GetTexture();
  const auto& stencil = Reach<EyeMakeupStencil>(game);
  // Nothing has been painted with a stencil yet, so this reset has to leave the very texture that
  // the layered step produced.
  game.player.Tap(Hud().m_ResetButton->Owner());
  game.PlayUntil([&] { return stencil.IsStencilSelected(); });
  EXPECT_EQ(EyeArea().GetTexture(), layered);
  game.PlayUntil([&] { return stencil.Layer() == 1; });
  game.player.Wait(1.2f);
  EXPECT_TRUE(stencil.m_Tool->ActiveSelf()) << "The brush is back for the second stencil.";
  // Taken with one stencil finished. On completion the skin is still this same texture, so the
  // last stencil is not part of it at that moment.
  const TexturePtr first_stencil = EyeArea().GetTexture();
  game.player.Tap(Hud().m_ResetButton->Owner());
  game.PlayUntil([] { return RunningGame()->m_Gameplay->isToolComplete; });
  EXPECT_EQ(EyeArea().GetTexture(), first_stencil) << "A reset in the last stencil does not lose the earlier one.";

  game.ServeCustomer();
  EXPECT_EQ(StainOnTheLid(), 0);
  EXPECT_EQ(FindRedPixelCount(*EyeArea().GetTexture("_Details1Texture"), *EyeArea().GetTexture("_Mask1")), 0);
}

TEST(MakeUp, TheHintBlinksOnlyAtAPlayerWhoHasBegunAndStopped) {
  Playthrough game{Wanting({Tool1_EyeMakeup})};
  Reach<EyeMakeUp>(game);
  const auto shows_design = [] { return EyeArea().GetTexture("_Mask1") == nullptr; };
  // An absent _Mask1 uncovers the whole design, which is how the hint is seen. Eight seconds
  // without a touch must not bring it.
  EXPECT_FALSE(game.player.WaitUntil(shows_design, 8));

  game.player.Tap(kScreenSize * 0.5f);
  // Together these two waits place the hint between 4.5 and 5.5 seconds after the last touch.
  EXPECT_FALSE(game.player.WaitUntil(shows_design, 4.5f));
  EXPECT_TRUE(game.player.WaitUntil(shows_design, 1));
  game.player.Tap(kScreenSize * 0.5f);
  EXPECT_FALSE(shows_design());
}

TEST(MakeUp, TurningTheWheelStartsTheLinerOverInAnotherStyle) {
  Playthrough game{Wanting({Tool2_EyeLiner}, {{"eyeLiner", "3"}})};
  const auto& liner = Reach<EyeLiner>(game);
  // Some of the liner has to be drawn first, or the empty mask checked below would prove nothing.
  game.PlayUntil([&] { return liner.currentProgress > 0.2f; });

  const Vec2 wheel{kScreenWidth / 2, 320};
  game.player.Drag(wheel, wheel + Vec2{200, 0}, 500);
  game.player.Wait(2);
  const int style = Hud().eyelinerRoundScroller->CurrentIndex();
  // A wheel that did not turn would make the checks below meaningless, so the test stops here.
  ASSERT_NE(style, GameConst.EyelinerInitialIndex);
  EXPECT_EQ(EyeArea().GetTexture("_Details2Texture2"), Art().EyeLiners.at(style));
  // The picture follows the wheel, but the outline stays that of the level: column value 3 counts
  // from 1 and so is index 2.
  EXPECT_EQ(EyeArea().GetTexture("_OutlineMask"), Art().EyeLinerMasks.at(2));
  EXPECT_EQ(FindRedPixelCount(*Art().EyeLiners.at(style), *liner.m_Stroke.rig->Mask()), 0);
  game.PlayStep();
}

TEST(MakeUp, TheStripOffersEveryStencilUnlessTheLevelChoosesAndPremiumOnesCostAVideo) {
  Playthrough game{Wanting({Tool16_EyeStencil}, {{"stencilMakeup", ""}})};
  const auto& tool = Reach<EyeMakeupStencil>(game);
  const StencilSelectionView& strip = *tool.m_StencilSelectionView;
  ASSERT_THAT(strip.Cards(), SizeIs(Art().EyemakeupStencils.size()));
  const Ref<StencilCard> free = strip.Cards().at(3);
  const Ref<StencilCard> premium = strip.Cards().at(4);

  game.player.Tap(free->Owner());
  EXPECT_THAT(game.run.Traced("ad", "PremiumStencil"), IsEmpty());
  EXPECT_FALSE(strip.Confirm->Owner()->ActiveSelf());
  game.player.Tap(premium->Owner());
  // The card's getRVStatus turns false once the video is over, so Confirm is tapped only after
  // that.
  EXPECT_TRUE(game.player.WaitUntil([&] { return !premium->getRVStatus(); }, 8));
  game.player.Tap(strip.Confirm->Owner());
  EXPECT_EQ(tool.m_Stroke.rig->Target(), Art().EyemakeupStencils.at(4).m_TexturesStencils.at(0));
  EXPECT_FALSE(strip.scroller->ActiveSelf());
}

TEST(MakeUp, AResetWhileLiftingLetsEveryLashLayerBeLiftedAgain) {
  Playthrough game{Wanting({Tool18_EyelashLifting})};
  const auto& tool = Reach<EyelashLifting>(game);
  const auto layers_left = [&] {
    return std::ranges::count_if(tool.m_Layers, [](auto layer) { return layer->Enabled(); });
  };
  game.PlayUntil([&] { return layers_left() == 2; });
  game.player.Tap(Hud().m_ResetButton->Owner());
  EXPECT_EQ(layers_left(), EyelashLifting::kLayerCount);
  game.PlayStep();
  // The step reports twice under different names, and the reset must not repeat either report.
  EXPECT_EQ(Completions(game, "eyelash_lifting_glue"), 1);
  EXPECT_EQ(Completions(game, "eyelash_lifting_complete"), 1);
}

TEST(MakeUp, LightLipsNeedMoreLipstickThanDeepOnesAndGoingOnIsOfferedJustBefore) {
  constexpr float kLight = 0.8f;
  constexpr float kDeep = 0.73f;
  // The button is due at nine tenths of the customer's own goal: 0.9 * 0.8 = 0.72 for light lips
  // and 0.9 * 0.73 = 0.657 for deep ones.
  constexpr float kOfferedShare = 0.9f;
  // Mia has the lightest skin and Amara the deepest.
  std::map<std::string, float> offered;
  for (const auto& [id, share] : {std::pair{"f0", kLight}, std::pair{"f2", kDeep}}) {
    // Copies: not every compiler lets a lambda capture a structured binding.
    const std::string customer = id;
    const float done = share;
    Playthrough game{Wanting({Tool7_LipStick}, {{"characterId", customer}})};
    const LipStick& tool = Reach<LipStick>(game);
    game.PlayUntil([&] {
      // This condition is tested again and again, so the contains check keeps the progress of the
      // first moment at which the button showed.
      if (!offered.contains(customer) && Hud().m_NextButton->Owner()->ActiveSelf())
        offered[customer] = tool.currentProgress;
      return RunningGame()->m_Gameplay->isToolComplete;
    });
    ASSERT_TRUE(offered.contains(customer)) << customer;
    EXPECT_GE(offered[customer], kOfferedShare * done) << customer;
    EXPECT_LT(offered[customer], done) << customer;
    EXPECT_GE(tool.currentProgress, done) << customer;
    EXPECT_EQ(Completions(game, "lip_stick"), 1) << customer;
  }
  EXPECT_LT(offered["f2"], kOfferedShare * kLight) << "Amara is offered to go on sooner than Mia would be.";
}

TEST(MakeUp, HairIsSprayedNearlyAllOverAndGoingOnIsOfferedFromFourFifths) {
  constexpr float kOffered = 0.8f;
  constexpr float kLeastDone = 0.94f;
  Playthrough game{Wanting({Tool8_HairSpray})};
  const HairColor& tool = Reach<HairColor>(game);
  std::optional<float> offered;
  game.PlayUntil([&] {
    // Holds the coverage at the first sight of the button; once it has a value, later calls leave
    // it alone.
    if (!offered && Hud().m_NextButton->Owner()->ActiveSelf()) offered = tool.m_Stroke.rig->Coverage();
    return RunningGame()->m_Gameplay->isToolComplete;
  });
  ASSERT_TRUE(offered.has_value());
  EXPECT_GT(*offered, kOffered);
  EXPECT_LT(*offered, kLeastDone);
  EXPECT_GE(tool.m_Stroke.rig->Coverage(), kLeastDone);
  EXPECT_EQ(Completions(game, "hair_colour"), 1);
}

TEST(MakeUp, FreeHandPaintStainsTheSkinAndEndsWithTheStroke) {
  Playthrough game{Wanting({Tool1_EyeMakeup}, {{"diyEyeMakeup", "0"}})};
  // Set before the step is reached, since Reach below expects the free-hand tool there.
  GameConst.DiyMakeUpEnabled = true;
  Reach<DiyEyeMakeUp>(game);
  EXPECT_TRUE(game.player.CanTap("Shade2"));
  // Backs up the check at the end: the stain has to come from the strokes and not from the start
  // of the step.
  EXPECT_EQ(StainOnTheLid(), 0);
  game.PlayStep();
  EXPECT_GT(StainOnTheLid(), 40);
}

/// Every design that the art ships, for the column that names it, can be finished by real drags.
struct DesignsOfAStep {
  ToolType step;
  const char* column;
  // The number in the column that stands for the first design of the art: 1 for most columns, 0
  // for stencils.
  int first;
  size_t (*count)(EyebrowLevelsRefs&);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failure would show the parameter as raw bytes.
void PrintTo(const DesignsOfAStep& designs, std::ostream* out) {
  *out << designs.column << " of step " << static_cast<int>(designs.step);
}

class EveryDesignTest : public testing::TestWithParam<DesignsOfAStep> {};

TEST_P(EveryDesignTest, CanBeFinishedAndShowsAtTheLevelEnd) {
  const auto [step, column, first, count] = GetParam();
  // The art is counted in a running game, so the loop starts with one design and learns the true
  // number in its first round. With three designs and first at 1, the cells are 1, 2 and 3.
  size_t designs = 1;
  for (size_t i = 0; i < designs; ++i) {
    const std::string number = std::to_string(first + static_cast<int>(i));
    Playthrough game{Wanting({step}, {{column, number}, {"stencilVIPMakeup", ""}})};
    game.PlayStep();
    designs = count(Art());
    game.PlayUntil([] { return RunningGame()->isLevelEnd; });
    // A liner covers some 5000 pixels and a shadow 20000; what the remover leaves is a few hundred.
    EXPECT_EQ(ShownMakeUp() > 2000, step != Tool17_EyeMakeupRemovar) << column << " " << number;
    if (i + 1 < designs) continue;
    game.ReachStep();
    EXPECT_EQ(ShownMakeUp() > 2000, step == Tool17_EyeMakeupRemovar) << "the next customer comes bare, or smeared";
  }
  // A list that is empty or cut short would end the loop early and otherwise pass.
  EXPECT_GE(designs, 3u);
}

// The eyeMakeup column serves two tools, each with its own list of art, so their numbers of
// designs can differ.
INSTANTIATE_TEST_SUITE_P(
    Steps, EveryDesignTest,
    testing::Values(
        DesignsOfAStep{Tool1_EyeMakeup, "eyeMakeup", 1, [](auto& art) { return art.EyeMakeUps.size(); }},
        DesignsOfAStep{Tool15_EyeMakeupSplit, "eyeMakeup", 1, [](auto& art) { return art.EyeMakeupSplitted.size(); }},
        DesignsOfAStep{Tool16_EyeStencil, "stencilMakeup", 0, [](auto& art) { return art.EyemakeupStencils.size(); }},
        DesignsOfAStep{Tool2_EyeLiner, "eyeLiner", 1, [](auto& art) { return art.EyeLiners.size(); }},
        DesignsOfAStep{Tool17_EyeMakeupRemovar, "Cleaning", 1, [](auto& art) { return art.CleaningData.size(); }}));

}  // namespace
}  // namespace playtest
