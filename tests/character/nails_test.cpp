/*
 * Checks nail models, polishes and stencils at three stages: in the registry, on a customer's toes
 * and on the wish card. The Nails fixture fills one NailLevelsRefs by hand and provides that same
 * object under the registry's path, so what a test reads in `art` is what the tested code loads.
 * WishCard adds a card and a level with polish and stencil on top of it. The pictures are four
 * pixels wide and one high, so a single pixel tells which layer lies uppermost.
 */
#include "character/character_nail_refs.h"
#include "content/character/wishes.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "tests/character/customer_test.h"
#include "tools/nails/nail_levels_refs.h"

namespace salon {
namespace {

using enum ToolType;

constexpr Color32 kClear{};
constexpr Color32 kBare{200, 150, 150, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

/// Three styles with two tips each, three polishes, and one stencil set: green over two pixels, then blue over one.
class Nails : public CustomerTest {
 protected:
  Nails() {
    for (int style = 0; style < 3; ++style) {
      // Each style needs a plate of its own: the tests compare mesh pointers, and a shared plate
      // would make the styles look alike.
      const MeshPtr plate = LoadModel("Models/Leg/Nail")->MeshNamed("Nail")->Copy();
      art->NailMesh.push_back(
          {plate, {Mesh::Quad(), Mesh::Quad()}, Mesh::Quad(), Picture("Bare", {kBare, kBare, kBare, kClear})});
    }
    for (const Color32 color : {kRed, kGreen, kBlue}) {
      const std::string name = fmt::format("Polish{}", art->NailPolishSplitTextures.size());
      art->NailPolishSplitTextures.push_back({Picture(name, std::vector(4, color))});
    }
    // The stencil pictures give only the shape; their red never shows. The numbers 1 and 2 pick
    // green and blue from the polishes above.
    art->StencilsSets = {
        {{Picture("Wide", {kRed, kRed, kClear, kClear}), Picture("Dot", {kRed, kClear, kClear, kClear})}, {1, 2}}};
    Provide<NailLevelsRefs>(NailLevelsRefs::kPath, [art = art] { return art; });
  }

  static ResourcesTexture2D Picture(const std::string& name, std::vector<Color32> pixels) {
    // The pixels are copied into the lambda because it may run after this call has returned.
    Provide<Texture>(name, [pixels] { return Texture::Create(4, 1, pixels); });
    return ResourcesTexture2D{name};
  }

  std::shared_ptr<NailLevelsRefs> art = std::make_shared<NailLevelsRefs>();
};

TEST_F(Nails, TheRegistryWrapsWhatItMayAndRefusesTheRest) {
  // Model numbers wrap around the three styles: -3 gives 0 and 4 gives 1.
  EXPECT_EQ(&art->GetNailModel(-3), &art->NailMesh[0]);
  EXPECT_EQ(&art->GetNailModel(4), &art->NailMesh[1]);
  EXPECT_EQ(&art->GetStencilData(-1), &art->GetStencilData(1));
  EXPECT_THROW(art->GetStencilData(-2), std::out_of_range);
  EXPECT_THROW(art->GetNailPolishColor(3), std::out_of_range);
  EXPECT_THROW(art->GetNailPolishTexture(-1, game, {}), std::out_of_range);

  TexturePtr cut;
  const auto keep = [&](TexturePtr texture) { cut = texture; };
  art->GetNailPolishTexture(4, 0, game, keep);
  EXPECT_FALSE(cut);
  RunFrames(4);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->Pixel(0, 0), kGreen);
  EXPECT_EQ(cut->Pixel(3, 0).a, 0);

  // Cleared first, or the texture from the earlier request would pass for an immediate answer.
  cut = nullptr;
  art->GetNailPolishTexture(1, 0, game, keep);
  EXPECT_TRUE(cut) << "Loaded textures answer at once.";
}

TEST_F(Nails, EachToolSeesThePartsThatAreStillToBeCutOrFiled) {
  struct Case {
    std::vector<ToolType> level;
    ToolType tool;
    bool tip;
    bool edge;
  };
  // A cutter still ahead calls for both tip and edge, a filer only for the edge. In the last case
  // the cutter comes before the polish in hand, so its work is done and neither part shows.
  const Case kCases[] = {{{Tool27_NailCleaner, Tool21_NailCutter}, Tool27_NailCleaner, true, true},
                         {{Tool25_NailBuff, Tool22_NailFiler}, Tool25_NailBuff, false, true},
                         {{Tool27_NailCleaner}, Tool27_NailCleaner, false, false},
                         {{Tool21_NailCutter, Tool23_NailPolish}, Tool23_NailPolish, false, false}};
  const Ref<CharacterNailRefs> nails = Arrive()->CharacterNailRefs;
  const auto shows = [](Ref<MeshRenderer> part) { return part->Owner()->ActiveSelf() && part->mesh; };
  for (const Case& each : kCases) {
    Level().m_Tools = each.level;
    // The same nails are set up again for each case, so a part shown by the previous case must
    // also be hidden again.
    nails->SetupNails(1, each.tool);
    EXPECT_TRUE(shows(nails->m_Nail.NailBaseRenderer));
    EXPECT_EQ(shows(nails->m_Nail.NailCutterMeshRenderer), each.tip) << ToString(each.tool);
    EXPECT_EQ(shows(nails->m_Nail.NailFilerMeshRenderer), each.edge) << ToString(each.tool);
  }
}

TEST_F(Nails, TheChosenStyleLastsAndAnyStyleNumberIsSafe) {
  const Ref<CharacterNailRefs> nails = Arrive()->CharacterNailRefs;
  nails->m_NailFilingData = {{.filingIterations = 2}, {.filingIterations = 3}, {.filingIterations = 4}};
  // Styles count from one here: 3 gives the third entry, 5 passes the end and comes round to the
  // second, and 0 gives the first. The differing iteration counts reveal which entry was taken.
  for (const auto& [style, iterations] : {std::pair{0, 2}, {5, 3}, {3, 4}}) {
    nails->SetupNails(style, Tool22_NailFiler);
    EXPECT_EQ(nails->GetCurrentNailFilingData().filingIterations, iterations) << style;
  }
  // The loop ended on style 3, so keeping the style must still give the mesh at index 2.
  nails->SetupNails(CharacterNailRefs::kKeepStyle, Tool23_NailPolish);
  EXPECT_EQ(nails->m_Nail.NailBaseRenderer->mesh, art->NailMesh[2].NailBaseMesh);
}

TEST_F(Nails, EveryToeEndsUpWithOneFinishedNail) {
  const Ref<CharacterControls> customer = Arrive();
  customer->EnableDummyLeg(true);
  customer->CharacterNailRefs->UpdatePostProcedureNails();
  const auto nails_on = [](Ref<Node> root, const MaterialPtr& material) {
    return std::ranges::count_if(root->GetAllInChildren<MeshRenderer>(), [&](const Ref<MeshRenderer>& part) {
      return part->SharedMaterial()->name == "Nail" && (!material || part->SharedMaterial() == material);
    });
  };
  EXPECT_EQ(nails_on(customer->characterTransform, nullptr), 5);
  customer->EnableDummyLeg(false);
  EXPECT_EQ(nails_on(customer->characterTransform, nullptr), 0);
  customer->SetShoesState(false);  // as for the photo of her feet
  EXPECT_EQ(nails_on(customer->characterTransform, nullptr), 10);
  // All ten nails must hold this very material, not merely one of the same name, for paint put on
  // it to show on every toe.
  EXPECT_EQ(nails_on(customer->characterTransform, CustomerMaterials().nail), 10);
}

class WishCard : public Nails {
 protected:
  WishCard() {
    Arrive();
    const Ref<Node> scene = Node::Create("Scene")->Hidden();
    card = BuildNailWishCard(scene);
    scene->SetActive(true);
    // Counted from one: this picks StencilsSets[0].
    Level().nailStencil = 1;
    Level().m_Tools = {Tool23_NailPolish, Tool24_NailStencil};
  }

