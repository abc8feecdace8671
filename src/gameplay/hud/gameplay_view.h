#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/base_ui_screen.h"
#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Text;
}  // namespace engine

namespace salon {

class ChoiceSelectionView;
class GameplayWorldRefs;
class LevelProgressHandlerV2;
class RoundScroller;
class StencilSelectionView;

/// The screen shown while a customer is treated. It holds no rules: the play loop and the tools drive it, and it
/// reports its buttons through events.
class GameplayView : public BaseUIScreen {
 public:
  /// `m_NextButton` is drawn large and shown at this scale.
  static constexpr float kNextButtonScale = 0.4f;

  Ref<GameplayWorldRefs> gameplayWorldRefs;
  /// Each tool type's panel, which slides in with its step, and its icon.
  std::array<Ref<Node>, kToolTypeCount> m_ToolsMenu;
  std::array<SpritePtr, kToolTypeCount> ToolsImages;
  Ref<Image> CurrentTool;
  Ref<Image> NextTool;
  Ref<ChoiceSelectionView> m_choiceSelectionView;
  Ref<RoundScroller> eyelinerRoundScroller;
  /// The eye stencil picker, which the stencil brush drives; its builder sets it.
  Ref<StencilSelectionView> m_StencilSelecView;
  /// The do-it-yourself palette, and the face-reshaping hint. Their tools' builders set them.
  Ref<Node> m_MakeupView;
  Ref<Node> m_FFTutorial;
  Ref<Node> m_FFTutorialText;

  /// The customer's live portrait, and the camera that takes it.
  Ref<Node> _hudCharacter;
  Ref<Node> _hudCharacterCamera;
  Ref<Text> m_LevelText;
  Ref<LevelProgressHandlerV2> levelProgressHandler;
  Ref<Image> AngerFiller;
  Ref<Image> m_Flash;
  /// Templates of what floats up from the work.
  std::vector<Ref<Node>> expressionTextsAndEmoticons;
  Ref<Node> amountText;

  Ref<Button> m_ResetButton;
  /// Skips the rest of a step.
  Ref<Button> m_NextButton;
  Ref<Text> m_NextButtonText;
  /// Confirms a stage of a step; the tool says what it does.
  Ref<Button> m_NextStep;

  Ref<Node> m_RetryDailogueObject;
  Ref<Node> m_RetryDailogueAngryIcon;
  Ref<Node> m_RetryDailogueOuchText;
  Ref<Button> m_RetryDailogueButton;

  Event<> NextButtonClickedEvent;
  Event<> m_ResetClicked;
  Event<> m_RetryClicked;
  Event<> m_SetNextTool;
  /// The palette raises it with a menu (0 shades, 1 brushes) and an index in that menu.
  Event<int, int> m_ToolMenuButtonClicked;
  /// A visit begins with the palette switched on, which then loads the level's shades.
  Event<> OnLoadMakeupData;

  void Display() override;
  void AnimateOnOpen() override {}

  // The tools' panels.

  void ShowTool(ToolType toolType);
  void HideCurrentToolUI();
  void HideAllTools();
  Ref<Node> v_CurrentTool() const { return m_CurrentTool; }
  /// Takes the numbers of two tool types; -1 hides the next tool's icon for good.
  void SetToolUI(int currentTool, int nextTool);
  void SetToolProgress(float toolProgress, ToolType toolType);
  void UpdateDiyMakeupState(bool state);
  void CreateEyeLinersUI();

  // Buttons.

  void EnableNextButton();
  void DisableNextButton();
  void TweenActionButton();
  Vec3 ReturnNextButtonPos() const;
  /// Shows or hides the next-step button. The very first time it slides in and begs for attention.
  void MoveToNextStep(bool check);
  /// Makes `action` the only thing that the next-step button does; with nothing, it does nothing.
  void SetNextStepAction(const Callback<>& action);
  void DisableNextButtonSequence();
  void TaskCompleted() { m_SetNextTool.Raise(); }
  void ShowRetryDialogue();
  void HideRetryDialogue();

  // Effects.

  void SetHudCharacterStatus(bool status);
  void ShowFlash();
  /// Floats an emoticon up from the finger, unless one came too recently. Returns whether it did.
  bool TimerToShowText(bool force);
  /// Floats the reward up from a world position.
  void ShowPerfectPlacement(int RewardValue, Vec3 position);
  void PlayHitSound(const std::shared_ptr<const AudioClip>& clip);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void AnimateTool(Ref<Node> panel);
  void HideTool(Ref<Node> panel);
  void AnimateNextButton();
  /// A copy of `floater` in front of the HUD, which is gone after two seconds.
  Ref<Node> SpawnFloater(Ref<Node> floater, Vec3 position);

  Ref<Node> m_CurrentTool;
  /// Seconds until the next emoticon may show.
  float timerToShowExpressions = 0;
  Tween nextButtonSequence;
  bool m_SeenNextButton = false;
};

/// A tool panel with one variant for each tool of its step.
class ToolsView : public Component {
 public:
  std::vector<Ref<Node>> v_Tools;

  /// Shows only the variant at `index`.
  void Init(int index);
};

}  // namespace salon
