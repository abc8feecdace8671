/*
 * Splits a mesh along a plane into two capped halves. Slicer first stores each vertex's signed
 * height over the plane, and SliceMesh goes on only if the triangles reach both sides. Divide then
 * deals each triangle, cut where it crosses, out to the two Half builders and notes the cut's
 * edges in a rim. Once all triangles are divided, rings are taken from the rim until it is empty,
 * and each is triangulated into a cap for both halves. Finish moves the buffers out, so a Slicer
 * can slice only once.
 */
#include "engine/render/mesh_slicer.h"

#include <map>
#include <numeric>

namespace engine {
namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

/// Names a vertex of the source (twice the same index), or the cut on the edge from a positive to a negative one.
using Corner = std::pair<int, int>;
using Ring = std::vector<Vertex>;

class Half {
 public:
  int Add(const Vertex& vertex) {
    positions_.push_back(vertex.position);
    normals_.push_back(vertex.normal);
    uvs_.push_back(vertex.uv);
    return static_cast<int>(positions_.size()) - 1;
  }

  // Neighbouring triangles that name the same corner get one vertex in this half, so smooth
  // surfaces stay joined. Vertices of a seam have different indices and stay apart.
  int Share(Corner corner, const Vertex& vertex) {
    const auto [entry, is_new] = shared_.try_emplace(corner);
    if (is_new) entry->second = Add(vertex);
    return entry->second;
  }

  void AddTriangle(int a, int b, int c) { triangles_.insert(triangles_.end(), {a, b, c}); }

  MeshPtr Finish() {
    MeshPtr mesh = Mesh::Create(std::move(positions_), std::move(triangles_), std::move(uvs_));
    mesh->SetNormals(std::move(normals_));
    return mesh;
  }

