/*
 * Looks up nail art by index and prepares pictures cut to a nail's outline. Plain lookups answer
 * at once, and they differ in how they treat an index outside the list. Textures come through
 * callbacks: a cut one passes through `CutFirst`, which wraps the caller's callback so that the
 * nail type's outline loads next and the masked result is handed on. If either texture is null, so
 * is that result.
 */
#include "tools/nails/nail_levels_refs.h"

#include "foundation/texture_helper.h"

namespace salon {
namespace {

/// Wraps past the end, and throws for a negative index.
template <class T>
const T& Wrapped(const std::vector<T>& list, int index) {
  // A negative index goes to `at` unwrapped, where it turns into a huge unsigned number and
  // throws. In a list of 5, index 7 gives entry 2.
  return list.at(index < 0 ? index : Wrap(index, static_cast<int>(list.size())));
}

template <class T, class Field>
std::vector<Field> Column(const std::vector<T>& rows, Field T::*field) {
  std::vector<Field> column;
  column.reserve(rows.size());
  for (const T& row : rows) column.push_back(row.*field);
  return column;
}

}  // namespace

int NailLevelsRefs::NailModelIndex(int index) const {
  // Negatives are raised to 0 before wrapping: with 4 models, -3 gives 0 and 6 gives 2.
  return Wrap(std::max(index, 0), static_cast<int>(NailMesh.size()));
}

std::vector<ResourcesSprite> NailLevelsRefs::GetNailShapeIcons() const {
  return Column(NailShapesList, &NailShapeData::m_NailShapeIconRef);
}

std::vector<std::string> NailLevelsRefs::GetNailShapeTags() const {
  return Column(NailShapesList, &NailShapeData::m_NailShapeName);
}

std::vector<ResourcesSprite> NailLevelsRefs::GetNailPolishIcons() const {
  return Column(NailPolishSplitTextures, &NailPolishSplitData::nailPolishIconRef);
}

Color NailLevelsRefs::GetNailColor(int index) const { return Wrapped(NailColors, index); }

const StencilSetData& NailLevelsRefs::GetStencilData(int index) const {
  return Wrapped(StencilsSets, index == -1 ? 0 : index);
}

void NailLevelsRefs::GetNailPolishTexture(int index, Ref<Object> owner, Done done) const {
  Wrapped(NailPolishSplitTextures, index).m_TextureRef.LoadAsset(owner, std::move(done));
}

void NailLevelsRefs::GetNailPolishTexture(int index, int nailTypeIndex, Ref<Object> owner, Done done) const {
  GetNailPolishTexture(index, owner, CutFirst(nailTypeIndex, owner, std::move(done)));
}

void NailLevelsRefs::GetRandomNailPolishTexture(Ref<Object> owner, Done done) const {
  constexpr int kPalest = 4;
  int index = kPalest;
  while (index == kPalest) index = Random.Int(0, static_cast<int>(NailPolishSplitTextures.size()));
  GetNailPolishTexture(index, owner, std::move(done));
}

void NailLevelsRefs::GetRoughTexture(int index, int nailTypeIndex, Ref<Object> owner, Done done) const {
  const ResourcesTexture2D& mark = index == -1 ? Random.Pick(RoughMarksRef) : RoughMarksRef.at(index);
  mark.LoadAsset(owner, CutFirst(nailTypeIndex, owner, std::move(done)));
}

void NailLevelsRefs::GetStencilMaskedWithNailShape(TexturePtr texture, int nailTypeIndex, Ref<Object> owner,
                                                   Done done) const {
  // The texture is already here, so the wrapped callback is called straight away.
  CutFirst(nailTypeIndex, owner, std::move(done))(std::move(texture));
}

NailLevelsRefs::Done NailLevelsRefs::CutFirst(int nailTypeIndex, Ref<Object> owner, Done done) const {
  // Holds copies and no `this`, so it can run in a later frame without touching the registry.
  return [outline = GetNailModel(nailTypeIndex).baseNailTextureRef, owner, done = std::move(done)](TexturePtr source) {
    outline.LoadAsset(owner, [source, done](TexturePtr mask) {
      if (done) done(GetUnionTextureWhereAlphaIsOne(source, mask));
    });
  };
}

TexturePtr NailLevelsRefs::GetUnionTextureWhereAlphaIsOne(const TexturePtr& source, const TexturePtr& mask) {
  return source && mask ? TextureHelper::GetMaskedWithStencil(source, mask) : nullptr;
}

}  // namespace salon
