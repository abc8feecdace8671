/*
 * Copies blend weights between two renderers each frame, and rebinds a renderer's mesh to bones. A
 * mesh refers to bones by their place in the renderer's list, so the list, the bind poses and the
 * influences have to agree on one order. Swapping a mesh fills the list in the donor's order;
 * sorting renumbers all three together.
 */
#include "foundation/skinned_mesh_updater.h"

#include <numeric>

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/text_utils.h"

namespace salon {

void CopyblendShapes::OnUpdate() {
  for (int i = 0; i < m_Target->BlendShapeCount(); ++i) m_Target->SetBlendWeight(i, m_Source->BlendWeight(i));
}

void SkinnedMeshUpdater::UpdateMeshRenderer(Ref<SkinnedMeshRenderer> newMeshRenderer) {
  std::vector<Ref<Node>> bones;
  // Keeps the donor's order, since the new mesh's influences refer to bones by place in this list.
  for (const Ref<Node>& bone : newMeshRenderer->bones) bones.push_back(Owner()->Find(bone->Name()));
  const auto renderer = Owner()->GetInChildren<SkinnedMeshRenderer>();
  renderer->mesh = newMeshRenderer->mesh;
  renderer->bones = std::move(bones);
}

void SkinnedMeshUpdater::Process() {
  const auto renderer = Owner()->GetInChildren<SkinnedMeshRenderer>();
  if (!renderer) return LogWarning("Unable to find Renderer");
  if (!renderer->mesh || renderer->mesh->GetSkin() == nullptr) return;

  const std::vector<Ref<Node>> oldBones = renderer->bones;
  std::vector<std::uint16_t> order(oldBones.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](std::uint16_t bone) { return Utils::ToLower(oldBones[bone]->Name()); });

  Skin skin = *renderer->mesh->GetSkin();
  std::vector<std::uint16_t> newIndex(order.size());
  for (std::size_t place = 0; place < order.size(); ++place) {
    // `order` maps a new place to the old index, `newIndex` the reverse: Leg, Arm, Hip give order
    // {1, 2, 0} and newIndex {2, 0, 1}.
    newIndex[order[place]] = static_cast<std::uint16_t>(place);
    renderer->bones[place] = oldBones[order[place]];
    skin.bind_poses.at(place) = renderer->mesh->GetSkin()->bind_poses.at(order[place]);
  }
  for (Skin::Influence& influence : skin.influences) {
    for (std::uint16_t& bone : influence.bones) bone = newIndex.at(bone);
  }
  // Other renderers of the same mesh keep their bones in the old order.
  renderer->OwnMesh()->SetSkin(std::move(skin));
}

void SkinnedMeshUpdater::OnUpdate() {
  if (Input.KeyPressed("Space")) UpdateMeshRenderer(original);
}

}  // namespace salon
