#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "kit/material.h"
#include "kit/mesh.h"

namespace art {

/// A named place in a model, with a mesh or (as an anchor, pivot or bone) without. References to nodes stay valid
/// while others are added.
struct Node {
  std::string name;
  /// A mesh with bone weights is skinned to the model's bones, and is modelled in the model's own space.
  Mesh mesh;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  std::list<Node> children;

  /// Returns the new child.
  Node& Add(std::string child_name, Mesh child_mesh = {});
  Node& At(Vec3 local_position);
  Node& Turned(Quat local_rotation);
  Node& Turned(float x, float y, float z) { return Turned(Euler(x, y, z)); }
  Node& Scaled(Vec3 local_scale);
  Node& Scaled(float factor) { return Scaled(Vec3(factor)); }
};

/// Values by time in seconds, joined by straight lines.
template <class T>
using Keys = std::map<float, T>;

/// How one node moves. What has no keys stays as modelled.
struct Track {
  Keys<Vec3> positions;
  Keys<Quat> rotations;
  Keys<Vec3> scales;
};

///     Clip cut{.name = "Cut"};
///     cut.tracks["Jaw"].rotations = {{0, Euler(20, 0, 0)}, {0.1f, Euler(0, 0, 0)}};
struct Clip {
  std::string name;
  bool loop = false;
  /// By node name.
  std::map<std::string, Track> tracks;
  Keys<std::string> events;
};

/// One model file:
///
///     Model model({Plastic("Grip", Rgb(0xff88aa)), Metal("Steel")});
///     model.Add("Handle", handle).Add("Tip").At({0, 0.1f, 0});
struct Model {
  Model() = default;
  explicit Model(std::vector<Material> used_materials) : materials(std::move(used_materials)) {}
  /// A model of one node.
  Model(std::string node_name, Mesh mesh, std::vector<Material> used_materials);

  /// Not saved itself: its children are the file's top nodes.
  Node root;
  /// Sub-meshes pick these by name; one without a name takes the first.
  std::vector<Material> materials;
  /// Names of the nodes that bone weights index. The skin is bound with them as modelled.
  std::vector<std::string> bones;
  std::vector<Clip> clips;

  Node& Add(std::string name, Mesh mesh = {}) { return root.Add(std::move(name), std::move(mesh)); }
  /// Copies the nodes of a model without bones under one of ours, and the materials that we lack.
  Model& Attach(const Model& other, Node& parent);
  Model& Remove(const std::string& node_name);

  /// These throw when there is no such name.
  Node& Find(const std::string& node_name);
  const Material& MaterialNamed(const std::string& name) const;

  /// From each node's space to the model's, as modelled or at a moment of a clip. Of nodes that share a name, the
  /// first.
  std::map<std::string, Mat4> Placements(const Clip& clip = {}, float time = 0) const;
  /// All meshes as one, in the model's space, as modelled or at a moment of a clip.
  Mesh Flattened(const Clip& clip = {}, float time = 0) const;
};

}  // namespace art
