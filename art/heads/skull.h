#pragma once

#include "heads/head_look.h"

namespace art {

/// The smooth form of a head, in head units: with its nose and shut lids, without lips and ears. Above the eyes it is
/// the same for every look, so any hair fits any head.
class Skull {
 public:
  explicit Skull(HeadLook look = {}) : look_(std::move(look)) {}

  const HeadLook& Look() const { return look_; }

  /// Roughly the distance to the skin; negative inside.
  float Distance(Vec3 point) const;
  Vec3 NormalAt(Vec3 point) const;
  /// Where a ray from a point inside leaves the head.
  Vec3 Exit(Vec3 inside, Vec3 direction) const;
  /// The skin at a place of the front view.
  Vec3 Front(Vec2 place) const;

 private:
  float Relief(Vec2 place) const;
  float WithNose(float head, Vec3 point) const;

  HeadLook look_;
};

}  // namespace art
