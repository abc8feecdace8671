/*
 * Paints, samples, layers and filters pictures stored as rows of straight-alpha colours. Blurring
 * and resizing share one filter that runs twice, each pass handling one direction and swapping
 * rows with columns. The filter weighs colours by alpha and so loses the colour of wholly
 * transparent pixels; bleeding therefore belongs after blurring or resizing.
 */
#include "kit/image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {

Color Premultiplied(Color color) { return {Vec3(color) * color.a, color.a}; }

Color Straight(Color color) { return color.a > 0 ? Color(Vec3(color) / color.a, color.a) : kClear; }

/// Filters each row to `width` pixels with a bell of that radius (in source pixels) and returns the rows as columns, so
/// that two passes filter both ways.
Image FilterRowsIntoColumns(const Image& source, int width, float radius) {
  // Height and width trade places here, and the second pass trades them back. A width below 1
  // throws here, before it divides anything.
  Image result(source.Height(), width);
  const float step = static_cast<float>(source.Width()) / width;
  std::vector<float> weights;
  for (int x = 0; x < width; ++x) {
    // Pixel centres lie at half steps. From 4 pixels to 2, step is 2 and x = 0 gives 0.5, midway
    // between source pixels 0 and 1; a radius of 2 then takes taps -1 to 2.
    const float center = (x + 0.5f) * step - 0.5f;
    const int first = static_cast<int>(std::ceil(center - radius));
    weights.clear();
    float total = 0;
    for (int tap = first; tap <= center + radius; ++tap) {
      total += weights.emplace_back(glm::smoothstep(0.f, radius, radius - std::abs(tap - center)));
    }
    for (int y = 0; y < source.Height(); ++y) {
      Color sum{0};
      int tap = first;
      // Taps beyond an edge repeat the edge pixel.
      for (float weight : weights)
        sum += weight * Premultiplied(source.At(std::clamp(tap++, 0, source.Width() - 1), y));
      // With a radius of at least 1, some tap lies within half a pixel of the centre, so total is
      // above 0.
      result.At(y, x) = Straight(sum / total);
    }
  }
  return result;
}

}  // namespace

Image::Image(int width, int height, Color fill) : width_(width), height_(height) {
  if (width < 1 || height < 1) throw std::invalid_argument("a picture needs at least one pixel");
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

Image::Image(int width, int height, const std::function<Color(Vec2)>& paint) : Image(width, height) {
  Change([&](Vec2 uv, Color) { return paint(uv); });
}

Vec2 Image::CenterOf(int x, int y) const { return {(x + 0.5f) / width_, (y + 0.5f) / height_}; }

Color Image::Sample(Vec2 uv) const {
  const Vec2 size(width_, height_);
  // Adding size keeps the point positive, so that the integer cast rounds down and % wraps. With
  // width 4 and u = 0 the point is 3.5, an even mix of pixels 3 and 0.
  const Vec2 point = glm::fract(uv) * size - 0.5f + size;
  const glm::ivec2 cell(point);
  const Vec2 within = point - Vec2(cell);
  const auto row = [&](int y) {
    return glm::mix(At(cell.x % width_, y % height_), At((cell.x + 1) % width_, y % height_), within.x);
  };
  return glm::mix(row(cell.y), row(cell.y + 1), within.y);
}

Image& Image::Change(const std::function<Color(Vec2, Color)>& change) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) At(x, y) = change(CenterOf(x, y), At(x, y));
  }
  return *this;
}

Image& Image::Overlay(const Image& top, float opacity) {
  if (top.width_ != width_ || top.height_ != height_) return Overlay(top.Resized(width_, height_), opacity);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    pixels_[i] = Over(WithAlpha(top.pixels_[i], top.pixels_[i].a * opacity), pixels_[i]);
  }
  return *this;
}

Image& Image::Bleed(int pixels) {
  std::vector<bool> colored(pixels_.size());
  for (size_t i = 0; i < pixels_.size(); ++i) colored[i] = pixels_[i].a > 0;
  for (int pass = 0; pass < pixels; ++pass) {
    // Reading from a copy lets colour spread one pixel per pass; otherwise it would run along the
    // scan within a single pass.
    const std::vector<bool> before = colored;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (before[y * width_ + x]) continue;
        Color sum{0};
        for (glm::ivec2 next : {glm::ivec2(x - 1, y), {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
          const bool inside = next.x >= 0 && next.y >= 0 && next.x < width_ && next.y < height_;
          // An alpha of 1 makes sum.a count the neighbours, including those that earlier passes
          // coloured but left transparent.
          if (inside && before[next.y * width_ + next.x]) sum += WithAlpha(At(next.x, next.y), 1);
        }
        if (sum.a == 0) continue;
        At(x, y) = WithAlpha(sum / sum.a, 0);
        colored[y * width_ + x] = true;
      }
    }
  }
  return *this;
}

Image Image::Blurred(float radius_pixels) const {
  // The extra 1 makes a blur of 0 keep each pixel: its neighbours, at distance 1, then weigh
  // nothing.
  const float radius = radius_pixels + 1;
  return FilterRowsIntoColumns(FilterRowsIntoColumns(*this, width_, radius), height_, radius);
}

Image Image::Resized(int width, int height) const {
  // Shrinking 8 pixels to 2 gives radius 4, wide enough that no source pixel is skipped; enlarging
  // stays at 1.
  const auto radius = [](int from, int to) { return std::max(1.f, static_cast<float>(from) / to); };
  const Image columns = FilterRowsIntoColumns(*this, width, radius(width_, width));
  return FilterRowsIntoColumns(columns, height, radius(height_, height));
}

}  // namespace art
