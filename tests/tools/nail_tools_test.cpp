/*
 * Plays the nail steps in a running game and checks the nail that the customer ends up with. Tests
 * launch the wanted steps, pick colours by raising the event of a chosen card, paint with the
 * tool's own stroke, and then read the nail's material, its meshes and the satisfaction score.
 * Choose and the painting helpers let game time pass, so their order matters as it would for a
 * player.
 */
#include "character/character_controls.h"
#include "character/character_nail_refs.h"
#include "content/character/customer_content.h"
#include "content/tools/nails/nail_content.h"
#include "core/game_const.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "foundation/events_manager.h"
#include "foundation/utils.h"
#include "playtest/moves/painting.h"
#include "tests/tools/tool_test.h"
#include "tools/nails/nail_cutter.h"
#include "tools/nails/nail_filer.h"
#include "tools/nails/nail_polish.h"
#include "tools/nails/nail_polish_stencil.h"

namespace playtest {
namespace {

using enum ToolType;

// The numbers serve both as the card in the tray and as the index into NailPolishSplitTextures, so
// they have to follow the order of the art.
constexpr int kCherry = 0;
constexpr int kMint = 2;
constexpr int kViolet = 3;
constexpr int kSnow = 4;
constexpr int kSunshine = 5;
/// Places on the nail's picture: by the root, in the middle of a flower, on one of its petals, and by the free edge.
constexpr Vec2 kRoot{0.5f, 0.9f};
constexpr Vec2 kMiddle{0.5f, 0.64f};
constexpr Vec2 kPetal{0.5f, 0.78f};
constexpr Vec2 kFreeEdge{0.5f, 0.3f};

class NailToolsTest : public ToolTest {
 protected:
  /// As the tray announces a card.
  void Choose(int card) {
    game->player.Up();
    EventsManager.OnChoiceOptionSelected.Raise(card);
    game->player.Wait(1.2f);
  }

  void PaintUntil(const NailPaintingTool& tool, std::function<bool()> enough) {
    game->player.PlayUnless(std::move(enough), [&] {
      // The loop has no end of its own; PlayUnless breaks it off once enough returns true.
      for (;;) PaintOver(game->player, tool.m_Stroke, {.steering = {.tolerance = 24, .speed = 500, .give_up = 0.8f}});
    });
    game->player.Wait(1.2f);
  }

  void PaintAndGoOn(const NailPaintingTool& tool) {
    PaintUntil(tool, [&] { return tool.m_Stroke.rig->Coverage() > 0.98f; });
    game->player.Tap(NextStep());
  }

  static CharacterNailRefs& Nails() { return *GameConst.CurrentCharacter->CharacterNailRefs; }
  static Ref<Node> NextStep() { return Hud().m_NextStep->Owner(); }

