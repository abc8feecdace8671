/*
 * Records outlines as lists of steps and paints them with cairo, either as flat colours or as
 * gradients. Painting a contour replays its steps as the pen's path, sets the ink as the source
 * and then fills or strokes. The canvas keeps one pen whose transformation and clip apply to
 * whatever is painted, so Placed and Clipped change them only while their callback runs. ToImage
 * copies the pixels out, and DrawSvg uses the same surface for librsvg.
 */
#include "kit/canvas.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {

/// How far the handles of a quarter circle reach, as a share of its radius.
constexpr float kQuarterHandle = 0.5523f;

// Turns the points into Bézier pieces whose handles are a sixth of the step between the
// neighbours. For x = 0, 3, 6 the first piece has handles at 0.5 and 2. An open line repeats its
// end points as the missing neighbours, and a closed one wraps around. Needs at least one point.
Contour SmoothContour(const std::vector<Vec2>& points, bool closed) {
  const int count = static_cast<int>(points.size());
  const auto at = [&](int i) { return points.at(closed ? (i + count) % count : std::clamp(i, 0, count - 1)); };
  Contour contour;
  contour.MoveTo(at(0));
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    contour.CurveTo(at(i) + (at(i + 1) - at(i - 1)) / 6.f, at(i + 1) - (at(i + 2) - at(i)) / 6.f, at(i + 1));
  }
  return closed ? contour.Close() : contour;
}

// Goes around from `low`, with a straight side and then a quarter curve at each corner. When
// `radii` is half the size the straight sides vanish and an ellipse is left.
Contour RoundedContour(Vec2 low, Vec2 high, Vec2 radii) {
  const Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
  const Vec2 sides[] = {{radii.x, 0}, {0, radii.y}, {-radii.x, 0}, {0, -radii.y}};
  Contour contour;
  contour.MoveTo(low + sides[0]);
  for (int i = 1; i <= 4; ++i) {
    // The fourth turn wraps to corner 0, which ends the outline where it began.
    const Vec2 corner = corners[i % 4], arriving = sides[i - 1], leaving = sides[i % 4];
    contour.LineTo(corner - arriving);
    // Handles are measured back from the corner, so a reach of 0.5523 from the arc's end leaves
    // 0.4477 of the radius.
    contour.CurveTo(corner - arriving * (1 - kQuarterHandle), corner + leaving * (1 - kQuarterHandle),
                    corner + leaving);
  }
  return contour.Close();
}

uint32_t* RowOf(cairo_surface_t* surface, int row_from_top) {
  // The stride counts bytes and may include padding, so the row is found before the cast to
  // pixels.
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                     row_from_top * cairo_image_surface_get_stride(surface));
}

void ThrowIfSet(GError* error) {
  if (!error) return;
  // The text belongs to the error, so it is copied before the error is freed.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error("bad SVG: " + message);
}

}  // namespace

Contour& Contour::MoveTo(Vec2 point) {
  steps_.push_back({Verb::Move, {point}});
  return *this;
}

Contour& Contour::LineTo(Vec2 point) {
  steps_.push_back({Verb::Line, {point}});
  return *this;
}

Contour& Contour::CurveTo(Vec2 first_handle, Vec2 second_handle, Vec2 point) {
  steps_.push_back({Verb::Curve, {first_handle, second_handle, point}});
  return *this;
}

Contour& Contour::Close() {
  steps_.push_back({Verb::Close, {}});
  return *this;
}

Contour Contour::Line(const std::vector<Vec2>& points) {
  Contour contour;
  // An empty list throws here, for polygons as well.
  contour.MoveTo(points.at(0));
  for (size_t i = 1; i < points.size(); ++i) contour.LineTo(points[i]);
  return contour;
}

Contour Contour::Polygon(const std::vector<Vec2>& points) { return Line(points).Close(); }

Contour Contour::Curve(const std::vector<Vec2>& points) { return SmoothContour(points, false); }

Contour Contour::Blob(const std::vector<Vec2>& points) { return SmoothContour(points, true); }

Contour Contour::Circle(Vec2 center, float radius) { return Ellipse(center, Vec2(radius)); }

Contour Contour::Ellipse(Vec2 center, Vec2 radii) { return RoundedContour(center - radii, center + radii, radii); }

Contour Contour::Rectangle(Vec2 low, Vec2 high, float corner_radius) {
  // Each axis is limited on its own: a 0.4 by 0.1 rectangle with radius 0.1 gets corners 0.1 wide
  // and 0.05 high.
  return RoundedContour(low, high, glm::min(Vec2(corner_radius), (high - low) / 2.f));
}

Contour Contour::Star(Vec2 center, float outer_radius, float inner_radius, int tips) {
  std::vector<Vec2> points;
  for (int i = 0; i < tips * 2; ++i) {
    // Starts straight up and goes clockwise, alternating tips and notches; five tips make steps of
    // 36 degrees.
    const float angle = kPi * i / tips;
    points.push_back(center + Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? inner_radius : outer_radius));
  }
  return Polygon(points);
}

