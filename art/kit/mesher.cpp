/*
 * Turns a distance function into triangles, and thins or refines meshes in place. ToMesh samples
 * the shape on a grid, joins one vertex per crossed cube into quads, thins the result, and only
 * then pulls the vertices onto the surface and sets their normals from the field's slope. Simplify
 * leaves unused vertices for Compact to drop, while Subdivide adds vertices through CopyVertex so
 * that the attribute lists stay equally long.
 */
#include <meshoptimizer.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "kit/shape.h"

namespace art {
namespace {

using Cell = glm::ivec3;

// Bit 0 is x, bit 1 y and bit 2 z: corner 5 gives {1, 0, 1}, and 1 << axis gives the unit step
// along an axis.
Cell CornerOffset(int corner) { return {corner & 1, corner >> 1 & 1, corner >> 2}; }

/// A shape's distances on a regular grid, exact only near the surface.
class DistanceGrid {
 public:
  DistanceGrid(const Shape& shape, float cell) : shape_(shape), cell_(cell) {
    constexpr double kMostSamples = 1.5e8;
    // The 6 extra samples leave a margin around the bounds: 10 cells of shape get 16 samples, 2.5
    // cells to spare on either side.
    const Vec3 size = shape.GetBounds().Size() / cell + 6.f;
    // Checked in double and before the conversion to int, so a tiny cell throws instead of
    // overflowing the counts.
    if (static_cast<double>(size.x) * size.y * size.z > kMostSamples) throw std::invalid_argument("cells too small");
    counts_ = Cell(size);
    origin_ = shape.GetBounds().Center() - Vec3(counts_ - 1) * cell / 2.f;
    distances_.resize(static_cast<size_t>(counts_.x) * counts_.y * counts_.z);
    Sample(Cell(0), counts_);
  }

  /// One vertex in every cube that the surface passes through, and a quad across every edge that it cuts.
  Mesh Net() const {
    Mesh mesh;
    std::unordered_map<size_t, uint32_t> vertex_in;
    for (Cell cube : near_surface_) {
      Vec3 sum(0);
      int crossings = 0;
      for (int corner = 0; corner < 8; ++corner) {
        for (int axis_bit : {1, 2, 4}) {
          // Takes each of the cube's 12 edges once, from the end where the axis bit is clear.
          if (corner & axis_bit) continue;
          const Cell from = cube + CornerOffset(corner);
          const Cell to = cube + CornerOffset(corner | axis_bit);
          if ((At(from) < 0) == (At(to) < 0)) continue;
          // The ends differ in sign, so the divisor is never 0. Distances -1 and 3 put the
          // crossing a quarter of the way along.
          sum += glm::mix(Vec3(from), Vec3(to), At(from) / (At(from) - At(to)));
          ++crossings;
        }
      }
      if (crossings > 0) vertex_in[Index(cube)] = mesh.AddVertex(origin_ + sum / static_cast<float>(crossings) * cell_);
    }
    // A second pass, because a quad needs the vertices of neighbouring cubes, which may come later
    // in the list.
    for (Cell cube : near_surface_) {
      for (int axis = 0; axis < 3; ++axis) {
        const bool inside = At(cube) < 0;
        if (inside == (At(cube + CornerOffset(1 << axis)) < 0)) continue;
        // Swapping u and v with the side that is inside reverses the winding, so that the quad
        // faces outward either way.
        const Cell u = CornerOffset(1 << (axis + (inside ? 1 : 2)) % 3);
        const Cell v = CornerOffset(1 << (axis + (inside ? 2 : 1)) % 3);
        std::vector<uint32_t> quad;
        // The four cubes that share this edge, in order around it.
        for (Cell neighbour : {cube, cube - u, cube - u - v, cube - v}) {
          if (const auto found = vertex_in.find(Index(neighbour)); found != vertex_in.end())
            quad.push_back(found->second);
        }
        if (quad.size() == 4) mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
      }
    }
    return mesh;
  }

 private:
  size_t Index(Cell cell) const { return (static_cast<size_t>(cell.z) * counts_.y + cell.y) * counts_.x + cell.x; }
  float At(Cell cell) const { return distances_[Index(cell)]; }

  /// Fills a block of samples, halving it for as long as the surface could be near.
  void Sample(Cell from, Cell to) {
    constexpr float kSlack = 1.5f;
    const Cell size = to - from;
    const float distance = shape_(origin_ + Vec3(from + to - 1) * cell_ / 2.f);
    // Half the block's diagonal plus a little over one cube's diagonal, so cubes that reach past
    // the block count too. The slack allows for a field that overstates distances by up to half. A
    // single sample is far beyond 2.7 cells.
    const bool is_far = glm::abs(distance) > (glm::length(Vec3(size - 1)) / 2 + 1.8f) * cell_ * kSlack;
    if (is_far || size == Cell(1)) {
      // A far block gets its centre's distance throughout: the sign is what Net needs there, not
      // the exact value.
      for (int z = from.z; z < to.z; ++z) {
        for (int y = from.y; y < to.y; ++y) std::fill_n(&distances_[Index({from.x, y, z})], size.x, distance);
      }
      // Only samples with a neighbour on every upper side can be the low corner of a cube; Net
      // reads those neighbours unchecked.
      if (!is_far && glm::all(glm::lessThan(to, counts_))) near_surface_.push_back(from);
      return;
    }
    const Cell middle = from + size / 2;
    for (int corner = 0; corner < 8; ++corner) {
      const glm::bvec3 upper(CornerOffset(corner));
      const Cell part_from = glm::mix(from, middle, upper);
      const Cell part_to = glm::mix(middle, to, upper);
      // An axis one sample long has an empty lower half, which is skipped here.
      if (glm::all(glm::lessThan(part_from, part_to))) Sample(part_from, part_to);
    }
  }

