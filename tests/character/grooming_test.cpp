/*
 * Tries the hair and skin treatments on a customer who arrives anew for each test: brows, ears,
 * blackheads, beard, leg and scalp. A typical test builds tiny prefabs and containers in code,
 * hands them to a component's fields, has it generate its hairs and then checks where they stand
 * and what is left after a treatment. The fields have to be filled before the generating call,
 * which works from them. The longest test compares a batched beard, corner by corner, with what
 * the separate hairs would draw.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "character/character_beard.h"
#include "character/character_blackheads.h"
#include "character/character_eyebrow.h"
#include "character/character_hair_tweezing.h"
#include "character/character_hair_view.h"
#include "character/ear_hair_controls.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "tests/character/customer_test.h"

namespace salon {
namespace {

class Grooming : public CustomerTest {
 protected:
  // Makes a quad of 0.01 whose collider shares the renderer's mesh. Under Templates() it serves as
  // a prefab; under another parent it is a hair already in place.
  static Ref<Node> Hair(Ref<Node> parent = Templates()) {
    const Ref<Node> hair = parent->AddChild("Hair");
    hair->Add<MeshCollider>(AddMesh(hair, Mesh::Quad(Vec2{0.01f}), Material::Create("Hair"))->mesh);
    return hair;
  }

  // Initialised after the base fixture has built the game and the container, both of which she
  // needs, and before the test's body runs.
  Ref<CharacterControls> customer = Arrive();
};

TEST_F(Grooming, StraysHangUnderTheFirstBrowAndHintsLeaveSharedMaterialsAlone) {
  CharacterEyebrow& brows = *customer->m_Eyebrows;
  brows.m_TweezerEyebrowPrefabs = {Hair()};
  // Both fields hold the same material object, so a hint that tinted it would colour the extra
  // hairs as well as the strays.
  brows.m_ExtraEyebrowMaterial = brows.m_TweezerEyebrowMaterial = Material::Create("Brow", Shading::Hair, kBlack);
  brows.m_FinalEyebrowsContainer = brows.Owner()->AddChild("Final");
  const Ref<Node> left = Hair(brows.m_FinalEyebrowsContainer)->At({-0.04f, 0, 0});
  Hair(brows.m_FinalEyebrowsContainer)->At({0.04f, 0, 0});
  brows.m_ExtraEyebrowsContainer = brows.Owner()->AddChild("Extra");
  Hair(brows.m_ExtraEyebrowsContainer);
  brows.GenerateTweezerEyebrowLevelV2(4);
  brows.Initialize();

  ASSERT_EQ(brows.m_TweezerEyebrowsContainer->ChildCount(), 4);
  for (const Ref<Node>& stray : brows.m_TweezerEyebrowsContainer->Children()) {
    // The strays sit at the corners of a square, 0.05 to either side of a point 0.04 below the
    // first brow. Taking the absolute value folds the corners into one expected offset.
    const Vec3 offset = stray->Position() + kUp * 0.04f - left->Position();
    EXPECT_THAT(glm::abs(offset), IsNear(Vec3{0.05f, 0.05f, 0}));
    EXPECT_FALSE(stray->Get<MeshCollider>()->Enabled());
  }

  brows.AnimateTweezerEyehair();
  RunFor(0.7f);
  // The hint turns the hair white on a material of its own, so the shared one below must still be
  // black.
  EXPECT_EQ(brows.m_TweezerEyebrowsContainer->Child(0)->Get<MeshRenderer>()->SharedMaterial()->GetColor(), kWhite);
  EXPECT_EQ(brows.m_TweezerEyebrowMaterial->GetColor(), kBlack);

  brows.ClearExtra();
  RunFrames(1);
  brows.SetCollidersState(true);
  EXPECT_EQ(brows.m_ExtraEyebrowsContainer->ChildCount(), 0);
  EXPECT_EQ(left->Get<MeshRenderer>()->SharedMaterial()->GetTextureOffset(), Vec2(0.5f, 1));
}

TEST_F(Grooming, TheRightEarGetsTheOddHairAndHiddenHairsNoLongerCount) {
  EarHairControls& ears = *customer->m_EarHairs;
  ears.HairPrefabs = {Hair()};
  // Both ears use the same slots, at heights 1 and 2, so a hair's height tells which slot it was
  // given.
  ears.LeftEarPositions = ears.RightEarPositions = Node::Create("Slots");
  for (const float y : {1.0f, 2.0f}) {
    const Ref<Node> slot = ears.LeftEarPositions->AddChild("Slot")->At({0, y, 0});
    slot->AddChild("Corner");
    slot->AddChild("Corner");
  }
  // Three hairs split into one on the left and two on the right. The right ear's second hair
  // therefore exists, and it stands in the second slot, at y = 2.
  ears.GenerateEarHair(3);
  ears.Initialize();
  EXPECT_THAT(ears.RightEarContainer->Child(1)->Position(), IsNear(Vec3{0, 2, 0}));

  // Hiding a hair lowers what remains, from 1 to 0 on the left and from 3 to 2 overall, but not
  // the total of 3.
  ears.LeftEarContainer->Child(0)->SetActive(false);
  EXPECT_EQ(std::tuple(ears.totalExtraEyebrows, ears.RemainingLeftEarHairs(), ears.RemainingHairs()),
            std::tuple(3, 0, 2));
}

TEST_F(Grooming, BlackheadsStandOnTheNoseAndMajorOnesComeBack) {
  const Ref<CharacterBlackheads> blackheads = customer->HeadBone->GetInChildren<CharacterBlackheads>();
  const Ref<Node> nose = CustomerPart(*customer, "Anchors/NoseTip");
  blackheads->m_MajorBlackheadPrefabs = blackheads->m_MinorBlackheadPrefab = {Hair()};
  blackheads->m_Head = customer->faceCollider->Get<MeshCollider>();
  blackheads->m_Points = {nose};
  blackheads->GenerateLevel(9, 4);
  // The second level replaces the first: 5 + 2 = 7 spots are expected, where keeping both would
  // give 20.
  blackheads->GenerateLevel(5, 2);
  RunFrames(1);

  EXPECT_EQ(blackheads->Owner()->GetAllInChildren<MeshRenderer>().size(), 7u);
  for (const Ref<MeshRenderer>& spot : blackheads->Owner()->GetAllInChildren<MeshRenderer>()) {
    EXPECT_LT(glm::distance(spot->Owner()->Position(), nose->Position()), 0.2f);
    // Measured in world space, so a scale inherited from the head must not show in the spots.
    EXPECT_NEAR(spot->Owner()->WorldScale().x, 1, 0.11f);
  }
  const Ref<Node> major = blackheads->m_MajorBlackheads->Child(0);
  const Vec3 pore = major->LocalPosition();
  // Moved away and hidden, as if it had been taken out. The reset has to undo both, and the place
  // is compared exactly because the old one must come back, not a new one.
  major->At(Vec3{1})->Hidden();
  blackheads->ResetBlackhead();
  EXPECT_TRUE(major->ActiveSelf());
  EXPECT_EQ(major->LocalPosition(), pore);
}

TEST_F(Grooming, ABeardIsBakedGrownAndFallsWhenCut) {
  const Ref<CharacterBeard> beard = Node::Create("Chin")->Add<CharacterBeard>();
  beard->m_Mask = Hair(beard->Owner())->Get<MeshRenderer>();
  // A mask value of 0.1 grows nothing, while 1 gives two hairs on the same quad.
  EXPECT_TRUE(beard->GenerateBeardMask({{0.1f}}).empty());
  std::vector<BeardHair> style = beard->GenerateBeardMask({{1}});
  ASSERT_EQ(style.size(), 2u);

  const Ref<Node> prefab = Templates()->AddChild("BeardHair");
  prefab->Add<BeardHairMono>();
  prefab->AddChild("Strand")->Add<BoxCollider>();
  beard->m_BeardHairPrefabs = {prefab};
  style[0].normal = kForward;
  beard->GenerateBeard(style);
  const Ref<Node> hair = beard->m_BeardContainer->Child(0);
  EXPECT_LT(hair->Child(0)->Position().z, -0.003f) << "A normal into the skin makes the hair stand off it.";

  hair->Get<BeardHairMono>()->SetFalling();
  RunFor(1);
  // Of the two hairs the uncut one stays. The cut one has left the container and dropped more than
  // a unit within a second; by 3.1 seconds its node is destroyed, which makes the Ref read false.
  EXPECT_EQ(beard->m_BeardContainer->ChildCount(), 1);
  EXPECT_LT(hair->Position().y, -1);
  RunFor(2.1f);
  EXPECT_FALSE(hair);
}

TEST_F(Grooming, HairsOnTheFaceAreDrawnTogetherWhereTheyStandAndAFallingOneAlone) {
  const Ref<CharacterBeard> beard =
      Node::Create("Chin")->At({0.1f, 1.6f, 0})->Turned({0, 30, 0})->Add<CharacterBeard>();
  const Ref<Node> prefab = Templates()->AddChild("BeardHair");
  prefab->Add<BeardHairMono>();
  const MaterialPtr look = Material::Create("Beard");
  // The three corners are placed unevenly and the last one has a tilted normal, so a hair that is
  // mirrored, turned or mixed up with another shows in the comparison. The chin above is moved and
  // turned, and the strand below is shifted, for a like effect: leaving out one of those
  // transforms puts the corners elsewhere.
  const MeshPtr lock = Mesh::Create({{0, 0.5f, 0}, {0.1f, -0.5f, 0}, {-0.1f, -0.5f, 0.05f}}, {0, 1, 2});
  lock->SetNormals({-kForward, -kForward, Normalized(Vec3{0, 0.2f, -1})});
  AddMesh(prefab->AddChild("Strand")->At({0.02f, 0, 0}), lock, look)->Owner()->Add<BoxCollider>();
  beard->m_BeardHairPrefabs = {prefab};
  // Hairs about a unit long, so that a corner out of place shows.
  beard->m_Diameter = 400;
  beard->m_Length = 60;
  std::vector<BeardHair> style;
  // Three hairs more than a batch holds, which makes one full batch and a second with three hairs.
  for (int i = 0; i < static_cast<int>(CharacterBeard::kHairsPerBatch) + 3; ++i) {
    style.push_back({.position = {0.3f * static_cast<float>(i), 0, 0}, .normal = Normalized(Vec3{0.2f, 0.3f, 1})});
  }
  beard->GenerateBeard(style);
  ASSERT_EQ(beard->m_Batches.size(), 2u);
  EXPECT_EQ(beard->m_BeardContainer->ChildCount(), static_cast<int>(style.size())) << "Its children are all hairs.";

  // Each corner of each hair is drawn where the hair's own mesh would put it, and the hair itself is not drawn.
  const auto drawn = [&](const Ref<Node>& hair) {
    // Follows the strand's own world transform, which includes the hair, the container and the
    // chin. Inactive nodes are included in the search for the renderer.
    const Ref<MeshRenderer> strand = hair->GetInChildren<MeshRenderer>(Inactive::Include);
    std::vector<Vec3> corners;
    for (const Vec3& corner : lock->Positions()) corners.push_back(strand->Owner()->PointToWorld(corner));
    return corners;
  };
  const auto batched = [&] {
    std::vector<Vec3> corners;
    // Gathers the corners in batch order and brings them to world space through the batch's own
    // node, so they can be compared by index with those of the hairs.
    for (const BeardBatch& batch : beard->m_Batches) {
      for (const Vec3& corner : batch.renderer->mesh->Positions())
        corners.push_back(batch.renderer->Owner()->PointToWorld(corner));
    }
    return corners;
  };
  std::vector<Vec3> expected;
  for (const Ref<Node>& hair : beard->m_BeardContainer->Children()) {
    // A hair whose own renderer stayed on would be drawn twice, once alone and once in the batch.
    EXPECT_FALSE(hair->GetInChildren<MeshRenderer>(Inactive::Include)->Enabled());
    std::ranges::copy(drawn(hair), std::back_inserter(expected));
  }
  const std::vector<Vec3> corners = batched();
  ASSERT_EQ(corners.size(), expected.size());
  for (size_t i = 0; i < corners.size(); ++i) EXPECT_THAT(corners[i], IsNear(expected[i])) << i;
  const Mesh& first = *beard->m_Batches.front().renderer->mesh;
  // One hair is a single triangle, which takes three indices.
  EXPECT_EQ(first.Triangles().size(), 3 * CharacterBeard::kHairsPerBatch);
  const Ref<Node> strand = beard->m_BeardContainer->Child(0)->Child(0);
  // The upper 3x3 part keeps turn and scale and drops the move. A normal needs its inverse
  // transpose to stay square to a surface that is scaled unevenly. Index 2 is the tilted normal of
  // the first hair, and the batch's copy is turned to world space through the container.
  const glm::mat3 turn = glm::mat3(strand->WorldMatrix());
  EXPECT_THAT(Normalized(glm::mat3(beard->m_BeardContainer->WorldMatrix()) * first.Normals()[2]),
              IsNear(Normalized(glm::inverseTranspose(turn) * lock->Normals()[2])));
  EXPECT_EQ(first.Colors().size(), 0u) << "What the hairs lack, the batch lacks too.";

  // A cut hair falls on its own; one that is gone leaves the batch too.
  const Ref<Node> cut = beard->m_BeardContainer->Child(1);
  cut->Get<BeardHairMono>()->SetFalling();
  // The second batch starts at index kHairsPerBatch and holds three hairs, so this index lies
  // inside it whether or not the cut hair has already left the container. One hair goes from each
  // batch: the first keeps kHairsPerBatch - 1 and the second two.
  Destroy(beard->m_BeardContainer->Child(CharacterBeard::kHairsPerBatch + 1));
  RunFor(0.1f);
  EXPECT_TRUE(cut->GetInChildren<MeshRenderer>()->Enabled());
  EXPECT_EQ(beard->m_Batches.front().renderer->mesh->Triangles().size(), 3 * (CharacterBeard::kHairsPerBatch - 1));
  EXPECT_EQ(beard->m_Batches.back().renderer->mesh->Triangles().size(), 3u * 2);
  // Collected again from the hairs still in the container. Equal sizes and corners then show that
  // neither the cut hair nor the destroyed one is still drawn by a batch, and that the others have
  // not moved.
  expected.clear();
  for (const Ref<Node>& hair : beard->m_BeardContainer->Children())
    std::ranges::copy(drawn(hair), std::back_inserter(expected));
  const std::vector<Vec3> left = batched();
  ASSERT_EQ(left.size(), expected.size());
  for (size_t i = 0; i < left.size(); ++i) EXPECT_THAT(left[i], IsNear(expected[i])) << i;
}

TEST_F(Grooming, StrayHairsRootOnTheLegAndAPulledVertexGoesBack) {
  const Ref<CharacterTweezerHairModel> prefab = Templates()->AddChild("Stray")->Add<CharacterTweezerHairModel>();
  prefab->HairTransform = prefab->Owner();
  prefab->HairMeshRenderer = prefab->Owner()->Add<SkinnedMeshRenderer>();
  CharacterHairTweezing& leg = *customer->m_hairTweezing;
  leg.TweezerData = std::make_shared<CharacterTweezerHairData>(CharacterTweezerHairData{{prefab}});
  leg.TweezerHairVertexList = {7};
  leg.GenerateTweezerHair(3);

  // She is moved and turned after the hairs were made, so a hair that kept its old world position
  // would no longer match its vertex.
  customer->characterTransform->At({3, 0, 0})->Turned({0, 90, 0});
  const Ref<CharacterTweezerHairModel> hair = leg.GetHairs()[0];
  const Vec3 rest = leg.MeshRenderer->mesh->Positions()[7];
  // The hair sits 0.01 below vertex 7, the one vertex in the list. The vertex is local to the mesh
  // and has to go through the renderer's node to be compared.
  EXPECT_THAT(hair->Position() + kUp * 0.01f, IsNear(leg.MeshRenderer->Owner()->PointToWorld(rest)));

  // Tweezing pulls the skin's vertex along with the hair. Moving it back uses the position stored
  // in the hair, so the vertex must equal its rest exactly. Plucking one of the three hairs then
  // leaves two.
  leg.TweezHair(0.1f, 0.1f, hair->VertexId);
  leg.MoveBackMesh(hair->VertexId, hair->VertexInitialPosition);
  leg.PluckHair(hair);
  EXPECT_EQ(leg.MeshRenderer->mesh->Positions()[7], rest);
  EXPECT_EQ(leg.GetHairs().size(), 2u);
}

TEST_F(Grooming, ScalpHairGoesThroughItsStagesInOrder) {
  const Ref<CharacterHairView> view = Node::Create("Scalp")->Add<CharacterHairView>();
  view->m_RawMaterial = view->m_ParticleMaterial = Material::Create("Raw");
  view->m_FinalMaterial = Material::Create("Final");
  // The hair's length is read from the vertical tiling of the raw material's texture.
  const auto length = [&] { return view->m_RawMaterial->GetTextureTiling().y; };

  // The transplant is half done, so full cutting and styling must not take hold yet: the length
  // stays at 51, not the 2.5 or 8 that the same calls give further down.
  view->SetTransplantProgress(0.5f, true);
  view->SetCuttingProgress(1, true);
  view->SetStyleProgress(1, true);
  EXPECT_EQ(length(), 51);
  EXPECT_FLOAT_EQ(view->m_FinalMaterial->GetFloat("_AlphaCutoff"), 0.65f);

  // With the transplant complete and 0.3 seconds gone by, the same cutting call now works and
  // brings the length to 2.5. Only after that does styling bring it to 8 and fade the raw material
  // out, down to an alpha of 0.
  view->SetTransplantProgress(1, false);
  RunFor(0.3f);
  view->SetCuttingProgress(1, true);
  EXPECT_EQ(length(), 2.5f);
  view->SetStyleProgress(1, true);
  EXPECT_EQ(length(), 8);
  EXPECT_EQ(view->m_RawMaterial->GetColor().a, 0);
}

}  // namespace
}  // namespace salon
