/*
 * Forwards calls to the hub's events and requests. The firing methods raise their event with the
 * arguments as given and return nothing. The asking methods put a request and treat a missing
 * answer in one of two ways: references become null, while values go through `Required`, which
 * throws. Nothing is remembered between calls, so each request is asked afresh.
 */
#include "foundation/events_manager.h"

namespace salon {
namespace {

// Unwraps an answer for which no neutral default exists. The request's name goes into the message,
// so the fault tells which component was absent.
template <class Answer>
Answer Required(std::optional<Answer> answer, const char* request) {
  if (!answer) throw Fault(fmt::format("nobody answers {}", request));
  return *answer;
}

}  // namespace

// The three backdrops have separate events, so switching one does not notify the listeners of the
// others.
void EventHub::DoFireUpdateWaitingAreaBlurStateEvent(bool state) const { OnUpdateWaitingAreaBlurState.Raise(state); }
void EventHub::DoFireUpdateToolBlurStateEvent(bool state) const { OnUpdateToolBlurState.Raise(state); }
void EventHub::DoFireOnUpdateAccessoriesBlurStateEvent(bool state) const { OnUpdateAccessoriesBlurState.Raise(state); }

void EventHub::DoFireSpawnBloodMarksEvent() const { OnSpawnBloodMarks.Raise(); }
void EventHub::DoFireSetupShowerEvent() const { OnSetupShower.Raise(); }
void EventHub::DoFireMoveShowerEvent() const { OnMoveShower.Raise(); }
void EventHub::DoFireShowerDragEvent() const { OnShowerDrag.Raise(); }
void EventHub::DoFireResetShowerEvent() const { OnResetShower.Raise(); }
void EventHub::DoFireSetBurnColorEvent(bool status) const { OnSetBurnColor.Raise(status); }

void EventHub::DoFireSetCameraViewEvent(ToolType state) const { OnSetCameraView.Raise(state); }
void EventHub::DoFireToolHasCameraControlEvent(bool isToolInControl) const {
  OnToolHasCameraControl.Raise(isToolInControl);
}
void EventHub::DoFireSetProcedureOrthoSizeEvent(float size) const { OnSetProcedureOrthoSize.Raise(size); }
// Copying `data` copies a shared pointer, not the settings behind it, so a change made by one
// listener is seen by whoever else holds them.
void EventHub::DoFireSetCameraToolControlDataEvent(CameraToolControlsEventData data) const {
  OnSetCameraToolControlsData.Raise(data);
}
// An empty `ViewTransform` is passed on unchecked, so listeners have to test it.
void EventHub::DoFireSetCameraViewTransformEvent(ViewTransformEventData data) const {
  OnSetCameraViewTransformData.Raise(data);
}
void EventHub::DoFireSetCameraToPreviousSceneViewTypeEvent() const { OnSetCameraToPreviousSceneViewType.Raise(); }
void EventHub::DoFireResetCameraEvent() const { OnResetCamera.Raise(); }
void EventHub::DoFireSetCameraToPerspectiveEvent(float fov, float duration) const {
  OnSetCameraToPerspective.Raise(fov, duration);
}

void EventHub::DoFireShowNailRequirementIconEvent(bool status) const { OnShowNailRequirementIcon.Raise(status); }
void EventHub::DoFireShowHeartsEvent(Vec3 position) const { OnShowHearts.Raise(position); }

void EventHub::DoFirePlayHappyExpressionsEvent() const { OnPlayHappyExpressions.Raise(); }
void EventHub::DoFirePlayAngryExpressionsEvent() const { OnPlayAngryExpressions.Raise(); }
void EventHub::DoFirePlaySingleAngryExpressionEvent(CharacterExpressionType type) const {
  OnPlaySingleAngryExpression.Raise(type);
}
void EventHub::DoFirePlaySingleHappyExpressionEvent(CharacterExpressionType type) const {
  OnPlaySingleHappyExpression.Raise(type);
}
void EventHub::DoFirePlaySingleGaspExpressionEvent(CharacterExpressionType type) const {
  OnPlaySingleGaspExpression.Raise(type);
}
void EventHub::DoFireStopExpressionSequencesEvent() const { OnStopExpressionSequences.Raise(); }
void EventHub::DoFirePlayBlinkSequenceEvent() const { OnPlayBlinkSequence.Raise(); }
void EventHub::DoFirePlayHappyBlinkExpressionsOnMainCharacterEvent(CharacterExpressionType type) const {
  OnPlayHappyBlinkExpressionsOnMainCharacter.Raise(type);
}
void EventHub::DoFirePlaySadExpressionsOnMainCharacterEvent() const { OnPlaySadExpressionsOnMainCharacter.Raise(); }
void EventHub::DoFireKillAllExpressionsOnMainCharacterEvent() const { OnKillAllExpressionsOnMainCharacter.Raise(); }

// A missing answer and an answer that is itself null look the same to the caller, who must test
// the result before using it. The same holds for the three requests below.
Ref<Camera> EventHub::DoFireGetProcedureCameraEvent() const { return OnGetProcedureCamera.Ask().value_or(nullptr); }
Ref<Node> EventHub::DoFireGetHudCharacterContainerEvent() const {
  return OnGetHudCharacterContainer.Ask().value_or(nullptr);
}
Ref<Node> EventHub::DoFireGetMainUIContainerEvent() const { return OnGetMainUIContainer.Ask().value_or(nullptr); }
Ref<Camera> EventHub::DoFireGetUICameraEvent() const { return OnGetUICamera.Ask().value_or(nullptr); }

// `Required` checks just that somebody answered. The struct that comes back can still hold an
// empty reference, which does not throw.
ViewTransformEventData EventHub::DoFireGetToolViewTransformDataEvent(ToolType tool) const {
  return Required(OnGetToolViewTransformData.Ask(tool), "OnGetToolViewTransformData");
}
// A command in the form of a request, because the sender needs the number that comes back. Whoever
// switches the view must therefore be registered before the first call, or the sender gets a
// `Fault`.
float EventHub::DoFireSetSceneViewTypeEvent(SceneViewType sceneView) const {
  return Required(OnSetSceneViewType.Ask(sceneView), "OnSetSceneViewType");
}
SceneViewType EventHub::DoFireGetCurrentSceneViewTypeEvent() const {
  return Required(OnGetCurrentSceneViewType.Ask(), "OnGetCurrentSceneViewType");
}
CameraRefsEventData EventHub::DoFireGetCameraRefsEvent() const {
  return Required(OnGetCameraRefs.Ask(), "OnGetCameraRefs");
}

}  // namespace salon
