/*
 * Lets the player pluck hairs by dragging a tweezer, building on the Tweezer base for grip and
 * movement. LoadLevel grows the hairs and sets checkForTwee; the next OnStep passes them to
 * PrepareHairs and then keeps the work going. While a hair can be pulled, OnToolDrag feeds Pull,
 * which adds up m_HairMovement until Pluck removes the hair. Once no active hair is left,
 * UpdateProgress completes the tool, and _isToolComplete halts the work of OnStep and OnUpdate.
 */
#include "tools/care/hair_tweezer.h"

#include "character/character_controls.h"
#include "character/character_hair_tweezing.h"
#include "character/character_nail_refs.h"
#include "character/optional_parts.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/tool_haptics.h"
#include "foundation/utils.h"
#include "gameplay/gameplay_controller.h"
#include "meta/skin_option.h"

namespace salon {

void HairTweezer::Initialize() {
  Tweezer::Initialize();
  UpdateToolOptionData();
}

void HairTweezer::LoadLevel(const LevelData& level) {
  const Ref<CharacterHairTweezing> hairTweezing = Customer()->m_hairTweezing;
  // Done before the check for use, so that hairs of an earlier level go even when this level has
  // no tweezing.
  hairTweezing->Clear();
  if (!m_IsToolInUse) return;
  InstantiateDefaultSkin();
  Gameplay()->AddHeartCollector(1);
  hairTweezing->GenerateTweezerHair(level.m_LevelNumber == 1 ? 2 : Random.Int(3, 6));
  checkForTwee = isAllSet = true;
}

void HairTweezer::OnToolStatusChanged(bool status) {
  if (!status) return;
  TweenToStartPoint();
  PopulateToolChoices(RequiredSkinForStep());
  EventsManager.DoFireSetProcedureOrthoSizeEvent(ToolCameraControls.NormalZoom);
  m_HairTweezerHaptics->Initialize(0.3f, 0.75f, 1, 0, 0.2f, 0.5f);
  Customer()->CharacterNailRefs->SetupNails(GameManager::Instance()->CurrentLevel().nailType,
                                            ToolType::Tool12_HairTweezer);
}

void HairTweezer::InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) {
  Tweezer::InstantiateToolSkin(index, pos, rot, scale, parent);
  m_ToolSkin->SetLocalEuler({-90, 0, 0});
  // The model belongs to the skin just made, so it has to be fetched again for every new one.
  m_TweezerModel = m_ToolSkin->Get<SkinOption>()->ToolSkinnedMeshRenderer;
}

void HairTweezer::OnToolDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.003f;
  if (!IsRunning()) return;
  // The screen's vertical drag becomes movement along z, and the height stays unchanged. A drag of
  // 100 pixels moves the tool by 0.3.
  m_DragMovement += Vec3{delta.x, 0, delta.y} * kUnitsPerPixel;
  if (CanPull()) Pull(delta * m_TweezingSpeedMultiplier);
}

void HairTweezer::OnTapHoldEnd() {
  Tweezer::OnTapHoldEnd();
  m_HairTweezerHaptics->StopHaptic();
}

void HairTweezer::OnUpdate() {
  if (_isToolComplete) return;
  if (Input.Pressed() && !Utils::IsPointerOverUIObject(Input.PointerPosition())) MoveChoiceMenuDown(true);
  // Unlike the press, the lift is taken wherever it happens. A finger that went down on the
  // customer and came up over the interface still brings the menu back.
  if (Input.Released()) MoveChoiceMenuDown(false);
}

void HairTweezer::OnStep() {
  constexpr float kTiltRate = 2;
  if (HeldHair()) AimAtHair();
  // The exchange makes this a single check after each level set-up; while the flag is down,
  // PrepareHairs is not called at all. If it returns false, the tool completes at once.
  if (std::exchange(checkForTwee, false) && !PrepareHairs(Customer()->m_hairTweezing->m_TweezerHairContainer)) {
    ToolComplete();
  }
  // Tested after the check above, which may have completed the tool in this very step.
  if (!_isToolComplete) Work(kTiltRate);
}

// Follows HeldHair directly, so call it only while a hair is held.
Ref<CharacterTweezerHairModel> HairTweezer::Hair() const { return HeldHair()->Get<CharacterTweezerHairModel>(); }

void HairTweezer::AimAtHair() { m_ToolModel->LookAt(Hair()->PickLookAtPosition(), -kForward); }

