#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace engine {

/// What a binary glTF file holds, in the game's space. Everything placed from one model shares its meshes and
/// materials.
struct Model {
  struct Part {
    std::string name;
    int parent = -1;  ///< An earlier part, or -1.
    Vec3 position{0.0f};
    Quat rotation = kNoRotation;
    Vec3 scale{1.0f};
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    std::vector<int> bones;  ///< Parts.
  };

  /// Not cached (see `LoadModel`). Null when the file is missing; a damaged one is a fault.
  static std::shared_ptr<Model> FromAsset(std::string_view path);

  /// For all three, a name that the model lacks is a fault. A mesh goes by the name of its node.
  MeshPtr MeshNamed(std::string_view node_name) const;
  MaterialPtr MaterialNamed(std::string_view material_name) const;
  std::shared_ptr<const Clip> ClipNamed(std::string_view clip_name) const;

  std::string path;
  std::vector<Part> parts;
  std::vector<MaterialPtr> materials;
  std::vector<std::shared_ptr<const Clip>> clips;  ///< They find their nodes by name.
};

/// The shared model at an asset path. A missing one is a fault; `Load<Model>` gives null instead.
std::shared_ptr<const Model> LoadModel(std::string_view path);

/// A new child of `parent`, named after the file, with the model's nodes below it. A node whose mesh has bones or
/// blend shapes gets a `SkinnedMeshRenderer`, any other a `MeshRenderer`.
Ref<Node> AddModel(Ref<Node> parent, std::string_view path);
/// Only the model's node of that name, with what is below it, in its own local pose.
Ref<Node> AddModelPart(Ref<Node> parent, std::string_view path, std::string_view node_name);

/// On every renderer at or below `root`, active or not, puts `material` in place of those named `name`.
void ReplaceMaterial(Ref<Node> root, std::string_view name, const MaterialPtr& material);

}  // namespace engine