Contour Contour::Heart(Vec2 center, float radius) {
  const auto at = [&](float x, float y) { return center + Vec2(x, y) * radius; };
  // Runs from the bottom tip up the right side to the notch at 0.5, then down the mirrored left
  // side.
  return Contour()
      .MoveTo(at(0, -0.9f))
      .CurveTo(at(0.45f, -0.5f), at(1, -0.15f), at(1, 0.35f))
      .CurveTo(at(1, 1), at(0.2f, 1.05f), at(0, 0.5f))
      .CurveTo(at(-0.2f, 1.05f), at(-1, 1), at(-1, 0.35f))
      .CurveTo(at(-1, -0.15f), at(-0.45f, -0.5f), at(0, -0.9f))
      .Close();
}

Ink Ink::Linear(Vec2 from, Vec2 to, std::vector<Color> colors) {
  // The colour only satisfies the constructor and is replaced at once.
  Ink ink(kClear);
  ink.colors_ = std::move(colors);
  ink.from_ = from;
  ink.to_ = to;
  return ink;
}

Ink Ink::Radial(Vec2 center, float radius, std::vector<Color> colors) {
  Ink ink = Linear(center, center, std::move(colors));
  // Dip tells radial from linear by a radius above 0, so a radius of 0 would not be taken as
  // radial.
  ink.radius_ = radius;
  return ink;
}

struct Canvas::Surface {
  cairo_surface_t* pixels;
  cairo_t* pen;
};

Canvas::Canvas(int width, int height, Color background) : surface_(std::make_unique<Surface>()) {
  surface_->pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* pen = surface_->pen = cairo_create(surface_->pixels);
  // Puts the origin at the bottom left with y up. Both axes scale by the width, so on a 200 by 100
  // canvas the top right corner is (1, 0.5).
  cairo_translate(pen, 0, height);
  cairo_scale(pen, width, -width);
  cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  Dip(background);
  cairo_paint(pen);
}

Canvas::~Canvas() {
  cairo_destroy(surface_->pen);
  cairo_surface_destroy(surface_->pixels);
}

void Canvas::Trace(const Contour& contour) {
  cairo_t* pen = surface_->pen;
  cairo_new_path(pen);
  for (const auto& [verb, at] : contour.steps_) {
    switch (verb) {
      case Contour::Verb::Move:
        cairo_move_to(pen, at[0].x, at[0].y);
        break;
      case Contour::Verb::Line:
        cairo_line_to(pen, at[0].x, at[0].y);
        break;
      case Contour::Verb::Curve:
        cairo_curve_to(pen, at[0].x, at[0].y, at[1].x, at[1].y, at[2].x, at[2].y);
        break;
      case Contour::Verb::Close:
        cairo_close_path(pen);
        break;
    }
  }
}

void Canvas::Dip(const Ink& ink) {
  // A single colour has to be handled apart, as the spacing of the stops below divides by the
  // count less one. An ink without colours throws.
  if (ink.colors_.size() < 2) {
    const Color color = ink.colors_.at(0);
    cairo_set_source_rgba(surface_->pen, color.r, color.g, color.b, color.a);
    return;
  }
  cairo_pattern_t* gradient =
      ink.radius_ > 0 ? cairo_pattern_create_radial(ink.from_.x, ink.from_.y, 0, ink.to_.x, ink.to_.y, ink.radius_)
                      : cairo_pattern_create_linear(ink.from_.x, ink.from_.y, ink.to_.x, ink.to_.y);
  for (size_t i = 0; i < ink.colors_.size(); ++i) {
    const Color color = ink.colors_[i];
    // Three colours land at 0, 0.5 and 1.
    cairo_pattern_add_color_stop_rgba(gradient, i / (ink.colors_.size() - 1.0), color.r, color.g, color.b, color.a);
  }
  // Cairo fixes the gradient to the transformation in force now, so inside Placed it moves and
  // scales with the drawing. The pen takes its own reference, which lets ours go straight after.
  cairo_set_source(surface_->pen, gradient);
  cairo_pattern_destroy(gradient);
}

Canvas& Canvas::Fill(const Contour& contour, const Ink& ink) {
  Trace(contour);
  Dip(ink);
  cairo_fill(surface_->pen);
  return *this;
}

Canvas& Canvas::Stroke(const Contour& contour, const Ink& ink, float width) {
  Trace(contour);
  Dip(ink);
  cairo_set_line_width(surface_->pen, width);
  cairo_stroke(surface_->pen);
  return *this;
}

