#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/math.h"

namespace art {

/// The bones that move a vertex, as indexes into the skin's bone list. The weights add up to 1.
struct BoneWeights {
  glm::u16vec4 bones{0};
  Vec4 weights{1, 0, 0, 0};
};

/// What is added to every vertex when the shape's weight is full.
struct BlendShape {
  std::string name;
  std::vector<Vec3> position_offsets;
  std::vector<Vec3> normal_offsets;
};

/// The triangles drawn with one material. For corners a, b, c the outside is where cross(b - a, c - a) points.
struct SubMesh {
  std::string material;
  std::vector<uint32_t> indices;
};

/// Where a point goes.
using Deformation = std::function<Vec3(Vec3)>;

/// Triangles over one list of vertices. `positions`, `normals` and `uvs` are always equally long; `colors` and
/// `weights` are either empty or as long. The verbs change the mesh and return it, so that they chain:
///
///     Mesh tool = Lathe(handle).Material("Grip");
///     tool.Add(Sphere(0.02f).Move({0, 0.1f, 0}).Material("Steel"));
struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  /// Multiplies the material's colour, as it shows on screen (sRGB). Holds tints and baked occlusion.
  std::vector<Color> colors;
  std::vector<BoneWeights> weights;
  std::vector<BlendShape> shapes;
  std::vector<SubMesh> sub_meshes;

  /// Returns the new vertex's index. Build the vertices before giving the mesh colours, weights or shapes.
  uint32_t AddVertex(Vec3 position, Vec2 uv = {}, Vec3 normal = kUp);
  /// Adds to the last sub-mesh, making one if there is none.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

  size_t VertexCount() const { return positions.size(); }
  size_t TriangleCount() const;
  /// The indices of all sub-meshes, one after another.
  std::vector<uint32_t> Indices() const;
  Bounds GetBounds() const;

  /// Appends `other`. Sub-meshes of the same material and blend shapes of the same name are joined.
  Mesh& Add(const Mesh& other);
  /// Appends a copy mirrored in x.
  Mesh& AddMirrored();
  /// Appends copies turned about the y axis, so that there are `count` in all, evenly spaced.
  Mesh& RepeatAround(int count);

  /// Normals and blend shapes follow, and a mirroring matrix keeps the outside out.
  Mesh& Transform(const Mat4& matrix);
  Mesh& Move(Vec3 offset);
  Mesh& Rotate(Quat rotation);
  Mesh& Rotate(float x, float y, float z) { return Rotate(Euler(x, y, z)); }
  Mesh& Scale(Vec3 factors);
  Mesh& Scale(float factor) { return Scale(Vec3(factor)); }
  Mesh& MirrorX() { return Scale({-1, 1, 1}); }
  /// Bends, tapers or twists by a smooth deformation. Normals (creases included) and blend shapes follow.
  Mesh& Deform(const Deformation& deformation);
  /// Moves every vertex along its normal.
  Mesh& Inflate(float distance);
  /// Turns the mesh inside out.
  Mesh& Flip();

  /// Gives every triangle the material of this name.
  Mesh& Material(const std::string& name);
  /// Gives the material to the triangles whose centre passes the test.
  Mesh& MaterialWhere(const std::string& name, const std::function<bool(Vec3)>& test);
  /// Keeps the triangles whose centre passes the test, and the vertices that they use.
  Mesh& KeepWhere(const std::function<bool(Vec3)>& test);
  /// Drops the vertices that no triangle uses, and empty sub-meshes.
  Mesh& Compact();

  /// Multiplies the vertex colours, by one colour or by a function of position.
  Mesh& Tint(Color color);
  Mesh& Tint(const std::function<Color(Vec3)>& color_at);

  /// Recomputes the normals from the triangles; vertices at the same place share theirs.
  Mesh& SmoothNormals();
  /// Gives every triangle its own vertices and a flat normal, as on a cut gem.
  Mesh& Facet();

  /// Adds the blend shape that takes the mesh through a smooth deformation.
  Mesh& AddShape(const std::string& name, const Deformation& deformation);
  /// Adds the blend shape that turns this mesh into `target`, which has the same vertices in the same order.
  Mesh& AddShape(const std::string& name, const Mesh& target);
  /// Moves the vertices by a blend shape, `amount` 1 being its full weight. Throws if there is no such shape.
  Mesh& ApplyShape(const std::string& name, float amount = 1);

  /// Appends a copy of one of the vertices, with all that it carries, and returns the copy's index.
  uint32_t CopyVertex(uint32_t vertex);
};

/// All the meshes as one.
Mesh Merge(const std::vector<Mesh>& meshes);

}  // namespace art
