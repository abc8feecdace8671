#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

namespace gpu {
struct Geometry;
}

/// What a shape adds to the vertices that it moves, at weight 100.
struct BlendShape {
  struct Offset {
    std::uint32_t vertex = 0;
    Vec3 position{0.0f};
    Vec3 normal{0.0f};
  };

  std::string name;
  std::vector<Offset> offsets;
  float reach = 0.0f;  ///< The longest offset. `Mesh::SetBlendShapes` fills it.
};

/// How the vertices follow bones.
struct Skin {
  struct Influence {
    std::array<std::uint16_t, 4> bones{};
    Vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
  };

  std::vector<Influence> influences;  ///< One for each vertex.
  std::vector<Mat4> bind_poses;       ///< For each bone, from the mesh's space to the bone's.
  std::vector<Bounds> reach;          ///< For each bone, the box of the vertices it moves. `Mesh::SetSkin` fills it.
};

/// Triangles over one list of vertices, which keep the order of the file. cross(b - a, c - a) points outward.
/// Normals, texture coordinates and colours are either absent or one for each vertex. A copy shares each list with its
/// original until one of them is given a new one, so the posed copy of a figure holds only its own positions and
/// normals. A list that was read stays valid, and as it was, until the mesh is given another in its place.
class Mesh {
 public:
  static MeshPtr Create() { return std::make_shared<Mesh>(); }
  static MeshPtr Create(std::vector<Vec3> positions, std::vector<int> triangles, std::vector<Vec2> uvs = {});
  /// A rectangle in the x-y plane about the origin, facing -z (a camera that looks along +z).
  static MeshPtr Quad(Vec2 size = Vec2(1.0f));

  /// A mesh that can be changed without touching this one.
  MeshPtr Copy() const;

  int VertexCount() const { return static_cast<int>(Positions().size()); }
  const std::vector<Vec3>& Positions() const { return Read(positions_); }
  const std::vector<Vec3>& Normals() const { return Read(normals_); }
  const std::vector<Vec2>& Uvs() const { return Read(uvs_); }
  const std::vector<Color32>& Colors() const { return Read(colors_); }
  void SetPositions(std::vector<Vec3> positions);
  void SetNormals(std::vector<Vec3> normals);
  void SetUvs(std::vector<Vec2> uvs);
  void SetColors(std::vector<Color32> colors);

  /// Three vertex indexes for each triangle, all sub-meshes in order.
  const std::vector<int>& Triangles() const { return Read(triangles_); }
  int SubMeshCount() const { return static_cast<int>(sub_mesh_ends_.size()); }
  std::span<const int> SubMesh(int index) const;
  /// Makes these the only sub-mesh.
  void SetTriangles(std::vector<int> triangles);
  void AddSubMesh(std::span<const int> triangles);

  /// Removes everything but the name.
  void Clear();
  /// Area-weighted over the triangles that share each vertex.
  void RecalculateNormals();
  const Bounds& LocalBounds() const;

  std::span<const BlendShape> BlendShapes() const;
  int BlendShapeCount() const { return static_cast<int>(BlendShapes().size()); }
  /// -1 when there is no such shape.
  int BlendShapeIndex(std::string_view shape_name) const;
  void SetBlendShapes(std::vector<BlendShape> shapes);

  /// Null for a mesh without bones.
  const Skin* GetSkin() const { return skin_.get(); }
  void SetSkin(Skin skin);

  /// Changes whenever the mesh does.
  std::uint64_t Revision() const { return revision_; }
  /// The up-to-date copy on the graphics device, with its triangles there too only when `with_indexes`. Throws when an
  /// index or an array does not fit the vertices.
  const gpu::Geometry& OnDevice(bool with_indexes = false) const;

  std::string name;

 private:
  /// Never changed once made; a new list takes its place.
  template <class T>
  using List = std::shared_ptr<const std::vector<T>>;
  template <class T>
  static const std::vector<T>& Read(const List<T>& list) {
    static const std::vector<T> kNone;
    return list ? *list : kNone;
  }
  template <class T>
  static List<T> Keep(std::vector<T> values) {
    return values.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(values));
  }

  List<Vec3> positions_;
  List<Vec3> normals_;
  List<Vec2> uvs_;
  List<Color32> colors_;
  List<int> triangles_;
  std::vector<int> sub_mesh_ends_;
  std::shared_ptr<const std::vector<BlendShape>> shapes_;
  std::shared_ptr<const Skin> skin_;

  std::uint64_t revision_ = 1;
  std::uint64_t layout_revision_ = 1;  ///< The last revision that changed more than positions and normals.
  mutable Bounds bounds_;
  mutable std::uint64_t bounds_revision_ = 0;
  mutable std::shared_ptr<gpu::Geometry> geometry_;
  mutable std::uint64_t uploaded_revision_ = 0;
  mutable std::uint64_t indexed_revision_ = 0;
};

}  // namespace engine
