#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "foundation/prelude.h"
#include "gameplay/heart_score.h"
#include "gameplay/level_progress.h"
#include "gameplay/tool_type.h"
#include "tools/piercing/piercing_records.h"

namespace engine {
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace salon {

class AbstractProcedure;
class AbstractTool;
class CameraController;
class CharacterBeard;
class CharacterBlackheads;
class CharacterControls;
class CharacterEyebrow;
class CustomerRequirementController;
class EarHairControls;
class GameplayView;
class GameplayWorldRefs;
class HeartAddAnimationController;
class ParticleController;
class RequirementDialogMenu;
class SalonGameplayFloorView;
class ToolProgressView;
struct LevelData;
struct NailModel;

/// The play loop of one visit: it creates the customer, presents her steps one after the other and runs the ending. Its
/// bodies are in gameplay_controller*.cpp, a file for each heading below.
class GameplayController : public Component {
 public:
  Ref<GameplayWorldRefs> m_GameplayWorldRefs;
  Ref<GameplayView> m_GameplayView;
  Ref<ToolProgressView> m_toolProgressView;
  Ref<CameraController> m_Camera;
  Ref<ParticleController> m_ParticleController;
  Ref<SalonGameplayFloorView> m_SalonGameplayFloorView;
  Ref<RequirementDialogMenu> m_requirementDialog;
  Ref<CustomerRequirementController> m_CustomerRequirementController;
  /// Template of the flying hearts.
  Ref<HeartAddAnimationController> HeartAnimationPrefab;

  /// A new customer has been made and is not active yet: each tool adds what it needs to her.
  Event<CharacterControls&> OnCustomerCreated;
  /// Adds `fit` to `OnCustomerCreated`, for parts that only `steps` show. A customer whose level has none of them
  /// wears them hidden, so their pictures are not decoded ahead for her.
  void FitCustomersFor(std::vector<ToolType> steps, std::function<void(CharacterControls&)> fit);
  /// A step is presented. Raised only while skin offers are switched on.
  Event<ToolType> OnToolBegin;

  std::shared_ptr<LevelData> m_LevelData;
  LevelProgress m_CurrentLevelProgress;
  /// Index of the running step in the level's list.
  int currentToolIndex = 0;
  /// From the end of a step until the next one is presented, and after the last one.
  bool isToolComplete = false;
  /// The level ends with the offer of an accessory.
  bool canShowAccessoryView = false;
  bool hasToolUnlockAtEnd = false;
  static constexpr float kCalmAnger = 0.5f;
  float AngarMeter = kCalmAnger;

  /// Piercings placed perfectly, and piercings judged.
  int LevelBonus = 0;
  int TotolBonusPoints = 0;
  /// The jewellery reward earned, and the most that could have been.
  int JewelaryBonus = 0;
  int TotalJewelaryBonus = 0;

  /// The customer's grooming targets, once they have been loaded.
  Ref<CharacterEyebrow> eyebrow;
  Ref<EarHairControls> earHair;
  Ref<CharacterBeard> beard;
  Ref<CharacterBlackheads> blackheads;

  // Setting up.

  void Initialize();
  void EnableDiyMakeup();
  /// Creates the next customer on the first waiting seat, and her copy for the HUD.
  void SetUpCharacter();
  /// Prepares her level. It runs again for the same customer when the player picks another level.
  void LoadGame();
  void LoadLevel();
  void ResetGame();
  void SetCharacterDisplayState(bool state);
  void ShowRequirementDialog();
  void HideRequirementDialog();

  // The steps.

  /// Starts decoding what her steps show first (her, their tools and the backdrop), while the walk to them is on
  /// screen.
  void DecodePicturesAhead() const;
  /// The same for the next step, her and its tool, in the pause before it: what was decoded for it at the walk has not
  /// waited so long.
  void DecodeStepPicturesAhead(ToolType step) const;
  /// The same for the stage of the level-end screen and the customer on it.
  void DecodeEndPicturesAhead() const;
  /// The same for the salon, which the screens after the level end show.
  void DecodeSalonPicturesAhead() const;
  /// The hidden parts of the customer in play that only other steps than `steps` show (see `FitCustomersFor`).
  std::vector<const engine::Renderer*> PartsShownByNoneOf(std::span<const ToolType> steps) const;
  /// Shows the HUD and, half a second later, the first step.
  void StartGame();
  /// Empty before the first step and after the level.
  Ref<AbstractProcedure> CurrentProcedure() const { return m_CurrentProcedure; }
  Ref<AbstractTool> CurrentTool() const;
  /// Throws a `Fault` when the scene has none of that type.
  Ref<AbstractProcedure> FindProcedureObject(ToolType tool) const;
  /// Presents a step as soon as its tool is ready.
  void ShowTool(ToolType toolType);
  /// Ends the running step and moves on. Ignored during a transition.
  void ShowNextTool();
  /// The fly-in, which ends by setting the tool's `isAllSet`; and the fly-out, which ends by switching the tool off.
  void AnimateTool(Ref<AbstractTool> toolObject);
  void HideTool(Ref<AbstractTool> toolObject);
  void HideAllTools();

  // The HUD.

  void SetNextTool();
  void ResetButtonClicked();
  void RetryClicked();
  void ResetView(ToolType toolType);
  /// A choice in the do-it-yourself palette: `type` 0 is a shade and 1 a brush.
  void ToolMenuButtonClicked(int type, int index);
  void EnableNextButton();
  void DisableNextButton();
  void ActionBtnTextOnStart();
  void setToolsUI();
  void ShowLevelFail();
  void ShowToolProgressView();
  void HideToolProgressView();
  void ShowNextToolProgressView();
  void ShowNextToolProgressView(ToolTypeUI toolTypeUI);
  void ShowPierceMarker(PiercingPlacement piercingPlacement);
  void HidePierceMarker();
  void ShowEaringDialog(PiercingPlacement piercingPlacement, const EaringDataNew& earing);
  void HideEaringDialog() { HidePierceMarker(); }
  void PlayConfetti(Vec3 pos);
  void Shake(float strength);

  // Hearts and anger.

  void AddHeartCollector(int collectors) { m_Score.AddCollectors(collectors); }
  void HeartsCollectedByTool() { m_Score.CountAchieved(); }
  int GetHeartsPerCollector() const { return m_Score.HeartsPerCollector(); }
  int HeartsDeductionForPenalty() const { return m_Score.Penalty(); }
  /// The level's score, from 40 to 100.
  int GetCollectedHearts() const { return m_Score.Score(); }
  float GetStarsForHearts() const { return GetCollectedHearts() <= 0 ? 0.5f : 1.5f; }
  void SetToolSatisfaction(ToolType toolType, float satisfaction) { m_Score.SetSatisfaction(toolType, satisfaction); }
  float GetCustomerSatisfaction() const { return m_Score.Satisfaction(); }
  int GetStarsForSatisfaction() const { return m_Score.StarsForSatisfaction(); }
  /// Adds hearts to the bar; 0 stands for one collector's worth.
  void HeartsCollected(int heart);
  /// The number on the bar, which is only for show.
  int HeartsOnBar() const { return _currentCollectedHearts; }
  /// Seven times in ten, sends a few hearts from a point of the world to the bar.
  void ShowHeart(Vec3 pos);
  /// Sends hearts from a point of the interface to the bar, without counting them.
  void FlyHeartsToBar(Vec3 start, int count);
  void SetAngetMeter(float y);
  /// Angers the customer by the size of `y`, and tilts her head by it.
  void WrongMove(float y);
  void UpdateFinalEyebrowProgress(float progress) { m_CurrentLevelProgress.m_TrimmerProgress = progress; }
  float CalculateLevelProgress() const { return m_CurrentLevelProgress.CalculateLevelProgress(); }

  // What the tools work on.

  void EnableGuide(ToolType toolType);
  void LoadEyebrow();
  void LoadEarHair();
  void LoadBlackHeads();
  void LoadBeard();
  std::shared_ptr<Material> FindFaceMaskMaterial() const;
  void EnableHand();
  void DisableHand();
  void CheckForNailCutter(int toolIndex);
  void SetupNails(const NailModel& model);
  Ref<Node> NailContainer() const;
  /// The template of a tool's stored skin number.
  Ref<Node> GetTool(int toolType) const;
  std::vector<Ref<MeshRenderer>> GetNailMeshFilters() const;

  // The ending.

  /// Goes on after the accessory offer: the flash comes one second later.
  void ProceedToLevelEndScreen();
  /// Reports the level after `delay` seconds, without flash or stage.
  void ProceedToLevelEndScreen(float delay);
  void BringCharacterToNormal();
  void AllToolsCompleted();
  void LevelCompleted();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreateHudCharacter(Ref<Node> customer);
  void PrepareAccessory(CharacterControls& customer);
  /// Takes steps out of the level, together with their wished skins.
  void RemoveSteps(const std::function<bool(ToolType)>& unwanted);

  void OnToolDrag(Vec2 deltaDrag);
  void OnTapHoldStart();
  void OnTapHoldEnd();
  ToolType RunningStep() const;
  void SetStepIndex(int index);
  Routine LoadFirstTool();
  Routine Present(ToolType toolType);
  void FrameTool(Ref<AbstractProcedure> procedure);
  void OnProcdureCompleted();
  void OnNextButtonClicked();
  void CelebrateStep(ToolType finished);
  void FinishSteps();

  Routine HandleAllToolsCompleted();
  /// The basin stays in place until the scene changes.
  bool HasFishBasin() const;
  Routine SetupEndStage(float time);

  /// What `FitCustomersFor` added to the customer in play.
  struct FittedPart {
    Ref<engine::Renderer> renderer;
    std::shared_ptr<const std::vector<ToolType>> steps;
  };
  std::vector<FittedPart> fitted_parts_;

  Ref<AbstractProcedure> m_CurrentProcedure;
  HeartScore m_Score;
  int _currentCollectedHearts = 0;
  Ref<Node> _hudCharacter;
  /// The game time at which the running step was presented.
  double timeToCompleteTool = 0;
};

}  // namespace salon
