/*
 * Lays a wax strip on the customer's upper lip and takes the hair away beneath it. LoadLevel
 * fetches the face material first, because the later hair switches write to it, and then flattens
 * the strip; snapping eases it into its fitted shape, and only then does the hair go, so that
 * peeling uncovers bare skin.
 */
#include "tools/care/wax_strip.h"

#include "character/character_controls.h"
#include "core/level_data.h"
#include "engine/render/render_tweens.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"

namespace salon {
namespace {

constexpr int kFlatShape = 0;

}  // namespace

void WaxStrip::LoadLevel(const LevelData& level) {
  constexpr float kLooseScale = 1.5f;
  _makeupMaterial = Gameplay()->FindFaceMaskMaterial();
  ShowFaceHair(m_IsToolInUse);
  if (!m_IsToolInUse) return;
  const std::vector<TexturePtr>& patterns = m_EyebrowLevelsRefs->FaceHairs;
  // Level numbers start at 1, and those out of range go to the nearest end: of four patterns, 0
  // gives index 0 and 9 gives index 3.
  _makeupMaterial->SetTexture("_FaceHair", patterns.at(std::clamp<int>(level.faceHair, 1, patterns.size()) - 1));

  Lay(Customer()->waxStripContainer, kLooseScale);
  Park();
  strip = Customer()->waxStrip = m_Tool->GetInChildren<SkinnedMeshRenderer>();
  strip->SetBlendWeight(kFlatShape, 100);
  LoadSkin();
}

void WaxStrip::ShowFaceHair(bool shown) { _makeupMaterial->SetFloat("_FaceHairDetail", shown ? 1 : 0); }

void WaxStrip::OnToolStatusChanged(bool status) {
  constexpr float kTurnSeconds = 0.3f;
  m_Tool->SetActive(status);
  if (status) Customer()->ResetTransform(kTurnSeconds);
}

void WaxStrip::OnSnapped() {
  constexpr float kFittingSeconds = 0.6f;
  Customer()->SetWaxStripGuide(false);
  Settle().Join(tween::BlendWeight(strip, kFlatShape, 0, kFittingSeconds)).OnComplete(this, [this] {
    ShowFaceHair(false);
    PlayStripIdleAnimation();
  });
}

void WaxStrip::OnPeeledOff() {
  // It may have come off before it had settled.
  ShowFaceHair(false);
  Wince();
  Complete("wax_strip");
  Customer()->PlayWaxStripCompletionEffect();
}

}  // namespace salon