void HairTweezer::Grip() {
  constexpr float kSecondsUntilPlaced = 0.1f;
  // Remembers which hair was gripped, because by the time this runs the tweezer may be holding
  // another one.
  const auto place = [this, gripped = HeldHair()] {
    // A fast pull has plucked it already.
    if (!gripped || HeldHair() != gripped) return;
    // Takes x and z from the hair but keeps the tool's own height.
    m_Tool->SetPosition(WithY(Hair()->PickPosition(), m_Tool->Position().y));
    AimAtHair();
  };
  tween::DelayedCall(this, kSecondsUntilPlaced, place).Unscaled();
  HapticsController.SoftImpact();
}

void HairTweezer::Pull(Vec2 delta) {
  constexpr float kPullScale = 2.5f;
  constexpr float kPluckThreshold = 0.06f;
  constexpr float kHairTravel = 0.75f;
  constexpr float kToolTravel = 2;
  constexpr float kStretch = 10000;
  // Stores the new position and compares it with the old one in one go. A finger that rests adds
  // no pull, and the buzz stops until it moves again.
  if (std::exchange(_lastToolPosition, m_DragMovement) == m_DragMovement) return m_HairTweezerHaptics->StopHaptic();

  const float pull = glm::length(delta) * Time.Delta() * kPullScale;
  m_HairMovement += pull;
  // The hair gives way less the further it has been pulled: at 0.03, half of the 0.06 threshold, a
  // pull moves it half as far as at the start, and close to 0.06 hardly at all.
  const float yield = pull * (kPluckThreshold - m_HairMovement) / kPluckThreshold;
  const Ref<CharacterTweezerHairModel> hair = Hair();
  hair->SetTransform(hair->Position() - kForward * kHairTravel * yield, Euler(0, 180, 0));
  // The tool takes its x from the hair, but travels 2 units back where the hair travels 0.75, so
  // the two draw apart as the hair stretches.
  m_Tool->SetPosition(WithX(m_Tool->Position(), hair->PickPosition().x) - kForward * kToolTravel * yield);
  hair->SetHairBlendValue(m_HairMovement * kStretch);
  // The strength grows with the pull, from 0 to about 1 at the moment of plucking.
  m_HairTweezerHaptics->PlayHaptic(m_HairMovement / kPluckThreshold);
  if (m_HairMovement > kPluckThreshold) Pluck();
}

void HairTweezer::Pluck() {
  constexpr float kSecondsUntilCount = 0.1f;
  // Kept in a local, as Hair() depends on the held hair and ClearTweezableHair below lets go of
  // it.
  const Ref<CharacterTweezerHairModel> hair = Hair();
  const Ref<CharacterHairTweezing> hairTweezing = Customer()->m_hairTweezing;
  // Puts the skin's vertex back where it was before the hair pulled on it, using what the hair
  // recorded.
  hairTweezing->MoveBackMesh(hair->VertexId, hair->VertexInitialPosition);
  _hairTweenRedSoreParticle->Owner()->SetPosition(hair->Position());
  _hairTweenRedSoreParticle->Play();
  hairTweezing->PluckHair(hair);
  ClearTweezableHair(kSecondsUntilCount);
  m_HairTweezerHaptics->StopHaptic();
  HapticsController.MediumHapticImpact();
  EventsManager.DoFirePlaySingleGaspExpressionEvent(CharacterExpressionType::Gasp);
  ShowHearts();
}

void HairTweezer::UpdateProgress() {
  // Counts active children, so a hair stands for work left to do until it is inactive or gone from
  // the container.
  if (ActiveChildCount(Customer()->m_hairTweezing->m_TweezerHairContainer) == 0) ToolComplete();
}

void HairTweezer::ToolComplete() {
  constexpr float kSecondsUntilLeaving = 0.3f;
  // Set at once, though the tool leaves 0.3 s later, so that no step works on during the wait.
  _isToolComplete = true;
  CalculateToolSatisfaction();
  tween::DelayedCall(this, kSecondsUntilLeaving, [this] {
    ToolCompleteAndMove();
    AnalyticsManager::LogToolCompleteEvent("tweezer_hair");
  }).Unscaled();
  DisableChoiceMenu();
  EventsManager.DoFirePlaySingleHappyExpressionEvent(CharacterExpressionType::None);
  m_HairTweezerHaptics->StopHaptic();
}

}  // namespace salon
