#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "foundation/prelude.h"
#include "foundation/resources_asset.h"

namespace salon {

/// One nail type.
struct NailModel {
  MeshPtr NailBaseMesh;
  /// Overgrown tips, one of which the cutter shows.
  std::vector<MeshPtr> NailTipsMesh;
  /// The part that the filer shapes.
  MeshPtr NailFilerMesh;
  /// The bare nail. Its alpha is the nail's outline.
  ResourcesTexture2D baseNailTextureRef;
  /// The layer that the buffer chips off: over the plate alone, with the filer's part, and with the first tip.
  std::vector<MeshPtr> NailCrustMeshes = {};
};

/// One polish colour.
struct NailPolishSplitData {
  ResourcesTexture2D m_TextureRef;
  /// For the brush's tip.
  Color m_MainTextureColor = kWhite;
  ResourcesSprite nailPolishIconRef;
};

/// One stencil design: for each step a sticker, and the index of the polish that goes through it.
struct StencilSetData {
  std::vector<ResourcesTexture2D> StencilTextureRefs;
  std::vector<int> NailPolishColors;
};

/// One card of the shape tray.
struct NailShapeData {
  ResourcesSprite m_NailShapeIconRef;
  std::string m_NailShapeName;
};

/// All nail art. Indexes count from 0; base textures and polishes have one size.
///
/// A texture reaches its callback at once when it was loaded before, and otherwise in a later frame, if `owner` still
/// exists by then. A cut to the nail's outline is a new texture that belongs to the caller.
struct NailLevelsRefs {
  /// Where content provides the one registry; `Load<NailLevelsRefs>(kPath)` fetches it.
  static constexpr char kPath[] = "Data/NailLevels";
  using Done = std::function<void(TexturePtr)>;

  ResourcesTexture2D DefaultNailNormalMapRef;
  std::vector<ResourcesTexture2D> RoughMarksRef;
  std::vector<NailModel> NailMesh;
  std::vector<StencilSetData> StencilsSets;
  std::vector<NailPolishSplitData> NailPolishSplitTextures;
  std::vector<NailShapeData> NailShapesList;
  std::vector<Color> NailColors;
  /// The sheet from which the stencil painter cuts its stickers.
  TexturePtr NailStencilBaseTexture;
  /// Put in "_Mask1" before any painting, so that no design shows.
  TexturePtr BlackMaskForReveal;

  /// The entry of `NailMesh` that stands for `index`: a negative one gives 0, and one past the end wraps.
  int NailModelIndex(int index) const;
  const NailModel& GetNailModel(int index) const { return NailMesh.at(NailModelIndex(index)); }
  std::vector<ResourcesSprite> GetNailShapeIcons() const;
  std::vector<std::string> GetNailShapeTags() const;
  std::vector<ResourcesSprite> GetNailPolishIcons() const;
  /// Throws outside the list.
  Color GetNailPolishColor(int index) const { return NailPolishSplitTextures.at(index).m_MainTextureColor; }
  /// Wraps past the end; throws when negative.
  Color GetNailColor(int index) const;
  /// -1 gives the first set, and an index past the end wraps; other negatives throw.
  const StencilSetData& GetStencilData(int index) const;
  const std::vector<ResourcesTexture2D>& GetStencilsTexture(int index) const {
    return GetStencilData(index).StencilTextureRefs;
  }

  /// The whole polish. Wraps past the end; throws when negative.
  void GetNailPolishTexture(int index, Ref<Object> owner, Done done) const;
  /// The same, cut to the outline of a nail type.
  void GetNailPolishTexture(int index, int nailTypeIndex, Ref<Object> owner, Done done) const;
  /// Any polish but the palest, entry 4.
  void GetRandomNailPolishTexture(Ref<Object> owner, Done done) const;
  /// A rough mark cut to the outline. -1 draws one; throws outside the list.
  void GetRoughTexture(int index, int nailTypeIndex, Ref<Object> owner, Done done) const;
  void GetStencilMaskedWithNailShape(TexturePtr texture, int nailTypeIndex, Ref<Object> owner, Done done) const;
  /// `source` wherever neither it nor `mask` is wholly transparent. Null if either is.
  static TexturePtr GetUnionTextureWhereAlphaIsOne(const TexturePtr& source, const TexturePtr& mask);

 private:
  Done CutFirst(int nailTypeIndex, Ref<Object> owner, Done done) const;
};

}  // namespace salon
