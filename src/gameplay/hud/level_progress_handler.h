#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace engine {
class Image;
class Widget;
}  // namespace engine

namespace salon {

/// A cell of the level progress line: small until its step is current, and ticked for good once that is nearly done.
class ProgressCellV2 : public Component {
 public:
  Ref<Image> Icon;
  /// The background of the current cell.
  Ref<Image> highlight;
  Ref<Image> tick;
  float smallSize = 30;
  float bigSize = 50;

  void Initialze(SpritePtr emptySprite, SpritePtr filledSprite, bool isActive, bool isFaceFix);
  void SetProgress(float progress);
  /// True is the current look, false the finished one.
  void SetState(bool state);
  bool IsComplete() const { return isComplete; }

 private:
  void SetSide(float side);

  SpritePtr m_FilledSprite;
  bool isComplete = false;
  bool isFaceFixCell = false;
};

/// The level progress line: a cell for each step.
class LevelProgressHandlerV2 : public Component {
 public:
  std::array<SpritePtr, kToolTypeCount> toolsEmptyIcons;
  std::array<SpritePtr, kToolTypeCount> toolsFillIcons;
  /// Template.
  Ref<ProgressCellV2> Cell;
  Ref<Widget> progressCellsContainer;
  Ref<Widget> line;
  std::vector<Ref<ProgressCellV2>> Tiles;

  void Initialize(const std::vector<ToolType>& tools);
  void EmptyList();
  /// Finishes the current cell and makes another one current. Task 0 changes nothing.
  void SetPosition(int currentTask);
  void SetCurrentTileProgress(float progress);

  void OnLateUpdate() override;

 private:
  size_t currentIndex = 0;
};

/// A cell of the plain line, which fills like a bar.
class ProgressCell : public Component {
 public:
  Ref<Node> Icon;
  /// Locked, current and cleared.
  std::vector<Ref<Image>> BGs;
  Ref<Image> filler;

  void SetProgress(float progress);
  void SetBGImage(int transitionNumber);
  void SetToolLocked() { SetLook(0, 1); }
  void SetToolCurrent() { SetLook(1, 1.2f); }
  void SetToolCleared() { SetLook(2, 1); }

 private:
  void SetLook(int background, float iconScale);
};

/// The plain progress line, without icons.
class LevelProgressHandler : public Component {
 public:
  /// Template.
  Ref<ProgressCell> Cell;
  Ref<Node> ProgressCellBar;
  std::vector<Ref<ProgressCell>> Tiles;

  void Initialize(int count);
  void EmptyList();
  void SetPosition(int currentTask);
  void SetCurrentTileProgress(float progress);

 private:
  size_t currentIndex = 0;
};

}  // namespace salon