  const Shape& shape_;
  float cell_;
  Cell counts_;
  Vec3 origin_;
  std::vector<float> distances_;
  std::vector<Cell> near_surface_;
};

/// A cell size that gives a mesh several times finer than wanted, for the simplifier to choose from.
float SuitableCell(const Bounds& bounds, int triangles) {
  const Vec3 size = bounds.Size();
  // Half the surface of the bounding box. A unit cube and 1000 triangles give sqrt(3 / 6000),
  // about 0.022.
  const float area = size.x * size.y + size.y * size.z + size.z * size.x;
  return glm::sqrt(area / std::clamp(triangles * 6, 6000, 80000));
}

}  // namespace

Mesh Shape::ToMesh(int triangles, float cell) const {
  if (cell <= 0) cell = SuitableCell(bounds_, triangles);
  Mesh mesh = DistanceGrid(*this, cell).Net();
  // Must come before Simplify, which divides by the triangle count.
  if (mesh.TriangleCount() == 0) throw std::runtime_error("a shape has no surface");
  if (triangles > 0) Simplify(mesh, triangles);
  for (size_t i = 0; i < mesh.VertexCount(); ++i) {
    Vec3& position = mesh.positions[i];
    // The step is held to half a cell, so a field that is not a true distance cannot fling a
    // vertex away. The slope below is taken at the moved position.
    position -= NormalAt(position) * glm::clamp(field_(position), -cell / 2, cell / 2);
    // Looking half a cell around softens the normals where a crease would otherwise make them flicker.
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
      const Vec3 step = Vec3(CornerOffset(1 << axis)) * cell / 2.f;
      slope[axis] = field_(position + step) - field_(position - step);
    }
    mesh.normals[i] = Direction(slope);
  }
  return mesh;
}

Mesh& Simplify(Mesh& mesh, int triangles) {
  constexpr float kMostError = 0.05f;
  // Each sub-mesh keeps the same share: going from 10000 triangles to 2500 cuts every index list
  // to about a quarter. The error limit can stop it earlier, so the count is a goal and not a
  // promise.
  const double share = static_cast<double>(triangles) / mesh.TriangleCount();
  if (share >= 1) return mesh;
  // Sub-meshes are thinned one at a time; locking their borders keeps the seams between materials
  // closed.
  const unsigned options = mesh.sub_meshes.size() > 1 ? meshopt_SimplifyLockBorder : 0;
  for (SubMesh& sub_mesh : mesh.sub_meshes) {
    std::vector<uint32_t>& indices = sub_mesh.indices;
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &mesh.positions[0].x,
                                    mesh.VertexCount(), sizeof(Vec3), static_cast<size_t>(indices.size() * share),
                                    kMostError, options, nullptr));
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), mesh.VertexCount());
  }
  return mesh.Compact();
}

Mesh& Subdivide(Mesh& mesh, int times) {
  if (times <= 0) return mesh;
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
  const auto middle_of = [&](uint32_t a, uint32_t b) {
    // Ordering the pair lets both triangles at an edge find the same middle, whichever way round
    // they run.
    const auto [middle, is_new] = middles.try_emplace(std::minmax(a, b));
    if (!is_new) return middle->second;
    // The copy lengthens every list at once and holds a's values until they are averaged with b's.
    // Bone weights remain a's.
    middle->second = mesh.CopyVertex(a);
    const auto average = [b](auto& list) {
      if (!list.empty()) list.back() = (list.back() + list[b]) / 2.f;
    };
    average(mesh.positions);
    average(mesh.uvs);
    average(mesh.colors);
    for (BlendShape& shape : mesh.shapes) {
      average(shape.position_offsets);
      average(shape.normal_offsets);
    }
    mesh.normals.back() = Direction(mesh.normals[a] + mesh.normals[b]);
    return middle->second;
  };
  for (SubMesh& sub_mesh : mesh.sub_meshes) {
    std::vector<uint32_t> finer;
    for (auto corner = sub_mesh.indices.begin(); corner != sub_mesh.indices.end(); corner += 3) {
      const uint32_t ab = middle_of(corner[0], corner[1]);
      const uint32_t bc = middle_of(corner[1], corner[2]);
      const uint32_t ca = middle_of(corner[2], corner[0]);
      // Three corner triangles and the central one, all wound like the original. Every pass makes
      // four of one, so 100 triangles become 1600 after two.
      finer.insert(finer.end(), {corner[0], ab, ca, corner[1], bc, ab, corner[2], ca, bc, ab, bc, ca});
    }
    sub_mesh.indices = std::move(finer);
  }
  return Subdivide(mesh, times - 1);
}

}  // namespace art
