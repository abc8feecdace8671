#pragma once

#include <vector>

namespace engine {

class Camera;
class Light;
class Renderer;

/// The enabled components of the active nodes that drawing needs, in the order of the tree.
struct SceneIndex {
  /// Gathered again only after the tree changed. Valid until it next does.
  static const SceneIndex& Current();

  std::vector<Renderer*> renderers;  ///< Without those that an ancestor draws.
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
};

}  // namespace engine
