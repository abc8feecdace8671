/*
 * Runs a step's chosen tools one at a time. `LoadLevel` picks them from `allTools`,
 * `OnToolStatusChanged` starts the first, and each completion event leads to `OnSubToolCompleted`,
 * which puts the tool away and either starts the next or raises the step's own completion.
 * `m_CurrentToolIndex` links these calls, as it decides what `CurrentTool` returns. Subclasses
 * choose the tools for a level, and the piercing step adds camera and interface work between them.
 */
#include "gameplay/sequenced_procedure.h"

#include <numeric>

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "foundation/events_manager.h"
#include "foundation/utils.h"
#include "gameplay/abstract_tool.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"

namespace salon {
namespace {

// The marker has no case of its own and gets the pointer icon.
ToolTypeUI PiercingIcon(int place) {
  switch (place) {
    case PiercingProcedure::kNeedle:
      return ToolTypeUI::Tool_Needle;
    case PiercingProcedure::kCurvedNeedle:
      return ToolTypeUI::Tool_CurvyNeedle;
    case PiercingProcedure::kGun:
      return ToolTypeUI::Tool_Gun;
    case PiercingProcedure::kEarring:
      return ToolTypeUI::EarRing;
    default:
      return ToolTypeUI::Tool_Pointer;
  }
}

void Zoom(const CameraToolControlsData& controls) {
  EventsManager.DoFireSetCameraToolControlDataEvent({std::make_shared<CameraToolControlsData>(controls)});
}

}  // namespace

Ref<AbstractTool> SequencedProcedure::CurrentTool() const {
  // After 3 of 3 tools the index is 3, and 3 % 3 gives 0, where the bare index would run past the
  // end. The list is tested first because a modulo by zero is undefined.
  return m_Tools.empty() ? nullptr : m_Tools[m_CurrentToolIndex % m_Tools.size()];
}

void SequencedProcedure::SetToolInUse(bool inUse) {
  // This covers `allTools` and not just `m_Tools`, so tools that the level did not choose get the
  // flag as well.
  for (const Ref<AbstractTool>& tool : allTools) tool->m_IsToolInUse = inUse;
}

void SequencedProcedure::Initialize() {
  for (const Ref<AbstractTool>& tool : allTools) {
    tool->Owner()->SetActive(false);
    tool->Initialize();
  }
}

void SequencedProcedure::LoadLevel(const LevelData& level) {
  // A step that was skipped halfway leaves its tool listened to and showing.
  for (const Ref<AbstractTool>& tool : m_Tools) {
    // This loop has to run before `m_Tools` is cleared, since the old list is what tells which
    // tools to let go of.
    tool->OnToolCompleted.RemoveAll(this);
    tool->Owner()->SetActive(false);
  }
  m_CurrentToolIndex = 0;
  m_Tools.clear();
  // `at` throws if the subclass names a place that the list does not have.
  for (const int place : ChooseTools(level)) m_Tools.push_back(allTools.at(place));
  for (const Ref<AbstractTool>& tool : m_Tools) tool->LoadLevel(level);
}

void SequencedProcedure::ResetTool() {
  for (const Ref<AbstractTool>& tool : m_Tools) tool->ResetTool();
}

void SequencedProcedure::OnToolStatusChanged(bool /*status*/) {
  m_CurrentToolIndex = 0;
  OnCurrentToolChanged();
}

void SequencedProcedure::OnCurrentToolChanged() {
  // At least one tool must have been chosen, as the result is used without a test for null.
  const Ref<AbstractTool> tool = CurrentTool();
  // Listening begins before the tool is started, so a completion raised during the start is not
  // missed.
  tool->OnToolCompleted.Add(this, &SequencedProcedure::OnSubToolCompleted);
  tool->Owner()->SetActive(true);
  tool->OnToolStatusChanged(true);
}

void SequencedProcedure::OnSubToolCompleted() {
  const Ref<AbstractTool> finished = CurrentTool();
  // `OnCurrentToolChanged` adds the listener on every start, so it is taken off here, or the
  // tool's next run would report its completion twice.
  finished->OnToolCompleted.RemoveAll(this);
  finished->OnToolStatusChanged(false);
  finished->Owner()->SetActive(false);
  // The index moves on first, so in `StartNextTool` the current tool is already the next one. With
  // 2 tools, the first completion gives 1 and starts the second, and the second gives 2 and ends
  // the step.
  if (++m_CurrentToolIndex < m_Tools.size()) {
    StartNextTool(*finished);
  } else {
    OnProcedureCompleted().Raise();
  }
}

void SequencedProcedure::StartNextTool(const AbstractTool& /*finished*/) { OnCurrentToolChanged(); }

void PiercingProcedure::Initialize() {
  SequencedProcedure::Initialize();
  OnProcedureCompleted().Add(this, &PiercingProcedure::ShowResult);
}

void PiercingProcedure::ShowResult() {
  constexpr float kSeconds = 0.5f;
  tween::MoveLocalY(GameConst.CurrentCharacter->characterTransform, 0, kSeconds);
  Zoom({.NormalZoom = 2.2f, .ZoomSpeed = 4});
}

// The order of the checks is the order of the run. Markers and a needle give marker, needle,
// earring; markers and a gun alone give marker, gun.
std::vector<int> PiercingProcedure::ChooseTools(const LevelData& level) const {
  std::vector<int> places;
  if (level.MarkerCount() > 0) places.push_back(kMarker);
  if (level.piercingNeedle > 0) places.push_back(kNeedle);
  if (level.piercingNeedleCurve > 0) places.push_back(kCurvedNeedle);
  if (level.piercingGun > 0) places.push_back(kGun);
  // The gun puts its own studs in.
  if (level.piercingNeedle > 0 || level.piercingNeedleCurve > 0) places.push_back(kEarring);
  return places;
}

void PiercingProcedure::StartNextTool(const AbstractTool& finished) {
  const Ref<GameManager> game = GameManager::Instance();
  // Only the end of the marker with the pointer enabled skips the progress view. The camera, the
  // zoom and the next tool follow either way.
  const bool markedByItself = finished.ToolIndex == kMarker && Utils::PointerEnabled();
  if (!markedByItself) game->m_Gameplay->ShowNextToolProgressView(PiercingIcon(CurrentTool()->ToolIndex));
  game->m_GamePlayView->ShowTool(m_ToolType);
  // The gun sends the camera away when it is done, and no one size suits the drag gains of all five tools.
  game->cameraController->SetCameraForTool(m_ToolType);
  Zoom(GetCameraControls());
  OnCurrentToolChanged();
  game->ShowInteretitialAds("subTools Completed");
}

std::vector<int> TrimmerProcedure::ChooseTools(const LevelData& level) const {
  // The level's tweezer count plays no part for a man.
  if (GameConst.CurrentCharacter->gender == CharacterGender::Male) return {kBeardTrimmer};
  return {level.tweezerEyebrows > 0 ? kEyebrowTweezer : kEyebrowTrimmer};
}

std::vector<int> DisinfectantProdedure::ChooseTools(const LevelData& /*level*/) const {
  std::vector<int> places(allTools.size());
  // Fills the list with 0, 1, 2 and so on, so the tools run in the order of `allTools`.
  std::iota(places.begin(), places.end(), 0);
  return places;
}

}  // namespace salon
