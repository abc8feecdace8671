/*
 * Checks ray and sphere casts, overlap callbacks, contact points and the hull test against answers
 * worked out by hand or by a second method. The scene tests build nodes with colliders, then
 * either query them at once or run frames so that physics calls back into a Feeler, whose records
 * are compared afterwards. The last test needs no scene: it gives random hulls both to
 * internal::Meet and to MeetByDescent, an iterative search, and expects the same answer from both.
 */
#include <random>

#include "engine/physics/convex.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

class Feeler : public Component {
 public:
  // Begin and end share one string, so a test sees their order as well as their number.
  void OnOverlapBegin(Collider&) override { felt += 'B'; }
  void OnOverlapStay(Collider&) override { ++stays; }
  void OnOverlapEnd(Collider&) override { felt += 'E'; }
  void OnContactStay(const Contact& contact) override { points = contact.points; }

  std::string felt;
  int stays = 0;
  std::vector<Vec3> points;
};

class PhysicsTest : public EngineTest {};

TEST_F(PhysicsTest, ARayFindsTheNearestFrontAndItsTextureCoordinate) {
  const Ref<Node> sheet = Node::Create("sheet")->At({0, 0, 1})->Scaled({0.2f, 0.4f, 1});
  sheet->Add<MeshCollider>(Mesh::Quad());
  Node::Create("wall")->At({0, 0, 3})->OnLayer(7)->Add<BoxCollider>()->trigger = true;
  // In the sheet's own units the ray passes at 0.05 / 0.2 = 0.25 and -0.1 / 0.4 = -0.25; adding a
  // half gives the texture coordinate {0.75, 0.25}.
  const Ray ray{{0.05f, -0.1f, -41}, kForward};

  const auto hit = Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit->node == sheet);
  EXPECT_THAT(hit->uv, IsNear(Vec2{0.75f, 0.25f}));
  EXPECT_THAT(hit->normal, IsNear(-kForward));
  EXPECT_THAT(Raycast(ray, kEndless, MaskOf(7))->point, IsNear(Vec3{0.05f, -0.1f, 2.5f}));
  // The sheet is 42 away, from z = -41 to z = 1, so this reach ends just short of it.
  EXPECT_FALSE(Raycast(ray, 41.9f));
  // This ray meets the sheet from behind, and a back does not count as a hit.
  EXPECT_FALSE(Raycast({{0, 0, 2}, -kForward}));

  // Mirroring turns the local x of 0.25 into -0.25, so u becomes 0.25, while the side facing the
  // ray must stay the front.
  sheet->SetLocalScale({-0.2f, 0.4f, 1});
  EXPECT_THAT(Raycast(ray)->uv, IsNear(Vec2{0.25f, 0.25f}));
  // The sphere's centre passes 0.05 outside the sheet's edge at x = 0.1, so it touches the edge
  // and not the face.
  EXPECT_THAT(SphereCast({{0.15f, 0, -41}, kForward}, 0.1f)->point, IsNear(Vec3{0.1f, 0, 1}));
}

