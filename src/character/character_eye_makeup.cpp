/*
 * Clears and redraws each guide line at the start, then scrolls the line material's texture along
 * x.
 */
#include "character/character_eye_makeup.h"

#include "character/optional_parts.h"
#include "gameplay/guide_line.h"

namespace salon {

void CharacterEyeMakeup::OnStart() {
  for (const Ref<GuideLine>& guide : m_MakeUpGuides) {
    guide->ClearGuides();
    guide->DrawLine();
  }
  ScrollTexture(this, m_LineMaterial, {1, 0});
}

}  // namespace salon
