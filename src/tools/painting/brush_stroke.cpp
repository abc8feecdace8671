/*
 * Turns the tip's path over a mesh into evenly spaced stamps on a mask. Each step casts a ray
 * through the tip's screen position, takes the texture coordinate of the hit and lays stamps from
 * the last one towards it.
 */
#include "tools/painting/brush_stroke.h"

namespace salon {

std::optional<RayHit> BrushStroke::HitTest(Vec2 screen_point) const {
  const auto is_paintable = [this](const std::optional<RayHit>& hit) {
    return hit && hit->triangle >= 0 && hit->node->Tag() == style.tag;
  };
  const Ray ray = Camera::Main()->ScreenPointToRay(screen_point);
  std::optional<RayHit> hit = Raycast(ray, style.ray_length, style.layers);
  // The thicker cast is also tried when the ray met something that cannot be painted.
  if (!is_paintable(hit) && style.forgiveness > 0) {
    hit = SphereCast(ray, style.forgiveness, style.ray_length, style.layers);
  }
  return is_paintable(hit) ? hit : std::nullopt;
}

std::optional<RayHit> BrushStroke::HitTest() const {
  return HitTest(Vec2{Camera::Main()->WorldToScreenPoint(tip->Position())});
}

StrokeResult BrushStroke::Advance() {
  const std::optional<RayHit> hit = HitTest();
  return hit ? AdvanceTo(hit->uv) : StrokeResult::Missed;
}

StrokeResult BrushStroke::AdvanceTo(Vec2 uv) {
  if (!std::exchange(isBrushReady, true)) {
    lastUVPoint = uv;
    return StrokeResult::Armed;
  }
  const float gap = glm::distance(lastUVPoint, uv);
  if (gap <= style.lag) return StrokeResult::Resting;
  // After this single stamp the distance is 0, so the loop below does not run.
  if (gap > style.longest_fill) {
    lastUVPoint = uv;
    rig->Paint(uv);
  }
  // With lag 0.05 and spacing 0.025, a gap of 0.11 gets three stamps and leaves 0.035. The spacing
  // must be above 0, or the loop would not end.
  while (glm::distance(lastUVPoint, uv) > style.lag) {
    lastUVPoint = MoveTowards(Vec3{lastUVPoint, 0}, Vec3{uv, 0}, style.spacing);
    rig->Paint(lastUVPoint);
  }
  return StrokeResult::Painted;
}

}  // namespace salon