 private:
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<int> triangles_;
  std::map<Corner, int> shared_;
};

/// Clips ears off a ring that runs anticlockwise about `facing`. Every point is used, so the cap meets the walls.
std::vector<std::array<int, 3>> Triangulate(const Ring& ring, Vec3 facing) {
  // Twice the signed area of a triangle: positive when a, b, c run anticlockwise about `facing`.
  const auto area = [&](int a, int b, int c) {
    return glm::dot(glm::cross(ring[b].position - ring[a].position, ring[c].position - ring[a].position), facing);
  };
  std::vector<int> left(ring.size());
  std::iota(left.begin(), left.end(), 0);
  const auto corner_at = [&](size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  // Ears come first; where rounding leaves none, the flattest corner does the least harm.
  const auto harm = [&](size_t i) {
    // An ear turns anticlockwise and has no other remaining point inside it or on its border. It
    // scores -1, below any area, which also ends the caller's search at once.
    const std::array<int, 3> corner = corner_at(i);
    const int a = corner[0], b = corner[1], c = corner[2];
    const auto is_inside = [&](int p) {
      return p != a && p != b && p != c && area(a, b, p) >= 0 && area(b, c, p) >= 0 && area(c, a, p) >= 0;
    };
    return area(a, b, c) > 0 && std::ranges::none_of(left, is_inside) ? -1.0f : std::abs(area(a, b, c));
  };

  std::vector<std::array<int, 3>> triangles;
  // Each round removes one point, so a ring of n points gives n - 2 triangles: 5 points give 3.
  // The work can grow with the cube of n.
  while (left.size() >= 3) {
    size_t best = 0;
    float least = harm(0);
    for (size_t i = 1; i < left.size() && least >= 0; ++i) {
      if (const float found = harm(i); found < least) std::tie(best, least) = std::pair{i, found};
    }
    triangles.push_back(corner_at(best));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return triangles;
}

class Slicer {
 public:
  Slicer(const Mesh& mesh, const Plane& plane) : mesh_{mesh}, normal_{Normalized(plane.normal)} {
    // The tolerance grows with the mesh: a bounding diagonal of 2 gives 0.00002. Snapping such
    // heights to 0 makes a cut land exactly on the vertex instead of leaving a sliver beside it.
    constexpr float kOnPlane = 1e-5f;
    const float tolerance = kOnPlane * glm::length(mesh.LocalBounds().Size());
    for (const Vec3& position : mesh.Positions()) {
      const float height = glm::dot(position - plane.point, normal_);
      heights_.push_back(std::abs(height) <= tolerance ? 0 : height);
    }
  }

  bool Crosses() const {
    const auto is_used_where = [this](auto test) {
      return std::ranges::any_of(mesh_.Triangles(), [&](int vertex) { return test(heights_.at(vertex), 0.0f); });
    };
    // Both tests are strict, so a mesh that merely touches the plane does not cross it, although
    // IsPositive counts a height of 0 as positive.
    return is_used_where(std::greater{}) && is_used_where(std::less{});
  }

  MeshHalves Slice() {
    const std::vector<int>& triangles = mesh_.Triangles();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) Divide({triangles[i], triangles[i + 1], triangles[i + 2]});
    while (!rim_.empty()) Cap(TakeRing());
    return {positive_.Finish(), negative_.Finish()};
  }

 private:
  /// Edges are joined by place, since a seam has several vertices in one place.
  using Place = std::array<float, 3>;
  static Place PlaceOf(const Vertex& vertex) { return {vertex.position.x, vertex.position.y, vertex.position.z}; }

  bool IsPositive(int vertex) const { return heights_.at(vertex) >= 0; }

  Vertex VertexAt(Corner corner) const {
    const int from = corner.first, to = corner.second;
    // Heights of 3 and -1 give 3 / (3 + 1) = 0.75 of the way. The first index is never negative in
    // height and the second always is, so the divisor cannot be 0; a plain vertex skips the
    // division.
    const float share = from == to ? 0 : heights_[from] / (heights_[from] - heights_[to]);
    const auto blend = [&]<class T>(const std::vector<T>& values) {
      return values.empty() ? T{0} : Lerp(values[from], values[to], share);
    };
    return {blend(mesh_.Positions()), Normalized(blend(mesh_.Normals())), blend(mesh_.Uvs())};
  }

  void AddFan(Half& half, const std::vector<Corner>& corners) const {
    const auto index = [&](size_t i) { return half.Share(corners[i], VertexAt(corners[i])); };
    // The corners number 0, 3 or 4 and form a convex outline, so a fan fills it: four give (0, 1,
    // 2) and (0, 2, 3).
    for (size_t i = 2; i < corners.size(); ++i) {
      const int first = index(0), second = index(i - 1);
      half.AddTriangle(first, second, index(i));
    }
  }

  void Divide(std::array<int, 3> triangle) {
    std::vector<Corner> above, below;
    Corner going_down, coming_up;
    for (int i = 0; i < 3; ++i) {
      const int here = triangle[i], next = triangle[(i + 1) % 3];
      (IsPositive(here) ? above : below).emplace_back(here, here);
      if (IsPositive(here) == IsPositive(next)) continue;
      // A cut is named from its positive end whichever way the edge is walked. Both triangles at
      // an edge thus compute the very same position, which the exact comparison of places in the
      // rim needs.
      const Corner cut = IsPositive(here) ? (going_down = {here, next}) : (coming_up = {next, here});
      above.push_back(cut);
      below.push_back(cut);
    }
    AddFan(positive_, above);
    AddFan(negative_, below);
    if (above.empty() || below.empty()) return;
    const Vertex from = VertexAt(going_down), to = VertexAt(coming_up);
    // When the only positive vertex lies on the plane, both cuts fall on it. Such an edge would
    // lead from a place to itself and could close a ring of one point.
    if (from.position != to.position) rim_.emplace(PlaceOf(from), to);
  }

  /// Runs anticlockwise about the plane's normal. Empty where the mesh is open.
  Ring TakeRing() {
    const Place start = rim_.begin()->first;
    Ring ring;
    // Extracting every edge that is followed makes the walk end. A chain that stops short of its
    // start is dropped, and its edges are gone from the rim too.
    for (auto edge = rim_.begin(); edge != rim_.end(); edge = rim_.find(PlaceOf(ring.back()))) {
      ring.push_back(rim_.extract(edge).mapped());
      if (PlaceOf(ring.back()) == start) return ring;
    }
    return {};
  }

  void Cap(const Ring& ring) {
    std::vector<int> upper, lower;
    for (const Vertex& vertex : ring) {
      // Cap vertices are added, not shared, because they need the flat normal of the cap while the
      // walls keep their own.
      upper.push_back(positive_.Add({vertex.position, -normal_, vertex.uv}));
      lower.push_back(negative_.Add({vertex.position, normal_, vertex.uv}));
    }
    for (const auto& [a, b, c] : Triangulate(ring, normal_)) {
      // The ring runs anticlockwise about the normal, which suits the negative half's cap. The
      // positive half's cap faces the other way, so its triangles are reversed.
      negative_.AddTriangle(lower[a], lower[b], lower[c]);
      positive_.AddTriangle(upper[c], upper[b], upper[a]);
    }
  }

  const Mesh& mesh_;
  Vec3 normal_;
  std::vector<float> heights_;
  Half positive_;
  Half negative_;
  /// The cut's edges, from a place to the vertex that follows it.
  std::multimap<Place, Vertex> rim_;
};

}  // namespace

std::optional<MeshHalves> SliceMesh(const Mesh& mesh, const Plane& plane) {
  Slicer slicer{mesh, plane};
  if (!slicer.Crosses()) return {};
  return slicer.Slice();
}

}  // namespace engine
