#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

namespace engine {

/// The size of the screen in canvas units.
inline constexpr Vec2 kCanvasSize{540, 960};

/// The root of a tree of widgets. It draws them in the order of the tree, with the models and particles among them, for
/// the cameras that see its layer. Canvases are stacked by `sorting_order`; they do not nest.
class Canvas : public Renderer {
 public:
  /// Lets the models of the scene hide the widgets.
  bool depth_test = false;

  /// The enabled canvases, in the order in which they reach the screen.
  static std::vector<Ref<Canvas>> All();
  /// The topmost camera that puts this canvas on the screen, or empty.
  Ref<Camera> Viewer() const;

  void Draw(DrawList& list, DrawStage stage) override;
  bool DrawsDescendants() const override { return true; }
  void OnEnable() override;
  void OnDisable() override;
};

/// The interface's camera, above all others: orthographic, of half-height 5, and seeing only the interface layer.
Ref<Camera> AddInterfaceCamera(Ref<Node> parent, float depth = 100);
/// A canvas that fills the interface camera's view, in the plane z = 0.
Ref<Canvas> AddScreenCanvas(Ref<Node> parent, std::string name, int sorting_order = 0);
/// A canvas in the scene, on its parent's layer and facing -z. `scale` is the length of a canvas unit in the parent.
Ref<Canvas> AddWorldCanvas(Ref<Node> parent, std::string name, Vec2 size, float scale);

}  // namespace engine
