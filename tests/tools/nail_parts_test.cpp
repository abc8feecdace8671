/*
 * Checks the parts of the nail tools one at a time: the nail models and stickers against the
 * geometry that cutting, filing and painting rely on, and the crust, filer, polish and pulse
 * components on small inputs. The NailArt fixture loads the art that its tests read. Components on
 * nodes are driven by RunFrames and RunFor, which decide how much work or time passes between two
 * checks.
 */
#include "content/tools/nails/nail_content.h"
#include "engine/assets/model.h"
#include "engine/render/mesh_slicer.h"
#include "foundation/texture_helper.h"
#include "tests/engine/engine_test.h"
#include "tools/nails/custom_nail_polish_creator.h"
#include "tools/nails/dentist_tooth_cavity.h"
#include "tools/nails/extra_nail_animation.h"
#include "tools/nails/nail_filer.h"

namespace salon {
namespace {

class NailArt : public EngineTest {
 protected:
  NailArt() {
    ProvideNailArt();
    art = Load<NailLevelsRefs>(NailLevelsRefs::kPath);
  }

  std::shared_ptr<NailLevelsRefs> art;
};

TEST_F(NailArt, EveryCutCrossesEveryTipAndTheFileRestsOnTheEdge) {
  for (int shape = 0; shape < std::ssize(art->NailMesh); ++shape) {
    SCOPED_TRACE(NailModelPath(shape));
    const NailModel& nail = art->NailMesh[shape];
    const Ref<Node> model = AddModel(Node::Create("Seat"), NailModelPath(shape));
    // The handle is a copy, so each cut works on what the earlier cuts left while the art keeps
    // its whole tip.
    for (MeshPtr tip : nail.NailTipsMesh) {
      for (const Ref<Node>& cut : model->Find("Cuts")->Children()) {
        const std::optional<MeshHalves> halves = SliceMesh(*tip, {cut->Position(), cut->Forward()});
        ASSERT_TRUE(halves) << cut->Name();
        tip = halves->positive;
        EXPECT_FALSE(SliceMesh(*nail.NailBaseMesh, {cut->Position(), cut->Forward()}))
            << "it would cut the nail itself";
      }
    }
    const std::vector<Ref<Node>> places = model->Find("Filings")->Children();
    for (int point = 0; point < std::ssize(places); ++point) {
      const int vertex =
          NailFiler::VertexOfPoint(point, static_cast<int>(places.size()), nail.NailFilerMesh->VertexCount());
      EXPECT_LT(glm::distance(nail.NailFilerMesh->Positions().at(vertex), places[point]->Position()), 0.0005f);
    }
  }
}

TEST_F(NailArt, EveryHoleCanBePaintedWhateverShapeWasChosen) {
  const auto area = [](const TexturePtr& hole, const NailModel& nail) {
    const TexturePtr outline = LoadTexture(nail.baseNailTextureRef.ResourceFilePath());
    // A pixel counts when its alpha is not 0, as the member pointer itself serves as the test.
    return static_cast<float>(
        std::ranges::count_if(TextureHelper::MaskStencilWithNailShape(hole, outline)->Pixels(), &Color32::a));
  };
  for (const StencilSetData& set : art->StencilsSets) {
    for (const int polish : set.NailPolishColors) EXPECT_NO_THROW(art->GetNailPolishColor(polish));
    for (const ResourcesTexture2D& sticker : set.StencilTextureRefs) {
      std::vector<float> areas;
      for (const NailModel& nail : art->NailMesh) areas.push_back(area(LoadTexture(sticker.ResourceFilePath()), nail));
      // If the best shape leaves 1000 pixels to paint, the worst must leave more than 950.
      EXPECT_GT(std::ranges::min(areas), 0.95f * std::ranges::max(areas)) << sticker.ResourceFilePath();
    }
  }
}

TEST_F(NailArt, TheCrustLosesWhatIsHitAndBurstsWhenLittleIsLeft) {
  const MeshPtr whole = art->NailMesh[0].NailCrustMeshes.at(0);
  const Ref<Node> node = Node::Create("Crust")->Hidden()->Turned({70, 180, 0})->Scaled(8);
  const Ref<MeshRenderer> shown = AddMesh(node, nullptr, nullptr);
  node->Add<MeshCollider>();
  const Ref<DentistToothCavity> crust = node->Add<DentistToothCavity>();
  crust->_nailMeshTypes = {whole};
  crust->_shardsPoolContainer = Node::Create("Shards");
  crust->_sharedTemplate = AddMesh(Node::Create("Shard")->Hidden(), nullptr, nullptr);
  // The node is hidden up to here, so it has its mesh types and shard template before it becomes
  // active.
  crust->Initialize(0);
  node->SetActive(true);

  std::vector<bool> reports;
  const auto chip = [&](Vec3 place) {
    crust->Break(node->PointToWorld(place), kUp, 0.002f, [&](bool gone) { reports.push_back(gone); });
  };
  chip(Vec3{0});
  chip({0, 0, 0.008f});
  RunFrames(2);
  chip(Vec3{0});
  RunFrames(2);
  EXPECT_EQ(reports, std::vector{false}) << "a chip during a job is dropped, and one on a bare place is silent";

  while (!reports.back()) {
    // Three indices make a triangle, so the burst must come while more than 40 triangles are left.
    // This also ends a loop that would otherwise go on chipping.
    ASSERT_GT(shown->mesh->Triangles().size(), 3u * 40);
    // Aims at a corner of a triangle that is still there, so the chip does not fall on a bare
    // place.
    chip(whole->Positions()[shown->mesh->Triangles().front()]);
    RunFrames(2);
  }
  EXPECT_LT(shown->mesh->Triangles().size(), 3u * 65);
  EXPECT_FALSE(shown->Enabled());

  node->SetActive(false);
  const auto flying = [&] { return crust->_shardsPoolContainer->GetAllInChildren<MeshRenderer>().size(); };
  EXPECT_GT(flying(), 0u);
  // The shards hang in their own container, so they can fly on and clear away while the crust is
  // inactive.
  RunFor(5.5f);
  EXPECT_EQ(flying(), 0u);
  node->SetActive(true);
  EXPECT_EQ(shown->mesh->Triangles(), whole->Triangles());
}

TEST(NailFiler, AContactFindsTheVertexThatItLiesOnExceptTheFirst) {
  const std::vector<Vec3> vertices{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  EXPECT_EQ(NailFiler::GetNearestVertex(vertices, {1, 9, 0}), 1);
  EXPECT_EQ(NailFiler::GetNearestVertex(vertices, {1.4f, 0, 0}), 3);
  // Vertex 0 is reported as no contact, so callers need to handle an empty result.
  EXPECT_EQ(NailFiler::GetNearestVertex(vertices, {0, 0, 0}), std::nullopt);
}

TEST(CustomNailPolish, ALayersMasksAreStackedInOneColourAndKeepTheirAlpha) {
  const auto masks = std::make_shared<ColorsData>();
  masks->m_A_masks = {Texture::Create(2, 1, {{9, 9, 9, 128}, {}})};
  masks->m_C_masks = {nullptr, Texture::Create(2, 1, {{}, {9, 9, 9, 255}})};
  CustomNailPolishCreator creator;
  creator.m_colorsData = masks;
  creator.m_TransparentTexture = Texture::Create(2, 1);
  LevelData level;
  // Layer 0 is empty. Layer 1 takes mask 0 of set A for the unknown X and mask 1 of set C, passing
  // over the null one. The 9s of the masks give way to the layer's colour and only their alpha is
  // kept.
  level.m_CustomMakeUpData = {{}, {{"X", 0}, {"C", 1}}};

  EXPECT_EQ(creator.GetCustomNailPolishTextures(level, 0, kWhite), creator.m_TransparentTexture);
  EXPECT_THAT(creator.GetCustomNailPolishTextures(level, 1, Rgb(0xff0000))->Pixels(),
              testing::ElementsAre(Color32{255, 0, 0, 128}, Color32{255, 0, 0, 255}));
  EXPECT_THROW(creator.GetCustomNailPolishTextures(level, 2, kWhite), std::out_of_range);
}

class ExtraNail : public EngineTest {};

TEST_F(ExtraNail, RestartingThePulseDoesNotStackIt) {
  const MaterialPtr material = Material::Create("Nail");
  const auto pulse = AddMesh(Node::Create("Nail"), nullptr, material)->Owner()->Add<ExtraNailAnimation>();
  RunFor(0.5f);
  // Restarted in mid-pulse, the colour is 0.56 at once, 0.5 a second later and 0.56 again after
  // two. A first pulse still running would disturb these values.
  pulse->AnimateMaterial();
  EXPECT_THAT(material->GetColor(), IsNear(Color{0.56f, 0.56f, 0.56f, 1}));
  RunFor(1);
  EXPECT_THAT(material->GetColor(), IsNear(Color{0.5f, 0.5f, 0.5f, 1}));
  RunFor(1);
  EXPECT_THAT(material->GetColor(), IsNear(Color{0.56f, 0.56f, 0.56f, 1}));
}

}  // namespace
}  // namespace salon
