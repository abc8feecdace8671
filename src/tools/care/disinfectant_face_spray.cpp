/*
 * Lays a mask sheet when the tool is in use, runs the spray particles while the player paints, and
 * reports the step done when the sheet is covered.
 */
#include "tools/care/disinfectant_face_spray.h"

#include "gameplay/eyebrow_levels_refs.h"
#include "tools/painting/tool_handling.h"

namespace salon {

void DisinfectantFaceSpray::LoadLevel(const LevelData& level) {
  if (m_IsToolInUse) LaySheet(level, m_EyebrowLevelsRefs->FaceSprayMask);
}

void DisinfectantFaceSpray::OnTick(bool painting) {
  constexpr float kAlphaAtWork = 0.3f;
  if (!painting) return m_SprayParticles->Stop();
  m_SprayParticles->Play();
  SetTransparent(ToolMaterials, kAlphaAtWork);
}

void DisinfectantFaceSpray::OnCovered() {
  m_SprayParticles->Stop();
  OnToolCompleted.Raise();
}

}  // namespace salon
