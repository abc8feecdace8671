/*
 * Builds images out of rings of vertices, joined into bands and fans. `Paint` picks the rectangle
 * and the way to fill it, then hands over to `PaintWhole`, which lays down shadow, body and rim in
 * that order, each with its own flush, as their textures and materials can differ. Edges are
 * smoothed by thin bands whose opacity rises inwards. Partial fills either shrink the rectangle or
 * set cuts on the painter, which are taken back afterwards.
 */
#include "engine/ui/image.h"

#include "engine/ui/internal/outline.h"
#include "engine/ui/internal/painter.h"

namespace engine {
namespace {

constexpr float kSpritePixelsPerUnit = 2;
/// A soft edge is made of this many bands.
constexpr int kSoftBands = 4;

using Ring = std::vector<PaintVertex>;

/// Knows the colour and the texture coordinate of each point of an image.
class Surface {
 public:
  Surface(const Image& image, const Rect& rect) : image_{image}, rect_{rect} {}

  PaintVertex At(Vec2 point) const {
    // The share runs from 0 to 1 across the rectangle. `PaintWhole` turns away empty rectangles
    // before this could divide by zero.
    const Vec2 share = (point - rect_.min) / rect_.Size();
    const Vec2 direction = image_.gradient.direction;
    // Dividing by the sum of the components makes the outermost points land on exactly 0 and 1.
    // With the default direction (0, -1) the top edge gives 0.5 + 0.5 * -1 = 0, which is `from`,
    // and the bottom edge gives 1, which is `to`. With (1, 1) the upper right corner gives 0.5 + 1
    // / 2 = 1.
    const float along = 0.5f + glm::dot(share - 0.5f, direction) / (std::abs(direction.x) + std::abs(direction.y));
    const Vec2 uv = image_.sprite ? glm::mix(image_.sprite->UvMin(), image_.sprite->UvMax(), share) : share;
    return {point, uv, image_.color * Lerp(image_.gradient.from, image_.gradient.to, along)};
  }

  Ring Along(const std::vector<Vec2>& points, float opacity) const {
    Ring ring;
    for (const Vec2& point : points) {
      ring.push_back(At(point));
      ring.back().color.a *= opacity;
    }
    return ring;
  }

