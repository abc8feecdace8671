/*
 * Hands the points of dead skin out to a pool of fish, and merges the fish's meshes into one for
 * drawing. A point waits in _fishPediVertexData, moves to _activeFishPedicurePoints when a fish is
 * sent to it, and leaves that list when it is eaten or the feeding ends. Fish call back through
 * IFish from inside MoveFish, so OnDeadSkinEaten is raised in the midst of that loop. OnLateUpdate
 * then writes the places of the fish into the joined mesh.
 */
#include "tools/care/fish_controller.h"

#include <algorithm>

#include "engine/math/normal_matrix.h"
#include "engine/render/material.h"

namespace salon {
namespace {

/// A renderer that the school's mesh can draw just as it draws itself: an opaque, undeformed mesh.
bool Joins(const MeshRenderer& renderer) {
  const Mesh* mesh = renderer.mesh.get();
  // JoinSchool copies the stored positions, which know nothing of bones or blend shapes, so a
  // deformed mesh would come out in its undeformed shape.
  if (!mesh || mesh->SubMeshCount() == 0 || mesh->GetSkin() || mesh->BlendShapeCount() > 0) return false;
  if (renderer.casts_shadow || renderer.coarse_mesh || renderer.materials.empty()) return false;
  return std::ranges::all_of(renderer.materials, [](const MaterialPtr& material) {
    return material && !material->State().IsTransparent() && material->State().depth_test;
  });
}

}  // namespace

void FishController::SetPoints(std::vector<FishPedicureVertexModel> points) {
  // Comes first because it puts the points in use back into the waiting list. After the
  // assignment, it would mix old points into the new ones.
  EndPedicure();
  _fishPediVertexData = std::move(points);
}

void FishController::SpawnFish() {
  constexpr int kFish = 100;
  DestroyPool();
  _fishPool = {_fishContainer, _fish};
  for (int i = 0; i < kFish; ++i) {
    const Ref<Fish> fish = _fishPool.Get();
    fish->Spawn(_pond, *this);
    fish->Owner()->SetActive(true);
  }
}

void FishController::DestroyPool() { _fishPool.Destroy(); }

void FishController::StartPedicure() {
  for (const Ref<Fish>& fish : _fishPool.ActiveObjects()) {
    // Tested for each fish, as every one sent off takes a point: with 30 points and 100 fish, 30
    // feed and 70 swim on.
    if (!_fishPediVertexData.empty()) MoveFishToDeadSkinPoint(*fish);
  }
}

void FishController::EndPedicure() {
  std::ranges::copy(std::exchange(_activeFishPedicurePoints, {}), std::back_inserter(_fishPediVertexData));
  for (const Ref<Fish>& fish : _fishPool.ActiveObjects()) fish->EndPedicure();
}

void FishController::MoveFish() {
  // A bite can lead to EndPedicure from within this loop. That changes the fish but not the pool,
  // so the iteration stays valid; a listener must not destroy or respawn the pool here.
  for (const Ref<Fish>& fish : _fishPool.ActiveObjects()) fish->Move();
}

void FishController::MoveFishToDeadSkinPoint(Fish& fish) {
  // Needs at least one waiting point; both callers check. The point is copied to the fish and to
  // the active list before erase makes the iterator invalid.
  const auto point = _fishPediVertexData.begin() + Random.Int(0, static_cast<int>(_fishPediVertexData.size()));
  fish.StartPedicure(*point);
  _activeFishPedicurePoints.push_back(*point);
  _fishPediVertexData.erase(point);
}

void FishController::ClearDeadSkin(Fish& /*fish*/, int vertexId) {
  // The point must be gone before the event is raised: a listener that ends the feeding returns
  // all active points to the waiting list, and this one would be there to eat again.
  std::erase_if(_activeFishPedicurePoints, [vertexId](const auto& point) { return point.VertexId == vertexId; });
  // True means that no point is waiting, not that no fish is still eating. With three points
  // handed out and none waiting, the first of the three bites already raises it.
  OnDeadSkinEaten.Raise(vertexId, _fishPediVertexData.empty());
}

void FishController::MoveFishToNextPoint(Fish& fish) {
  if (_fishPediVertexData.empty()) return fish.EndPedicure();
  MoveFishToDeadSkinPoint(fish);
}

}  // namespace salon

