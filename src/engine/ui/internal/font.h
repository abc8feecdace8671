#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/core/run_global.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

/// The interface's typeface, with a fallback for the letters that it lacks. Letters are kept as distance fields in one
/// texture, so they are sharp at any size and can be thickened and outlined. Lengths are in ems.
class Font {
 public:
  static constexpr float kCapHeight = 0.7f;
  /// The alpha of the texture runs from 0, this far outside a letter, to 1, this far inside it.
  static constexpr float kReachOutside = 0.25f;
  static constexpr float kReachInside = 0.0625f;

  struct Glyph {
    /// The field's rectangle, from the letter's origin. It has no area for a space.
    Rect field;
    Rect uv;
  };

  Font();
  ~Font();

  float Advance(char32_t code);
  /// Puts the letter's field in the atlas at its first use, made then unless it was made ahead.
  Glyph GlyphOf(char32_t code);
  /// The latest atlas, made at the first call if need be.
  const TexturePtr& Atlas();
  /// A place in every atlas that is opaque white all around, where a plain shape can take its colour from.
  static Vec2 WhiteUv();

 private:
  struct Faces;
  /// A letter's field, made but not yet in the atlas.
  struct Field {
    Rect rect;  ///< As in `Glyph::field`.
    glm::ivec2 texels{0};
    std::vector<Color32> pixels;
  };
  /// The fields made ahead, and the thread that makes them.
  struct Ahead {
    std::mutex mutex;
    std::unordered_map<char32_t, Field> made;
    std::atomic<bool> stop = false;
    std::future<void> worker;
  };

  /// Opens the typeface at the first letter, and starts making the fields of the plain letters, digits and signs on a
  /// thread of its own: one takes a millisecond or two, and a new screen may show a score of them at once.
  Faces& OpenFaces();
  void MakeAhead();
  static Field MakeField(Faces& faces, char32_t code);
  Glyph Place(const Field& field);
  glm::ivec2 Reserve(glm::ivec2 size);

  std::unique_ptr<Faces> faces_;
  std::unique_ptr<Ahead> ahead_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  TexturePtr atlas_;
  /// The atlas is filled in rows: the next free place, and the height of its row so far.
  glm::ivec2 cursor_{0};
  int row_height_ = 0;
};

inline RunGlobal<Font> InterfaceFont;

}  // namespace engine
