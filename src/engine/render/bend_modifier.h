#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A fold across a sheet, in the mesh's own space. What lies beyond the fold rolls up and then runs on straight.
struct Fold {
  /// Moves one vertex.
  void Apply(Vec3& position, Vec3& normal) const;
  bool operator==(const Fold&) const = default;

  Vec3 offset{0.0f};              ///< A point on the fold.
  Vec3 toward{1.0f, 0.0f, 0.0f};  ///< From the fold into the lifted part.
  Vec3 lift{0.0f, 0.0f, -1.0f};   ///< Away from what the sheet lies on.
  float radius = 0.01f;           ///< Of the roll.
  float angle = 140.0f;           ///< Degrees through which the sheet turns.
};

/// Peels the mesh of its node's renderer, after its blend shapes. Only the picture changes, never the mesh itself,
/// so swapping the mesh needs no notice. While disabled the mesh is drawn flat.
class BendModifier : public Component, public Fold {};

}  // namespace engine