  static bool IsPolish(const TexturePtr& picture, Vec2 uv, int polish) {
    // Both pictures are sampled at the same place, so a polish that is not of one even colour can
    // be matched too.
    const TexturePtr wanted =
        LoadTexture(Nails().m_NailRefs->NailPolishSplitTextures.at(polish).m_TextureRef.ResourceFilePath());
    return glm::distance(picture->Sample(uv), wanted->Sample(uv)) < 0.02f;
  }
  /// On a nail that is finished, and so has no mask.
  static bool Wears(Vec2 uv, int polish) {
    const Material& nail = *CustomerMaterials().nail;
    return !nail.GetTexture("_Mask1") && IsPolish(nail.GetTexture("_Details1Texture"), uv, polish);
  }
};

TEST_F(NailToolsTest, AllSixStepsPlayAndEveryToeGetsTheNail) {
  const std::vector<ToolType> steps{Tool25_NailBuff,  Tool27_NailCleaner, Tool21_NailCutter,
                                    Tool22_NailFiler, Tool23_NailPolish,  Tool24_NailStencil};
  // The careless customer comes first and the careful one last, so the checks after the loop see a
  // nail made to order.
  for (const bool careless : {true, false}) {
    Launch(steps,
           {{"nailType", "3"}, {"nailPolish", "3"}, {"nailStencil", "2"}, {"characterId", careless ? "m1" : "f4"}},
           careless);
    game->ReachStep();
    EXPECT_LT(glm::distance(Nails().m_Nail.NailBaseRenderer->Owner()->Position(), kWorkingNailPlace), 0.002f);
    for (size_t step = 0; step < steps.size(); ++step) game->PlayStep();
  }
  EXPECT_FLOAT_EQ(Loop().GetCustomerSatisfaction(), 1);
  game->player.Wait(3);
  EXPECT_TRUE(Wears(kFreeEdge, kViolet) && Wears(kPetal, kSnow) && Wears(kMiddle, kSunshine));
  for (const Ref<Node>& toe : GameConst.CurrentCharacter->NailContainers) {
    const Ref<MeshRenderer> nail = toe->GetInChildren<MeshRenderer>();
    // nailType counts from 1, so 3 is element 2; nailPolish counts from 0, as 3 is kViolet above.
    EXPECT_EQ(nail->mesh, Nails().m_NailRefs->NailMesh[2].NailBaseMesh);
    EXPECT_EQ(nail->SharedMaterial(), CustomerMaterials().nail);
  }
}

TEST_F(NailToolsTest, ColoursAddUpTheLastOneIsScoredAndAResetLosesNothingLater) {
  Launch({Tool23_NailPolish}, {{"nailPolish", "2"}});
  const auto brush = Reach<NailPolishSplit>();
  const MaskRig& mask = *brush->m_Stroke.rig;
  Choose(kViolet);
  PaintUntil(*brush, [] { return NextStep()->ActiveSelf(); });
  game->player.Tap(Hud().m_ResetButton->Owner());
  game->player.Wait(1.2f);
  EXPECT_FALSE(NextStep()->ActiveSelf());

  Choose(kMint);
  PaintUntil(*brush, [&] { return mask.Coverage() > 0.45f; });
  const float first = mask.Coverage();
  // The first coat alone must not be enough, so that the button can later come only from both
  // coats together.
  ASSERT_LT(first, NailPolishSplit::kEnoughCoverage);
  Choose(kCherry);
  EXPECT_FALSE(NextStep()->ActiveSelf());
  // Choosing another colour bakes the coat so far into the nail's own texture. The violet that was
  // reset must not be in it.
  EXPECT_TRUE(IsPolish(CustomerMaterials().nail->GetTexture(), kRoot, kMint));
  EXPECT_FALSE(IsPolish(CustomerMaterials().nail->GetTexture(), kFreeEdge, kViolet));
  PaintUntil(*brush, [] { return NextStep()->ActiveSelf(); });
  // The cherry mask alone is below the limit, so the button must have counted the mint coat too.
  EXPECT_LT(mask.Coverage(), NailPolishSplit::kEnoughCoverage);
  game->player.Tap(NextStep());
  Choose(kMint);

  EXPECT_TRUE(Wears(kRoot, kCherry)) << "a card tapped as the tray leaves changes nothing";
  EXPECT_FLOAT_EQ(Loop().GetCustomerSatisfaction(), 0.3333f);
}

TEST_F(NailToolsTest, AStickerPeelsInItsOwnColourAndTheNextWaitsForOne) {
  Launch({Tool24_NailStencil}, {{"nailStencil", "2"}});
  const auto brush = Reach<NailPolishStencil>();
  Choose(kViolet);
  Choose(kMint);
  PaintAndGoOn(*brush);
  EXPECT_TRUE(IsPolish(brush->StencilStickerMaterial->GetTexture(), kPetal, kMint));

  game->player.DownOnWork();
  // No colour is chosen for the second sticker yet, so strokes across it must leave the mask
  // without any red.
  for (const float way : {-1.0f, 1.0f, -1.0f, 1.0f}) game->player.MoveBy({0, 300 * way}, 600);
  EXPECT_TRUE(std::ranges::none_of(brush->m_Stroke.rig->Mask()->Pixels(), &Color32::r));
  EXPECT_FALSE(IsPolish(brush->StencilStickerMaterial->GetTexture(), kPetal, kMint));

  Choose(kSunshine);
  PaintAndGoOn(*brush);
  EXPECT_TRUE(Wears(kPetal, kMint) && Wears(kMiddle, kSunshine));
  EXPECT_FALSE(Wears(kFreeEdge, kMint));
  // The order was snow on the petals and sunshine in the middle. Mint on the petals earns a third
  // and sunshine earns 1, so the mean is about 0.6667.
  EXPECT_FLOAT_EQ(Loop().GetCustomerSatisfaction(), (0.3333f + 1) / 2);
}

TEST_F(NailToolsTest, AColourTappedWhileTheNextStickerIsLaidLeavesTheTrayToChooseFrom) {
  Launch({Tool24_NailStencil}, {{"nailStencil", "2"}});
  const auto brush = Reach<NailPolishStencil>();
  Choose(kMint);
  PaintAndGoOn(*brush);
  // A card tapped as the sticker is peeled, then a touch on the nail, which would duck the tray.
  EventsManager.OnChoiceOptionSelected.Raise(kSunshine);
  game->player.DownOnWork();
  game->player.Wait(2);
  game->player.Up();
  EXPECT_TRUE(brush->IsWaitingForColor());
  game->PlayStep();
}

TEST_F(NailToolsTest, EachTapAtAPointCutsOnePieceOffAndTheFileWearsTheEdgeBack) {
  Launch({Tool21_NailCutter, Tool22_NailFiler}, {{"nailType", "2"}});
  const auto cutter = Reach<NailCutter>();
  Player& player = game->player;
  const auto tip_volume = [] { return Utils::VolumeOfMesh(*Nails().m_Nail.NailCutterMeshRenderer->mesh); };
  const auto tap = [&] { player.Tap(kScreenSize * 0.5f); };
  const float whole = tip_volume();
  tap();
  player.Wait(0.5f);
  EXPECT_EQ(tip_volume(), whole) << "no shape is chosen yet";

  Choose(0);
  for (int cut = 1; cut <= 3; ++cut) {
    player.WaitUntil([&] { return cutter->IsAtPoint(); });
    const float before = tip_volume();
    tap();
    // The second tap comes right after the first and must cut nothing: after round 2, for example,
    // exactly two loose pieces exist.
    tap();
    player.Wait(0.2f);
    EXPECT_LT(tip_volume(), 0.99f * before);
    EXPECT_EQ(std::ranges::count_if(FindAllInScenes<Body>(), [](Ref<Body> body) { return !body->kinematic; }), cut);
  }
  player.Wait(1);
  EXPECT_FLOAT_EQ(Loop().GetCustomerSatisfaction(), 0.3333f) << "the wrong shape, and no skin";

  // Holding the handle keeps the unfiled mesh for comparison. Filing has to put a changed copy in
  // its place, so the mesh in hand keeps its points.
  const MeshPtr ragged = Nails().GetNailFilerMesh();
  const float reach = ragged->LocalBounds().max.z;
  game->PlayStep();
  const std::vector<Vec3>& filed = Nails().GetNailFilerMesh()->Positions();
  EXPECT_LT(Nails().GetNailFilerMesh()->LocalBounds().max.z, reach - 0.001f);
  EXPECT_NE(filed, ragged->Positions()) << "the shape's own mesh must stay as it is";
}

TEST_F(NailToolsTest, TheSingleCoatIsDoneByItselfAlsoAfterAReset) {
  Launch({Tool23_NailPolish});
  game->PlayUntil("Hub");
  // The step's tool is swapped for the single coat while the game is still in the hub, before the
  // step is reached. The search includes inactive nodes, and Initialize, SetToolInUse and
  // LoadLevel then prepare the step with its new tool.
  const auto step = FindInScenes<NailPolish>(Inactive::Include)->Owner()->GetInParents<NormalProcedure>();
  step->m_Tool->Owner()->Hidden();
  step->m_Tool = step->Owner()->GetInChildren<NailPolish>(Inactive::Include);
  step->Initialize();
  step->SetToolInUse(true);
  step->LoadLevel(RunningGame()->CurrentLevel());

  const auto brush = Reach<NailPolish>();
  // No card has been chosen, so the brush starts with kCherry, and the paint that the next choice
  // bakes in is of that colour.
  PaintUntil(*brush, [&] { return brush->m_Stroke.rig->Coverage() > 0.3f; });
  Choose(kMint);
  EXPECT_TRUE(IsPolish(CustomerMaterials().nail->GetTexture(), kRoot, kCherry));
  game->player.Tap(Hud().m_ResetButton->Owner());
  // This tool sets ToolCompleted from painting alone, with no tap on the button as in
  // PaintAndGoOn.
  PaintUntil(*brush, [&] { return brush->ToolCompleted; });
  EXPECT_TRUE(Wears(kMiddle, kMint));
  EXPECT_THAT(game->run.Traced("analytics", "tool23_nailpolish"), testing::Not(testing::IsEmpty()));
  game->ServeCustomer();
}

}  // namespace
}  // namespace playtest
