#pragma once

#include "heads/skull.h"
#include "kit/curve.h"
#include "kit/model.h"

/// What the strips and the cup share: each is made to lie on several faces, and has a place and a guide on the head.
namespace art {

/// A fold crosses a strip from x = 0.04 to -0.04, so each is modelled a little less wide than that.
inline constexpr float kStripHalfWidth = 0.037f;

/// The skulls of the looks that pass the test.
std::vector<Skull> SkullsWhere(const std::function<bool(const HeadLook&)>& test);
/// The z of the skin that stands out most at a place of the front view.
float Foremost(const std::vector<Skull>& skulls, Vec2 place);

/// Where something snaps on, in head units.
struct Fitting {
  Vec3 origin;
  float half_width;
  /// Of its container, in the head bone's space. It snaps within a hundredth of that.
  float container_scale = 1;

  /// From head units to the strip's own.
  Vec3 ToStrip(Vec3 point) const { return (point - origin) * kStripHalfWidth / half_width; }
  /// A model of the node `name`, scaled to be of the right size in its container.
  Model Worn(const std::string& name, Mesh mesh, std::vector<Material> materials) const;
  /// The nodes "Container" and "Guide", which runs along `outline`, in the head bone's space.
  Model Place(const Path& outline, float line_width) const;
};

}  // namespace art
