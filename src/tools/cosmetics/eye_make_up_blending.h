#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace salon {

/// Lays one picture over another in the background.
class EyeMakeUpBlending : public Component {
 public:
  /// Gets the result, in the frame after the request.
  Event<const std::vector<Color32>&> m_OnBlendingUpdate;

  /// Every channel goes from `baseTexture` to `newTexture` by the latter's alpha. Both are copied, and of one size.
  void Blend(const Texture& baseTexture, const Texture& newTexture);
  /// Drops the result of a blend that is under way.
  void Forget() { ++m_Generation; }

 private:
  int m_Generation = 0;
};

}  // namespace salon
