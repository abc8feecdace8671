#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Camera;
}

namespace salon {

/// Makes the mesh of its node's renderer soft: it can be pushed, springs back, and ripples.
class SkinnedMeshDeformer : public Component {
 public:
  float springForce = 20;
  float damping = 5;  ///< Share of the velocity lost per second.

  /// One frame of the simulation, with a push away from a point of the world. The ripple's strength tends to `scale`.
  void AddDeformingForce(Vec3 point, float force, float scale);
  /// Dents the rest shape at a point of the world.
  void Bend(Vec3 point);
  /// Shows the rest shape; the simulation goes on from where it was.
  void Reset();
  void SetWaveScale(float scale) { wavesScale = scale; }

 private:
  /// The renderer's own copy of its mesh. It is made at the first use, so an undisturbed customer shares hers.
  Mesh& DeformingMesh();
  void AddForceToVertex(std::size_t index, Vec3 localPoint, float force);
  void UpdateVertex(std::size_t index);

  std::vector<Vec3> originalVertices;
  std::vector<Vec3> displacedVertices;
  std::vector<Vec3> vertexNormals;
  std::vector<Vec3> vertexVelocities;
  float uniformScale = 1;
  float wavesScale = 1;
};

/// A probe for trying such effects: tells a material where the held pointer hits the scene.
class DeformerTest : public Component {
 public:
  Ref<Camera> mainCamera;
  std::shared_ptr<Material> mat;

  void OnUpdate() override;
};

}  // namespace salon
