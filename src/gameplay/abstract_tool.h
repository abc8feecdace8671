#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "gameplay/camera/camera_tool_controls_data.h"
#include "gameplay/option_card_data.h"
#include "gameplay/tool_type.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace salon {

class CharacterControls;
class ChoiceSelectionView;
class GameplayController;
class GameplayView;
struct EyebrowLevelsRefs;
struct LevelData;

/// Base of every treatment. It supplies the drag box, the fly-in and fly-away, the skin tray, the satisfaction score
/// and the heart timer. A procedure drives it; docs/adding-a-tool.md tells the order of the calls.
class AbstractTool : public Component {
 public:
  /// The step that this tool stands for.
  ToolType m_ToolType = ToolType::Tool0_Trimmer;
  /// Its place inside a step of several tools.
  int ToolIndex = 0;
  /// Its key in `ToolSkinsData`.
  int ToolUnlockID = 0;
  CameraToolControlsData ToolCameraControls;
  OptionCardData m_OptionCardData;
  std::shared_ptr<EyebrowLevelsRefs> m_EyebrowLevelsRefs;

  /// The moving part.
  Ref<Node> m_Tool;
  /// The skin model in use, which the tool destroys and replaces.
  Ref<Node> m_ToolSkin;
  /// Where the tool waits for the finger, and where it parks off screen.
  Ref<Node> m_StartPoint;
  Ref<Node> m_AwayPoint;
  Ref<Node> m_LookTarget;
  Ref<Node> m_GoldenTrailParticle;

  /// The drag box in the world: its half-extent about the origin, and extra room on either side.
  Vec3 movementLimit{2, 2, 0};
  Vec3 centerOffsetPositive{-0.14f, 0, 0};
  Vec3 centerOffsetNegative{0};

  /// In place and ready for input.
  bool isAllSet = false;
  /// Moving by itself, and deaf to input.
  bool toolHasControl = false;
  bool ToolCompleted = false;
  /// The current level has this tool's step. Written before `LoadLevel`.
  bool m_IsToolInUse = false;
  /// Raised once for each step.
  Event<> OnToolCompleted;

  /// Called once, while the tool is still inactive and before there is a customer.
  virtual void Initialize() = 0;
  /// Called for every level, whether it uses the tool or not, and perhaps twice for one customer.
  virtual void LoadLevel(const LevelData& level) = 0;
  /// Called by the reset button and before each new customer. Must be safe before any level was loaded.
  virtual void ResetTool() = 0;
  /// The step starts, or has ended. The first tool of a sequence is told of the end twice.
  virtual void OnToolStatusChanged(bool status) = 0;
  /// The finger's movement in this frame, in pixels. Touches keep coming until the next step is presented.
  virtual void OnToolDrag(Vec2 delta) = 0;
  virtual void OnTapHoldStart() {}
  virtual void OnTapHoldEnd() {}
  /// A choice in the HUD's do-it-yourself palette: `menu` 0 holds the shades and 1 the brushes.
  virtual void OnToolMenuChoice(int /*menu*/, int /*index*/) {}

  /// True for a tool that sets `isAllSet` itself once its level set-up is done: its step waits for that. Any other tool
  /// is presented at once, and gets the flag when its fly-in ends.
  virtual bool WaitsForLevelSetUp() const { return false; }
  /// Whether the reset button sends `m_Tool` back to the start point just now.
  virtual bool ReturnsToStartOnReset() const { return true; }

  /// Clamps x and y of a world position into the drag box.
  virtual Vec3 LimitPosition(Vec3 position) const;
  /// Records the satisfaction, flies away in 0.5 s and then raises `OnToolCompleted`.
  virtual void ToolCompleteAndMove();
  virtual void TweenToStartPoint();
  /// Opens the skin tray, with `requiredID` as the card that the customer wishes for.
  virtual void PopulateToolChoices(int requiredID);
  /// Caches the cards' icons, tags and video locks, and finds the tray. A tool with skins calls it in `Initialize`.
  virtual void UpdateToolOptionData();
  /// Makes the model of a card, which slides to the local pose given. Overrides call this first.
  virtual void InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent);
  /// Scores the choice of skin; the wished one also earns its heart.
  virtual void CalculateToolSatisfaction();

  void ForceMoveToAwayPoint();
  /// Its work is done, and `OnToolCompleted` is about to be raised.
  bool IsFlyingAway() const { return _toolSequence.IsActive(); }
  /// A copy of `ToolCameraControls` that names `m_Tool`.
  CameraToolControlsData GetCameraControls() const;
  bool IsRightSkinSelected() const { return m_RequiredToolSkin == m_SelectedToolSkin; }
  /// A chosen skin has been put in place since the tray opened.
  bool IsToolFunctional() const { return m_IsToolFunctional; }

 protected:
  static Ref<GameplayController> Gameplay();
  static Ref<GameplayView> Hud();
  static Ref<CharacterControls> Customer();

  /// For tools seen from above: clamps x and z, and keeps the height.
  Vec3 LimitPositionFromAbove(Vec3 position) const;
  /// Adds a finger movement to the pending drag's x and y, at `unitsPerPixel`.
  void AddDrag(Vec2 delta, float unitsPerPixel) { m_DragMovement += Vec3{delta * unitsPerPixel, 0}; }
  /// Takes the pending drag, and moves `m_Tool` by the share `rate` x time step of it, inside the drag box.
  void FollowDrag(float rate = 10);

  /// The skin card that the level wishes for in the running step; 0 when it names none that exists.
  int RequiredSkinForStep() const;
  void InstantiateDefaultSkin() { UpdateToolSkin(0); }
  /// Swaps the model: 0.2 s out, 0.2 s in.
  void UpdateToolSkin(int index);
  /// The player chose a card.
  void SetToolSkin(int index);
  void PlayerSkinSelectionExpression();
  void RegisterChoiceOptionsEvents();
  void UnregisterChoiceOptionsEvents();
  /// Hides the tray and stops listening to it.
  void DisableChoiceMenu();
  void MoveChoiceMenuDown(bool status);

  void ShowHearts();
  void ResetHeartsTime() { _timePassedToShowHeart = 0; }
  /// Call it in each frame or step of work: it rolls for hearts about every two seconds.
  void CheckForHearts();

  /// A camera under the tool that draws the mask layer on white into `target`.
  Ref<Camera> CreateMaskCamera(std::shared_ptr<RenderTexture> target);

  /// Drag that has not moved the tool yet, in world units.
  Vec3 m_DragMovement{0};
  float m_Satisfaction = 0;
  int m_RequiredToolSkin = 0;
  int m_SelectedToolSkin = 0;
  bool m_IsToolFunctional = false;
  Ref<ChoiceSelectionView> m_toolSelectionView;
  Tween _toolSequence;
  Tween _toolMoveToStartSequence;

 private:
  /// Where a skin model rests under its parent.
  struct SkinPose {
    Ref<Node> parent;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  Sequence FlyTo(Ref<Node> point);

  std::vector<ResourcesSprite> _toolSprites;
  std::vector<std::string> _toolTags;
  /// The cards that cost a video, counted from 1.
  std::vector<int> _rvIndexes;
  /// Read from the first model only: later ones may be caught in mid-flight.
  SkinPose m_SkinRest;
  float _timePassedToShowHeart = 0;
};

}  // namespace salon
