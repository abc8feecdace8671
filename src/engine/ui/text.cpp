#include "engine/ui/text.h"

#include "engine/ui/internal/font.h"
#include "engine/ui/internal/painter.h"
#include "engine/ui/internal/text_layout.h"

namespace engine {
namespace {

constexpr float kBoldWeight = 0.02f;

/// One coat of the letters: shadow, outline or face.
struct Coat {
  /// How far its edge lies outside the font's, in ems.
  float growth;
  Vec2 origin;
  Color top;
  Color foot;
};

void AddCoat(Painter& painter, const TextLayout& layout, const Coat& coat) {
  const float pixels_per_em = layout.size / painter.PixelSize();
  const float half_pixel = 0.5f / pixels_per_em;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const Font::Glyph glyph = InterfaceFont.GlyphOf(placed.code);
    if (glyph.field.Size().x <= 0) continue;
    // The smoothed edge has to end inside the field, or the letter's whole square would show.
    const float growth = std::min(coat.growth + (placed.bold ? kBoldWeight : 0), Font::kReachOutside - half_pixel);
    const Vec2 ramp{(Font::kReachOutside + Font::kReachInside) * pixels_per_em,
                    (growth - Font::kReachOutside) * pixels_per_em + 0.5f};
    const float unused = std::max(0.0f, Font::kReachOutside - growth - 2 * half_pixel);
    const Rect box{glyph.field.min + unused, glyph.field.max - unused};
    const auto corner = [&](float x, float y) {
      const Vec2 share = (Vec2{x, y} - glyph.field.min) / glyph.field.Size();
      return PaintVertex{coat.origin + placed.position + Vec2{x, y} * layout.size,
                         glm::mix(glyph.uv.min, glyph.uv.max, share), Lerp(coat.foot, coat.top, y / Font::kCapHeight),
                         ramp};
    };
    painter.AddFan(std::array{corner(box.min.x, box.min.y), corner(box.max.x, box.min.y), corner(box.max.x, box.max.y),
                              corner(box.min.x, box.max.y)});
  }
}

}  // namespace

Vec2 Text::Extent() { return Layout(Frame()->Extent()).extent; }

void Text::Paint(Painter& painter, const Rect& rect) {
  const TextLayout& layout = Layout(rect.Size());
  if (layout.glyphs.empty() || layout.size <= 0) return;
  const auto add_behind = [&](Color ink, Vec2 offset) {
    // The coats lie on one another, so those behind have to fade sooner than the face.
    ink.a *= color.a * color.a;
    AddCoat(painter, layout, {weight + outline_width, rect.min + offset * layout.size, ink, ink});
  };
  if (shadow_color.a > 0) add_behind(shadow_color, shadow_offset);
  if (outline_width > 0) add_behind(outline_color, Vec2{0});
  AddCoat(painter, layout, {weight, rect.min, color, color * foot_tint});
  painter.Flush(InterfaceFont.Atlas());
}

const TextLayout& Text::Layout(Vec2 room) {
  if (text != laid_text_ || format != laid_format_ || room != laid_room_) {
    layout_ = LayOutText(text, format, room);
    laid_text_ = text;
    laid_format_ = format;
    laid_room_ = room;
  }
  return layout_;
}

}  // namespace engine
