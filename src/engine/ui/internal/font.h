#pragma once

#include <memory>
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
  /// Makes the letter's field at its first use.
  Glyph GlyphOf(char32_t code);
  /// The latest atlas, made at the first call if need be.
  const TexturePtr& Atlas();
  /// A place in every atlas that is opaque white all around, where a plain shape can take its colour from.
  static Vec2 WhiteUv();

 private:
  struct Faces;

  Faces& OpenFaces();
  Glyph Rasterize(char32_t code);
  glm::ivec2 Reserve(glm::ivec2 size);

  std::unique_ptr<Faces> faces_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  TexturePtr atlas_;
  /// The atlas is filled in rows: the next free place, and the height of its row so far.
  glm::ivec2 cursor_{0};
  int row_height_ = 0;
};

inline RunGlobal<Font> InterfaceFont;

}  // namespace engine
