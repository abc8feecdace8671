/*
 * Derives a camera's matrices from its node and settings, converts points between screen, viewport
 * and world, and records the renderers it sees into a draw list. Drawing and point conversion
 * share ProjectionMatrix, so a replaced projection affects both alike. Screen conversions are
 * viewport conversions scaled by PixelSize, and in all of them z is the distance ahead in view
 * space rather than a clip depth.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/scene_index.h"
#include "engine/render/screen_effects.h"

namespace engine {
namespace {

/// The point of view space that lies `distance` ahead and is seen at `viewport`. It holds for both kinds of
/// projection and for any blend of them, and is more exact than going through an inverse.
Vec3 Unproject(const Mat4& projection, Vec2 viewport, float distance) {
  // The point straight ahead supplies w and any sideways shift at this depth; from there, clip x
  // and y grow evenly with view x and y. At 90 degrees and aspect 1, distance 2 gives w = 2, so
  // the right edge (viewport x = 1) lies at x = 2.
  const Vec4 on_axis = projection * Vec4(0.0f, 0.0f, distance, 1.0f);
  const Vec2 clip = (viewport * 2.0f - 1.0f) * on_axis.w;
  return {(clip - Vec2(on_axis)) / Vec2(projection[0][0], projection[1][1]), distance};
}

}  // namespace

Ref<Camera> Camera::Main() {
  for (Camera* camera : SceneIndex::Current().cameras) {
    if (camera->Owner()->Tag() == "MainCamera") return camera;
  }
  return {};
}

std::vector<Ref<Camera>> Camera::All() {
  const std::vector<Camera*>& enabled = SceneIndex::Current().cameras;
  std::vector<Ref<Camera>> cameras(enabled.begin(), enabled.end());
  // Cameras of equal depth keep their order from the index, so their layering doesn't flicker. The
  // sort works on a copy and leaves the index alone.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

Mat4 Camera::OrthographicMatrix(float half_height, float aspect, float near_plane, float far_plane) {
  const float half_width = half_height * aspect;
  return glm::orthoLH_NO(-half_width, half_width, -half_height, half_height, near_plane, far_plane);
}

Mat4 Camera::PerspectiveMatrix(float degrees, float aspect, float near_plane, float far_plane) {
  return glm::perspectiveLH_NO(glm::radians(degrees), aspect, near_plane, far_plane);
}

void Camera::Render() {
  if (target) target->Submit(Record(target->Height()));
}

std::shared_ptr<DrawList> Camera::Record(int pixel_height) const {
  ViewSetup view{.view = ViewMatrix(),
                 .projection = ProjectionMatrix(),
                 .pixel_height = static_cast<float>(pixel_height),
                 .clear_depth = clear != ClearMode::Nothing,
                 .model_error = model_error,
                 .shadows = ShadowsEnabled()};
  // On the screen the background is made opaque; a texture keeps its own alpha.
  if (clear == ClearMode::Color) view.clear_color = target ? background : WithAlpha(background, 1.0f);
  if (const Ref<FineEdges> fine_edges = Owner()->Get<FineEdges>()) view.fine_edges = fine_edges->Enabled();
  if (const Ref<Light> light = Light::For(layer_mask)) {
    // The direction is reversed to point at the light, and given in the camera's space. Without a
    // light for these layers, the defaults of the view stand.
    view.to_light = Owner()->DirectionToLocal(-light->Owner()->Forward());
    view.light_color = light->color * light->intensity;
    view.ambient_color = light->ambient;
  }

  std::vector<Renderer*> seen;
  for (Renderer* renderer : SceneIndex::Current().renderers) {
    if (renderer->IsSeenBy(*this)) seen.push_back(renderer);
  }
  auto list = std::make_shared<DrawList>(view);
  list->AddRenderers(seen);
  return list;
}

Vec2 Camera::PixelSize() const { return target ? Vec2(target->Width(), target->Height()) : kScreenSize; }

float Camera::Aspect() const { return aspect.value_or(PixelSize().x / PixelSize().y); }

Mat4 Camera::ViewMatrix() const {
  // This is the inverse of the node's placement: the position is subtracted first, then the
  // conjugate undoes the rotation.
  return glm::translate(glm::mat4_cast(glm::conjugate(Owner()->Rotation())), -Owner()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (projection) return *projection;
  return orthographic ? OrthographicMatrix(orthographic_size, Aspect(), near_plane, far_plane)
                      : PerspectiveMatrix(field_of_view, Aspect(), near_plane, far_plane);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Mat4 matrix = ProjectionMatrix();
  const Vec2 viewport = point / PixelSize();
  // Solves clip z = -w for the distance, which finds the near plane of a replaced projection too,
  // where `near_plane` may not apply. An orthographic view from 1 to 3 gives -(-2 + 1) / (1 + 0) =
  // 1.
  const float near_distance = -(matrix[3][2] + matrix[3][3]) / (matrix[2][2] + matrix[2][3]);
  const Vec3 start = Unproject(matrix, viewport, near_distance);
  // Two points one unit of depth apart give the heading, which fans out in perspective and stays
  // parallel in an orthographic view.
  const Vec3 heading = Unproject(matrix, viewport, near_distance + 1.0f) - start;
  return {Owner()->Position() + Owner()->DirectionToWorld(start), Owner()->DirectionToWorld(Normalized(heading))};
}

// Dividing z by 1 passes the distance through unchanged.
Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / Vec3(PixelSize(), 1.0f)); }

Vec3 Camera::WorldToScreenPoint(Vec3 position) const {
  return WorldToViewportPoint(position) * Vec3(PixelSize(), 1.0f);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  return Owner()->Position() + Owner()->DirectionToWorld(Unproject(ProjectionMatrix(), point, point.z));
}

Vec3 Camera::WorldToViewportPoint(Vec3 position) const {
  const Vec3 in_view = Owner()->DirectionToLocal(position - Owner()->Position());
  const Vec4 clip = ProjectionMatrix() * Vec4(in_view, 1.0f);
  // In perspective, w is zero level with the camera, where the centre of the view is returned
  // instead of a division by zero. A negative z tells that the point lies behind, where
  // perspective also mirrors x and y.
  return {(clip.w == 0.0f ? Vec2(0.0f) : Vec2(clip) / clip.w) * 0.5f + 0.5f, in_view.z};
}

}  // namespace engine
