/*
 * Pixel operations built on a few shared helpers: one rewrites a texture in place, another
 * combines two textures index by index into a new one, and many of the public functions only
 * supply the rule for a single pixel. The image blends insist on equal sizes, while the mask
 * operations accept a second texture with more pixels than the first. The heightmap generator at
 * the end samples grey values onto a square grid.
 */
#include "foundation/texture_helper.h"

#include "engine/storage/storage.h"

namespace salon {
namespace {

constexpr std::uint8_t kFull = 255;

// Turns a null pointer into a `Fault` before anything is dereferenced, so code after it can use
// the pointer directly.
Texture& Present(const TexturePtr& texture) {
  if (!texture) throw Fault("a texture is missing");
  return *texture;
}

/// Keeps the colour under a transparent pixel, so that filtering draws no dark fringe around what stays.
Color32 Shown(Color32 pixel, bool shown) { return shown ? pixel : Color32{pixel.r, pixel.g, pixel.b, 0}; }

template <class Change>
TexturePtr ChangeInPlace(const TexturePtr& texture, Change change) {
  for (Color32& pixel : Present(texture).EditPixels()) pixel = change(pixel);
  return texture;
}

// Pairs pixels by index alone, so the same index means the same place only when both textures have
// the same width. Surplus pixels of the second one are ignored.
template <class Combine>
TexturePtr Combined(const TexturePtr& first, const TexturePtr& second, Combine combine) {
  // This copy is both the first input and the output buffer, which leaves the two source textures
  // unchanged.
  std::vector<Color32> pixels = Present(first).Pixels();
  const std::vector<Color32>& others = Present(second).Pixels();
  if (others.size() < pixels.size())
    throw Fault(fmt::format("\"{}\" is smaller than \"{}\"", second->name, first->name));
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = combine(pixels[i], others[i]);
  return Texture::Create(first->Width(), first->Height(), std::move(pixels));
}

// Draws into the background it is given, so the callers pass a fresh copy.
TexturePtr Watermarked(TexturePtr background, const Texture& watermark) {
  if (watermark.Width() != background->Width() || watermark.Height() > background->Height()) {
    throw Fault(fmt::format("\"{}\" does not fit the top of its background", watermark.name));
  }
  const std::vector<Color32>& marks = watermark.Pixels();
  // Rows are stored from the bottom up, so with equal widths the last pixels are the top rows: a 4
  // by 1 mark on a 4 by 3 background covers indexes 8 to 11.
  const std::span<Color32> top = background->EditPixels().last(marks.size());
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i].a == 0) continue;
    const Color mark = ToColor(marks[i]);
    top[i] = ToColor32(Lerp(ToColor(top[i]), mark, mark.a));
  }
  return background;
}

void RequireEqualSizes(const TexturePtr& first, const TexturePtr& second) {
  // Both pointers are checked in the width comparison, before the heights are read through plain
  // arrows.
  if (Present(first).Width() != Present(second).Width() || first->Height() != second->Height()) {
    throw Fault("AlphaBlend only works with two equal sized images");
  }
}

TexturePtr Fill(const TexturePtr& result, const TexturePtr& source) {
  RequireEqualSizes(result, source);
  result->SetPixels(source->Pixels());
  return result;
}

// Composites colours that are not premultiplied, so the weighted sum is divided by the resulting
// alpha. A half opaque top over an opaque bottom gives weights of 0.5 and 0.5 and an alpha of 1,
// the average of both colours.
Color32 Over(Color32 bottomPixel, Color32 topPixel) {
  // Besides saving work, this keeps the division below defined: after it the top alpha is above 0,
  // and so is the sum. Two transparent pixels give a pixel of zeros, whatever colours they held.
  if (topPixel.a == 0) return bottomPixel.a == 0 ? Color32{} : bottomPixel;
  const Color bottom = ToColor(bottomPixel);
  const Color top = ToColor(topPixel);
  const float showsThrough = bottom.a * (1 - top.a);
  const float alpha = top.a + showsThrough;
  return ToColor32(WithAlpha((top * top.a + bottom * showsThrough) / alpha, alpha));
}

}  // namespace

