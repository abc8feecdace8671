#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "foundation/background_job_controller.h"
#include "foundation/pool.h"

namespace salon {

struct CavityBreakJobData {
  /// Both in the layer's own space.
  float hitRadius = 0;
  Vec3 localPoint{0};
  std::shared_ptr<const std::vector<Vec3>> Vertices;
  /// Three vertex indexes for each: all of them, and then those with and without a corner within the radius.
  std::vector<int> Triangles;
  std::vector<int> FoundTriangles = {};
  std::vector<int> RemainingTriangles = {};
};

class CavityBreakJobController : public BackgroundJobController<CavityBreakJobController, CavityBreakJobData> {
 protected:
  std::function<CavityBreakJobData()> CreateJob(CavityBreakJobData data) const override;
};

/// The rough layer on the nail, which the buffer chips away triangle by triangle. Its node has a renderer and a mesh
/// collider; the collider keeps the whole layer, and each enabling starts over from it.
class DentistToothCavity : public Component {
 public:
  /// For the plain nail, the nail with its ragged edge, and the nail with its long tip.
  std::vector<MeshPtr> _nailMeshTypes;
  /// Must stay active and unscaled, since shards fly on when the layer is gone.
  Ref<Node> _shardsPoolContainer;
  /// A shard is modelled at this one's scale, and then shown at a scale of 0.001 to 0.005.
  Ref<MeshRenderer> _sharedTemplate;
  MaterialPtr _shardMaterial;

  void Initialize(int nailType);
  /// Chips at a point of the world; the radius is in the layer's units. If anything comes off, `callback` learns in the
  /// next frame whether that was the end of the layer. Ignored while the last chip is still being worked out.
  void Break(Vec3 point, Vec3 normal, float hitRadius, Callback<bool> callback);
  /// Bursts all that is left.
  void ClearNail();

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Chip(CavityBreakJobData& result, Vec3 normal, const Callback<bool>& callback);
  /// About half the number of triangles whose front faces away from `direction`.
  float CalculateFacingArea(Vec3 direction) const;
  void CreateCavityParticles(const std::vector<int>& triangles, Vec3 normal);
  void CreateCavityShard(std::vector<Vec3> points, Vec3 direction);
  Routine Fly(Ref<MeshRenderer> shard, Vec3 direction);

  MeshPtr _mesh;
  std::shared_ptr<const std::vector<Vec3>> _verts;
  Ref<CavityBreakJobController> breakJobController;
  Pool<MeshRenderer> _cavityShardsPool;
};

}  // namespace salon
