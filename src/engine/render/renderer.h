#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/node.h"

namespace engine {

class Camera;
class DrawList;

/// A camera draws these one after another.
enum class DrawStage { Background, Opaque, Transparent, Overlay };

/// A component that cameras draw, while it is enabled and its node active and on one of their layers.
///
/// Transparent things are drawn by rising `sorting_order`, then from far to near, then in the order of the tree.
class Renderer : public Component {
 public:
  /// Adds what belongs to `stage` to the camera's list. Must not change the scene.
  virtual void Draw(DrawList& list, DrawStage stage) = 0;
  /// The box that holds it, in world space. Without one it is never culled and sorts by its node's position.
  virtual std::optional<Bounds> WorldBounds() const { return std::nullopt; }
  /// True when cameras leave the renderers below this node to it (see `DrawList::AddRenderers`).
  virtual bool DrawsDescendants() const { return false; }
  virtual bool IsSeenBy(const Camera& camera) const;

  int sorting_order = 0;
};

}  // namespace engine
