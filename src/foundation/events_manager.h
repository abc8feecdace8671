/*
 * Gathers the channels through which otherwise unconnected components signal one another and ask
 * for values. An `Event` carries its arguments to its listeners and brings nothing back, while a
 * `Request` names the type of its answer first and its arguments after it. Listeners attach to the
 * members that begin with `On`; senders use the `DoFire` methods or, for the last group, raise the
 * member itself. All of them meet in one shared instance.
 */
#pragma once

#include "character/character_types.h"
#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace engine {
class Camera;
}

namespace salon {

// The hub handles these types just through `Ref` and `shared_ptr`, so declarations are enough
// here. Code that looks inside them must include their own headers.
class AbstractProcedure;
class ViewTransformData;
struct CameraToolControlsData;
// The fixed underlying type makes the enum complete without its enumerators, so it can be passed
// and returned by value.
enum class SceneViewType : int;

// The wrapper keeps two outcomes apart when it is the answer to a request: nobody answered, which
// throws, and somebody answered that there is no view, which leaves the reference empty.
struct ViewTransformEventData {
  Ref<ViewTransformData> ViewTransform;  ///< Empty when the customer has no view for the tool.
};

// Copies share one settings object. The type is written with its namespace because the member
// bears the same name, which would otherwise change its meaning inside the struct.
struct CameraToolControlsEventData {
  std::shared_ptr<salon::CameraToolControlsData> CameraToolControlsData;
};

// Both cameras come in one answer, so a caller gets them from the same source. The hub does not
// check either for null.
struct CameraRefsEventData {
  Ref<Camera> MainCamera;
  Ref<Camera> SaloonCamera;
};

/// How components that do not know each other talk. Reach it as `EventsManager`.
struct EventHub {
  // Backdrops.

  Event<bool> OnUpdateWaitingAreaBlurState;
  Event<bool> OnUpdateToolBlurState;
  Event<bool> OnUpdateAccessoriesBlurState;

  void DoFireUpdateWaitingAreaBlurStateEvent(bool state) const;
  void DoFireUpdateToolBlurStateEvent(bool state) const;
  void DoFireOnUpdateAccessoriesBlurStateEvent(bool state) const;

  // The leg's treatments.

  Event<> OnSpawnBloodMarks;
  Event<> OnSetupShower;
  Event<> OnMoveShower;
  Event<> OnShowerDrag;
  Event<> OnResetShower;
  // Carries a flag and no colour; which colour to use is left to the listener.
  Event<bool> OnSetBurnColor;

  void DoFireSpawnBloodMarksEvent() const;
  void DoFireSetupShowerEvent() const;
  void DoFireMoveShowerEvent() const;
  void DoFireShowerDragEvent() const;
  void DoFireResetShowerEvent() const;
  void DoFireSetBurnColorEvent(bool status) const;

  // Cameras.

  Event<ToolType> OnSetCameraView;
  Event<bool> OnToolHasCameraControl;
  Event<float> OnSetProcedureOrthoSize;
  Event<CameraToolControlsEventData> OnSetCameraToolControlsData;
  // Takes the same struct that `OnGetToolViewTransformData` answers with, so an answer can be
  // passed on as it is.
  Event<ViewTransformEventData> OnSetCameraViewTransformData;
  Event<> OnSetCameraToPreviousSceneViewType;
  Event<> OnResetCamera;
  // Field of view first, then duration. Both are floats, so the compiler will not notice a
  // listener or sender that swaps them.
  Event<float, float> OnSetCameraToPerspective;

  void DoFireSetCameraViewEvent(ToolType state) const;
  void DoFireToolHasCameraControlEvent(bool isToolInControl) const;
  void DoFireSetProcedureOrthoSizeEvent(float size) const;
  void DoFireSetCameraToolControlDataEvent(CameraToolControlsEventData data) const;
  void DoFireSetCameraViewTransformEvent(ViewTransformEventData data) const;
  void DoFireSetCameraToPreviousSceneViewTypeEvent() const;
  void DoFireResetCameraEvent() const;
  void DoFireSetCameraToPerspectiveEvent(float fov, float duration) const;

  // The HUD.

  Event<bool> OnShowNailRequirementIcon;
  Event<Vec3> OnShowHearts;

