/*
 * Chips a mesh layer away and throws the pieces off as shards. Break hands a copy of the remaining
 * triangles to a background job, which sorts them into hit and unhit; Chip keeps the unhit ones as
 * the new mesh and clears the layer when little is left. Chipping changes only the triangle list,
 * so the indexes stay valid for the shared vertices. Shards are pooled, and their flights run on
 * the job controller.
 */
#include "tools/nails/dentist_tooth_cavity.h"

#include <numeric>

#include "engine/physics/collider.h"
#include "foundation/haptics_controller.h"

namespace salon {

std::function<CavityBreakJobData()> CavityBreakJobController::CreateJob(CavityBreakJobData data) const {
  // Good for one call: the result is moved out of the captured data.
  return [data = std::move(data)]() mutable {
    const auto is_hit = [&](int vertex) {
      return glm::distance((*data.Vertices)[vertex], data.localPoint) < data.hitRadius;
    };
    // One near corner is enough to take a triangle off, but a hit in the middle of a large one,
    // with no corner within the radius, leaves it.
    for (auto corners = data.Triangles.begin(); data.Triangles.end() - corners >= 3; corners += 3) {
      std::vector<int>& list =
          std::any_of(corners, corners + 3, is_hit) ? data.FoundTriangles : data.RemainingTriangles;
      list.insert(list.end(), corners, corners + 3);
    }
    return std::move(data);
  };
}

void DentistToothCavity::Initialize(int nailType) {
  // Shows at the next OnEnable, which copies the collider's mesh for the renderer.
  Owner()->Get<MeshCollider>()->SetMesh(_nailMeshTypes.at(nailType));
}

void DentistToothCavity::OnEnable() {
  if (!breakJobController) {
    breakJobController = CavityBreakJobController::CreateController();
    _cavityShardsPool = {_shardsPoolContainer, _sharedTemplate};
  }
  const Ref<MeshCollider> collider = Owner()->Get<MeshCollider>();
  const Ref<MeshRenderer> renderer = Owner()->Get<MeshRenderer>();
  // A copy, because chipping rewrites the triangles and the collider's mesh must stay whole for
  // the next start.
  renderer->mesh = _mesh = collider->GetMesh()->Copy();
  _verts = std::make_shared<const std::vector<Vec3>>(_mesh->Positions());
  collider->SetEnabled(true);
  renderer->SetEnabled(true);
}

void DentistToothCavity::OnDestroy() {
  if (!breakJobController) return;
  // Its routines use this layer.
  breakJobController->StopRoutines();
  Destroy(breakJobController->Owner());
  if (_shardsPoolContainer) _cavityShardsPool.Destroy();
}

void DentistToothCavity::Break(Vec3 point, Vec3 normal, float hitRadius, Callback<bool> callback) {
  // A second job would start from the same triangles, and its result would put back what the first
  // one removed.
  if (breakJobController->IsJobRunning()) return;
  breakJobController->StartJob(
      {.hitRadius = hitRadius,
       .localPoint = Owner()->PointToLocal(point),
       .Vertices = _verts,
       .Triangles = _mesh->Triangles()},
      {this, [this, normal, callback](CavityBreakJobData& result) { Chip(result, normal, callback); }});
}

void DentistToothCavity::Chip(CavityBreakJobData& result, Vec3 normal, const Callback<bool>& callback) {
  constexpr float kLeastFacingArea = 20;
  // OnEnable makes new vertices, so a different pointer marks a result from before the layer was
  // restarted.
  if (result.FoundTriangles.empty() || result.Vertices != _verts) return;
  CreateCavityParticles(result.FoundTriangles, normal);
  HapticsController.HeavyHapticImpact();
  _mesh->SetTriangles(std::move(result.RemainingTriangles));
  const bool isGone = CalculateFacingArea(-kUp) < kLeastFacingArea;
  if (isGone) ClearNail();
  callback(isGone);
}

void DentistToothCavity::ClearNail() {
  CreateCavityParticles(_mesh->Triangles(), -Owner()->Up());
  Owner()->Get<MeshRenderer>()->SetEnabled(false);
  Owner()->Get<MeshCollider>()->SetEnabled(false);
}

float DentistToothCavity::CalculateFacingArea(Vec3 direction) const {
  const std::vector<int>& triangles = _mesh->Triangles();
  float sum = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto edge_to = [&](size_t corner) {
      return Normalized((*_verts)[triangles[i + corner]] - (*_verts)[triangles[i]]);
    };
    // The edges have unit length, so size does not count: a triangle facing squarely, with a right
    // angle at its first corner, adds 0.5 after the halving. Fewer than 40 triangles thus always
    // fall below Chip's limit of 20.
    sum += std::max(0.0f, glm::dot(glm::cross(edge_to(2), edge_to(1)), Normalized(direction)));
  }
  return sum / 2;
}