TEST_F(PhysicsTest, AMeshColliderKeepsTheShapeItWasGivenWhileTheMeshChanges) {
  const MeshPtr mesh = Mesh::Quad();
  Node::Create("sheet")->Add<MeshCollider>(mesh);
  // Positions, coordinates and winding all change, so a collider that still read any of them from
  // the mesh would fail one of the checks below.
  mesh->SetPositions({{5, 5, 0}, {5, 6, 0}, {6, 6, 0}, {6, 5, 0}});
  mesh->SetUvs({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
  mesh->SetTriangles({0, 2, 1});
  const auto hit = Raycast({{0.25f, -0.25f, -5}, kForward});
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->uv, IsNear(Vec2{0.75f, 0.25f}));
  EXPECT_FALSE(Raycast({{5.5f, 5.5f, -5}, kForward}));
}

TEST_F(PhysicsTest, RaysHitRoundAndTinyShapesExactly) {
  Node::Create("ball")->Scaled(2)->Add<SphereCollider>();
  Node::Create("pill")->At({5, 0, 0})->Add<CapsuleCollider>();
  Node::Create("hair")->At({10, 0, 0})->Scaled({0.0005f, 0.015f, 0.0005f})->Add<BoxCollider>();
  // The ball has radius 1, so at x = 0.6 its surface lies at z = -sqrt(1 - 0.36) = -0.8.
  EXPECT_THAT(Raycast({{0.6f, 0, -41}, kForward})->point, IsNear(Vec3{0.6f, 0, -0.8f}));
  // The upper cap is centred at y = 0.5 with radius 0.5; 0.3 above that centre the surface is at z
  // = -sqrt(0.25 - 0.09) = -0.4.
  EXPECT_THAT(Raycast({{5, 0.8f, -41}, kForward})->point, IsNear(Vec3{5, 0.8f, -0.4f}));
  EXPECT_TRUE(Raycast({{10, 0.005f, -41}, kForward}));
  EXPECT_FALSE(Raycast({{10.001f, 0, -41}, kForward}));
  // This passes through a corner of the ball's bounding box but 1.06 from its centre, outside the
  // radius of 1.
  EXPECT_FALSE(Raycast({{0.75f, 0.75f, -41}, kForward}));
  // A ray that starts inside a shape does not hit it.
  EXPECT_FALSE(Raycast({Vec3{0}, kForward}));
}

TEST_F(PhysicsTest, OverlapsReachBothSidesAndHidingDropsThemWithoutAnEnd) {
  const Ref<Node> tool = Node::Create("tool");
  tool->Add<Body>();
  tool->AddChild("tip")->Add<BoxCollider>(Vec3{0.1f, 0.1f, 8})->trigger = true;
  // The hair spans x from 0.035 to 0.045 and the tip reaches 0.05, so they overlap from the start.
  const Ref<Node> hair = Node::Create("hair")->At({0.04f, 0, 3})->Scaled(0.01f);
  hair->Add<MeshCollider>(Mesh::Quad());
  const Ref<Feeler> on_tool = tool->Add<Feeler>(), on_hair = hair->Add<Feeler>();

  RunFor(1);
  EXPECT_NEAR(on_tool->stays, 50, 1);
  // Hiding sends no end, so showing the hair again adds a second 'B' with no 'E' between them.
  hair->SetActive(false);
  RunFrame();
  hair->SetActive(true);
  RunFrame();
  // The tip now reaches only 0.03, short of the hair at 0.035, which gives the one 'E'.
  tool->SetPosition({-0.02f, 0, 0});
  RunFrame();
  EXPECT_EQ(on_tool->felt, "BBE");
  EXPECT_EQ(on_hair->felt, "BBE");
}

TEST_F(PhysicsTest, AContactListsTheMeshVerticesInsideTheBox) {
  Node::Create("nail")->Add<MeshCollider>(Mesh::Quad());
  // The box covers x from 0.4 to 0.6 and y from 0.35 to 0.55, which takes in one corner of the
  // quad.
  const Ref<Node> file = Node::Create("file")->At({0.5f, 0.45f, 0});
  file->Add<Body>();
  file->Add<BoxCollider>(Vec3{0.2f});
  const Ref<Feeler> feeler = file->Add<Feeler>();
  RunFrame();
  EXPECT_THAT(feeler->points, testing::ElementsAre(IsNear(Vec3{0.5f, 0.5f, 0})));
}

/// Whether two hulls of points meet, found by descending over their difference; nothing while it is too close to call.
std::optional<bool> MeetByDescent(const internal::Convex& first, const internal::Convex& second, float tolerance) {
  // The hulls meet exactly when the hull of all pairwise differences contains the origin. Both
  // inputs need at least one point, since the search starts from the first difference.
  std::vector<Vec3> differences;
  for (int i = 0; i < first.count; ++i) {
    for (int j = 0; j < second.count; ++j) differences.push_back(first.points.at(i) - second.points.at(j));
  }
  Vec3 nearest = differences.front();
  for (int step = 0; step < 5000; ++step) {
    const Vec3 toward = *std::ranges::min_element(differences, {}, [&](Vec3 each) { return glm::dot(each, nearest); });
    // The nearest point of the hull is at least this far from the origin.
    const float gap = glm::dot(nearest, nearest - toward);
    // The squared distance from the origin to the hull is at least |nearest|² - 2 * gap, so once
    // this passes the squared tolerance the hulls are surely apart.
    if (glm::dot(nearest, nearest) - 2 * gap > tolerance * tolerance) return false;
    if (glm::length(nearest) < tolerance / 8) return true;
    const Vec3 along = toward - nearest;
    if (glm::dot(along, along) == 0) break;
    // Moves to the point of the segment closest to the origin: from {2, 0} towards {0, 2} the
    // share is 4 / 8, giving {1, 1}. The clamp keeps the result inside the hull.
    nearest += along * std::clamp(-glm::dot(nearest, along) / glm::dot(along, along), 0.0f, 1.0f);
  }
  return std::nullopt;
}

TEST_F(PhysicsTest, BoxesAndTrianglesMeetExactlyWhenTheirHullsDo) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(-1, 1);
  const auto vector = [&](float reach) { return Vec3{unit(random), unit(random), unit(random)} * reach; };
  // Boxes turned, stretched and sheared, flat ones, triangles and points, from hair-sized to a unit across.
  const auto shape = [&](int kind) {
    const float size = kind % 2 == 0 ? 0.05f : 1.0f;
    internal::Convex convex;
    const Vec3 corner = vector(0.5f);
    if (kind < 4) {
      const std::array<Vec3, 3> edges{vector(size), vector(size), kind == 2 ? Vec3{0} : vector(size)};
      for (int i = 0; i < 8; ++i) {
        // The bits of i choose which edges are added to the corner: i = 5 is binary 101 and takes
        // edges 0 and 2.
        convex.points.at(i) =
            corner + edges[0] * float(i & 1) + edges[1] * float((i >> 1) & 1) + edges[2] * float(i >> 2);
      }
      convex.count = 8;
      convex.box = true;
    } else {
      convex.count = kind < 6 ? 3 : 1;
      for (int i = 0; i < convex.count; ++i) convex.points.at(i) = corner + vector(size);
    }
    return convex;
  };
  int meet = 0;
  int apart = 0;
  for (int trial = 0; trial < 2500; ++trial) {
    const internal::Convex first = shape(trial % 7);
    // The two indexes run through all 49 pairs of the seven kinds before any pair repeats.
    const internal::Convex second = shape(trial / 7 % 7);
    const float size = std::max(glm::length(first.Box().Size()), glm::length(second.Box().Size()));
    // The tolerance follows the larger shape, so tiny pairs are judged as finely as big ones.
    const std::optional<bool> expected = MeetByDescent(first, second, size * 1e-3f);
    if (!expected) continue;
    ASSERT_EQ(internal::Meet(first, second), *expected) << "trial " << trial;
    (*expected ? meet : apart) += 1;
  }
  // Undecided pairs are skipped, so these counts make sure that enough of both answers were really
  // compared.
  EXPECT_GT(meet, 100);
  EXPECT_GT(apart, 1000);
}

}  // namespace
}  // namespace engine
