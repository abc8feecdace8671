#pragma once

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace salon {

/// Lets the shared material of its node's renderer breathe between two greys.
class ExtraNailAnimation : public Component {
 public:
  /// Starts the pulse over.
  void AnimateMaterial();

  void OnCreate() override;

 private:
  MaterialPtr m_Material;
};

}  // namespace salon
