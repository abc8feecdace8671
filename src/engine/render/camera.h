#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/render/render_texture.h"
#include "engine/scene/node.h"

namespace engine {

/// What a camera wipes before it draws.
enum class ClearMode { Color, Depth, Nothing };

/// Draws what lies along its node's +z, on the screen or into a texture. The node's scale is ignored.
///
/// Screen points are in virtual pixels (1080 x 1920, or the target's size), origin at the bottom left; their z is the
/// distance in front of the camera.
class Camera final : public Component {
 public:
  /// The first enabled camera whose node is tagged "MainCamera"; empty when there is none.
  static Ref<Camera> Main();
  /// All enabled cameras by rising depth.
  static std::vector<Ref<Camera>> All();

  static Mat4 OrthographicMatrix(float half_height, float aspect, float near_plane, float far_plane);
  static Mat4 PerspectiveMatrix(float degrees, float aspect, float near_plane, float far_plane);

  /// Draws into `target` now, even while inactive. Enabled cameras do so every frame by themselves.
  void Render();
  /// What it sees now, for a picture of that height in real pixels.
  std::shared_ptr<DrawList> Record(int pixel_height) const;

  Vec2 PixelSize() const;
  /// Width over height.
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 position) const;
  /// The same with x and y from 0 to 1.
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 position) const;

  float depth = 0.0f;  ///< Higher ones are drawn later, on top.
  LayerMask layer_mask = kAllLayers;
  ClearMode clear = ClearMode::Color;
  Color background{0.0f, 0.0f, 0.0f, 1.0f};

  bool orthographic = false;
  float orthographic_size = 5.0f;  ///< Half of the view's height.
  float field_of_view = 60.0f;     ///< Vertical, in degrees.
  float near_plane = 0.3f;
  float far_plane = 1000.0f;
  std::optional<float> aspect;     ///< Replaces that of the screen or target.
  std::optional<Mat4> projection;  ///< Replaces all of the above.

  RenderTexturePtr target;  ///< Null: the screen.
  /// How far, in real pixels, the models may stray from their shape to be drawn with fewer triangles: for a small
  /// picture of models made to be seen large. 0: they are drawn as they are.
  float model_error = 0.0f;
};

}  // namespace engine