  void DoFireShowNailRequirementIconEvent(bool status) const;
  void DoFireShowHeartsEvent(Vec3 position) const;

  // Expressions. Every customer hears them and decides whether she is meant.

  Event<> OnPlayHappyExpressions;
  Event<> OnPlayAngryExpressions;
  Event<CharacterExpressionType> OnPlaySingleAngryExpression;
  Event<CharacterExpressionType> OnPlaySingleHappyExpression;
  Event<CharacterExpressionType> OnPlaySingleGaspExpression;
  Event<> OnStopExpressionSequences;
  Event<> OnPlayBlinkSequence;
  Event<CharacterExpressionType> OnPlayHappyBlinkExpressionsOnMainCharacter;
  Event<> OnPlaySadExpressionsOnMainCharacter;
  Event<> OnKillAllExpressionsOnMainCharacter;

  void DoFirePlayHappyExpressionsEvent() const;
  void DoFirePlayAngryExpressionsEvent() const;
  void DoFirePlaySingleAngryExpressionEvent(CharacterExpressionType type) const;
  void DoFirePlaySingleHappyExpressionEvent(CharacterExpressionType type) const;
  void DoFirePlaySingleGaspExpressionEvent(CharacterExpressionType type) const;
  void DoFireStopExpressionSequencesEvent() const;
  void DoFirePlayBlinkSequenceEvent() const;
  void DoFirePlayHappyBlinkExpressionsOnMainCharacterEvent(CharacterExpressionType type) const;
  void DoFirePlaySadExpressionsOnMainCharacterEvent() const;
  void DoFireKillAllExpressionsOnMainCharacterEvent() const;

  // Requests for a reference, which is empty when nobody answers.

  Request<Ref<Camera>> OnGetProcedureCamera;
  Request<Ref<Node>> OnGetHudCharacterContainer;
  Request<Ref<Node>> OnGetMainUIContainer;
  Request<Ref<Camera>> OnGetUICamera;

  // An empty result is not final: nothing is cached, so the same call can succeed once a component
  // that answers has registered.
  Ref<Camera> DoFireGetProcedureCameraEvent() const;
  Ref<Node> DoFireGetHudCharacterContainerEvent() const;
  Ref<Node> DoFireGetMainUIContainerEvent() const;
  Ref<Camera> DoFireGetUICameraEvent() const;

  // Requests for a value, which throw a `Fault` when nobody answers. Setting a view answers with its duration.

  Request<ViewTransformEventData, ToolType> OnGetToolViewTransformData;
  Request<float, SceneViewType> OnSetSceneViewType;
  Request<SceneViewType> OnGetCurrentSceneViewType;
  Request<CameraRefsEventData> OnGetCameraRefs;

  // There is no fallback value here, so call these when the answering component is known to be
  // registered, or be ready to catch the fault.
  ViewTransformEventData DoFireGetToolViewTransformDataEvent(ToolType tool) const;
  float DoFireSetSceneViewTypeEvent(SceneViewType sceneView) const;
  SceneViewType DoFireGetCurrentSceneViewTypeEvent() const;
  CameraRefsEventData DoFireGetCameraRefsEvent() const;

  // Channels, which are raised directly.

  Event<> OnStartButtonClicked;
  Event<> OnBakeFaceColliderMesh;
  Event<CharacterBodyPart> OnBodyPartClicked;
  Event<> OnMakeupTakeOut;
  Event<bool> OnEyelinerTool;
  Event<Vec3> OnMakeUpTool;  ///< With the world position of the tool's tip, while it paints.
  Event<Ref<AbstractProcedure>> OnToolSwitched;
  Event<> OnCharacterMovedOut;
  Event<> OnCharacterMovedOutStart;
  Event<bool> OnHairSpray;
  Event<int> OnStencilSelection;
  Event<Color, int> OnEyeshadeColorSelection;
  Event<int> OnChoiceOptionSelected;
  Event<int> InfluncerUnlocked;    ///< With her id.
  Event<int> AvailabelInfluncers;  ///< With the number that can still be hired.
};

// Being `inline`, this is one object for the whole program, so a listener added in one source file
// hears a sender in another.
inline RunGlobal<EventHub> EventsManager;

}  // namespace salon
