/*
 * Takes the lip cup from its laying to the peel. `LoadLevel` lays an oversized cup, the base class
 * drags it into place and calls `OnSnapped`, and `FillLips` keeps it on until the face calls back
 * `LipBotoxComplete`, which opens the peeling. `m_Stage`, shared with the base class, decides in
 * each phase whether the finger drags, peels or does nothing. Two endless tweens, the fading pulse
 * and the throb, have to be killed when their phase ends.
 */
#include "tools/care/lip_botox.h"

#include "character/character_controls.h"
#include "character/character_face_skin.h"
#include "core/settings_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_tweens.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr char kTutorialKey[] = "LipBotoxTutorial";
constexpr float kLooseScale = 1.5f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void LipBotox::LoadLevel(const LevelData& /*level*/) {
  if (!m_IsToolInUse) return;
  const Ref<CharacterControls> customer = Customer();
  Lay(customer->lipBotoxContainer->Hidden(), kLooseScale);
  Park();
  // Each level gets a new cup, so the customer's reference to its renderer has to be renewed here.
  customer->lipBotoxStrip = m_Tool->GetInChildren<MeshRenderer>();
}

void LipBotox::ResetTool() {
  constexpr float kReturnSeconds = 0.2f;
  // The pulse loops forever, so it is stopped before the early return below, whether or not a cup
  // is in use.
  materialSequence.Kill();
  HidePullHint(m_Hand);
  // Between customers there is no cup, or one that is done with.
  if (!m_Tool || !m_Tool->ActiveInHierarchy() || !IsRunning()) return;

  // Also ends the endless throb, which would otherwise overwrite the scale set below.
  tween::Kill(m_Tool);
  StartOver();
  m_DragMovement = Vec3{0};
  Customer()->m_Face->ResetLipBotox();
  Customer()->SetLipBotoxGuide(true);
  m_Tool->SetLocalScale(kLooseScale);
  // `ReturnsToStartOnReset` is false for this tool, so the way back is animated here.
  tween::Move(m_Tool, m_StartPoint->Position(), kReturnSeconds);
}

void LipBotox::OnToolStatusChanged(bool status) {
  constexpr float kTurnSeconds = 0.3f;
  m_Tool->SetActive(status);
  Customer()->lipBotoxContainer->SetActive(status);
  if (status) Customer()->ResetTransform(kTurnSeconds);
}

void LipBotox::ApplyMaxTransparency() {
  constexpr float kClearAlpha = 0.2f;
  SetTransparent(toolMaterials, kClearAlpha);
}

void LipBotox::OnSnapped() {
  SoundsController::PlaySound(SoundType::LipSuckerPlace);
  Customer()->SetLipBotoxGuide(false);
  Settle();
  FillLips();
}

void LipBotox::FillLips() {
  constexpr float kFaintAlpha = 0.1f;
  constexpr float kPauseSeconds = 0.1f;
  // Replaces the `Peeling` that the base class set just before `OnSnapped`; `OnStep` ignores the
  // finger in this stage. It is set before the filling starts, because the filling's callback
  // moves the stage on.
  m_Stage = Stage::Working;
  ApplyMaxTransparency();
  Customer()->m_Face->ApplyLipBotox({this, &LipBotox::LipBotoxComplete});

  // All fades start at 0 and run together for 0.5 s, from alpha 0.2 down to 0.1; then come a 0.1 s
  // pause and a light impact. Yoyo plays every second pass backwards.
  const Sequence pulse = tween::NewSequence(m_Tool);
  for (const MaterialPtr& material : toolMaterials) {
    pulse.Insert(0, tween::Fade(material, kFaintAlpha, kPulseSeconds).Ease(Ease::InOutQuad));
  }
  pulse.AppendInterval(kPauseSeconds).AppendCallback([] { HapticsController.LowHapticImpact(); });
  materialSequence = pulse.Loops(kForever, Loop::Yoyo);
}

void LipBotox::LipBotoxComplete() {
  constexpr float kThrobScale = 1.02f;
  m_Stage = Stage::Peeling;
  Customer()->PlayTickParticle();
  if (!SettingsStore::GetBool(kTutorialKey)) ShowPullHint(m_Hand);
  materialSequence.Kill();
  // The killed pulse leaves the alpha anywhere between 0.1 and 0.2, so it is set again.
  ApplyMaxTransparency();
  tween::Scale(m_Tool, kThrobScale, kPulseSeconds).Ease(Ease::InOutQuad).Loops(kForever, Loop::Yoyo);
}

void LipBotox::OnPeeledOff() {
  Complete("lip_botox");
  HidePullHint(m_Hand);
  // Stored only after a cup has come off, so the hint keeps appearing until the player has peeled
  // one.
  SettingsStore::SetBool(kTutorialKey, true);
  Customer()->PlayLipBotoxCompletionEffect();
}

}  // namespace salon
