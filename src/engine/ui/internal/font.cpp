/*
 * Makes letters on demand with FreeType and packs them into an atlas as distance fields, whose
 * alpha tells how far a texel is from the letter's edge. `MakeField` renders and measures a
 * letter, `Place` copies the result into the atlas, and `GlyphOf` remembers where it went. The
 * first use of the faces also starts a worker that makes the foreseen letters with faces of its
 * own. The two threads meet only in `Ahead`: a stop flag, and a map of finished fields under a
 * mutex.
 */
#include "engine/ui/internal/font.h"

#include <ft2build.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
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
// 64 texels of 3 cells make 192 cells to an em.
constexpr int kCellsPerEm = kTexelsPerEm * kCellsPerTexel;
/// FreeType counts in 64ths of a cell.
constexpr float kFixedPerEm = 64 * kCellsPerEm;
constexpr std::string_view kMainFont = "Fonts/Main";
constexpr std::string_view kFallbackFont = "Fonts/Fallback";
/// What the interface's texts are mostly made of, capitals and digits first as most of them are set in those.
constexpr std::u32string_view kForeseen =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$+-!?%.,:/'&()abcdefghijklmnopqrstuvwxyz\"#*;<=>@[]_{|}~^`";

}  // namespace

// One FreeType library with its faces, which are opened at first need. The worker gets a separate
// one, because a face and its glyph slot cannot serve two threads at once.
struct Font::Faces {
  /// The files are found on the game's thread, as the assets folder belongs to it.
  Faces() : Faces(FindAssetFile(kMainFont, ".ttf"), FindAssetFile(kFallbackFont, ".ttf")) {}
  Faces(std::optional<std::filesystem::path> main_file, std::optional<std::filesystem::path> fallback_file)
      : main_file{std::move(main_file)}, fallback_file{std::move(fallback_file)} {
    if (FT_Init_FreeType(&library) != 0) throw Fault{"FreeType does not start"};
  }
  Faces(const Faces&) = delete;
  // This closes the faces as well, as they belong to the library.
  ~Faces() { FT_Done_FreeType(library); }

  FT_Face Open(const std::optional<std::filesystem::path>& file, std::string_view path) const {
    FT_Face face = nullptr;
    if (!file || FT_New_Face(library, file->c_str(), 0, &face) != 0) throw Fault{fmt::format("No font {}", path)};
    FT_Set_Pixel_Sizes(face, 0, kCellsPerEm);
    return face;
  }

  /// The letter's outline, valid until the next call.
  FT_GlyphSlot Load(char32_t code) {
    if (!main) main = Open(main_file, kMainFont);
    // Index 0 means that the font lacks the letter. If the fallback lacks it too, FreeType loads
    // that font's sign for a missing glyph.
    const bool in_main = FT_Get_Char_Index(main, code) != 0;
    if (!in_main && !fallback) fallback = Open(fallback_file, kFallbackFont);
    FT_Face face = in_main ? main : fallback;
    // Without hinting, shapes and advances stay in proportion at whatever size the text is drawn.
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
      throw Fault{fmt::format("The font cannot draw U+{:04X}", static_cast<uint32_t>(code))};
    }
    return face->glyph;
  }

  std::optional<std::filesystem::path> main_file;
  std::optional<std::filesystem::path> fallback_file;
  FT_Library library = nullptr;
  FT_Face main = nullptr;
  FT_Face fallback = nullptr;
};

Font::Font() = default;

Font::~Font() {
  if (!ahead_) return;
  // The worker looks at the flag between letters, so the wait lasts for one letter at most. It
  // must end before `ahead_` goes, as the worker holds a reference to it.
  ahead_->stop = true;
  ahead_->worker.wait();
}

Font::Faces& Font::OpenFaces() {
  if (faces_) return *faces_;
  faces_ = std::make_unique<Faces>();
  // `faces_` has to be set by now, since `MakeAhead` takes the file paths from it.
  if (faces_->main_file) MakeAhead();  // Else the first letter reports it.
  return *faces_;
}

void Font::MakeAhead() {
  auto faces = std::make_unique<Faces>(faces_->main_file, faces_->fallback_file);
  ahead_ = std::make_unique<Ahead>();
  ahead_->worker = std::async(std::launch::async, [&ahead = *ahead_, faces = std::move(faces)] {
    for (const char32_t code : kForeseen) {
      if (ahead.stop) return;
      Field field;
      try {
        field = MakeField(*faces, code);
      } catch (...) {
        return;  // The game's thread meets the same trouble with this letter, and reports it.
      }
      // Locked only once the field is made, so the game's thread never waits here for a letter to
      // be rendered.
      const std::lock_guard lock(ahead.mutex);
      ahead.made.emplace(code, std::move(field));
    }
  });
}

float Font::Advance(char32_t code) {
  if (const auto known = advances_.find(code); known != advances_.end()) return known->second;
  // Advances come in 64ths of a cell, 12288 to an em, so 6144 becomes 0.5.
  return advances_[code] = static_cast<float>(OpenFaces().Load(code)->advance.x) / kFixedPerEm;
}