void DentistToothCavity::CreateCavityParticles(const std::vector<int>& triangles, Vec3 normal) {
  constexpr size_t kEverySixthTriangle = 18;
  constexpr float kThickness = 0.025f;
  for (size_t i = 0; i + 2 < triangles.size(); i += kEverySixthTriangle) {
    const Vec3 p = (*_verts)[triangles[i]], q = (*_verts)[triangles[i + 1]], r = (*_verts)[triangles[i + 2]];
    const Vec3 depth = glm::normalize(glm::cross(q - p, r - p)) * kThickness;
    // With 180 indexes, i runs from 0 to 162 and the shards fan out from -90 to 72 degrees.
    const float fan = Lerp(-90.0f, 90.0f, static_cast<float>(i) / static_cast<float>(triangles.size()));
    CreateCavityShard({p, q, r, p - depth, q - depth, r - depth}, AngleAxis(fan, kRight) * normal);
  }
}

void DentistToothCavity::CreateCavityShard(std::vector<Vec3> points, Vec3 direction) {
  if (Random.Int(0, 2) != 1) return;
  const Ref<MeshRenderer> shard = _cavityShardsPool.Get();
  const Ref<Node> node = shard->Owner()->Scaled(_sharedTemplate->Owner()->LocalScale());
  node->SetActive(true);
  node->SetPosition(Owner()->PointToWorld(std::accumulate(points.begin(), points.end(), Vec3{0}) / 6.0f));
  node->SetRotation(Owner()->Rotation());

  // The node must already have its place, turn and template scale here; the small scale set later
  // then shrinks the finished shard.
  for (Vec3& point : points) point = node->PointToLocal(Owner()->PointToWorld(point));
  std::vector<int> triangles{0, 1, 2, 5, 4, 3};
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    triangles.insert(triangles.end(), {3 + i, j, i, 3 + i, 3 + j, j});
  }
  shard->mesh = Mesh::Create(std::move(points), std::move(triangles));
  shard->mesh->RecalculateNormals();
  shard->SetMaterial(_shardMaterial);
  node->SetLocalScale(Random.Float(0.001f, 0.005f));
  breakJobController->Start(Fly(shard, direction));
}

Routine DentistToothCavity::Fly(Ref<MeshRenderer> shard, Vec3 direction) {
  constexpr float kFlightSeconds = 5;
  constexpr float kDegreesPerSecond = 30;
  constexpr float kDrag = 0.75f;
  Vec3 force = direction * Random.Float(0.5f, 1.25f);
  // May point up or down, and stays constant while drag wears the push away.
  const Vec3 sinking = -kUp * Random.Float(-1, 1);
  for (float left = kFlightSeconds; left > 0 && shard; left -= Time.Delta()) {
    const Ref<Node> node = shard->Owner();
    node->SetPosition(node->Position() + (force + sinking) * Time.Delta());
    node->SetRotation(AngleAxis(kDegreesPerSecond * Time.Delta(), kForward) * node->Rotation());
    force = Lerp(force, Vec3{0}, kDrag * Time.Delta());
    co_await NextFrame();
  }
  co_await Seconds(0.1f);
  _cavityShardsPool.Add(shard);
}

}  // namespace salon