  std::vector<Color32> Shown() const {
    const std::vector<Color32>& pixels = card->NailRefs->m_NailRenderer->SharedMaterial()->GetTexture()->Pixels();
    return {pixels.begin(), pixels.begin() + 3};
  }

  Ref<CustomerRequirementController> card;
};

TEST_F(WishCard, StickersStackInStepOrderAndReachASpriteTakenEarlier) {
  // The later sticker is already loaded, so it would arrive first.
  art->StencilsSets[0].StencilTextureRefs[1].LoadAsset({});
  card->SetupWithLevelData(Level());
  RunFor(1);
  // Taken before the stickers arrive, so they must be drawn into the texture this sprite already
  // holds.
  const SpritePtr sprite = card->GetSprite();
  const Color32 before = sprite->texture->Pixel(330, 256);
  EXPECT_EQ(Shown(), (std::vector{kRed, kRed, kRed}));

  RunFor(2.5f);
  // The wide sticker turns pixels 0 and 1 green, then the dot turns pixel 0 blue. In the other
  // order green would cover the dot, giving green, green, red.
  EXPECT_EQ(Shown(), (std::vector{kBlue, kGreen, kRed}));
  EXPECT_EQ(sprite->texture->Pixel(330, 256), before) << "The right of the nail has no sticker.";
  const Color32 stickered = sprite->texture->Pixel(200, 256);
  EXPECT_GT(stickered.g, stickered.r);
}

TEST_F(WishCard, ASkippedCustomersStickersNeverReachTheNext) {
  card->SetupWithLevelData(Level());
  RunFor(2);
  Level().m_Tools = {Tool21_NailCutter};
  card->SetupWithLevelData(Level());
  // Longer than the stickers took in the test above, so a late one would have landed by now.
  RunFor(5);
  EXPECT_EQ(Shown(), (std::vector{kBare, kBare, kBare}));
}

}  // namespace
}  // namespace salon
