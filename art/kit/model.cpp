/*
 * Keeps a tree of named nodes and works out where each one lands, as modelled or at a moment of a
 * clip. Walk carries placements from parents to children and serves both Placements and Flattened;
 * the latter compares modelled with posed placements to move skinned meshes. Edits by name go
 * through RequireParentOf, because removing a node takes the list that holds it.
 */
#include "kit/model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace art {
namespace {

Vec3 Blend(Vec3 from, Vec3 to, float amount) { return glm::mix(from, to, amount); }
Quat Blend(Quat from, Quat to, float amount) { return glm::slerp(from, to, amount); }

// Holds the first value before the first key and the last value after the last. With keys at 0 and
// 0.1, time 0.025 blends a quarter of the way. Keys in a map are distinct, so the divisor is above
// 0.
template <class T>
T ValueAt(const Keys<T>& keys, float time, T without_keys) {
  if (keys.empty()) return without_keys;
  const auto next = keys.upper_bound(time);
  if (next == keys.begin()) return next->second;
  const auto last = std::prev(next);
  if (next == keys.end()) return last->second;
  return Blend(last->second, next->second, (time - last->first) / (next->first - last->first));
}

// Visits a node before its children, and never the starting node itself, so the root's own
// position, rotation and scale have no effect.
void Walk(const Node& parent, const Mat4& parent_placement, const Clip& clip, float time,
          const std::function<void(const Node&, const Mat4&)>& visit) {
  const Track still;
  for (const Node& node : parent.children) {
    const auto found = clip.tracks.find(node.name);
    const Track& track = found == clip.tracks.end() ? still : found->second;
    // Built in this order, the matrix scales a point first, then turns it, then moves it.
    const Mat4 moved = glm::translate(parent_placement, ValueAt(track.positions, time, node.position));
    const Mat4 turned = moved * glm::mat4_cast(ValueAt(track.rotations, time, node.rotation));
    const Mat4 placement = glm::scale(turned, ValueAt(track.scales, time, node.scale));
    visit(node, placement);
    Walk(node, placement, clip, time, visit);
  }
}

// Searches depth first and returns the parent of the first match, or null. The starting node's own
// name is not looked at.
Node* ParentOf(Node& node, const std::string& name) {
  for (Node& child : node.children) {
    if (child.name == name) return &node;
    if (Node* found = ParentOf(child, name)) return found;
  }
  return nullptr;
}

Node& RequireParentOf(Node& root, const std::string& name) {
  Node* parent = ParentOf(root, name);
  if (!parent) throw std::invalid_argument("no node is named " + name);
  return *parent;
}

// An empty name means the owner's first material, which would become another one in a different
// model, so the real name is written in. Throws for a name that the owner lacks.
void SpellOutMaterials(Node& node, const Model& owner) {
  for (SubMesh& part : node.mesh.sub_meshes) part.material = owner.MaterialNamed(part.material).name;
  for (Node& child : node.children) SpellOutMaterials(child, owner);
}

Mesh Skinned(Mesh mesh, const std::vector<Mat4>& bone_moves) {
  for (size_t vertex = 0; vertex < mesh.VertexCount(); ++vertex) {
    const BoneWeights& influence = mesh.weights[vertex];
    Mat4 move(0);
    // All four slots are looked up, even at weight 0, so each index must be within the bone list
    // or at() throws.
    for (int i = 0; i < 4; ++i) move += bone_moves.at(influence.bones[i]) * influence.weights[i];
    mesh.positions[vertex] = move * Vec4(mesh.positions[vertex], 1);
    // The 0 as fourth component keeps the bones' translation out of the normal.
    mesh.normals[vertex] = Direction(move * Vec4(mesh.normals[vertex], 0));
  }
  mesh.weights.clear();
  return mesh;
}

}  // namespace

Node& Node::Add(std::string child_name, Mesh child_mesh) {
  return children.emplace_back(Node{.name = std::move(child_name), .mesh = std::move(child_mesh)});
}

Node& Node::At(Vec3 local_position) {
  position = local_position;
  return *this;
}

Node& Node::Turned(Quat local_rotation) {
  rotation = local_rotation;
  return *this;
}

Node& Node::Scaled(Vec3 local_scale) {
  scale = local_scale;
  return *this;
}

Model::Model(std::string node_name, Mesh mesh, std::vector<Material> used_materials)
    : Model(std::move(used_materials)) {
  Add(std::move(node_name), std::move(mesh));
}

Model& Model::Attach(const Model& other, Node& parent) {
  Node copy = other.root;
  SpellOutMaterials(copy, other);
  // Moves the copied top nodes over; the other root itself stays behind. Where both models have a
  // material of one name, ours is kept.
  parent.children.splice(parent.children.end(), copy.children);
  for (const Material& material : other.materials) {
    if (std::ranges::count(materials, material.name, &Material::name) == 0) materials.push_back(material);
  }
  return *this;
}

Model& Model::Remove(const std::string& node_name) {
  // Takes the children of that name from the first match's parent, along with all below them.
  // Namesakes under other parents stay.
  RequireParentOf(root, node_name).children.remove_if([&](const Node& node) { return node.name == node_name; });
  return *this;
}

Node& Model::Find(const std::string& node_name) {
  return *std::ranges::find(RequireParentOf(root, node_name).children, node_name, &Node::name);
}

const Material& Model::MaterialNamed(const std::string& name) const {
  const auto found = name.empty() ? materials.begin() : std::ranges::find(materials, name, &Material::name);
  if (found == materials.end()) throw std::invalid_argument("no material is named \"" + name + '"');
  return *found;
}

std::map<std::string, Mat4> Model::Placements(const Clip& clip, float time) const {
  std::map<std::string, Mat4> placements;
  Walk(root, Mat4(1), clip, time, [&](const Node& node, const Mat4& where) { placements.emplace(node.name, where); });
  return placements;
}

Mesh Model::Flattened(const Clip& clip, float time) const {
  const auto bound = Placements();
  const auto posed = Placements(clip, time);
  std::vector<Mat4> bone_moves;
  // Takes a vertex from the modelled pose into the bone's space and out again in the new pose. For
  // a bone that rises from height 1 to 3, a vertex at 1.5 goes to 0.5 and then to 3.5.
  for (const std::string& bone : bones) bone_moves.push_back(posed.at(bone) * glm::inverse(bound.at(bone)));

  Mesh all;
  Walk(root, Mat4(1), clip, time, [&](const Node& node, const Mat4& placement) {
    if (node.mesh.VertexCount() == 0) return;
    Mesh mesh = node.mesh;
    mesh.shapes.clear();
    // Skinned vertices are already in the model's space, so the node's placement is left out for
    // them.
    all.Add(mesh.weights.empty() ? mesh.Transform(placement) : Skinned(mesh, bone_moves));
  });
  return all;
}

}  // namespace art
