#pragma once

#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class PosedMesh;
struct MeshPose;
struct ViewSetup;

/// Draws a mesh at its node.
class MeshRenderer : public Renderer {
 public:
  /// The shared material of a sub-mesh. Throws for a bad index.
  const MaterialPtr& SharedMaterial(int index = 0) const;
  void SetMaterial(MaterialPtr material, int index = 0);
  /// The first material whose name contains `name_part`, in any case; null when there is none.
  MaterialPtr FindMaterial(std::string_view name_part) const;
  /// Like `SharedMaterial`, but first swaps in a copy of this renderer's own unless it already has.
  const MaterialPtr& OwnMaterial(int index = 0);
  const std::vector<MaterialPtr>& OwnMaterials();
  /// The same for the mesh.
  const MeshPtr& OwnMesh();

  /// A new plain mesh in this node's space, as it is drawn now: blend shapes, bend and bones applied.
  MeshPtr Bake() const;

  void Draw(DrawList& list, DrawStage stage) override;
  std::optional<Bounds> WorldBounds() const override;

  MeshPtr mesh;
  /// Drawn in place of `mesh`, while it is not deformed, by a camera to which a length of `coarse_detail` in this
  /// node's space looks shorter than `kCoarsePixels` real pixels: the same shape with fewer triangles, which look the
  /// same from afar, and the same sub-meshes. Null: always `mesh`.
  MeshPtr coarse_mesh;
  float coarse_detail = 0.0f;
  static constexpr float kCoarsePixels = 10.0f;
  /// One for each sub-mesh. Further ones draw the last sub-mesh again, as an overlay; a null one draws nothing.
  std::vector<MaterialPtr> materials;
  /// Costs a second drawing of the mesh: meant for a tool over the skin, or a figure on the floor.
  bool casts_shadow = false;

 protected:
  /// What deforms the mesh at this moment.
  virtual MeshPose CurrentPose() const;
  /// The mesh that the view draws at rest: `mesh`, or `coarse_mesh` from afar.
  const MeshPtr& RestingMeshFor(const ViewSetup& view) const;
  /// How many real pixels of the view a length of 1 in this node's space spans at the mesh's centre; 0 behind it.
  float PixelsPerUnit(const ViewSetup& view) const;
  /// `whole`, or a copy with fewer triangles for a view that lets models stray from their shape.
  MeshPtr SimplifiedFor(const MeshPtr& whole, const ViewSetup& view) const;

 private:
  /// The part of a sub-mesh that a see-through look shows, for the mesh and picture it was cut from.
  struct ShownPart {
    std::weak_ptr<const Mesh> whole;
    std::uint64_t whole_revision = 0;
    int sub_mesh = 0;
    std::weak_ptr<const Texture> picture;
    std::uint64_t picture_revision = 0;
    Texture::Wrap wrap = Texture::Wrap::Clamp;
    Vec4 placing{0.0f};
    MeshPtr part;
  };

  /// Null when the look makes no promise that it can keep.
  const MeshPtr& PartShown(size_t index, const MaterialState& look, int sub_mesh);

  /// What belongs to this renderer alone: a clone starts without it.
  struct Private {
    Private() = default;
    Private(const Private&) {}
    Private& operator=(const Private&) = delete;

    std::vector<std::weak_ptr<Material>> materials;
    std::weak_ptr<Mesh> mesh;
    std::shared_ptr<PosedMesh> posed;
    std::shared_ptr<PosedMesh> posed_copy;  ///< Of a copy with fewer triangles.
    std::vector<ShownPart> shown;           ///< By the index of the material.
  };

  Private private_;
};

/// Draws a mesh that blend shapes and bones deform. Either may be missing.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  /// -1 when the mesh has no such shape.
  int BlendShapeIndex(std::string_view name) const;
  int BlendShapeCount() const;
  /// 0 to 100, not clamped. An index that the mesh lacks reads as 0, and writing it changes nothing.
  float BlendWeight(int index) const;
  void SetBlendWeight(int index, float weight);

  std::optional<Bounds> WorldBounds() const override;

  /// In the order of the mesh's bind poses.
  std::vector<Ref<Node>> bones;

 protected:
  MeshPose CurrentPose() const override;

 private:
  bool FollowsBones() const;

  std::vector<float> weights_;
};

/// Gives `node` a renderer with one material.
Ref<MeshRenderer> AddMesh(Ref<Node> node, MeshPtr mesh, MaterialPtr material);

}  // namespace engine