namespace TextureHelper {

TexturePtr CreateCopy(const TexturePtr& source) {
  const TexturePtr copy = Present(source).Copy();
  copy->mipmaps = true;
  return copy;
}

TexturePtr CreateCopyAndFormat(const TexturePtr& source) {
  const TexturePtr copy = Present(source).Copy();
  copy->mipmaps = false;
  return copy;
}

TexturePtr AddWatermark(const TexturePtr& background, const TexturePtr& watermark) {
  return Watermarked(CreateCopy(background), Present(watermark));
}

TexturePtr AddWatermarkAndFormat(const TexturePtr& background, const TexturePtr& watermark) {
  return Watermarked(CreateCopyAndFormat(background), Present(watermark));
}

TexturePtr Subtract(const TexturePtr& source, const TexturePtr& subPart) {
  return Combined(source, subPart, [](Color32 pixel, Color32 part) { return Shown(pixel, part.a == 0); });
}

TexturePtr SetTextureColor(const TexturePtr& texture, Color32 color) {
  return ChangeInPlace(texture, [color](Color32) { return color; });
}

// The alpha of `color` is not used. A pixel without red also takes the new colour and only its
// alpha drops to 0; the others keep the alpha they had.
TexturePtr SetTextureColorWithAlpha(const TexturePtr& texture, Color32 color) {
  return ChangeInPlace(texture, [color](Color32 pixel) {
    return Shown({color.r, color.g, color.b, pixel.a}, pixel.r != 0);
  });
}

TexturePtr SetTextureColorMergeAlphaWithR(const TexturePtr& texture, Color32 color) {
  return ChangeInPlace(texture, [color](Color32 pixel) { return Color32{color.r, color.g, color.b, pixel.r}; });
}

TexturePtr GetUnionTexture(const TexturePtr& textureRedOnly, const TexturePtr& textureAlphaOnly) {
  return Combined(textureRedOnly, textureAlphaOnly, [](Color32 red, Color32 alpha) {
    // The first texture's red needs no test of its own, because a red of 0 already becomes an
    // alpha of 0.
    return Shown({kFull, 0, 0, red.r}, alpha.a != 0);
  });
}

TexturePtr GetUnionTextureWithRed(const TexturePtr& textureRedOnly, const TexturePtr& textureAlphaOnly) {
  return Combined(textureRedOnly, textureAlphaOnly,
                  [](Color32 red, Color32 pixel) { return Shown(pixel, red.r != 0); });
}

TexturePtr GetMaskedWithStencil(const TexturePtr& source, const TexturePtr& mask) {
  return Combined(source, mask, [](Color32 pixel, Color32 stencil) { return Shown(pixel, stencil.a != 0); });
}

TexturePtr GetUnionTextureAlphaFromMasked(const TexturePtr& source, const TexturePtr& mask) {
  return Combined(source, mask, [](Color32 pixel, Color32 shape) {
    return Color32{pixel.r, pixel.g, pixel.b, shape.a};
  });
}

TexturePtr MaskStencilWithNailShape(const TexturePtr& source, const TexturePtr& mask) {
  return Combined(source, mask, [](Color32 pixel, Color32 shape) {
    // The product is computed as an `int`, so it cannot overflow a byte before the division: 128 *
    // 128 / 255 gives 64, and 255 on one side leaves the other alpha as it is.
    return Color32{pixel.r, pixel.g, pixel.b, static_cast<std::uint8_t>(pixel.a * shape.a / kFull)};
  });
}

void ExportTexture(const TexturePtr& texture, const std::string& fileName) {
  const std::filesystem::path name = fileName + ".png";
  // Joining an absolute path to the data folder would replace the folder, so a name with any
  // folder part, such as "a/b", is refused before the join.
  if (name.has_parent_path()) throw Fault("a texture is exported under a name, not a path");
  const std::filesystem::path file = Folders.data / name;
  LogInfo("TextureExportedAt{}", file.string());
  if (!Present(texture).WritePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace TextureHelper

namespace ImageHelpers {

TexturePtr AlphaBlendWithNewTexture(const TexturePtr& bottom, const TexturePtr& top) {
  // `Combined` alone would accept a larger top image, so equality is checked here.
  RequireEqualSizes(bottom, top);
  return Combined(bottom, top, Over);
}

// The blend is finished in a new texture before `result` is written, so `result` may be the bottom
// or the top image itself.
TexturePtr AlphaBlend(const TexturePtr& bottom, const TexturePtr& top, const TexturePtr& result) {
  return Fill(result, AlphaBlendWithNewTexture(bottom, top));
}

// At the end of the way only the top image is left, so the bottom one matters just for the size
// check.
TexturePtr AlphaLerp(const TexturePtr& bottom, const TexturePtr& top) {
  RequireEqualSizes(bottom, top);
  return TextureHelper::CreateCopyAndFormat(top);
}

TexturePtr Blend(const TexturePtr& bottom, const TexturePtr& top, const TexturePtr& result) {
  RequireEqualSizes(bottom, top);
  return Fill(result, Combined(bottom, top, [](Color32 lower, Color32 upper) {
                // White leaves the other image's colour as it is and black gives black. Both
                // source alphas are dropped.
                return ToColor32(WithAlpha(ToColor(lower) * ToColor(upper), 1));
              }));
}

}  // namespace ImageHelpers

std::vector<std::vector<float>> HeightmapFromTexture::GenerateHeightmap(const TexturePtr& heightmap, Filter filter) {
  // The three colour weights add up to 1, so white gives 1; the zero keeps alpha out of the sum.
  constexpr Color kGreyWeights{0.299f, 0.587f, 0.114f, 0};
  const int side = Present(heightmap).Width();
  const int height = heightmap->Height();
  const auto grey = [&](int x, int y) { return glm::dot(ToColor(heightmap->Pixel(x, y)), kGreyWeights); };
  const auto blended = [&](int x, int y) {
    // Dividing by `side`, which is larger than any `x` or `y`, keeps the place short of the last
    // column and row, so there is a neighbour to blend with. In a texture 4 wide and 8 high, y = 3
    // lands on 3 * 7 / 4 = 5.25 and takes three quarters of row 5 and one quarter of row 6.
    const Vec2 place = Vec2(x * (side - 1), y * (height - 1)) / static_cast<float>(side);
    const glm::ivec2 corner(place);
    const Vec2 share = glm::fract(place);
    const auto row = [&](int index) { return Lerp(grey(corner.x, index), grey(corner.x + 1, index), share.x); };
    return Lerp(row(corner.y), row(corner.y + 1), share.y);
  };

  // A square texture has one pixel for each grid point, so it is read directly with either filter.
  const bool blends = filter == Filter::Bilinear && height != side;
  std::vector grid(side, std::vector<float>(side));
  for (int y = 0; y < side; ++y) {
    // The grid is as wide as the texture, so only the row is rescaled, rounding down: 4 grid rows
    // over a height of 8 read rows 0, 2, 4 and 6.
    for (int x = 0; x < side; ++x) grid[y][x] = blends ? blended(x, y) : grey(x, y * height / side);
  }
  return grid;
}

}  // namespace salon
