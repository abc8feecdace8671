#include "engine/render/simplified_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace engine {
namespace {

constexpr int kCells = 40;

/// A flat unit square of `kCells` x `kCells` quads: its left half one sub-mesh and its right half another, over the
/// same vertices. The shape "Crease" lifts the row at y = 1/4 into a ridge; "Lift" raises all of it evenly.
MeshPtr Sheet() {
  const auto index = [](int x, int y) { return y * (kCells + 1) + x; };
  std::vector<Vec3> positions;
  for (int y = 0; y <= kCells; ++y) {
    for (int x = 0; x <= kCells; ++x) positions.emplace_back(Vec2(x, y) / static_cast<float>(kCells), 0.0f);
  }
  std::array<std::vector<int>, 2> halves;
  for (int y = 0; y < kCells; ++y) {
    for (int x = 0; x < kCells; ++x) {
      std::vector<int>& half = halves[x < kCells / 2 ? 0 : 1];
      half.insert(half.end(), {index(x, y), index(x + 1, y), index(x + 1, y + 1)});
      half.insert(half.end(), {index(x, y), index(x + 1, y + 1), index(x, y + 1)});
    }
  }
  BlendShape crease{.name = "Crease"};
  BlendShape lift{.name = "Lift"};
  for (int x = 0; x <= kCells; ++x)
    crease.offsets.push_back({.vertex = static_cast<std::uint32_t>(index(x, kCells / 4)), .position = {0, 0, 0.1f}});
  for (size_t vertex = 0; vertex < positions.size(); ++vertex) {
    lift.offsets.push_back({.vertex = static_cast<std::uint32_t>(vertex), .position = {0, 0, 0.3f}});
  }
  MeshPtr sheet = Mesh::Create(std::move(positions), halves[0]);
  sheet->AddSubMesh(halves[1]);
  sheet->SetBlendShapes({crease, lift});
  return sheet;
}

std::set<std::array<int, 3>> TrianglesOf(std::span<const int> indexes) {
  std::set<std::array<int, 3>> triangles;
  for (size_t first = 0; first + 2 < indexes.size(); first += 3) {
    std::array<int, 3> corners{indexes[first], indexes[first + 1], indexes[first + 2]};
    std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
    triangles.insert(corners);
  }
  return triangles;
}

TEST(SimplifiedMesh, AFlatSheetKeepsItsOutlineItsSeamAndItsCreaseWithFarFewerTriangles) {
  const MeshPtr sheet = Sheet();
  const MeshPtr coarse = Simplified(*sheet, 0.01f);
  ASSERT_EQ(coarse->SubMeshCount(), 2);
  EXPECT_EQ(&coarse->Positions(), &sheet->Positions()) << "the same vertices";
  EXPECT_EQ(coarse->BlendShapeCount(), 2);
  EXPECT_LT(coarse->Triangles().size(), sheet->Triangles().size() / 4);

  const std::vector<Vec3>& positions = sheet->Positions();
  const int crease = kCells / 4 * (kCells + 1);
  for (int sub_mesh = 0; sub_mesh < 2; ++sub_mesh) {
    const auto fine = TrianglesOf(sheet->SubMesh(sub_mesh));
    const auto kept = TrianglesOf(coarse->SubMesh(sub_mesh));
    // Each half still covers all of its half and nothing else, and no triangle is turned over: no crack, no fold.
    float area = 0.0f;
    for (const auto& [a, b, c] : kept) {
      const float twice = glm::cross(positions[b] - positions[a], positions[c] - positions[a]).z;
      EXPECT_GE(twice, 0.0f);
      area += twice / 2;
    }
    EXPECT_NEAR(area, 0.5f, 1e-4f) << "sub-mesh " << sub_mesh;
    for (const auto& triangle : fine) {
      const bool on_crease =
          std::ranges::any_of(triangle, [&](int vertex) { return vertex / (kCells + 1) * (kCells + 1) == crease; });
      if (on_crease) {
        EXPECT_TRUE(kept.contains(triangle)) << "a triangle that the crease bends";
      }
    }
  }
}

}  // namespace
}  // namespace engine
