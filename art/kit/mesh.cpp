/*
 * Builds triangle meshes and reshapes them in place, with most edits returning the mesh so that
 * calls can be chained. Vertices are parallel lists, and triangles are index triples grouped by
 * material; edits that add, drop or reorder vertices must keep both in step. Colours and weights
 * are either empty or as long as the positions, and blend shapes hold offsets from the current
 * positions and normals. Edits that recompute only the base normals leave those offsets alone, so
 * smoothing or faceting belongs before adding shapes.
 */
#include "kit/mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

namespace art {
namespace {

// A material that is not found gets an empty sub-mesh at the end, which is also where AddTriangle
// puts its next triangles.
SubMesh& FindOrAddSubMesh(Mesh& mesh, const std::string& material) {
  const auto found = std::ranges::find(mesh.sub_meshes, material, &SubMesh::material);
  return found != mesh.sub_meshes.end() ? *found : mesh.sub_meshes.emplace_back(SubMesh{material, {}});
}

void ReverseWinding(Mesh& mesh) {
  for (SubMesh& sub_mesh : mesh.sub_meshes) {
    // Turning (a, b, c) into (a, c, b) reverses the direction while keeping the first corner.
    for (size_t i = 0; i < sub_mesh.indices.size(); i += 3) std::swap(sub_mesh.indices[i + 1], sub_mesh.indices[i + 2]);
  }
}

/// Calls `visit` with every list of the mesh that has one entry per vertex.
template <class Visit>
void ForEachVertexList(Mesh& mesh, Visit visit) {
  visit(mesh.positions);
  visit(mesh.normals);
  visit(mesh.uvs);
  // An empty optional list is passed over, since visitors index it by vertex.
  if (!mesh.colors.empty()) visit(mesh.colors);
  if (!mesh.weights.empty()) visit(mesh.weights);
  for (BlendShape& shape : mesh.shapes) {
    visit(shape.position_offsets);
    visit(shape.normal_offsets);
  }
}

/// Appends an optional per-vertex list, filling in for whichever mesh lacks it.
template <class T>
void AppendOptional(std::vector<T>& list, size_t own_count, const std::vector<T>& added, size_t added_count, T filler) {
  if (list.empty() && added.empty()) return;
  // If 3 vertices without colours meet 2 with them, this line adds 3 fillers before the 2 colours.
  // In the opposite case the last resize adds the fillers at the end.
  list.resize(own_count, filler);
  list.insert(list.end(), added.begin(), added.end());
  list.resize(own_count + added_count, filler);
}

/// Takes the triangles whose centre passes the test out of the mesh, and returns their indices.
std::vector<uint32_t> TakeTriangles(Mesh& mesh, const std::function<bool(Vec3)>& test) {
  // Only indices move; vertices that no triangle uses any more stay until Compact.
  std::vector<uint32_t> taken;
  for (SubMesh& sub_mesh : mesh.sub_meshes) {
    std::vector<uint32_t> kept;
    for (auto corner = sub_mesh.indices.begin(); corner != sub_mesh.indices.end(); corner += 3) {
      const Vec3 center = (mesh.positions[corner[0]] + mesh.positions[corner[1]] + mesh.positions[corner[2]]) / 3.f;
      std::vector<uint32_t>& destination = test(center) ? taken : kept;
      destination.insert(destination.end(), corner, corner + 3);
    }
    sub_mesh.indices = std::move(kept);
  }
  std::erase_if(mesh.sub_meshes, [](const SubMesh& sub_mesh) { return sub_mesh.indices.empty(); });
  return taken;
}

/// The normal of a surface through `point` after the deformation, from two small steps along the surface.
Vec3 DeformedNormal(const Deformation& deformation, Vec3 point, Vec3 normal, float step) {
  // The frame's right and up axes lie in the surface and their cross product is the normal, so an
  // identity deformation gives the same normal back.
  const Quat frame = LookRotation(normal);
  const Vec3 across = frame * kRight * step;
  const Vec3 along = frame * kUp * step;
  // Dividing by step keeps the cross product at a workable size however small the mesh is. Where
  // the deformation flattens the surface to a line or point, the old normal stands in.
  return Direction(glm::cross((deformation(point + across) - deformation(point - across)) / step,
                              (deformation(point + along) - deformation(point - along)) / step),
                   normal);
}

}  // namespace

// Only three lists grow here, so add the vertices before any colours, weights or shapes.
uint32_t Mesh::AddVertex(Vec3 position, Vec2 uv, Vec3 normal) {
  positions.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  return positions.size() - 1;
}

uint32_t Mesh::CopyVertex(uint32_t vertex) {
  ForEachVertexList(*this, [vertex](auto& list) { list.push_back(list[vertex]); });
  return positions.size() - 1;
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  if (sub_meshes.empty()) sub_meshes.emplace_back();
  sub_meshes.back().indices.insert(sub_meshes.back().indices.end(), {a, b, c});
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // The corners go round the rim in order. Both triangles share the diagonal a to c and wind the
  // same way.
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

size_t Mesh::TriangleCount() const {
  size_t count = 0;
  for (const SubMesh& sub_mesh : sub_meshes) count += sub_mesh.indices.size() / 3;
  return count;
}

std::vector<uint32_t> Mesh::Indices() const {
  std::vector<uint32_t> all;
  for (const SubMesh& sub_mesh : sub_meshes) all.insert(all.end(), sub_mesh.indices.begin(), sub_mesh.indices.end());
  return all;
}

Bounds Mesh::GetBounds() const {
  // Without vertices the box stays inverted, with min above max.
  Bounds bounds;
  for (Vec3 position : positions) bounds.Include(position);
  return bounds;
}

Mesh& Mesh::Add(const Mesh& other) {
  // Inserting a vector's own range into itself is undefined, so a mesh added to itself is copied
  // first.
  if (&other == this) return Add(Mesh(other));
  // The count must be taken before the positions grow, as it is the offset for the added indices:
  // with 8 own vertices, added index 2 becomes 10.
  const size_t own_count = VertexCount();
  const size_t added_count = other.VertexCount();
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
  AppendOptional(colors, own_count, other.colors, added_count, Color(1));
  AppendOptional(weights, own_count, other.weights, added_count, BoneWeights{});

  for (const BlendShape& added : other.shapes) {
    const auto found = std::ranges::find(shapes, added.name, &BlendShape::name);
    // Shapes with the same name become one. A new one starts empty, and AppendOptional gives this
    // mesh's own vertices zero offsets.
    BlendShape& shape = found != shapes.end() ? *found : shapes.emplace_back(BlendShape{added.name, {}, {}});
    AppendOptional(shape.position_offsets, own_count, added.position_offsets, added_count, Vec3(0));
    AppendOptional(shape.normal_offsets, own_count, added.normal_offsets, added_count, Vec3(0));
  }
  // Shapes that only this mesh has still need zero offsets for the added vertices.
  for (BlendShape& shape : shapes) {
    shape.position_offsets.resize(VertexCount(), Vec3(0));
    shape.normal_offsets.resize(VertexCount(), Vec3(0));
  }

  for (const SubMesh& added : other.sub_meshes) {
    SubMesh& sub_mesh = FindOrAddSubMesh(*this, added.material);
    for (uint32_t index : added.indices) sub_mesh.indices.push_back(own_count + index);
  }
  return *this;
}

// Vertices on the mirror plane end up twice, since Add welds nothing; SmoothNormals can still
// smooth across that seam.
Mesh& Mesh::AddMirrored() { return Add(Mesh(*this).MirrorX()); }

Mesh& Mesh::RepeatAround(int count) {
  const Mesh first = *this;
  // Each copy turns the first mesh, not the growing one: a count of 4 adds copies at 90, 180 and
  // 270 degrees. A count of 1 or less changes nothing.
  for (int i = 1; i < count; ++i) Add(Mesh(first).Rotate(0, 360.f * i / count, 0));
  return *this;
}

Mesh& Mesh::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // The inverse transpose keeps normals perpendicular to a surface scaled unevenly: scaling x by 2
  // turns the direction (1, 1, 0) into (0.5, 1, 0). The matrix must be invertible.
  const glm::mat3 for_normals = glm::transpose(glm::inverse(linear));
  for (size_t i = 0; i < VertexCount(); ++i) {
    const Vec3 normal = Direction(for_normals * normals[i]);
    for (BlendShape& shape : shapes) {
      // Offsets are differences between points, so the translation must not touch them. The next
      // line needs the old base normal, which is why normals[i] is overwritten only after the
      // shapes.
      shape.position_offsets[i] = linear * shape.position_offsets[i];
      shape.normal_offsets[i] = Direction(for_normals * (normals[i] + shape.normal_offsets[i])) - normal;
    }
    positions[i] = Vec3(matrix * Vec4(positions[i], 1));
    normals[i] = normal;
  }
  // A negative determinant means mirroring, as with Scale by (-1, 1, 1), which would otherwise
  // leave the triangles facing inwards.
  if (glm::determinant(linear) < 0) ReverseWinding(*this);
  return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
  // Normals and shape offsets do not depend on where the mesh stands.
  for (Vec3& position : positions) position += offset;
  return *this;
}

Mesh& Mesh::Rotate(Quat rotation) { return Transform(glm::mat4_cast(rotation)); }

Mesh& Mesh::Scale(Vec3 factors) { return Transform(glm::scale(Mat4(1), factors)); }

Mesh& Mesh::Deform(const Deformation& deformation) {
  // The step for measuring slopes is a thousandth of the box's diagonal. The deformation is called
  // five times per vertex, also for points slightly off the mesh, so it must give the same answer
  // for the same point.
  const float step = glm::length(GetBounds().Size()) * 1e-3f;
  for (size_t i = 0; i < VertexCount(); ++i) {
    const Vec3 position = deformation(positions[i]);
    const Vec3 normal = DeformedNormal(deformation, positions[i], normals[i], step);
    for (BlendShape& shape : shapes) {
      // A vertex the shape leaves alone moves with the base, so its offsets stay exactly zero.
      if (shape.position_offsets[i] == Vec3(0) && shape.normal_offsets[i] == Vec3(0)) continue;
      const Vec3 shaped = positions[i] + shape.position_offsets[i];
      const Vec3 shaped_normal = Direction(normals[i] + shape.normal_offsets[i]);
      // A deformation need not be linear, so the shaped point is deformed itself and the new base
      // subtracted. If x becomes x squared, position 1 with offset 1 gets offset 4 - 1 = 3.
      shape.position_offsets[i] = deformation(shaped) - position;
      shape.normal_offsets[i] = DeformedNormal(deformation, shaped, shaped_normal, step) - normal;
    }
    positions[i] = position;
    normals[i] = normal;
  }
  return *this;
}

Mesh& Mesh::Inflate(float distance) {
  // Vertices that share a place but not a normal move apart, which opens gaps along hard edges.
  for (size_t i = 0; i < VertexCount(); ++i) positions[i] += normals[i] * distance;
  return *this;
}

Mesh& Mesh::Flip() {
  for (Vec3& normal : normals) normal = -normal;
  for (BlendShape& shape : shapes) {
    // The offsets turn too, so that base plus offset is exactly the reverse of the old shaped
    // normal.
    for (Vec3& offset : shape.normal_offsets) offset = -offset;
  }
  ReverseWinding(*this);
  return *this;
}

Mesh& Mesh::Material(const std::string& name) {
  // Indices gathers all triangles before the old sub-meshes are replaced. A mesh without triangles
  // still gets the named sub-mesh, ready for AddTriangle.
  sub_meshes = {{name, Indices()}};
  return *this;
}

Mesh& Mesh::MaterialWhere(const std::string& name, const std::function<bool(Vec3)>& test) {
  const std::vector<uint32_t> taken = TakeTriangles(*this, test);
  // Stopping here avoids an empty sub-mesh for a material that nothing uses.
  if (taken.empty()) return *this;
  std::vector<uint32_t>& indices = FindOrAddSubMesh(*this, name).indices;
  indices.insert(indices.end(), taken.begin(), taken.end());
  return *this;
}

Mesh& Mesh::KeepWhere(const std::function<bool(Vec3)>& test) {
  TakeTriangles(*this, [&](Vec3 center) { return !test(center); });
  return Compact();
}

Mesh& Mesh::Compact() {
  std::erase_if(sub_meshes, [](const SubMesh& sub_mesh) { return sub_mesh.indices.empty(); });
  std::vector<bool> used(VertexCount());
  for (uint32_t index : Indices()) used[index] = true;
  std::vector<uint32_t> new_index(used.size());
  uint32_t count = 0;
  for (size_t i = 0; i < used.size(); ++i) {
    // Numbers are given in order: if vertices 0, 2 and 3 of four are used, they become 0, 1 and 2.
    if (used[i]) new_index[i] = count++;
  }
  ForEachVertexList(*this, [&](auto& list) {
    for (size_t i = 0; i < used.size(); ++i) {
      // A new index is never above the old one, so moving entries forward in place overwrites none
      // that is still to be read.
      if (used[i]) list[new_index[i]] = list[i];
    }
    list.resize(count);
  });
  for (SubMesh& sub_mesh : sub_meshes) {
    for (uint32_t& index : sub_mesh.indices) index = new_index[index];
  }
  return *this;
}

Mesh& Mesh::Tint(Color color) {
  return Tint([color](Vec3) { return color; });
}

Mesh& Mesh::Tint(const std::function<Color(Vec3)>& color_at) {
  // Missing colours start as white, so the first tint sets the colour and later ones multiply it.
  colors.resize(VertexCount(), Color(1));
  for (size_t i = 0; i < VertexCount(); ++i) colors[i] *= color_at(positions[i]);
  return *this;
}

Mesh& Mesh::SmoothNormals() {
  const float weld = glm::length(GetBounds().Size()) * 1e-5f;
  std::map<std::tuple<long, long, long>, uint32_t> first_at_place;
  std::vector<uint32_t> welded(VertexCount());
  for (size_t i = 0; i < VertexCount(); ++i) {
    const Vec3 cell = positions[i] / weld;
    const std::tuple place{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
    // Vertices that round to the same grid cell share the first one's index. They are joined only
    // for this sum and stay separate in the mesh, so texture seams survive.
    welded[i] = first_at_place.try_emplace(place, i).first->second;
  }

  // Weighting by the angle at the corner keeps the result independent of how the quads were split.
  std::vector<Vec3> sums(VertexCount(), Vec3(0));
  const std::vector<uint32_t> indices = Indices();
  for (size_t triangle = 0; triangle < indices.size(); triangle += 3) {
    for (int corner = 0; corner < 3; ++corner) {
      const uint32_t own = welded[indices[triangle + corner]];
      const Vec3 to_next = Direction(positions[welded[indices[triangle + (corner + 1) % 3]]] - positions[own], {});
      const Vec3 to_last = Direction(positions[welded[indices[triangle + (corner + 2) % 3]]] - positions[own], {});
      // A square face gives its corner 90 degrees, whether as one triangle or as two of 45. The
      // clamp keeps a rounded dot product just above 1 from making acos return NaN.
      const float angle = glm::acos(glm::clamp(glm::dot(to_next, to_last), -1.f, 1.f));
      const Vec3 face = glm::cross(to_next, to_last);
      // Triangles without area, including those whose corners were welded together, have no
      // direction to add.
      if (glm::length(face) > 1e-5f) sums[own] += glm::normalize(face) * angle;
    }
  }
  // A vertex whose place received no sum keeps its old normal.
  for (size_t i = 0; i < VertexCount(); ++i) normals[i] = Direction(sums[welded[i]], normals[i]);
  return *this;
}

Mesh& Mesh::Facet() {
  for (SubMesh& sub_mesh : sub_meshes) {
    for (auto corner = sub_mesh.indices.begin(); corner != sub_mesh.indices.end(); corner += 3) {
      const Vec3 origin = positions[corner[0]];
      const Vec3 normal = Direction(glm::cross(positions[corner[1]] - origin, positions[corner[2]] - origin));
      for (int i = 0; i < 3; ++i) {
        // Each corner gets a vertex of its own, so no normal is shared between triangles. A cube
        // of 8 vertices and 12 triangles grows to 44 vertices, and Compact then drops the 8 unused
        // originals, leaving 36.
        corner[i] = CopyVertex(corner[i]);
        normals.back() = normal;
      }
    }
  }
  return Compact();
}

Mesh& Mesh::AddShape(const std::string& name, const Deformation& deformation) {
  Mesh target;
  // Positions and normals are all that Deform needs here; the copy has no triangles or shapes.
  target.positions = positions;
  target.normals = normals;
  return AddShape(name, target.Deform(deformation));
}

Mesh& Mesh::AddShape(const std::string& name, const Mesh& target) {
  // Vertices are matched by index, so the target must list them in the same order; only their
  // number is checked.
  if (target.VertexCount() != VertexCount()) throw std::invalid_argument("shape " + name + " has other vertices");
  // Rounding noise is dropped, so that the vertices a shape leaves alone cost nothing to store or to blend.
  constexpr float kNormalNoise = 2e-3f;
  const float position_noise = glm::length(GetBounds().Size()) * 1e-5f;
  // Small offsets become exactly zero, which is what Deform tests for when it skips a vertex.
  const auto denoised = [](Vec3 offset, float noise) { return glm::length(offset) > noise ? offset : Vec3(0); };
  BlendShape shape{name, {}, {}};
  for (size_t i = 0; i < VertexCount(); ++i) {
    shape.position_offsets.push_back(denoised(target.positions[i] - positions[i], position_noise));
    shape.normal_offsets.push_back(denoised(target.normals[i] - normals[i], kNormalNoise));
  }
  shapes.push_back(std::move(shape));
  return *this;
}

Mesh& Mesh::ApplyShape(const std::string& name, float amount) {
  // If several shapes have the name, the first is used. It stays in the list with its offsets
  // unchanged.
  const auto shape = std::ranges::find(shapes, name, &BlendShape::name);
  if (shape == shapes.end()) throw std::invalid_argument("no blend shape " + name);
  for (size_t i = 0; i < VertexCount(); ++i) {
    // An amount of 0.5 moves a vertex with offset (0, 2, 0) up by 1; amounts outside 0 to 1
    // extrapolate.
    positions[i] += shape->position_offsets[i] * amount;
    normals[i] = Direction(normals[i] + shape->normal_offsets[i] * amount, normals[i]);
  }
  return *this;
}

Mesh Merge(const std::vector<Mesh>& meshes) {
  Mesh all;
  // Sub-meshes appear in the order in which their materials first occur, and an empty list gives
  // an empty mesh.
  for (const Mesh& mesh : meshes) all.Add(mesh);
  return all;
}

}  // namespace art
