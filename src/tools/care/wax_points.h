#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "foundation/prelude.h"

namespace salon {

struct VertexData {
  /// In the world.
  Vec3 Position;
  /// In the mesh's own space.
  Vec3 Normal;
};

/// The places on a customer's leg where waxing can leave a mark.
class WaxPoints : public Component {
 public:
  Ref<MeshRenderer> _legMesh;
  /// Vertices of its mesh; never empty.
  std::vector<int> WaxPointsVertexList;

  Ref<Node> LegTransform() const { return _legMesh->Owner(); }

  VertexData GetRandomPointOnLeg() const {
    const int vertex = Random.Pick(WaxPointsVertexList);
    const Mesh& mesh = *_legMesh->mesh;
    return {LegTransform()->PointToWorld(mesh.Positions().at(vertex)), mesh.Normals().at(vertex)};
  }
};

}  // namespace salon
