/*
 * Lists the mesh's vertices with their world positions, under ids that are also indices into its
 * texture coordinates, so a vertex found by place can be looked up on the texture with GetUVPoint.
 */
#include "character/character_fish_pedicure.h"

#include "engine/render/mesh_renderer.h"

namespace salon {

MaterialPtr CharacterFishPedicure::GetFishPedicureMaterial() const { return _renderer->OwnMaterial(); }

Vec2 CharacterFishPedicure::GetUVPoint(int vertexID) const { return _mesh->Uvs().at(vertexID); }

std::vector<FishPedicureVertexModel> CharacterFishPedicure::GetVerticesInWorldPosition() const {
  std::vector<FishPedicureVertexModel> vertices;
  vertices.reserve(_mesh->Positions().size());
  for (const Vec3& position : _mesh->Positions()) {
    // The size before the push is this vertex's index.
    vertices.push_back({static_cast<int>(vertices.size()), _pedicureTransform->PointToWorld(position)});
  }
  return vertices;
}

}  // namespace salon