Canvas& Canvas::Erase(const Contour& contour) {
  // With this operator the fill removes what is there and its colour has no effect. Normal
  // painting must be restored afterwards, or later calls would erase too.
  cairo_set_operator(surface_->pen, CAIRO_OPERATOR_CLEAR);
  Fill(contour, kBlack);
  cairo_set_operator(surface_->pen, CAIRO_OPERATOR_OVER);
  return *this;
}

Canvas& Canvas::Text(const std::string& text, Vec2 center, float size, const Ink& ink) {
  cairo_t* pen = surface_->pen;
  cairo_select_font_face(pen, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // The negative height cancels the canvas's upward y, which would otherwise turn the letters
  // upside down.
  const cairo_matrix_t upright{size, 0, 0, -size, 0, 0};
  cairo_set_font_matrix(pen, &upright);
  cairo_text_extents_t box;
  cairo_text_extents(pen, text.c_str(), &box);
  cairo_new_path(pen);
  // Centres the box of the visible letters, not the baseline, so the baseline shifts with the
  // letters used.
  cairo_move_to(pen, center.x - box.x_bearing - box.width / 2, center.y - box.y_bearing - box.height / 2);
  cairo_text_path(pen, text.c_str());
  Dip(ink);
  cairo_fill(pen);
  return *this;
}

Canvas& Canvas::Draw(const Image& image, Vec2 low, Vec2 high) {
  cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width(), image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Color color = glm::clamp(image.At(x, y), 0.f, 1.f);
      // Cairo stores colours multiplied by alpha. Opaque red at alpha 0.5 becomes 128 in both red
      // and alpha; the clamp above keeps each value within its byte.
      const glm::uvec4 bytes(WithAlpha(color * color.a, color.a) * 255.f + 0.5f);
      RowOf(source, y)[x] = bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
    }
  }
  // Cairo must be told of pixels written behind its back before it reads them.
  cairo_surface_mark_dirty(source);
  cairo_t* pen = surface_->pen;
  cairo_save(pen);
  cairo_translate(pen, low.x, low.y);
  // Fits one unit to one image pixel, and must come before the source is set, as that fixes the
  // image's placement. Row 0 of the image lands at `low.y`.
  cairo_scale(pen, (high.x - low.x) / image.Width(), (high.y - low.y) / image.Height());
  cairo_set_source_surface(pen, source, 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
  cairo_surface_destroy(source);
  return *this;
}

Canvas& Canvas::Placed(Vec2 origin, float degrees, float scale, const std::function<void()>& draw) {
  cairo_t* pen = surface_->pen;
  cairo_save(pen);
  // Cairo applies the last of these to points first: scale, then turn, then move.
  cairo_translate(pen, origin.x, origin.y);
  cairo_rotate(pen, glm::radians(degrees));
  cairo_scale(pen, scale, scale);
  draw();
  cairo_restore(pen);
  return *this;
}

Canvas& Canvas::Clipped(const Contour& contour, const std::function<void()>& draw) {
  cairo_save(surface_->pen);
  Trace(contour);
  // A clip can only narrow the one in force, so nested calls intersect, and restoring the saved
  // state is what widens it again.
  cairo_clip(surface_->pen);
  draw();
  cairo_restore(surface_->pen);
  return *this;
}

Image Canvas::ToImage() const {
  // A cairo context keeps its first error and ignores later drawing, so one check here covers the
  // pen's earlier calls.
  const cairo_status_t status = cairo_status(surface_->pen);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  cairo_surface_t* pixels = surface_->pixels;
  cairo_surface_flush(pixels);
  Image image(cairo_image_surface_get_width(pixels), cairo_image_surface_get_height(pixels));
  for (int y = 0; y < image.Height(); ++y) {
    // Surface rows run from the top and image rows from the bottom.
    const uint32_t* row = RowOf(pixels, image.Height() - 1 - y);
    for (int x = 0; x < image.Width(); ++x) {
      const float alpha = (row[x] >> 24) / 255.f;
      // Divides the stored alpha back out; fully transparent pixels are skipped, since that would
      // be 0 / 0.
      if (alpha > 0) image.At(x, y) = WithAlpha(Rgb(row[x]) / alpha, alpha);
    }
  }
  return image;
}

Image DrawSvg(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  ThrowIfSet(error);
  RsvgRectangle view{0, 0, static_cast<double>(width), static_cast<double>(height)};
  // Only a zero width asks for the document's own size, which then replaces both sides of the
  // view.
  if (width == 0 && !rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &view.width, &view.height)) {
    throw std::runtime_error("the SVG has no width and height");
  }
  Canvas canvas(static_cast<int>(std::lround(view.width)), static_cast<int>(std::lround(view.height)));
  // Drops the constructor's flip and scale, because the view is given in pixels with y down.
  cairo_identity_matrix(canvas.surface_->pen);
  rsvg_handle_render_document(document.get(), canvas.surface_->pen, &view, &error);
  ThrowIfSet(error);
  return canvas.ToImage();
}

}  // namespace art
