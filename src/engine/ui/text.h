#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextBaseline { Top, Middle, Bottom };

/// What decides where the letters of a text go.
struct TextFormat {
  /// Height of the font's em, in canvas units.
  float size = 24;
  TextAlign align = TextAlign::Center;
  TextBaseline baseline = TextBaseline::Middle;
  /// Breaks lines between words at the rectangle's width.
  bool wrap = false;
  /// Shrinks the letters until the text is inside the rectangle.
  bool fit = false;
  /// Distance between lines and extra distance between letters, in ems.
  float line_spacing = 1.15f;
  float letter_spacing = 0;

  bool operator==(const TextFormat&) const = default;
};

/// One letter of a laid-out text.
struct PlacedGlyph {
  char32_t code = 0;
  /// Its origin on the baseline, from the rectangle's bottom left.
  Vec2 position{0};
  bool bold = false;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  /// The em after fitting, and the size of the block of lines.
  float size = 0;
  Vec2 extent{0};
};

/// UTF-8 text in a widget. It understands line breaks, tabs and `<b>` ... `</b>`. For text in the scene, put it under a
/// world canvas.
class Text : public Graphic {
 public:
  std::string text;
  TextFormat format;
  /// Thickens the strokes on each side, in ems. With the outline's width it can add up to about 0.2.
  float weight = 0;
  float outline_width = 0;
  Color outline_color{0, 0, 0, 1};
  /// A copy of the outlined letters behind them, offset in ems. There is none while the colour is transparent.
  Color shadow_color{0};
  Vec2 shadow_offset{0, -0.07f};
  /// Multiplies the colour at the foot of the letters, for a gradient.
  Color foot_tint{1};

  /// The room that the letters take in the present rectangle.
  Vec2 Extent();

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  const TextLayout& Layout(Vec2 room);

  TextLayout layout_;
  /// What `layout_` was made from.
  std::string laid_text_;
  TextFormat laid_format_;
  Vec2 laid_room_{-1};
};

}  // namespace engine
