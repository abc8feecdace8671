#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "foundation/pool.h"
#include "tools/care/fish.h"

namespace salon {

/// The school of fish, and the points of the foot that it has yet to eat.
class FishController : public Component, public IFish {
 public:
  Ref<Fish> _fish;
  /// Unturned; the pond is given in its space.
  Ref<Node> _fishContainer;
  FishPond _pond;

  /// A vertex of the dead skin was eaten; and whether every other has been handed out by then.
  Event<int, bool> OnDeadSkinEaten;

  /// What there is to eat. Fish that are feeding swim off.
  void SetPoints(std::vector<FishPedicureVertexModel> points);
  void SpawnFish();
  void DestroyPool();
  void StartPedicure();
  /// The points that fish were still heading for are free again.
  void EndPedicure();
  /// Call it once a frame.
  void MoveFish();

  void ClearDeadSkin(Fish& fish, int vertexId) override;
  void MoveFishToNextPoint(Fish& fish) override;

  /// Draws the school as it swims now, in one mesh with a part for each material of the fish.
  void OnLateUpdate() override;

 private:
  /// What the school's mesh is made of, in order: it is rebuilt only when that changes.
  struct SchoolPart {
    MeshPtr mesh;
    std::uint64_t revision = 0;
    std::vector<MaterialPtr> materials;
  };

  void MoveFishToDeadSkinPoint(Fish& fish);
  /// Switches off the renderers of the fish that the school's mesh draws.
  void JoinSchool();

  /// A few hundred small draw calls cost a software rasteriser far more than one large mesh with the same triangles.
  Ref<MeshRenderer> _school;
  std::vector<SchoolPart> _schoolParts;

  Pool<Fish> _fishPool;
  /// The points that no fish has been sent to, and those that one is heading for or eating.
  std::vector<FishPedicureVertexModel> _fishPediVertexData;
  std::vector<FishPedicureVertexModel> _activeFishPedicurePoints;
};

}  // namespace salon
