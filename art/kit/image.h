#pragma once

#include <functional>
#include <vector>

#include "kit/color.h"

namespace art {

/// A picture. Row 0 is the bottom one, where the texture coordinate v is 0.
class Image {
 public:
  Image(int width, int height, Color fill = kClear);
  /// Asks `paint` for the colour at the centre of every pixel; uv runs from 0 to 1.
  Image(int width, int height, const std::function<Color(Vec2 uv)>& paint);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Color& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Color& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  /// Filters between pixels and repeats outside 0 to 1.
  Color Sample(Vec2 uv) const;

  /// Replaces every pixel by what `change` makes of it.
  Image& Change(const std::function<Color(Vec2 uv, Color color)>& change);
  /// Lays `top` over this picture, stretched to its size.
  Image& Overlay(const Image& top, float opacity = 1);
  /// Gives wholly transparent pixels the colour of their neighbours, so that filtering draws no dark fringe.
  Image& Bleed(int pixels);

  Image Blurred(float radius_pixels) const;
  Image Resized(int width, int height) const;

 private:
  Vec2 CenterOf(int x, int y) const;

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace art
