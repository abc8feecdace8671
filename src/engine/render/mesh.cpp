/*
 * Holds a mesh as immutable shared lists, and tracks changes by number instead of by comparing
 * data. Each setter swaps in a new list and raises `revision_`; those that affect more than the
 * values of positions and normals also raise `layout_revision_`. The bounds and the device copy
 * are brought up to date only when asked for, by comparing the revision they were made from with
 * the current one. A new path that changes a list must raise these numbers, or both go stale.
 */
#include "engine/render/mesh.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/gpu/device.h"
#include "engine/time/clock.h"

namespace engine {

MeshPtr Mesh::Create(std::vector<Vec3> positions, std::vector<int> triangles, std::vector<Vec2> uvs) {
  MeshPtr mesh = Create();
  mesh->SetPositions(std::move(positions));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetUvs(std::move(uvs));
  // Needs the positions and triangles set above.
  mesh->RecalculateNormals();
  return mesh;
}

MeshPtr Mesh::Quad(Vec2 size) {
  std::vector<Vec2> uvs{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::vector<Vec3> positions;
  positions.reserve(uvs.size());
  // Corners follow from the texture coordinates: for a size of (2, 1), the corner at uv (0, 1)
  // lies at (-1, 0.5, 0).
  for (const Vec2 uv : uvs) positions.emplace_back((uv - 0.5f) * size, 0.0f);
  return Create(std::move(positions), {0, 1, 2, 0, 2, 3}, std::move(uvs));
}

MeshPtr Mesh::Copy() const {
  auto copy = std::make_shared<Mesh>(*this);
  // The copy must get its own device geometry, or the two meshes would overwrite each other's
  // vertices there.
  copy->geometry_ = nullptr;
  return copy;
}

void Mesh::SetPositions(std::vector<Vec3> positions) {
  ++revision_;
  // A new count can make the other lists or the indexes misfit, so it forces the full check in
  // `OnDevice`. An equal count, as when posing a figure, resends only positions and normals.
  if (positions.size() != Positions().size()) layout_revision_ = revision_;
  positions_ = Keep(std::move(positions));
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
  ++revision_;
  if (normals.size() != Normals().size()) layout_revision_ = revision_;
  normals_ = Keep(std::move(normals));
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
  uvs_ = Keep(std::move(uvs));
  layout_revision_ = ++revision_;
}

void Mesh::SetColors(std::vector<Color32> colors) {
  colors_ = Keep(std::move(colors));
  layout_revision_ = ++revision_;
}

// Each entry is where a sub-mesh ends in the joined list: with ends {6, 15}, sub-mesh 1 is indexes
// 6 to 14. An index out of range throws.
std::span<const int> Mesh::SubMesh(int index) const {
  const int end = sub_mesh_ends_.at(index);
  const int begin = index == 0 ? 0 : sub_mesh_ends_[index - 1];
  return std::span(Triangles()).subspan(begin, end - begin);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  sub_mesh_ends_ = {static_cast<int>(triangles.size())};
  triangles_ = Keep(std::move(triangles));
  layout_revision_ = ++revision_;
}

// The joined list is complete before the old one is let go, so `triangles` may be a view into this
// very mesh.
void Mesh::AddSubMesh(std::span<const int> triangles) {
  std::vector<int> joined;
  joined.reserve(Triangles().size() + triangles.size());
  joined.insert(joined.end(), Triangles().begin(), Triangles().end());
  joined.insert(joined.end(), triangles.begin(), triangles.end());
  sub_mesh_ends_.push_back(static_cast<int>(joined.size()));
  triangles_ = Keep(std::move(joined));
  layout_revision_ = ++revision_;
}

void Mesh::Clear() {
  Mesh empty;
  empty.name = std::move(name);
  // Counting on from the old revision, rather than restarting at 1, lets anyone who remembered a
  // revision notice the change.
  empty.layout_revision_ = empty.revision_ = revision_ + 1;
  *this = std::move(empty);
}

void Mesh::RecalculateNormals() {
  const std::vector<Vec3>& positions = Positions();
  const std::vector<int>& triangles = Triangles();
  std::vector<Vec3> normals(positions.size(), Vec3(0.0f));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 first = positions.at(triangles[i]);
    // The cross product is twice as long as the triangle's area, so plain summing weights by area.
    // `at` throws on a bad index before the unchecked write below uses it.
    const Vec3 area = glm::cross(positions.at(triangles[i + 1]) - first, positions.at(triangles[i + 2]) - first);
    for (size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += area;
  }
  for (Vec3& normal : normals) {
    // A nail's triangles are far smaller than what `Normalized` takes for zero.
    const float length = glm::length(normal);
    // Vertices without any triangle, or only with ones of no area, point up.
    normal = length > 0.0f ? normal / length : kUp;
  }
  SetNormals(std::move(normals));
}

const Bounds& Mesh::LocalBounds() const {
  // Marks the box as current and tests the old mark in one step. The mark starts at 0 and
  // revisions at 1, so the first call computes it.
  if (std::exchange(bounds_revision_, revision_) == revision_) return bounds_;
  bounds_ = {};
  for (const Vec3& position : Positions()) bounds_.Add(position);
  return bounds_;
}

std::span<const BlendShape> Mesh::BlendShapes() const {
  return shapes_ ? std::span<const BlendShape>(*shapes_) : std::span<const BlendShape>();
}

int Mesh::BlendShapeIndex(std::string_view shape_name) const {
  const std::span<const BlendShape> shapes = BlendShapes();
  const auto found = std::ranges::find(shapes, shape_name, &BlendShape::name);
  return found == shapes.end() ? -1 : static_cast<int>(found - shapes.begin());
}

void Mesh::SetBlendShapes(std::vector<BlendShape> shapes) {
  for (BlendShape& shape : shapes) {
    // The lists are kept as long as the mesh or a copy of it, so spare capacity is given back.
    shape.offsets.shrink_to_fit();
    for (const BlendShape::Offset& offset : shape.offsets) {
      shape.reach = std::max(shape.reach, glm::length(offset.position));
    }
  }
  shapes_ = shapes.empty() ? nullptr : std::make_shared<const std::vector<BlendShape>>(std::move(shapes));
  ++revision_;
}

// Positions must be set first, since each bone's box is measured from them here and is not updated
// by a later `SetPositions`. Empty influences remove the skin.
void Mesh::SetSkin(Skin skin) {
  ++revision_;
  skin_ = nullptr;
  if (skin.influences.empty()) return;
  skin.reach.assign(skin.bind_poses.size(), {});
  for (size_t vertex = 0; vertex < skin.influences.size(); ++vertex) {
    for (int i = 0; i < 4; ++i) {
      // Throws unless the bone has a bind pose, even where its weight is 0.
      Bounds& reach = skin.reach.at(skin.influences[vertex].bones[i]);
      // Unused influences name bone 0 by default; counting them would stretch its box over
      // vertices that it does not move.
      if (skin.influences[vertex].weights[i] > 0.0f) reach.Add(Positions().at(vertex));
    }
  }
  skin_ = std::make_shared<const Skin>(std::move(skin));
}

const gpu::Geometry& Mesh::OnDevice(bool with_indexes) const {
  // Geometry that is missing or no longer alive is made anew, and zeroed marks then cause
  // everything to be sent again.
  if (!geometry_ || !geometry_->vertex_array.IsAlive()) {
    geometry_ = gpu::Geometry::Create();
    uploaded_revision_ = indexed_revision_ = 0;
  }
  geometry_->frame = Time.Frame();
  // With layout at 5, uploaded at 5 and revision at 6, this block is skipped and only the shape is
  // sent below.
  if (uploaded_revision_ < layout_revision_) {
    const auto fits = [this](const auto& values) { return values.empty() || values.size() == Positions().size(); };
    const auto is_vertex = [this](int index) { return index >= 0 && index < VertexCount(); };
    if (!fits(Normals()) || !fits(Uvs()) || !fits(Colors()) || !std::ranges::all_of(Triangles(), is_vertex)) {
      throw Fault(fmt::format("The lists of the mesh \"{}\" do not fit its vertices", name));
    }
    geometry_->SetLayout(Uvs(), Colors());
  }
  // Indexes have their own mark because earlier calls may have uploaded the vertices without them.
  if (with_indexes && indexed_revision_ < layout_revision_) {
    geometry_->SetIndexes(Triangles());
    indexed_revision_ = layout_revision_;
  }
  // The mark moves only here, after the checks, so a mesh that failed them throws again on the
  // next call.
  if (std::exchange(uploaded_revision_, revision_) != revision_) geometry_->SetShape(Positions(), Normals());
  return *geometry_;
}

}  // namespace engine
