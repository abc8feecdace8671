/*
 * Runs a step in two stages on one set of touches: each drag, press and release goes to the strip
 * first and then to the inherited tweezer code. The strip answers through two events. When it
 * snaps on, the small blackheads go; when it is peeled off, `m_Tool` is shown and progress is
 * checked.
 */
#include "tools/care/blackheads_tweezer.h"

#include "character/character_blackheads.h"
#include "character/character_controls.h"
#include "character/character_head_controls.h"
#include "core/game_manager.h"
#include "foundation/sounds_controller.h"

namespace salon {

void BlackheadsTweezer::Initialize() {
  BlackheadsRemover::Initialize();
  m_MaskStrip->Initialize();
  m_MaskStrip->OnStripSnapped.Add(this, &BlackheadsTweezer::OnStripSnapped);
  m_MaskStrip->OnStripPeelOffCompleted.Add(this, &BlackheadsTweezer::OnStripCompleted);
}

void BlackheadsTweezer::LoadLevel(const LevelData& level) {
  if (!m_IsToolInUse) return;
  BlackheadsRemover::LoadLevel(level);
  m_MaskStrip->LoadLevel(level);
}

void BlackheadsTweezer::OnToolStatusChanged(bool status) {
  constexpr float kTurnSeconds = 0.3f;
  constexpr float kSlideSeconds = 0.2f;
  // Her glasses would sit on the strip.
  Customer()->m_HeadControls->TurnGlasses(!status);
  if (!status) return m_MaskStrip->OnToolStatusChanged(false);

  LoadSkin();
  Customer()->ResetTransform(kTurnSeconds);
  tween::MoveLocal(m_MaskStrip->m_Tool, m_StripStartPoint, kSlideSeconds).OnComplete(this, [this] {
    m_MaskStrip->OnToolStatusChanged(true);
    m_MaskStrip->isAllSet = true;
  });
}

void BlackheadsTweezer::OnToolDrag(Vec2 delta) {
  m_MaskStrip->OnToolDrag(delta);
  BlackheadsRemover::OnToolDrag(delta);
}

void BlackheadsTweezer::OnTapHoldStart() {
  m_MaskStrip->OnTapHoldStart();
  BlackheadsRemover::OnTapHoldStart();
}

void BlackheadsTweezer::OnTapHoldEnd() {
  m_MaskStrip->OnTapHoldEnd();
  BlackheadsRemover::OnTapHoldEnd();
}

void BlackheadsTweezer::OnStripSnapped() { m_Blackheads->ClearSmallBlackheads(); }

void BlackheadsTweezer::OnStripCompleted() {
  GameManager::Instance()->PlayConfetti();
  SoundsController::PlaySound(SoundType::ToolComplete);
  m_Tool->SetActive(true);
  // A nose without major blackheads is already finished here, as no pluck would follow to complete
  // the step.
  UpdateProgress();
}

void BlackheadsTweezer::ReactToPluck() {
  // The exchange returns the old value and flips it, so the reaction comes at every second pluck:
  // the first finds false and returns, the second finds true.
  if (!std::exchange(showPain, !showPain)) return;
  ShowEmoticon(FaceType::Cool);
  SoundsController::PlayHappySound(false);
}

}  // namespace salon
