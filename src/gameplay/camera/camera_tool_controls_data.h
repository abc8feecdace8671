#pragma once

#include "foundation/prelude.h"

namespace salon {

/// How the camera zooms while a tool is current. Sizes are half the view's height, in world units.
struct CameraToolControlsData {
  /// The tool's moving part.
  Ref<Node> Tool;
  /// Either one lets a touch zoom in.
  bool IsCameraDynamics = false;
  bool IsToolZooming = false;
  float NormalZoom = 2.2f;
  float ToolZoom = 1.5f;
  /// The share of the remaining way that the zoom covers in a second.
  float ZoomSpeed = 2;
};

}  // namespace salon
