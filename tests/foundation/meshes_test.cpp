/*
 * Checks the mesh tools on one small tetrahedron whose distances, volume and borders can be worked
 * out by hand. The fixture hands the same mesh to a renderer, and the tests then move its node,
 * push its vertices or give it bones. Expected values come from the corner positions or from a
 * pose baked beforehand.
 */
#include "engine/render/mesh_renderer.h"
#include "foundation/mesh_edge_helpers.h"
#include "foundation/mesh_surface.h"
#include "foundation/skinned_mesh_deformer.h"
#include "foundation/skinned_mesh_updater.h"
#include "foundation/utils.h"
#include "tests/foundation/foundation_test.h"

namespace salon {
namespace {

class MeshTest : public FoundationTest {
 protected:
  MeshTest() {
    tetrahedron->RecalculateNormals();
    renderer->mesh = tetrahedron;
  }

  // Its six edges each belong to two of the four faces, so the mesh is closed.
  MeshPtr tetrahedron = Mesh::Create({Vec3(0), kRight, kUp, kForward}, {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3});
  Ref<SkinnedMeshRenderer> renderer = New<SkinnedMeshRenderer>();
  // Must stay declared after the renderer, since members are initialised in order of declaration.
  Ref<Node> node = renderer->Owner();
};

TEST_F(MeshTest, ASurfaceAnswersFromItsSnapshot) {
  node->At({10, 0, 0});
  const MeshSurface surface(renderer);
  node->At(Vec3(0));
  const Vec3 between{11, 1, 0};
  Vec3 normal;
  int index = -1;
  // Corners 1 and 2 are both at distance 1 from the point, and the lower index wins.
  EXPECT_EQ(surface.ClosestPoint(between, normal), Vec3(11, 0, 0)) << "the first among equals";
  EXPECT_THAT(normal, IsNear(tetrahedron->Normals()[1]));
  EXPECT_EQ(surface.ClosestPoint(between, std::vector{Vec3(11, 0, 0)}, index), Vec3(10, 1, 0));
  EXPECT_EQ(index, 2);
  // With all corners excluded the point itself comes back with index 0, so that index alone does
  // not prove a find.
  EXPECT_EQ(surface.ClosestPoint(between, surface.surfacePoints, index), between);
  EXPECT_EQ(index, 0);
  std::vector<int> near;
  // Corner 0 is 1.41 away and corner 3 is 1.73, so a radius of 1.5 leaves out the last.
  surface.ClosestPoints(between, 1.5f, {}, near);
  EXPECT_THAT(near, ElementsAre(0, 1, 2));
}

TEST_F(MeshTest, OnlyAnOpenMeshHasABorderAndItFormsAChain) {
  using namespace MeshEdgeHelpers;
  EXPECT_THAT(FindBoundary(GetEdges(tetrahedron->Triangles())), IsEmpty());
  EXPECT_NEAR(Utils::VolumeOfMesh(*tetrahedron), 1 / 6.0f, 1e-6f);
  // The two triangles share the edge between 0 and 2, which drops out and leaves the four sides of
  // a square.
  const std::vector<Edge> border = SortEdges(FindBoundary(GetEdges(std::vector{0, 1, 2, 3, 0, 2})));
  ASSERT_EQ(border.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(border[i].v2, border[(i + 1) % 4].v1);
}

TEST_F(MeshTest, APushedMeshSpringsBackAndLeavesTheSharedOneAlone) {
  const auto deformer = node->Add<SkinnedMeshDeformer>();
  // Looks the mesh up anew at each call, because the deformer works on one other than the shared
  // tetrahedron.
  const auto tip = [this] { return renderer->mesh->Positions()[1]; };
  const auto push = [&](float force, int frames) {
    for (int i = 0; i < frames; ++i) {
      RunFrame();
      deformer->AddDeformingForce({0.5f, 0, 0}, force, 0);
    }
  };
  deformer->SetWaveScale(0);
  push(10, 10);
  EXPECT_GT(tip().x, 1.1f);
  EXPECT_EQ(tetrahedron->Positions()[1], kRight);
  push(0, 150);
  EXPECT_THAT(tip(), IsNear(kRight));

  deformer->Bend(kRight);
  EXPECT_NEAR(glm::distance(tip(), kRight), 0.0005f, 1e-6f);
  deformer->Bend({5, 5, 5});
  // A bend out of reach puts the tip back exactly, so bends start from the rest shape and do not
  // add up.
  EXPECT_EQ(tip(), kRight);
}

TEST_F(MeshTest, SortingTheBonesLeavesThePoseAsItWas) {
  Skin skin;
  for (const char* name : {"Bone_B", "Bone_C", "Bone_A"}) {
    // Taken before the push, so it equals the index that the new bone gets.
    const auto bone = static_cast<std::uint16_t>(renderer->bones.size());
    renderer->bones.push_back(node->AddChild(name)->At({0, 2 * bone, 0}));
    skin.bind_poses.push_back(Compose({bone, 0, 0}, kNoRotation, Vec3(1)));
    skin.influences.push_back({.bones = {bone}});
  }
  skin.influences.emplace_back();
  tetrahedron->SetSkin(skin);
  const std::vector<Vec3> posed = renderer->Bake()->Positions();
  node->Add<SkinnedMeshUpdater>()->Process();
  EXPECT_EQ(renderer->bones.front()->Name(), "Bone_A");
  // Reordering the bones alone would move the vertices; bind poses and influences have to follow
  // the same order.
  EXPECT_EQ(renderer->Bake()->Positions(), posed);

  const auto twin = New<SkinnedMeshRenderer>();
  for (const char* name : {"Bone_C", "Bone_A", "Bone_B"}) twin->Owner()->AddChild(name)->Hidden();
  twin->Owner()->Add<SkinnedMeshUpdater>()->UpdateMeshRenderer(renderer);
  EXPECT_EQ(twin->mesh, renderer->mesh);
  // Bones are matched by name even on hidden nodes: Bone_A is the twin's second child but the
  // renderer's first bone.
  EXPECT_EQ(twin->bones.front(), twin->Owner()->Child(1));
}

}  // namespace
}  // namespace salon
