#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/image.h"

namespace art {

/// An outline to fill or stroke.
class Contour {
 public:
  Contour& MoveTo(Vec2 point);
  Contour& LineTo(Vec2 point);
  Contour& CurveTo(Vec2 first_handle, Vec2 second_handle, Vec2 point);
  Contour& Close();

  static Contour Line(const std::vector<Vec2>& points);
  static Contour Polygon(const std::vector<Vec2>& points);
  /// A smooth line, or a smooth closed shape, through the points.
  static Contour Curve(const std::vector<Vec2>& points);
  static Contour Blob(const std::vector<Vec2>& points);
  static Contour Circle(Vec2 center, float radius);
  static Contour Ellipse(Vec2 center, Vec2 radii);
  static Contour Rectangle(Vec2 low, Vec2 high, float corner_radius = 0);
  static Contour Star(Vec2 center, float outer_radius, float inner_radius, int tips = 5);
  static Contour Heart(Vec2 center, float radius);

 private:
  friend class Canvas;
  enum class Verb { Move, Line, Curve, Close };
  struct Step {
    Verb verb;
    Vec2 points[3];
  };
  std::vector<Step> steps_;
};

/// What a contour is painted with: a colour, or a gradient through evenly spaced colours.
class Ink {
 public:
  Ink(Color color) : colors_{color} {}
  static Ink Linear(Vec2 from, Vec2 to, std::vector<Color> colors);
  static Ink Radial(Vec2 center, float radius, std::vector<Color> colors);

 private:
  friend class Canvas;
  std::vector<Color> colors_;
  Vec2 from_{0};
  Vec2 to_{0};
  float radius_ = 0;
};

/// Paints shapes with smooth edges. x runs right from 0 to 1 and y up, in the same unit: on a square canvas, points are
/// texture coordinates.
class Canvas {
 public:
  Canvas(int width, int height, Color background = kClear);
  ~Canvas();

  Canvas& Fill(const Contour& contour, const Ink& ink);
  /// Ends and corners are round.
  Canvas& Stroke(const Contour& contour, const Ink& ink, float width);
  Canvas& Erase(const Contour& contour);
  /// One centred line in the game's bold rounded type.
  Canvas& Text(const std::string& text, Vec2 center, float size, const Ink& ink);
  Canvas& Draw(const Image& image, Vec2 low, Vec2 high);

  /// Runs `draw` with the origin moved to `origin`, turned anticlockwise and scaled.
  Canvas& Placed(Vec2 origin, float degrees, float scale, const std::function<void()>& draw);
  /// Runs `draw` with painting kept inside `contour`.
  Canvas& Clipped(const Contour& contour, const std::function<void()>& draw);

  Image ToImage() const;

 private:
  friend Image DrawSvg(const std::string& svg, int width, int height);
  void Trace(const Contour& contour);
  void Dip(const Ink& ink);

  struct Surface;
  std::unique_ptr<Surface> surface_;
};

/// Draws the text of an SVG document; without a size, at the document's own width and height.
Image DrawSvg(const std::string& svg, int width = 0, int height = 0);

}  // namespace art
