#pragma once

#include <optional>
#include <string>

#include "engine/physics/queries.h"
#include "tools/painting/mask_rig.h"

namespace salon {

/// How a stroke finds its surface and spaces its stamps. Distances on the surface are in texture coordinates.
struct StrokeStyle {
  /// The tag of the mesh collider, which must be the first thing that the ray meets.
  std::string tag;
  /// Stamps are laid while the tip is farther than `lag` from the last one, `spacing` apart.
  float lag = 0.05f;
  float spacing = lag / 2;
  /// A longer move lays one stamp under the tip, and leaves the gap open.
  float longest_fill = kEndless;
  /// In world units. Above 0, a ray that finds nothing to paint is tried again this thick.
  float forgiveness = 0;
  float ray_length = 100;
  LayerMask layers = kRayLayers;
};

/// What one step of a stroke did.
enum class StrokeResult {
  Missed,   ///< The tip is off the surface. The stroke stays armed, so its next hit is joined to the last stamp.
  Armed,    ///< The first hit, which lays no stamp.
  Resting,  ///< The tip has not moved far enough.
  Painted,
};

/// The line that a tool's tip draws on a mesh, as the main camera sees it, laid into a mask as stamps.
class BrushStroke {
 public:
  StrokeStyle style;
  Ref<MaskRig> rig;
  Ref<Node> tip;

  /// Call it in each physics step in which the tool paints, after moving the tool.
  StrokeResult Advance();
  /// The same for a tool that has found its texture coordinate by itself.
  StrokeResult AdvanceTo(Vec2 uv);
  /// Ends the line: the next hit starts a new one.
  void Disarm() { isBrushReady = false; }
  bool IsArmed() const { return isBrushReady; }

  /// The paintable surface at a point of the screen.
  std::optional<RayHit> HitTest(Vec2 screen_point) const;
  /// The same under the tip.
  std::optional<RayHit> HitTest() const;

 private:
  Vec2 lastUVPoint{0};
  bool isBrushReady = false;
};

}  // namespace salon
