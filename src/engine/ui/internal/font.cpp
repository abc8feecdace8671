#include "engine/ui/internal/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/ui/internal/distance_field.h"

namespace engine {
namespace {

constexpr int kAtlasSize = 1024;
/// The side of the white square in the last corner of an atlas, which letters leave alone.
constexpr int kWhiteSide = 4;
constexpr int kTexelsPerEm = 64;
/// Distances are measured on a grid this much finer than the atlas.
constexpr int kCellsPerTexel = 3;
constexpr int kCellsPerEm = kTexelsPerEm * kCellsPerTexel;
/// FreeType counts in 64ths of a cell.
constexpr float kFixedPerEm = 64 * kCellsPerEm;

}  // namespace

struct Font::Faces {
  Faces() {
    if (FT_Init_FreeType(&library) != 0) throw Fault{"FreeType does not start"};
  }
  Faces(const Faces&) = delete;
  ~Faces() { FT_Done_FreeType(library); }

  FT_Face Open(std::string_view path) const {
    const auto file = FindAssetFile(path, ".ttf");
    FT_Face face = nullptr;
    if (!file || FT_New_Face(library, file->c_str(), 0, &face) != 0) throw Fault{fmt::format("No font {}", path)};
    FT_Set_Pixel_Sizes(face, 0, kCellsPerEm);
    return face;
  }

  /// The letter's outline, valid until the next call.
  FT_GlyphSlot Load(char32_t code) {
    if (!main) main = Open("Fonts/Main");
    const bool in_main = FT_Get_Char_Index(main, code) != 0;
    if (!in_main && !fallback) fallback = Open("Fonts/Fallback");
    FT_Face face = in_main ? main : fallback;
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
      throw Fault{fmt::format("The font cannot draw U+{:04X}", static_cast<uint32_t>(code))};
    }
    return face->glyph;
  }

  FT_Library library = nullptr;
  FT_Face main = nullptr;
  FT_Face fallback = nullptr;
};

Font::Font() = default;
Font::~Font() = default;

Font::Faces& Font::OpenFaces() {
  if (!faces_) faces_ = std::make_unique<Faces>();
  return *faces_;
}

float Font::Advance(char32_t code) {
  if (const auto known = advances_.find(code); known != advances_.end()) return known->second;
  return advances_[code] = static_cast<float>(OpenFaces().Load(code)->advance.x) / kFixedPerEm;
}

Font::Glyph Font::GlyphOf(char32_t code) {
  if (const auto known = glyphs_.find(code); known != glyphs_.end()) return known->second;
  const Glyph glyph = Rasterize(code);
  return glyphs_[code] = glyph;
}

Font::Glyph Font::Rasterize(char32_t code) {
  const FT_GlyphSlot slot = OpenFaces().Load(code);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

  constexpr int kMargin = static_cast<int>(kReachOutside * kCellsPerEm);
  const glm::ivec2 ink{slot->bitmap.width, slot->bitmap.rows};
  const glm::ivec2 texels = (ink + 2 * kMargin) / kCellsPerTexel + 1;
  const glm::ivec2 cells = texels * kCellsPerTexel;
  std::vector<uint8_t> coverage(cells.x * cells.y);
  for (int y = 0; y < ink.y; ++y) {
    const uint8_t* row = slot->bitmap.buffer + (ink.y - 1 - y) * slot->bitmap.pitch;
    std::copy_n(row, ink.x, &coverage[(y + kMargin) * cells.x + kMargin]);
  }
  const std::vector<float> distances = SignedDistances(coverage, cells.x, cells.y);

  const glm::ivec2 place = Reserve(texels);
  const std::span<Color32> pixels = atlas_->EditPixels();
  for (int y = 0; y < texels.y; ++y) {
    for (int x = 0; x < texels.x; ++x) {
      float sum = 0;
      for (int cell = 0; cell < kCellsPerTexel * kCellsPerTexel; ++cell) {
        sum += distances[(y * kCellsPerTexel + cell / kCellsPerTexel) * cells.x + x * kCellsPerTexel +
                         cell % kCellsPerTexel];
      }
      const float ems = sum / (kCellsPerTexel * kCellsPerTexel * kCellsPerEm);
      pixels[(place.y + y) * kAtlasSize + place.x + x] =
          ToColor32(WithAlpha(kWhite, InverseLerp(-kReachOutside, kReachInside, ems)));
    }
  }
  const Vec2 corner{slot->bitmap_left - kMargin, slot->bitmap_top - ink.y - kMargin};
  return {Rect::FromSize(corner / float{kCellsPerEm}, Vec2{cells} / float{kCellsPerEm}),
          Rect::FromSize(Vec2{place} / float{kAtlasSize}, Vec2{texels} / float{kAtlasSize})};
}

const TexturePtr& Font::Atlas() {
  if (!atlas_) Reserve({0, 0});
  return atlas_;
}

Vec2 Font::WhiteUv() { return Vec2{1 - kWhiteSide / 2.0f / kAtlasSize}; }

glm::ivec2 Font::Reserve(glm::ivec2 size) {
  if (cursor_.x + size.x > kAtlasSize) {
    cursor_ = {0, cursor_.y + row_height_};
    row_height_ = 0;
  }
  // A full atlas is left to the draws that still use it; the letters in use come back into a new one.
  if (!atlas_ || cursor_.y + size.y > kAtlasSize - kWhiteSide) {
    atlas_ = Texture::Create(kAtlasSize, kAtlasSize, Color32{255, 255, 255, 0});
    const std::span<Color32> pixels = atlas_->EditPixels();
    for (int y = kAtlasSize - kWhiteSide; y < kAtlasSize; ++y) {
      std::fill_n(&pixels[y * kAtlasSize + kAtlasSize - kWhiteSide], kWhiteSide, Color32{255, 255, 255, 255});
    }
    glyphs_.clear();
    cursor_ = {0, 0};
    row_height_ = 0;
  }
  const glm::ivec2 place = cursor_;
  cursor_.x += size.x;
  row_height_ = std::max(row_height_, size.y);
  return place;
}

}  // namespace engine
