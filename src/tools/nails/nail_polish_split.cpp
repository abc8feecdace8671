/*
 * Lets the player paint the nail with one colour after another. `LoadLevel` fetches the bare nail
 * and hands over to `Prepare`, which makes the tool ready. Switching the tool on loads colour 0
 * and fills the tray, but the brush stays hidden until a card is tapped. That tap runs through
 * `SetCurrentTexture`: what is painted so far is baked, the new design is loaded, and its callback
 * frees the brush. Mask readings reveal the next-step button, and `StepCompleted` scores the
 * colour held last. NailPolishStencil overrides several of these stages.
 */
#include "tools/nails/nail_polish_split.h"

#include "character/character_nail_refs.h"
#include "core/level_data.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "tools/painting/tool_handling.h"

namespace salon {

void NailPolishSplit::Initialize() {
  NailPaintingTool::Initialize();
  ParkOffScreen(m_Tool);
}

void NailPolishSplit::LoadLevel(const LevelData& /*level*/) {
  ToolCompleted = isAllSet = m_IsToolReady = false;
  LoadBareNail([this](TexturePtr bare) {
    ShowBareNail(std::move(bare));
    m_NailPolishMaterial->SetTexture(ShaderProperty::Mask1, m_NailLevelsRefs->BlackMaskForReveal);
    // With the tool not in use, the bare nail is still shown, but `isAllSet` and `m_IsToolReady`
    // stay false.
    if (m_IsToolInUse) Prepare(1);
  });
}

void NailPolishSplit::Prepare(int heartCollectors) {
  constexpr float kWaitingX = 0.22f;
  Gameplay()->AddHeartCollector(heartCollectors);
  m_Brush.Lift();
  ClearMakeUp();
  // A level with the cutter or the filer lets the player choose a shape, which may differ from the
  // level's. If `nailType` is 3 and the player chose shape 1, `kKeepStyle` leaves shape 1 in
  // place.
  const bool isShaped = Level().HasTool(ToolType::Tool21_NailCutter) || Level().HasTool(ToolType::Tool22_NailFiler);
  Nails()->SetupNails(isShaped ? CharacterNailRefs::kKeepStyle : Level().nailType, m_ToolType);
  m_Tool->SetLocalPosition(m_StartPoint->Position());
  tween::DelayedCall(this, 1, [this] { tween::MoveLocalX(m_Tool, kWaitingX, 0.25f); });

  // Until the first design has arrived.
  m_Stroke.rig->SetTarget(m_DefaultNailTexture);
  currentNailPolish = 0;
  _processMakeupBufferTime = m_Satisfaction = 0;
  ResetHeartsTime();
  isAllSet = m_IsToolReady = true;
}

void NailPolishSplit::ResetTool() {
  if (!m_IsToolInUse || !m_IsToolReady || ToolCompleted) return;
  ClearMakeUp();
  m_NewSkinTexture = m_DefaultNailTexture;
  m_NailPolishMaterial->SetTexture(m_NewSkinTexture);
  Hud()->MoveToNextStep(false);
}

void NailPolishSplit::OnToolStatusChanged(bool status) {
  if (!status) {
    EventsManager.DoFireShowNailRequirementIconEvent(false);
    return EndPainting();
  }
  tween::DelayedCall(this, 1, [] { EventsManager.DoFireShowNailRequirementIconEvent(true); }).Unscaled();
  BeginPainting({this, [this] { StepCompleted(true); }});
  SetCurrentTexture(0, [this] {
    // Measuring waits for this callback because `ShowDesign`, which has run by then, gives the rig
    // its target. The brush is not freed here, so colour 0 cannot be painted without a tap.
    m_Stroke.rig->Measure();
    m_NailPolishMaterial->SetTexture(ShaderProperty::NormalMap, m_Stroke.rig->NormalMask());
  });
  PopulateColorsLayer();
  m_toolSelectionView->Show(false);
  RequiredSelection(true);
}

void NailPolishSplit::OnEnable() {
  m_NailPolishMaterial->SetTexture(m_NewSkinTexture)
      .SetTexture(ShaderProperty::Details1Texture, m_DefaultUVTexture)
      .SetTexture(ShaderProperty::Mask1, m_Stroke.rig->Mask());
  EventsManager.OnChoiceOptionSelected.Add(this, &NailPolishSplit::SetNailPolishTexture);
}

void NailPolishSplit::OnDisable() {
  EventsManager.OnChoiceOptionSelected.Remove(this, &NailPolishSplit::SetNailPolishTexture);
}

int NailPolishSplit::WishedPolish() const { return Level().nailPolish; }

void NailPolishSplit::PopulateColorsLayer() const {
  m_toolSelectionView->Populate(m_Brush.Offer(*m_NailLevelsRefs, Level(), WishedPolish(), WishedPolishes()));
}

void NailPolishSplit::RequiredSelection(bool state) {
  _RequiredSelection = state;
  m_Tool->SetActive(!state);
  // Movement gathered before the call is dropped, so that the brush does not jump by it when it is
  // next used.
  m_DragMovement = Vec3{0};
  EndStroke();
}

void NailPolishSplit::SetNailPolishTexture(int index) {
  // The tray still takes taps as it slides away.
  if (ToolCompleted || refusesColours) return;
  // The brush comes back in the callback, so nothing is painted with the new colour while its
  // design is still loading.
  SetCurrentTexture(index, [this] { RequiredSelection(false); });
  // `SetCurrentTexture` has stored the index by now, even if the design has not arrived, so the
  // verdict is about the colour just tapped.
  VoiceOpinion(IsRightColorSelected());
  PlayExpression();
}

void NailPolishSplit::SetCurrentTexture(int index, Done done) {
  // The old colour is baked first, while its design is still on the material; `LoadDesign`
  // replaces that design.
  SetCurrentDesignOnNail();
  currentNailPolish = index;
  LoadDesign([this, index, done = std::move(done)] {
    m_Brush.ToolTip->SetColor(m_NailLevelsRefs->GetNailPolishColor(index));
    if (done) done();
  });
}

void NailPolishSplit::LoadDesign(Done done) {
  m_NailLevelsRefs->GetNailPolishTexture(currentNailPolish, Nails()->nailStyleIndex, this,
                                         [this, done](TexturePtr design) {
                                           // The design is its own target here, so coverage is
                                           // measured against all of it. The stencil tool passes
                                           // two different pictures.
                                           ShowDesign(design, design);
                                           done();
                                         });
}

void NailPolishSplit::ShowDesign(TexturePtr design, TexturePtr target) {
  m_DefaultUVTexture = std::move(design);
  m_NailPolishMaterial->SetTexture(ShaderProperty::Details1Texture, m_DefaultUVTexture);
  m_Stroke.rig->SetTarget(std::move(target));
}

void NailPolishSplit::SetCurrentDesignOnNail() {
  if (HasPainted()) Bake();
}

void NailPolishSplit::PlayExpression() {
  if (IsRightColorSelected()) return Smile();
  EventsManager.DoFirePlaySingleAngryExpressionEvent(CharacterExpressionType::None);
}

void NailPolishSplit::OnStep() {
  if (!_RequiredSelection) NailPaintingTool::OnStep();
  // This runs even while a colour is awaited, so the settling time runs out although the base step
  // is skipped. It may end slightly below zero, which `IsSettling` treats like zero.
  if (_processMakeupBufferTime > 0) _processMakeupBufferTime -= Time.Delta();
}

void NailPolishSplit::MoveBrush() {
  constexpr float kFollowRate = 13;
  FollowDrag(kFollowRate);
  TurnTowards(m_brushModel, m_LookTarget->Position(), kUp);
  m_Brush.sway.Follow(m_Tool->Position(), isApplyingMakeup);
}

// Each hit refills the full second instead of adding to it.
void NailPolishSplit::OnNailHit() { _processMakeupBufferTime = 1; }

void NailPolishSplit::OnUpdate() {
  if (ToolCompleted || _RequiredSelection) return;
  DuckTray(true);
  m_Brush.Animate(isApplyingMakeup);
  if (isApplyingMakeup && !_isComplete && IsRightColorSelected()) CheckForHearts();
}

void NailPolishSplit::OnProgressUpdateRecieved(float progress) {
  // `currentProgress` still holds the reading before this one. With `previousProgress` at 0,
  // readings of 0.85, 0.88 and 0.9 bring up the button at 0.88 alone, since 0.9 finds 0.88 stored.
  // With `previousProgress` at 0.5, a reading of 0.4 is enough.
  _isComplete = progress + previousProgress >= kEnoughCoverage && currentProgress < kEnoughCoverage;
  if (_isComplete) Hud()->MoveToNextStep(true);
  currentProgress = progress;
}

void NailPolishSplit::StepCompleted(bool autoComplete) {
  PlayExpression();
  CalculateToolSatisfaction();
  Finish(autoComplete);
  HapticsController.SoftImpact();
}

void NailPolishSplit::Finish(bool autoComplete) {
  Hud()->MoveToNextStep(false);
  m_toolSelectionView->Hide();
  // Baking comes before the mask is taken off and the design replaced, so that the last colour is
  // part of `m_NewSkinTexture` when it goes into the details slot. The stencil tool picks the
  // polished nail up from there.
  SetCurrentDesignOnNail();
  m_NailPolishMaterial->SetTexture(ShaderProperty::Mask1, nullptr)
      .SetTexture(ShaderProperty::Details1Texture, m_NewSkinTexture);
  ToolCompleteAndMove();
  AnalyticsManager::LogToolCompleteEvent("nail_polish_splitted", autoComplete);
  EndStroke();
}

}  // namespace salon
