#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "foundation/prelude.h"

/// Pixel operations on whole textures. A missing texture, or a second one that is too small, throws a `Fault`.
namespace salon {

/// Each returns a new texture of the first one's size, unless it says otherwise.
namespace TextureHelper {

/// With mipmaps, and without.
TexturePtr CreateCopy(const TexturePtr& source);
TexturePtr CreateCopyAndFormat(const TexturePtr& source);
/// Lays the watermark, which is as wide as the background and no taller, over its top rows. With mipmaps, and without.
TexturePtr AddWatermark(const TexturePtr& background, const TexturePtr& watermark);
TexturePtr AddWatermarkAndFormat(const TexturePtr& background, const TexturePtr& watermark);
/// Transparent wherever `subPart` is not.
TexturePtr Subtract(const TexturePtr& source, const TexturePtr& subPart);

/// These three change the texture itself and return it.
TexturePtr SetTextureColor(const TexturePtr& texture, Color32 color);
/// Recolours the pixels that have any red; the others become transparent.
TexturePtr SetTextureColorWithAlpha(const TexturePtr& texture, Color32 color);
/// The same, and each pixel's red becomes its alpha.
TexturePtr SetTextureColorMergeAlphaWithR(const TexturePtr& texture, Color32 color);

/// Where the first has any red and the second any alpha: red, as opaque as the first is red.
TexturePtr GetUnionTexture(const TexturePtr& textureRedOnly, const TexturePtr& textureAlphaOnly);
/// In the same places: the second's pixels.
TexturePtr GetUnionTextureWithRed(const TexturePtr& textureRedOnly, const TexturePtr& textureAlphaOnly);
/// The source wherever the mask has any alpha.
TexturePtr GetMaskedWithStencil(const TexturePtr& source, const TexturePtr& mask);
/// The source's colours with the mask's alpha.
TexturePtr GetUnionTextureAlphaFromMasked(const TexturePtr& source, const TexturePtr& mask);
/// The source's colours with the product of both alphas.
TexturePtr MaskStencilWithNailShape(const TexturePtr& source, const TexturePtr& mask);

/// Writes `fileName`.png into the data folder. Throws if it cannot, or if the name is a path.
void ExportTexture(const TexturePtr& texture, const std::string& fileName);

}  // namespace TextureHelper

/// Both images must have the same size. Those that take `result` fill and return it.
namespace ImageHelpers {

/// The top image composited over the bottom one.
TexturePtr AlphaBlendWithNewTexture(const TexturePtr& bottom, const TexturePtr& top);
TexturePtr AlphaBlend(const TexturePtr& bottom, const TexturePtr& top, const TexturePtr& result);
/// All the way from the bottom image to the top one.
TexturePtr AlphaLerp(const TexturePtr& bottom, const TexturePtr& top);
/// The opaque product of both.
TexturePtr Blend(const TexturePtr& bottom, const TexturePtr& top, const TexturePtr& result);

}  // namespace ImageHelpers

namespace HeightmapFromTexture {

enum class Filter { Bilinear, Point };

/// Grey values from 0 to 1 as [row][column], on a square grid as wide as the texture.
std::vector<std::vector<float>> GenerateHeightmap(const TexturePtr& heightmap, Filter filter = Filter::Bilinear);

}  // namespace HeightmapFromTexture
}  // namespace salon
