/*
 * Looks up what a loaded model holds by name, and turns its flat list of parts into a tree of
 * nodes with renderers. Both ways of placing a model go through `LoadModel` and then `AddParts`,
 * which makes the nodes first and the renderers after them. Renderers are given the model's own
 * mesh pointers, and `UnloadUnusedModels` relies on this: the reference count of a mesh tells it
 * whether somebody still uses the model.
 */
#include "engine/assets/model.h"

#include "engine/assets/model_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// An index rather than a reference, because `AddModelPart` needs it both to choose the top and to
// find that node in the result. Of several parts with one name, the first wins.
int PartNamed(const Model& model, std::string_view name) {
  const auto found = std::ranges::find(model.parts, name, &Model::Part::name);
  if (found == model.parts.end()) throw Fault(fmt::format("{} has no node named {}", model.path, name));
  return static_cast<int>(found - model.parts.begin());
}

template <class Pointer>
Pointer Named(const Model& model, const std::vector<Pointer>& things, std::string_view kind, std::string_view name) {
  const auto found = std::ranges::find_if(things, [&](const Pointer& thing) { return thing->name == name; });
  if (found == things.end()) throw Fault(fmt::format("{} has no {} named {}", model.path, kind, name));
  return *found;
}

void AddRenderer(const Model::Part& part, Ref<Node> node, const std::vector<Ref<Node>>& nodes) {
  Ref<MeshRenderer> renderer;
  if (part.bones.empty() && part.mesh->BlendShapeCount() == 0) {
    renderer = node->Add<MeshRenderer>();
  } else {
    const Ref<SkinnedMeshRenderer> skinned = node->Add<SkinnedMeshRenderer>();
    // The order of `part.bones` is kept. When only a piece of the model is placed, a bone outside
    // that piece has no node, and an empty reference takes its place in the list.
    for (const int bone : part.bones) skinned->bones.push_back(nodes[bone]);
    renderer = skinned;
  }
  renderer->mesh = part.mesh;
  renderer->materials = part.materials;
}

/// Makes the nodes of the part `top` and all below it, or of every part. Returns them by part.
std::vector<Ref<Node>> AddParts(const Model& model, Ref<Node> parent, std::optional<int> top) {
  std::vector<Ref<Node>> nodes(model.parts.size());
  for (int index = 0; index < static_cast<int>(nodes.size()); ++index) {
    const Model::Part& part = model.parts[index];
    const bool is_top = top ? index == *top : part.parent < 0;
    // One pass is enough because a parent comes before its children. With the parents -1, 0, 0, 1
    // and `top` 1, part 0 is skipped as another root, part 1 is the top, part 2 is skipped since
    // part 0 has no node, and part 3 goes below part 1.
    if (!is_top && (part.parent < 0 || !nodes[part.parent])) continue;
    nodes[index] = Node::Create(part.name, is_top ? parent : nodes[part.parent])->At(part.position)->Scaled(part.scale);
    nodes[index]->SetLocalRotation(part.rotation);
  }
  // Renderers wait until all nodes exist, since a bone may be a later part than the mesh that it
  // moves.
  for (size_t index = 0; index < nodes.size(); ++index) {
    if (nodes[index] && model.parts[index].mesh) AddRenderer(model.parts[index], nodes[index], nodes);
  }
  return nodes;
}

}  // namespace

MeshPtr Model::MeshNamed(std::string_view node_name) const {
  const MeshPtr& mesh = parts[PartNamed(*this, node_name)].mesh;
  if (!mesh) throw Fault(fmt::format("The node {} of {} has no mesh", node_name, path));
  return mesh;
}

MaterialPtr Model::MaterialNamed(std::string_view material_name) const {
  return Named(*this, materials, "material", material_name);
}

std::shared_ptr<const Clip> Model::ClipNamed(std::string_view clip_name) const {
  return Named(*this, clips, "clip", clip_name);
}

std::shared_ptr<const Model> LoadModel(std::string_view path) {
  std::shared_ptr<const Model> model = Load<Model>(path);
  if (!model) throw Fault(fmt::format("There is no model {}", path));
  return model;
}

void UnloadUnusedModels(std::string_view folder) {
  const auto has_mesh = [](const Model::Part& part) { return part.mesh != nullptr; };
  // The part itself holds one reference, so a second one means another holder. The `model` pointer
  // below shares the model, not its meshes, and so does not raise this count.
  const auto is_in_use = [](const Model::Part& part) { return part.mesh.use_count() > 1; };
  for (const std::string& path : ListAssets(folder, ".glb")) {
    // Without this, `LoadModel` would read every model in the folder only to forget it again.
    if (!IsLoaded(path)) continue;
    const std::shared_ptr<const Model> model = LoadModel(path);
    // A model without meshes gives no sign of whether it is in use, so it stays.
    if (std::ranges::any_of(model->parts, has_mesh) && std::ranges::none_of(model->parts, is_in_use)) Unload(path);
  }
}

Ref<Node> AddModel(Ref<Node> parent, std::string_view path) {
  const std::shared_ptr<const Model> model = LoadModel(path);
  const Ref<Node> root = Node::Create(std::filesystem::path(path).filename(), parent);
  AddParts(*model, root, std::nullopt);
  return root;
}

Ref<Node> AddModelPart(Ref<Node> parent, std::string_view path, std::string_view node_name) {
  const std::shared_ptr<const Model> model = LoadModel(path);
  // Found before any node is made, so an unknown name leaves the scene as it was.
  const int top = PartNamed(*model, node_name);
  return AddParts(*model, parent, top)[top];
}

void ReplaceMaterial(Ref<Node> root, std::string_view name, const MaterialPtr& material) {
  for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    for (MaterialPtr& used : renderer->materials) {
      // Swaps the pointer and leaves the old material itself unchanged, as others may share it.
      if (used && used->name == name) used = material;
    }
  }
}

}  // namespace engine
