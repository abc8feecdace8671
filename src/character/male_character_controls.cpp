/*
 * Both steps are optional: without a beard, its styles or its material, the matching step quietly
 * does nothing.
 */
#include "character/male_character_controls.h"

#include "character/character_beard.h"

namespace salon {

void MaleCharacterControls::LoadBeard() {
  if (m_Beard && m_Styles) m_Beard->GenerateBeard(Random.Pick(m_Styles->m_TrimmerStyles).m_Hairs);
}

void MaleCharacterControls::MatchHairColor(Color color) {
  if (beardMat) beardMat->SetColor(color);
}

}  // namespace salon
