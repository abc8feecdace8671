/*
 * Turns the tree of nodes below a canvas into draws, in one walk during the transparent stage.
 * Graphics are painted as they are met, while renderers wait in a batch that is drawn before the
 * next graphic or at the end, which keeps the order of the tree. Tint and greying go down by
 * value, so siblings do not affect one another. Enabled canvases enter a shared list, which `All`
 * sorts for drawing and for hit tests.
 */
#include "engine/ui/canvas.h"

#include "engine/core/run_global.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/outline.h"
#include "engine/ui/internal/painter.h"

namespace engine {
namespace {

constexpr float kInterfaceHalfHeight = 5;
/// How far before and behind the canvas the interface camera sees, in world units.
constexpr float kInterfaceReach = 100;

constexpr Color kHeldTint{0.88f, 0.86f, 0.9f, 1};

RunGlobal<std::vector<Ref<Canvas>>> enabled_canvases;

/// One walk over a canvas.
class TreeDrawing {
 public:
  TreeDrawing(DrawList& list, bool depth_test) : list_{list}, painter_{list, depth_test}, depth_test_{depth_test} {}

  void Draw(Node& node, Wash wash) {
    // Alphas multiply on the way down: a group at 0.5 inside another at 0.5 draws at 0.25.
    if (const Ref<WidgetGroup> group = node.Get<WidgetGroup>(); group && group->Enabled()) wash.tint.a *= group->alpha;
    if (const Ref<Button> button = node.Get<Button>()) {
      if (button->IsHeld()) wash.tint *= kHeldTint;
      wash.greyed |= !button->interactable;
    }
    if (wash.tint.a <= 0) return;

    const Ref<Widget> widget = node.Get<Widget>();
    for (const auto& component : node.ComponentsView()) {
      if (!component->Enabled()) continue;
      if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && widget) {
        // `Begin` is asked before the waiting models are drawn, so a graphic with nothing to show
        // does not split models that could share their depth.
        if (graphic->color.a <= 0 || !painter_.Begin(node, wash)) continue;
        DrawWaitingRenderers();
        graphic->Paint(painter_, widget->LocalRect());
      } else if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && !renderer->DrawsDescendants()) {
        // Renderers that draw their own descendants never get here. Without that test the canvas,
        // itself a component of the root node, would queue itself.
        waiting_.push_back(renderer);
      }
    }

    const size_t outer_cuts = painter_.CutCount();
    if (const Ref<WidgetMask> mask = node.Get<WidgetMask>(); mask && mask->Enabled() && widget) {
      // No cut has been added yet, so this return has none to restore.
      if (!painter_.Begin(node, wash)) return;
      painter_.CutTo(Outline{widget->LocalRect(), mask->corner_radius, painter_.PixelSize()}.Points(0));
    }
    for (const auto& child : node.ChildrenView()) {
      if (child->ActiveSelf()) Draw(*child, wash);
    }
    painter_.RestoreCuts(outer_cuts);
  }

  void Finish() {
    DrawWaitingRenderers();
    painter_.Finish();
  }

  /// Models that follow one another in the tree share their depth, so that they can form one thing.
  void DrawWaitingRenderers() {
    if (waiting_.empty()) return;
    // What has been painted so far goes first, so that the models land on top of it.
    painter_.Finish();
    if (!depth_test_) list_.ClearDepth();
    list_.AddRenderers(waiting_);
    waiting_.clear();
  }

 private:
  DrawList& list_;
  Painter painter_;
  bool depth_test_;
  std::vector<Renderer*> waiting_;
};

}  // namespace

std::vector<Ref<Canvas>> Canvas::All() {
  std::vector<Ref<Canvas>> all = enabled_canvases;
  // The viewer's depth counts first and `sorting_order` only among equals; without a viewer the
  // depth is taken as 0. The stable sort keeps the order of enabling for full ties.
  std::ranges::stable_sort(all, {}, [](const Ref<Canvas>& canvas) {
    const Ref<Camera> viewer = canvas->Viewer();
    return std::pair{viewer ? viewer->depth : 0.0f, canvas->sorting_order};
  });
  return all;
}

Ref<Camera> Canvas::Viewer() const {
  Ref<Camera> topmost;
  for (const Ref<Camera>& camera : Camera::All()) {
    // Later cameras replace earlier ones, so the last that fits wins. Cameras that render into a
    // target do not count.
    if (!camera->target && IsSeenBy(*camera)) topmost = camera;
  }
  return topmost;
}

void Canvas::Draw(DrawList& list, DrawStage stage) {
  if (stage != DrawStage::Transparent) return;
  TreeDrawing drawing{list, depth_test};
  drawing.Draw(*Owner(), {});
  drawing.Finish();
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  enabled_canvases.push_back(this);
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  std::erase(enabled_canvases, Ref<Canvas>{this});
}

Ref<Camera> AddInterfaceCamera(Ref<Node> parent, float depth) {
  const Ref<Camera> camera = Node::Create("UICamera", parent)->At({0, 0, -kInterfaceReach})->Add<Camera>();
  camera->depth = depth;
  camera->layer_mask = MaskOf(kInterfaceLayer);
  camera->clear = ClearMode::Depth;
  camera->orthographic = true;
  camera->orthographic_size = kInterfaceHalfHeight;
  // From z = -100, a far plane of 200 reaches z = 100, as far behind the canvas plane as the
  // camera stands before it.
  camera->far_plane = 2 * kInterfaceReach;
  return camera;
}

Ref<Canvas> AddScreenCanvas(Ref<Node> parent, std::string name, int sorting_order) {
  // The scale is 10 / 960, about 0.0104, so the canvas's 960 units fill the camera's height of 10.
  const Ref<Canvas> canvas =
      AddWorldCanvas(parent, std::move(name), kCanvasSize, 2 * kInterfaceHalfHeight / kCanvasSize.y);
  canvas->Owner()->SetLayer(kInterfaceLayer);
  // `AddWorldCanvas` has just turned this on.
  canvas->depth_test = false;
  canvas->sorting_order = sorting_order;
  return canvas;
}

Ref<Canvas> AddWorldCanvas(Ref<Node> parent, std::string name, Vec2 size, float scale) {
  const Ref<Canvas> canvas = AddWidget(parent, std::move(name), size)->Owner()->Scaled(scale)->Add<Canvas>();
  canvas->depth_test = true;
  return canvas;
}

}  // namespace engine