 private:
  // Held by reference, so a surface must not outlive the image it was made from.
  const Image& image_;
  Rect rect_;
};

// The texture coordinate is a filler, as these rings are flushed without a texture.
Ring Plain(const std::vector<Vec2>& points, Color color, float opacity) {
  Ring ring;
  for (const Vec2& point : points) ring.push_back({point, Vec2{0}, WithAlpha(color, color.a * opacity)});
  return ring;
}

/// Adds bands that go from nothing at growth `outer` to full at growth `inner`, and returns the innermost ring.
template <class MakeRing>
Ring AddFadingEdge(Painter& painter, const Outline& outline, float outer, float inner, MakeRing make_ring) {
  // An edge of up to two pixels gets a single band. So does one where `outer` lies below `inner`,
  // as on the inner side of a rim, because the difference is negative.
  const int bands = outer - inner > 2 * painter.PixelSize() ? kSoftBands : 1;
  Ring last = make_ring(outline.Points(outer), 0.0f);
  for (int band = 1; band <= bands; ++band) {
    const float share = static_cast<float>(band) / static_cast<float>(bands);
    // Smoothstep eases both ends of the fade: with four bands the rings have opacities 0, 0.16,
    // 0.5, 0.84 and 1.
    Ring next = make_ring(outline.Points(Lerp(outer, inner, share)), glm::smoothstep(0.0f, 1.0f, share));
    painter.AddBand(last, next);
    last = std::move(next);
  }
  return last;
}

void PaintShadow(const Image& image, Painter& painter, const Rect& rect) {
  const DropShadow& shadow = image.shadow;
  const Outline outline{{rect.min + shadow.offset, rect.max + shadow.offset},
                        std::max(image.corner_radius, shadow.blur / 2),
                        painter.PixelSize()};
  const auto shade = [&](const std::vector<Vec2>& points, float opacity) {
    return Plain(points, shadow.color, opacity * image.color.a);
  };
  // With the default blur of 8 and offset of length 4, and pixels no larger than the blur, the
  // edge fades from 4 outside to 4 inside, and the solid band goes on to 8 inside. Without blur
  // the edge is still one pixel wide.
  const float reach = std::max(shadow.blur, painter.PixelSize()) / 2;
  const Ring core = AddFadingEdge(painter, outline, reach, -reach, shade);
  // The middle would be hidden, or would darken an image that is fading.
  painter.AddBand(core, shade(outline.Points(-reach - glm::length(shadow.offset)), 1));
  painter.Flush(nullptr);
}

void PaintRim(const Image& image, Painter& painter, const Outline& outline) {
  const float half_pixel = painter.PixelSize() / 2;
  const auto rim = [&](const std::vector<Vec2>& points, float opacity) {
    return Plain(points, image.rim_color, opacity * image.color.a);
  };
  const float inner = -std::max(image.rim_width, painter.PixelSize());
  // Each call returns its ring of full opacity, and the band between the two is the solid rim. For
  // a width of 4 and a pixel of 1, the outer side fades in from 0.5 to -0.5, the inner side from
  // -4.5 to -3.5, and the solid part lies between -0.5 and -3.5.
  painter.AddBand(AddFadingEdge(painter, outline, half_pixel, -half_pixel, rim),
                  AddFadingEdge(painter, outline, inner - half_pixel, inner + half_pixel, rim));
  painter.Flush(nullptr);
}

void AddSlices(const Sprite& sprite, const Surface& surface, Painter& painter, const Rect& rect) {
  const Vec2 low{sprite.border.x, sprite.border.y};
  const Vec2 high{sprite.border.z, sprite.border.w};
  // Borders normally take half a canvas unit per pixel. When they do not fit, they shrink until
  // they meet: borders of 40 and 40 in a width of 20 get 20 / 80 = 0.25. The lower limit of 1
  // avoids a division by zero on an axis without borders. Each axis has its own scale.
  const Vec2 scale = glm::min(Vec2{1 / kSpritePixelsPerUnit}, rect.Size() / glm::max(low + high, 1.0f));
  const Vec2 places[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 shares[] = {Vec2{0}, low / sprite.size, 1.0f - high / sprite.size, Vec2{1}};
  const auto corner = [&](int column, int row) {
    // The colour follows the place in the whole rectangle, so a gradient runs across all nine
    // slices; only the texture coordinate is replaced by the slice's own.
    PaintVertex vertex = surface.At({places[column].x, places[row].y});
    vertex.uv = glm::mix(sprite.UvMin(), sprite.UvMax(), Vec2{shares[column].x, shares[row].y});
    return vertex;
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.AddFan(std::array{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                corner(column, row + 1)});
    }
  }
}

void PaintWhole(const Image& image, Painter& painter, const Rect& rect) {
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  if (image.shadow.color.a > 0) PaintShadow(image, painter, rect);

  const Surface surface{image, rect};
  const Outline outline{rect, image.corner_radius, painter.PixelSize()};
  const bool has_rim = image.rim_width > 0 && image.rim_color.a > 0;
  // A sliced sprite ignores `corner_radius` and `feather` for its body, though its shadow and rim
  // still follow the radius.
  if (image.sprite && image.sprite->border != Vec4{0}) {
    AddSlices(*image.sprite, surface, painter, rect);
  } else if (image.corner_radius <= 0 && image.feather <= 0) {
    painter.AddFan(surface.Along(outline.Points(0), 1));
  } else {
    const float half_pixel = painter.PixelSize() / 2;
    // An opaque rim hides the edge, which would otherwise shine through its smoothing.
    const float edge = has_rim && image.rim_color.a >= 1 ? -image.rim_width / 2 : 0;
    painter.AddFan(AddFadingEdge(painter, outline, edge + half_pixel, edge - std::max(image.feather, half_pixel),
                                 [&](const auto& points, float opacity) { return surface.Along(points, opacity); }));
  }
  painter.Flush(image.sprite ? image.sprite->texture : nullptr, image.material);
  // The rim comes last, as it lies over the edge of the body.
  if (has_rim) PaintRim(image, painter, outline);
}

Rect FilledPart(Rect rect, FillMode mode, float fill) {
  // At a fill of 0.25 a width of 200 loses 150, taken from the side opposite to where the filling
  // starts. The y axis points up, so `FromBottom` lowers the maximum.
  const Vec2 empty = rect.Size() * (1 - fill);
  if (mode == FillMode::FromLeft) rect.max.x -= empty.x;
  if (mode == FillMode::FromRight) rect.min.x += empty.x;
  if (mode == FillMode::FromBottom) rect.max.y -= empty.y;
  if (mode == FillMode::FromTop) rect.min.y += empty.y;
  return rect;
}

/// A wedge of at most half a turn. Turns count clockwise from the top.
void PaintWedge(const Image& image, Painter& painter, const Rect& rect, float from_turn, float to_turn) {
  // This is the normal of a cut, pointing to the side that comes next clockwise: (1, 0) at turn 0
  // keeps the right half. The end of the wedge uses the opposite normal. From 0 to 0.25 the two
  // cuts keep what is right of and above the centre, the upper right quarter.
  const auto clockwise = [](float turn) { return Vec2{std::cos(2 * kPi * turn), -std::sin(2 * kPi * turn)}; };
  const size_t outer_cuts = painter.CutCount();
  painter.Cut(rect.Center(), clockwise(from_turn));
  painter.Cut(rect.Center(), -clockwise(to_turn));
  PaintWhole(image, painter, rect);
  painter.RestoreCuts(outer_cuts);
}

Rect PictureRect(const Image& image, const Rect& rect) {
  if (!image.keep_aspect || !image.sprite) return rect;
  // The tighter axis decides: a sprite of 100 x 50 in a rectangle of 200 x 200 has room for 2 and
  // 4 times its size, and becomes 200 x 100 in the middle.
  const Vec2 room = rect.Size() / image.sprite->size;
  const Vec2 size = image.sprite->size * std::min(room.x, room.y);
  return Rect::FromSize(rect.Center() - size / 2.0f, size);
}

}  // namespace

void Image::SetTexture(TexturePtr texture) { sprite = Sprite::Create(std::move(texture)); }

void Image::SetNativeSize() {
  if (!sprite) return;
  const Ref<Widget> frame = Frame();
  frame->SetAnchor(frame->AnchorMin());
  frame->SetSize(sprite->size / kSpritePixelsPerUnit);
}

bool Image::IsSolidAt(Vec2 local_point, const Rect& rect) const {
  if (min_hit_alpha <= 0 || !sprite) return true;
  const Rect picture = PictureRect(*this, rect);
  // The half step of 1/255 makes up for alpha stored in 8 bits: a threshold of 0.5 is 127.5 steps,
  // and a pixel of 127 still passes.
  return picture.Contains(local_point) &&
         sprite->texture->Sample(Surface{*this, picture}.At(local_point).uv).a >= min_hit_alpha - 0.5f / 255;
}

void Image::Paint(Painter& painter, const Rect& rect) {
  // An icon that has not been given its picture yet is not a white square.
  if (keep_aspect && !sprite) return;
  const Rect picture = PictureRect(*this, rect);
  if (fill_mode == FillMode::Whole || fill >= 1) return PaintWhole(*this, painter, picture);
  // Written as a negation so that a fill that is not a number draws nothing either.
  if (!(fill > 0)) return;

  if (fill_mode == FillMode::Radial) {
    // Two cuts cannot leave more than half a turn, so a larger fill takes two wedges: 0.75 is
    // drawn as 0 to 0.5 and 0.5 to 0.75.
    PaintWedge(*this, painter, picture, 0, std::min(fill, 0.5f));
    if (fill > 0.5f) PaintWedge(*this, painter, picture, 0.5f, fill);
    return;
  }
  // A plain shape shrinks, so that a bar keeps its round end; a picture is cut.
  const Rect part = FilledPart(picture, fill_mode, fill);
  // The gradient then spans the shrunken part, not the full rectangle.
  if (!sprite) return PaintWhole(*this, painter, part);
  const size_t outer_cuts = painter.CutCount();
  painter.Cut(part.min, {1, 0});
  painter.Cut(part.min, {0, 1});
  painter.Cut(part.max, {-1, 0});
  painter.Cut(part.max, {0, -1});
  // The full picture is painted under the cuts, so texture and gradient stay in place while the
  // fill moves. The cuts apply to its shadow and rim as well.
  PaintWhole(*this, painter, picture);
  painter.RestoreCuts(outer_cuts);
}

void DecodeImagesAhead(std::span<const Node* const> roots) {
  std::vector<std::vector<const Texture*>> groups;
  for (const Node* root : roots) {
    // Each root gets a group, even one without pictures, so groups and roots stay in step.
    std::vector<const Texture*>& textures = groups.emplace_back();
    for (const Ref<Image>& image : root->GetAllInChildren<Image>(Inactive::Include)) {
      if (image->sprite && image->sprite->texture) textures.push_back(image->sprite->texture.get());
    }
  }
  Texture::DecodeAhead(groups);
}

}  // namespace engine