namespace salon {

void FishController::OnLateUpdate() { JoinSchool(); }

void FishController::JoinSchool() {
  if (!_fishContainer) return;
  if (!_school) {
    const Ref<Node> school = _fishContainer->AddChild("School");
    if (_fish) school->SetLayer(_fish->Owner()->Layer());
    _school = school->Add<MeshRenderer>();
  }
  std::vector<Ref<MeshRenderer>> renderers;
  size_t vertices = 0;
  bool same = _school->mesh != nullptr;
  for (const Ref<Fish>& fish : _fishPool.ActiveObjects()) {
    if (!fish || !fish->Owner()->ActiveInHierarchy()) continue;
    for (const Ref<MeshRenderer>& renderer : fish->Owner()->GetAllInChildren<MeshRenderer>()) {
      // The joined mesh is drawn in a single layer, so a renderer in another one goes on drawing
      // itself.
      if (renderer->Owner()->Layer() != _school->Owner()->Layer() || !Joins(*renderer)) continue;
      const SchoolPart* const before =
          renderers.size() < _schoolParts.size() ? &_schoolParts[renderers.size()] : nullptr;
      // Compares with the part at the same index, so a changed order counts as a change too. The
      // revision catches a mesh that was edited in place, where the pointer stays equal.
      same = same && before && before->mesh == renderer->mesh && before->revision == renderer->mesh->Revision() &&
             before->materials == renderer->materials;
      renderers.push_back(renderer);
      vertices += renderer->mesh->Positions().size();
    }
  }
  // The loop proves no more than a matching start. If the last of 100 renderers drops out, the
  // other 99 still match, and the count alone reveals it.
  same = same && renderers.size() == _schoolParts.size();

  // The normals are not made unit again: those of one renderer all grow alike, and the light normalises each pixel's.
  std::vector<Vec3> positions(vertices);
  std::vector<Vec3> normals(vertices);
  bool has_normals = true;
  const Mat4 to_school = glm::inverse(_school->Owner()->WorldMatrix());
  size_t first = 0;
  for (const Ref<MeshRenderer>& renderer : renderers) {
    // The joined mesh draws this one from now on; left on, it would be drawn twice.
    renderer->SetEnabled(false);
    const Mesh& mesh = *renderer->mesh;
    const Mat4 place = to_school * renderer->Owner()->WorldMatrix();
    const glm::mat3 turn = NormalMatrix(glm::mat3(place));
    const std::vector<Vec3>& from = mesh.Positions();
    for (size_t i = 0; i < from.size(); ++i) positions[first + i] = Vec3(place * Vec4(from[i], 1.0f));
    const std::vector<Vec3>& facing = mesh.Normals();
    // Normals need one entry for each vertex of the joined mesh, so a single mesh without a full
    // set drops them for the whole school.
    has_normals = has_normals && facing.size() == from.size();
    for (size_t i = 0; has_normals && i < facing.size(); ++i) normals[first + i] = turn * facing[i];
    first += from.size();
  }
  if (!has_normals) normals.clear();
  // Triangles, texture coordinates, colours and materials depend only on the parts, so for an
  // unchanged school new positions and normals are enough.
  if (same) {
    _school->mesh->SetPositions(std::move(positions));
    _school->mesh->SetNormals(std::move(normals));
    return;
  }

  // One part for each material, in the order in which they come, drawn as a renderer draws its own: a material for
  // each sub-mesh, and any further ones over the last.
  const MeshPtr mesh = Mesh::Create();
  mesh->name = "School";
  std::vector<MaterialPtr> materials;
  std::vector<std::vector<int>> triangles;
  std::vector<Vec2> uvs;
  std::vector<Color32> colors;
  bool has_uvs = true;
  bool has_colors = true;
  first = 0;
  _schoolParts.clear();
  for (const Ref<MeshRenderer>& renderer : renderers) {
    const Mesh& part = *renderer->mesh;
    _schoolParts.push_back({renderer->mesh, part.Revision(), renderer->materials});
    has_uvs = has_uvs && part.Uvs().size() == part.Positions().size();
    has_colors = has_colors && part.Colors().size() == part.Positions().size();
    uvs.insert(uvs.end(), part.Uvs().begin(), part.Uvs().end());
    colors.insert(colors.end(), part.Colors().begin(), part.Colors().end());
    for (size_t index = 0; index < renderer->materials.size(); ++index) {
      // Renderers that share a material share a slot, so 100 fish with the same two materials end
      // up as two parts.
      const auto found = std::ranges::find(materials, renderer->materials[index]);
      const auto slot = static_cast<size_t>(found - materials.begin());
      if (found == materials.end()) {
        materials.push_back(renderer->materials[index]);
        triangles.emplace_back();
      }
      std::vector<int>& into = triangles[slot];
      // A mesh with 2 sub-meshes and 3 materials gives the third material index min(2, 1) = 1, the
      // last sub-mesh again. Corners count from the renderer's own first vertex: behind a mesh of
      // 50 vertices, corner 3 becomes 53.
      for (const int corner : part.SubMesh(std::min(static_cast<int>(index), part.SubMeshCount() - 1))) {
        into.push_back(static_cast<int>(first) + corner);
      }
    }
    first += part.Positions().size();
  }
  mesh->SetPositions(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetUvs(has_uvs ? std::move(uvs) : std::vector<Vec2>{});
  mesh->SetColors(has_colors ? std::move(colors) : std::vector<Color32>{});
  // Sub-meshes are added in slot order, since each is matched by its index to an entry of
  // `materials`.
  for (size_t part = 0; part < triangles.size(); ++part) {
    if (part == 0) {
      mesh->SetTriangles(std::move(triangles[part]));
    } else {
      mesh->AddSubMesh(triangles[part]);
    }
  }
  _school->mesh = mesh;
  _school->materials = std::move(materials);
}

}  // namespace salon
