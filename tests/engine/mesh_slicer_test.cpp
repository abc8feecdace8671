/*
 * Cuts a U-shaped solid, and pieces of it, with planes and checks that the halves are closed and
 * their volumes add up to the whole. Horseshoe builds the solid, SliceMesh gives both halves or
 * nothing, and the helpers measure them by their triangles alone. Volume relies on the winding,
 * which in Horseshoe faces outwards.
 */
#include "engine/render/mesh_slicer.h"

#include <map>

#include "engine/math/random.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

/// A U of area 5, one unit deep, whose arms point up. Each face has vertices of its own, and uv is (x, y).
MeshPtr Horseshoe() {
  const std::vector<Vec2> outline{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;
  const auto add_quad = [&](std::array<Vec3, 4> corners) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(static_cast<int>(positions.size()) + corner);
    positions.insert(positions.end(), corners.begin(), corners.end());
    uvs.insert(uvs.end(), corners.begin(), corners.end());
  };
  const auto at = [&](size_t point, float z) { return Vec3{outline[point % outline.size()], z}; };
  for (size_t i = 0; i < outline.size(); ++i) add_quad({at(i, 0), at(i + 1, 0), at(i + 1, 1), at(i, 1)});
  // The concave outline is split into three convex quads of areas 2, 1.5 and 1.5; the face at z =
  // 0 runs through them backwards to face the other way.
  for (const auto& [a, b, c, d] : {std::array{0, 1, 4, 5}, {1, 2, 3, 4}, {0, 5, 6, 7}}) {
    add_quad({at(a, 1), at(b, 1), at(c, 1), at(d, 1)});
    add_quad({at(d, 0), at(c, 0), at(b, 0), at(a, 0)});
  }
  MeshPtr mesh = Mesh::Create(positions, triangles, uvs);
  mesh->RecalculateNormals();
  return mesh;
}

template <class Measure>
float SumOverTriangles(const Mesh& mesh, Measure measure) {
  float sum = 0;
  const auto corner = [&](size_t i) { return mesh.Positions().at(mesh.Triangles()[i]); };
  for (size_t i = 0; i < mesh.Triangles().size(); i += 3) sum += measure(corner(i), corner(i + 1), corner(i + 2));
  return sum;
}

// Adds up signed tetrahedra between the origin and the triangles; for a closed mesh the parts
// outside the solid cancel, wherever the origin lies.
float Volume(const Mesh& mesh) {
  return SumOverTriangles(mesh, [](Vec3 a, Vec3 b, Vec3 c) { return glm::dot(a, glm::cross(b, c)) / 6; });
}

float Area(const Mesh& mesh) {
  return SumOverTriangles(mesh, [](Vec3 a, Vec3 b, Vec3 c) { return glm::length(glm::cross(b - a, c - a)) / 2; });
}

/// Every edge is run along as often one way as the other.
bool IsClosed(const Mesh& mesh) {
  // Keyed by position, not by index, as faces do not share vertices. The comparison is exact, so
  // points on a cut must come out equal for both faces that meet there.
  std::map<std::array<float, 6>, int> balance;
  for (size_t i = 0; i < mesh.Triangles().size(); ++i) {
    const Vec3 a = mesh.Positions()[mesh.Triangles()[i]];
    const Vec3 b = mesh.Positions()[mesh.Triangles()[i - i % 3 + (i + 1) % 3]];
    ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
    --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(MeshSlicer, BothHalvesAreCappedExactly) {
  // Volume and area are those of the positive half. Above y = 1.5 that is two boxes of 1 x 0.5 x
  // 1, with volume 0.5 and area 4 apiece; beyond z = 0.25 it is 5 * 0.75 = 3.75, with area 2 * 5 +
  // 12 * 0.75 = 19. The normal's length of 7 must not matter.
  const struct {
    const char* what;
    Plane plane;
    float volume, area;
  } kCases[] = {
      {"two loops", {{0, 1.5f, 0}, kUp}, 1, 8},
      {"a concave loop", {{0, 0, 0.25f}, {0, 0, 7}}, 3.75f, 19},
      {"through vertices", {{2, 0, 0}, {1, -1, 0}}, 0.5f, 3 + std::sqrt(2.0f)},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.what);
    const std::optional<MeshHalves> halves = SliceMesh(*Horseshoe(), each.plane);
    ASSERT_TRUE(halves);
    EXPECT_NEAR(Volume(*halves->positive), each.volume, 1e-4f);
    EXPECT_NEAR(Volume(*halves->negative), 5 - each.volume, 1e-4f);
    EXPECT_NEAR(Area(*halves->positive), each.area, 1e-4f);
    EXPECT_TRUE(IsClosed(*halves->positive) && IsClosed(*halves->negative));
    for (int i = 0; i < halves->positive->VertexCount(); ++i) {
      EXPECT_THAT(halves->positive->Uvs().at(i), IsNear(Vec2{halves->positive->Positions()[i]}));
    }
  }
}

TEST(MeshSlicer, APlaneThatMissesOrOnlyTouchesCutsNothing) {
  // In turn: above the solid, touching the arms' tips, touching the base, and a normal without
  // direction.
  for (const Plane plane : {Plane{{0, 5, 0}, kUp}, {{0, 2, 0}, kUp}, {{0, 0, 0}, kUp}, {{1, 1, 0}, Vec3{0}}}) {
    EXPECT_FALSE(SliceMesh(*Horseshoe(), plane));
  }
}

TEST(MeshSlicer, ItsOwnOutputCanBeCutAgainAndAgain) {
  RandomSource dice{3};
  for (int round = 0; round < 40; ++round) {
    MeshPtr mesh = Horseshoe();
    float removed = 0;
    for (int cut = 0; cut < 6; ++cut) {
      const Plane plane{mesh->LocalBounds().Center(), dice.OnUnitSphere()};
      const std::optional<MeshHalves> halves = SliceMesh(*mesh, plane);
      if (!halves) continue;
      mesh = halves->positive;
      removed += Volume(*halves->negative);
      ASSERT_TRUE(IsClosed(*mesh)) << "round " << round << ", cut " << cut;
    }
    // The tolerance is wider than for a single cut, as rounding adds up over six.
    EXPECT_NEAR(Volume(*mesh) + removed, 5, 1e-3f);
  }
}

}  // namespace
}  // namespace engine
