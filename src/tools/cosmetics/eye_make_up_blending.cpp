/*
 * Mixes two pictures of equal size on a background job and raises the result, unless Forget was
 * called after the request.
 */
#include "tools/cosmetics/eye_make_up_blending.h"

#include "engine/core/jobs.h"

namespace salon {

void EyeMakeUpBlending::Blend(const Texture& baseTexture, const Texture& newTexture) {
  if (baseTexture.PixelCount() != newTexture.PixelCount()) throw Fault{"the pictures to blend differ in size"};
  auto blend = [result = baseTexture.Pixels(), top = newTexture.Pixels()]() mutable {
    for (size_t i = 0; i < result.size(); ++i) {
      if (top[i].a == 0) continue;
      const Color upper = ToColor(top[i]);
      // Red 0.2 under red 0.6 with alpha 0.5 becomes 0.4.
      result[i] = ToColor32(Lerp(ToColor(result[i]), upper, upper.a));
    }
    return std::move(result);
  };
  RunJob(this, std::move(blend), [this, generation = m_Generation](const std::vector<Color32>& result) {
    // The number was captured at the request, so a later Forget makes it differ.
    if (generation == m_Generation) m_OnBlendingUpdate.Raise(result);
  });
}

}  // namespace salon
