#pragma once

#include "engine/render/camera.h"
#include "foundation/prelude.h"

namespace salon {

/// While its node is active, one camera is drawn over another that otherwise covers it.
class CameraInFront : public Component {
 public:
  Ref<Camera> raised;
  Ref<Camera> covered;

  void OnEnable() override { raised->depth = covered->depth + 1; }
  void OnDisable() override {
    if (raised && covered) raised->depth = covered->depth - 1;
  }
};

}  // namespace salon
