/*
 * Gives the nail tools their common helpers: access to the current level and nail, reactions,
 * finger movement, camera framing and the tray. The level and the customer's nail are looked up at
 * each call, so nothing here holds on to an earlier one. Drag is gathered in `m_DragMovement`, for
 * the tool's own movement code to use.
 */
#include "tools/nails/nail_tool.h"

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/input/input.h"
#include "foundation/events_manager.h"
#include "foundation/sounds_controller.h"
#include "foundation/utils.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/hud/choice_selection_view.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/input_manager.h"

namespace salon {

const LevelData& NailTool::Level() { return GameManager::Instance()->CurrentLevel(); }

Ref<CharacterNailRefs> NailTool::Nails() { return Customer()->CharacterNailRefs; }

bool NailTool::IsWorking() { return Input.Held() && InputManager.ToolsCanFunction; }

void NailTool::Smile() { EventsManager.DoFirePlaySingleHappyExpressionEvent(CharacterExpressionType::None); }

void NailTool::SmileEvery(float seconds) {
  _expressionTimePassed += Time.Delta();
  // Time counts only while this is called, and any excess is dropped: at 2.01 of 2 seconds she
  // smiles and the count restarts from 0.
  if (_expressionTimePassed <= seconds) return;
  _expressionTimePassed = 0;
  Smile();
}

void NailTool::VoiceOpinion(bool pleased) {
  if (pleased) {
    SoundsController::PlayHappySound(true);
  } else {
    SoundsController::PlayAngrySound(true);
  }
}

void NailTool::OnToolDrag(Vec2 delta) {
  _moveDelta = glm::length(delta);
  // Screen y becomes world z. A delta of (3, 4) sets `_moveDelta` to 5 and adds (3, 0, 4) times
  // both sensitivities; drags add up here, while `_moveDelta` keeps just the latest.
  m_DragMovement += Vec3{delta.x, 0, delta.y} * (GameConst.toolSensitivityFactor * m_toolSensitivity);
}

void NailTool::FrameTheNail() const {
  // A step on her face may have left her turned.
  Customer()->ResetRotation();
  EventsManager.DoFireSetProcedureOrthoSizeEvent(ToolCameraControls.NormalZoom);
  GameManager::Instance()->cameraController->SetCameraForTool(m_ToolType);
}

void NailTool::BindNextStep(const Callback<>& action) {
  Hud()->MoveToNextStep(false);
  Hud()->SetNextStepAction(action);
}

void NailTool::DuckTray(bool withWishCard) const {
  // A press on the interface is ignored, so tapping a card does not lower the tray. A release
  // raises it wherever the finger is, unless the step is complete.
  if (Input.Pressed() && !Utils::IsPointerOverUIObject(Input.PointerPosition())) {
    m_toolSelectionView->MoveChoiceMenuDown(true, withWishCard);
  }
  if (Input.Released() && !ToolCompleted) m_toolSelectionView->MoveChoiceMenuDown(false, withWishCard);
}

void NailTool::LoadBareNail(NailLevelsRefs::Done done) {
  // `nailType` counts from 1, the models from 0.
  m_NailLevelsRefs->GetNailModel(Level().nailType - 1).baseNailTextureRef.LoadAsset(this, std::move(done));
}

}  // namespace salon