Font::Glyph Font::GlyphOf(char32_t code) {
  if (const auto known = glyphs_.find(code); known != glyphs_.end()) return known->second;
  std::optional<Field> field;
  if (ahead_) {
    const std::lock_guard lock(ahead_->mutex);
    // The field is taken out of the map, as the atlas will hold its pixels. A letter the worker
    // has not finished is made here instead of being waited for.
    if (auto made = ahead_->made.extract(code)) field = std::move(made.mapped());
  }
  if (!field) field = MakeField(OpenFaces(), code);
  // Placed before the entry is written, because `Reserve` may empty `glyphs_` on the way.
  const Glyph glyph = Place(*field);
  return glyphs_[code] = glyph;
}

// Runs on both threads, so it must keep to its arguments and leave the font's own state alone.
Font::Field Font::MakeField(Faces& faces, char32_t code) {
  const FT_GlyphSlot slot = faces.Load(code);
  // A letter without ink, such as a space, gives an empty field, which `Place` turns into an empty
  // glyph that takes no room.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

  constexpr int kMargin = static_cast<int>(kReachOutside * kCellsPerEm);
  const glm::ivec2 ink{slot->bitmap.width, slot->bitmap.rows};
  // Rounds up to whole texels with something to spare: 100 cells give 33 + 1 = 34 texels, or 102
  // cells. The ink and both margins therefore fit.
  const glm::ivec2 texels = (ink + 2 * kMargin) / kCellsPerTexel + 1;
  const glm::ivec2 cells = texels * kCellsPerTexel;
  std::vector<uint8_t> coverage(cells.x * cells.y);
  for (int y = 0; y < ink.y; ++y) {
    // FreeType's bitmap starts with the top row and the grid with the bottom one, so the rows are
    // turned over.
    const uint8_t* row = slot->bitmap.buffer + (ink.y - 1 - y) * slot->bitmap.pitch;
    std::copy_n(row, ink.x, &coverage[(y + kMargin) * cells.x + kMargin]);
  }
  const std::vector<float> distances = SignedDistances(coverage, cells.x, cells.y);

  Field field{.texels = texels, .pixels = std::vector<Color32>(static_cast<size_t>(texels.x) * texels.y)};
  for (int y = 0; y < texels.y; ++y) {
    for (int x = 0; x < texels.x; ++x) {
      float sum = 0;
      for (int cell = 0; cell < kCellsPerTexel * kCellsPerTexel; ++cell) {
        sum += distances[(y * kCellsPerTexel + cell / kCellsPerTexel) * cells.x + x * kCellsPerTexel +
                         cell % kCellsPerTexel];
      }
      // Averages the nine cells of a texel and turns cells into ems in one division, by 9 * 192 =
      // 1728.
      const float ems = sum / (kCellsPerTexel * kCellsPerTexel * kCellsPerEm);
      // Alpha is 0 at `kReachOutside` beyond the edge and 1 at `kReachInside` within it.
      field.pixels[y * texels.x + x] = ToColor32(WithAlpha(kWhite, InverseLerp(-kReachOutside, kReachInside, ems)));
    }
  }
  // The lower left corner as seen from the pen's place on the baseline. `bitmap_top` is the height
  // of the top row, so the ink's height comes off as well as the margin.
  const Vec2 corner{slot->bitmap_left - kMargin, slot->bitmap_top - ink.y - kMargin};
  field.rect = Rect::FromSize(corner / float{kCellsPerEm}, Vec2{cells} / float{kCellsPerEm});
  return field;
}

Font::Glyph Font::Place(const Field& field) {
  if (field.pixels.empty()) return {};
  // Must come before `EditPixels`, since it may put a new atlas in place of the old one.
  const glm::ivec2 place = Reserve(field.texels);
  const std::span<Color32> pixels = atlas_->EditPixels();
  for (int y = 0; y < field.texels.y; ++y) {
    std::copy_n(&field.pixels[static_cast<size_t>(y) * field.texels.x], field.texels.x,
                &pixels[(place.y + y) * kAtlasSize + place.x]);
  }
  return {field.rect, Rect::FromSize(Vec2{place} / float{kAtlasSize}, Vec2{field.texels} / float{kAtlasSize})};
}

const TexturePtr& Font::Atlas() {
  // An empty reservation creates the atlas without using up any room.
  if (!atlas_) Reserve({0, 0});
  return atlas_;
}

// The middle of the white square, 2 texels from the end of the atlas: 1022 / 1024.
Vec2 Font::WhiteUv() { return Vec2{1 - kWhiteSide / 2.0f / kAtlasSize}; }

// Fills the atlas in rows from left to right. Each row is as high as its tallest letter, and the
// next one starts above it. Letters stay out of the last 4 rows altogether, which keeps the white
// square clear.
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
    // These places belonged to the old atlas. Glyphs handed out earlier do not match the texture
    // that `Atlas` returns from now on.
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
