/*
 * Deforms a skinned mesh on the CPU, either as damped springs that a force pushes from their rest
 * positions or as a single dent. Both ways work on vertex lists captured at first use and then
 * write positions back to the mesh. A separate component passes the point under the held pointer
 * to a material.
 */
#include "foundation/skinned_mesh_deformer.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace salon {

Mesh& SkinnedMeshDeformer::DeformingMesh() {
  Mesh& mesh = *Owner()->Get<SkinnedMeshRenderer>()->OwnMesh();
  // An empty list means that the rest shape has not been captured yet. The capture must come
  // before the first change to the mesh, as the springs and Reset rely on it.
  if (originalVertices.empty()) {
    displacedVertices = originalVertices = mesh.Positions();
    vertexNormals = mesh.Normals();
    vertexVelocities.assign(originalVertices.size(), Vec3(0));
  }
  return mesh;
}

void SkinnedMeshDeformer::AddDeformingForce(Vec3 point, float force, float scale) {
  constexpr float kWaveResponsePerSecond = 3;
  Mesh& mesh = DeformingMesh();
  wavesScale = Lerp(wavesScale, scale, Time.Delta() * kWaveResponsePerSecond);
  const Vec3 localPoint = Owner()->PointToLocal(point);
  for (std::size_t i = 0; i < displacedVertices.size(); ++i) AddForceToVertex(i, localPoint, force);
  uniformScale = Owner()->LocalScale().x;
  // UpdateVertex divides by the scale, so at zero the positions stay as they are.
  if (uniformScale == 0) return;
  for (std::size_t i = 0; i < displacedVertices.size(); ++i) UpdateVertex(i);
  mesh.SetPositions(displacedVertices);
  mesh.RecalculateNormals();
}

void SkinnedMeshDeformer::Bend(Vec3 point) {
  constexpr float kDentRadius = 0.005f;
  constexpr float kDentDepth = 0.0005f;
  Mesh& mesh = DeformingMesh();
  const Vec3 localPoint = Owner()->PointToLocal(point);
  // Starting from the rest shape keeps dents from adding up: only the latest one shows.
  displacedVertices = originalVertices;
  for (std::size_t i = 0; i < displacedVertices.size(); ++i) {
    if (glm::distance(originalVertices[i], localPoint) < kDentRadius)
      displacedVertices[i] -= vertexNormals.at(i) * kDentDepth;
  }
  mesh.SetPositions(displacedVertices);
}

void SkinnedMeshDeformer::Reset() {
  Mesh& mesh = DeformingMesh();
  mesh.SetPositions(originalVertices);
}

void SkinnedMeshDeformer::AddForceToVertex(std::size_t index, Vec3 localPoint, float force) {
  const Vec3 away = (displacedVertices[index] - localPoint) * uniformScale;
  // The push fades with the square of the scaled distance: half at 1, a fifth at 2. The added 1
  // keeps the divisor from reaching zero.
  vertexVelocities[index] += Normalized(away) * force / (1 + glm::dot(away, away)) * Time.Delta();
}

void SkinnedMeshDeformer::UpdateVertex(std::size_t index) {
  constexpr float kCrests = 4;
  constexpr double kWaveSeconds = 5;
  constexpr float kSag = 0.01f;
  Vec3& velocity = vertexVelocities[index];
  velocity -= (displacedVertices[index] - originalVertices[index]) * uniformScale * springForce * Time.Delta();
  velocity *= 1 - damping * Time.Delta();

  // Spreads four waves over the vertex order and moves them one full turn every five seconds. With
  // 100 vertices, number 25 is one turn ahead of number 0.
  const float turns = kCrests * static_cast<float>(index) / static_cast<float>(displacedVertices.size()) +
                      static_cast<float>(std::fmod(Time.Now(), kWaveSeconds) / kWaveSeconds);
  // Clamping drops the negative half of the sine, so the wave pulls vertices down but does not
  // lift them.
  const float wave = Clamp01(std::sin(2 * kPi * turns));
  displacedVertices[index] += velocity * (Time.Delta() / uniformScale) - kUp * kSag * wavesScale * wave;
}

// When the ray hits nothing within reach, the material keeps the last position it was given.
void DeformerTest::OnUpdate() {
  constexpr float kReach = 100;
  if (!Input.Held()) return;
  const std::optional<RayHit> hit = Raycast(mainCamera->ScreenPointToRay(Input.PointerPosition()), kReach);
  if (!hit) return;
  LogInfo("Hit - ({:.2f}, {:.2f}, {:.2f})", hit->point.x, hit->point.y, hit->point.z);
  mat->SetVector("_HitPosition", Vec4(hit->point, 0));
}

}  // namespace salon
