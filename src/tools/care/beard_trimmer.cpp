/*
 * Shaves by cutting hairs and measuring how many have gone. `LoadLevel` notes the hair colliders,
 * `CutHair` sets a hair falling and starts a count, and `Measure` walks the list over several
 * frames, taking an empty reference as a vanished hair. Because hairs vanish only later, a delayed
 * flag makes `OnStep` count again.
 */
#include "tools/care/beard_trimmer.h"

#include "character/character_beard.h"
#include "character/character_controls.h"
#include "gameplay/gameplay_controller.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr char kAnalyticsName[] = "trimmer_beard";

}  // namespace

void BeardTrimmer::LoadLevel(const LevelData& /*level*/) {
  const Ref<CharacterBeard> beard = Gameplay()->beard;
  m_TotalExtraBeardHairs.clear();
  if (beard && beard->m_BeardContainer)
    m_TotalExtraBeardHairs = beard->m_BeardContainer->GetAllInChildren<BoxCollider>();
  m_IsCountStale = false;
  isAllSet = true;
}

void BeardTrimmer::OnToolStatusChanged(bool status) {
  constexpr float kSlideSeconds = 0.3f;
  if (!status) return;
  // With no hair to cut, no stroke could ever start a measurement, so the tool completes at once.
  if (m_TotalExtraBeardHairs.empty()) return Complete(kAnalyticsName);
  canPlayTrimmerSound = true;
  LoadSkin();
  for (const Ref<BoxCollider>& hair : m_TotalExtraBeardHairs) hair->SetEnabled(true);
  Customer()->SetToCenterX(kSlideSeconds);
}

void BeardTrimmer::OnToolDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.0125f;
  AddDrag(delta, kUnitsPerPixel);
}

void BeardTrimmer::OnTapHoldStart() {
  constexpr float kFadedAlpha = 0.3f;
  Trimmer::OnTapHoldStart();
  if (holdingTap) SetTransparent(toolMaterials, kFadedAlpha);
}

void BeardTrimmer::OnTapHoldEnd() {
  Trimmer::OnTapHoldEnd();
  SetTransparent(toolMaterials, 1);
}

void BeardTrimmer::OnStep() {
  Trimmer::OnStep();
  // Lets a running count finish first; restarting it for each vanished hair could keep it from
  // ever reaching its end.
  if (m_IsCountStale && !m_Measurement.IsRunning()) UpdateProgress();
}

void BeardTrimmer::OnDisable() {
  Trimmer::OnDisable();
  holdingTap = false;
  SetTransparent(toolMaterials, 1);
}

void BeardTrimmer::CutHair(Collider& hair) {
  const Ref<BeardHairMono> cut = hair.Owner()->GetInParents<BeardHairMono>();
  // The trimmer can touch a hair again while it falls, which would restart the count and add
  // another timer.
  if (cut->isfalling) return;
  cut->SetFalling();
  UpdateProgress();
  // The last stroke may leave nothing to cut, and its hairs still count.
  tween::DelayedCall(this, BeardHairMono::kFallSeconds, [this] { m_IsCountStale = true; });
}

void BeardTrimmer::UpdateProgress() {
  m_Measurement.Stop();
  // Cleared before the count begins, so a hair that vanishes during it raises the flag again and
  // gets a new count.
  m_IsCountStale = false;
  m_Measurement = Start(Measure());
}

Routine BeardTrimmer::Measure() {
  constexpr size_t kHairsPerFrame = 500;
  constexpr size_t kPercentToShave = 85;
  co_await Seconds(0.1f);
  const size_t total = m_TotalExtraBeardHairs.size();
  size_t gone = 0;
  for (size_t i = 0; i < total; ++i) {
    if (!m_TotalExtraBeardHairs.at(i)) ++gone;
    // Spreads a long list over frames: 1200 hairs pause at 0, 500 and 1000.
    if (i % kHairsPerFrame == 0) co_await NextFrame();
  }
  // Whole numbers avoid rounding: of 200 hairs, 170 suffice (17000 against 17000) and 169 do not.
  // An empty list would pass too.
  isComplete = gone * 100 >= total * kPercentToShave;
  if (!isComplete) co_return;

  // Removes the stragglers, at most 15 percent, so that a finished beard leaves none behind.
  for (const Ref<BoxCollider>& hair : m_TotalExtraBeardHairs) {
    if (hair) Destroy(hair->Owner()->GetInParents<BeardHairMono>()->Owner());
  }
  Finish(kAnalyticsName);
}

}  // namespace salon
