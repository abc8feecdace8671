/*
 * Keeps a mesh's triangles for collision queries and finds those near a box or along a swept one.
 * The constructor checks the indexes and gathers the bounds, which let a query return before
 * Bullet's tree is built or searched. A query hands its visitor triangle numbers, not vertices.
 */
#include "engine/physics/mesh_shape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/log.h"
#include "engine/physics/bullet.h"
#include "engine/render/mesh.h"

namespace engine::internal {
namespace {

struct Visitor : btTriangleCallback {
  explicit Visitor(const std::function<void(int)>& visit) : visit{visit} {}
  // The mesh is handed over as one part, so the triangle's number is enough; its indexes start at
  // three times that number.
  void processTriangle(btVector3*, int, int triangle) override { visit(triangle); }

  const std::function<void(int)>& visit;
};

/// A copy that shares the lists a query reads, and lets the rest go with the mesh.
MeshPtr QueriedPart(const Mesh& mesh) {
  MeshPtr kept = mesh.Copy();
  kept->SetNormals({});
  kept->SetColors({});
  kept->SetBlendShapes({});
  kept->SetSkin({});
  return kept;
}

}  // namespace

struct MeshShape::Tree {
  // The search tree only reads the lists that it is handed.
  Tree(const std::vector<int>& indexes, const std::vector<Vec3>& positions)
      : triangles{static_cast<int>(indexes.size() / 3), const_cast<int*>(indexes.data()),    3 * sizeof(int),
                  static_cast<int>(positions.size()),   const_cast<float*>(&positions[0].x), sizeof(Vec3)},
        shape{&triangles, false} {}

  // Declared before the shape, which is built from it and keeps pointing to it.
  btTriangleIndexVertexArray triangles;
  btBvhTriangleMeshShape shape;
};

MeshShape::MeshShape(const Mesh& mesh)
    : kept{QueriedPart(mesh)}, positions{kept->Positions()}, uvs{kept->Uvs()}, indexes{kept->Triangles()} {
  // Only vertices that a triangle uses widen the bounds. A bad index stops here, before Bullet
  // could read outside the positions.
  for (const int index : indexes) {
    if (index < 0 || index >= std::ssize(positions)) throw Fault{"a collider's mesh has a bad vertex index"};
    bounds.Add(positions[index]);
  }
}

MeshShape::~MeshShape() = default;

MeshShape::Tree& MeshShape::BuiltTree() {
  if (!tree_) tree_ = std::make_unique<Tree>(indexes, positions);
  return *tree_;
}

void MeshShape::Near(const Bounds& box, const std::function<void(int)>& visit) {
  if (!bounds.Overlaps(box)) return;
  Visitor visitor{visit};
  BuiltTree().shape.processAllTriangles(&visitor, ToBullet(box.min), ToBullet(box.max));
}

void MeshShape::Along(Vec3 from, Vec3 to, Vec3 half_size, const std::function<void(int)>& visit) {
  // Without triangles the bounds stay empty, and the tree's constructor, which reads the first
  // position, is not reached.
  if (bounds.Empty() || from == to) return;
  Visitor visitor{visit};
  BuiltTree().shape.performConvexcast(&visitor, ToBullet(from), ToBullet(to), ToBullet(-half_size),
                                      ToBullet(half_size));
}

}  // namespace engine::internal
