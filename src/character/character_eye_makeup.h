#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace salon {

class GuideLine;

/// Draws the guide lines of eye make-up, and keeps their dashes running.
class CharacterEyeMakeup : public Component {
 public:
  MaterialPtr m_LineMaterial;
  std::vector<Ref<GuideLine>> m_MakeUpGuides;

  void OnStart() override;
};

}  // namespace salon
