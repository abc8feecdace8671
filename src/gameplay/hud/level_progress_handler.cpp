/*
 * Draws the level's progress as a row of cells, in two forms: icons that grow and are ticked, and
 * plain bars that fill. In both, Initialize rebuilds the row, SetCurrentTileProgress feeds the
 * cell at currentIndex, and SetPosition finishes that cell before starting another. Progress sent
 * while no cell matches the index is ignored.
 */
#include "gameplay/hud/level_progress_handler.h"

#include "engine/ui/image.h"

namespace salon {
namespace {

template <class Cell>
void DestroyCells(std::vector<Ref<Cell>>& cells) {
  for (const Ref<Cell>& cell : cells) Destroy(cell->Owner());
  cells.clear();
}

template <class Cell>
Ref<Cell> AddCell(std::vector<Ref<Cell>>& cells, Ref<Cell> look, Ref<Node> parent) {
  cells.push_back(Clone(look, parent));
  // Switched on explicitly, so the template itself may be kept inactive.
  cells.back()->Owner()->SetActive(true);
  return cells.back();
}

}  // namespace

void ProgressCellV2::Initialze(SpritePtr emptySprite, SpritePtr filledSprite, bool isActive, bool isFaceFix) {
  // Kept even for a waiting cell, because SetState needs it once the cell becomes current. The
  // face-fix flag must also be set before SetState, which picks the scale by it.
  m_FilledSprite = std::move(filledSprite);
  isFaceFixCell = isFaceFix;
  if (isActive) {
    SetState(true);
    return;
  }
  Icon->sprite = std::move(emptySprite);
  Icon->Owner()->SetLocalScale(0.7f);
  highlight->Owner()->SetActive(false);
  Owner()->SetLocalScale(1);
  SetSide(smallSize);
}

void ProgressCellV2::SetProgress(float progress) {
  constexpr float kNearlyDone = 0.9f;
  // Completion is final. A step that reached 0.9 is already ticked, so the 1 that SetPosition
  // sends later does not replay the shrinking.
  if (isComplete) return;
  isComplete = progress >= kNearlyDone;
  SetState(!isComplete);
  Icon->Owner()->SetActive(!isComplete);
  tick->Owner()->SetActive(isComplete);
}

void ProgressCellV2::SetState(bool state) {
  highlight->Owner()->SetActive(state);
  if (state) {
    Icon->sprite = m_FilledSprite;
    Icon->Owner()->SetLocalScale(1);
    Owner()->SetLocalScale(isFaceFixCell ? 0.9f : 1.1f);
    SetSide(bigSize);
  } else {
    tick->Owner()->SetActive(true);
    Owner()->SetLocalScale(1);
    // The side shrinks from 50 to 30 with the default sizes, which assumes that the cell was
    // current and therefore big.
    tween::Value(this, bigSize, smallSize, 0.4f, [this](float side) { SetSide(side); }).Ease(Ease::InBack);
  }
}

void ProgressCellV2::SetSide(float side) { WidgetOf(Owner())->SetSize(Vec2{side}); }

void LevelProgressHandlerV2::Initialize(const std::vector<ToolType>& tools) {
  EmptyList();
  for (const ToolType type : tools) {
    // Read before AddCell pushes, so only the first cell starts as the current one.
    const bool isFirst = Tiles.empty();
    AddCell(Tiles, Cell, progressCellsContainer->Owner())
        ->Initialze(toolsEmptyIcons.at(IndexOf(type)), toolsFillIcons.at(IndexOf(type)), isFirst,
                    type == ToolType::Tool6_FaceFix);
  }
}

void LevelProgressHandlerV2::EmptyList() {
  DestroyCells(Tiles);
  currentIndex = 0;
}

void LevelProgressHandlerV2::SetPosition(int currentTask) {
  // Initialize has already made cell 0 current; going on would tick it before its step had begun.
  if (currentTask == 0) return;
  SetCurrentTileProgress(1);
  currentIndex = currentTask;
  SetCurrentTileProgress(0);
}

void LevelProgressHandlerV2::SetCurrentTileProgress(float progress) {
  // Also covers an index past the last cell, as when SetPosition is given the number of steps
  // after the final one.
  if (currentIndex < Tiles.size()) Tiles[currentIndex]->SetProgress(progress);
}

// The line follows the container's width every frame, since the cells change size as steps finish.
void LevelProgressHandlerV2::OnLateUpdate() { line->SetSize({progressCellsContainer->Extent().x - 40, 10}); }

void ProgressCell::SetProgress(float progress) { filler->fill = progress; }

void ProgressCell::SetBGImage(int transitionNumber) {
  for (int i = 0; i < std::ssize(BGs); ++i) BGs[i]->Owner()->SetActive(i == transitionNumber);
}

void ProgressCell::SetLook(int background, float iconScale) {
  SetBGImage(background);
  Icon->SetLocalScale(iconScale);
}

void LevelProgressHandler::Initialize(int count) {
  EmptyList();
  for (int i = 0; i < count; ++i) AddCell(Tiles, Cell, ProgressCellBar)->SetProgress(0);
}

void LevelProgressHandler::EmptyList() {
  DestroyCells(Tiles);
  currentIndex = 0;
}

// Task 0 needs no exception here: a plain cell can go back, so it is filled and then emptied
// again.
void LevelProgressHandler::SetPosition(int currentTask) {
  SetCurrentTileProgress(1);
  currentIndex = currentTask;
  SetCurrentTileProgress(0);
}

void LevelProgressHandler::SetCurrentTileProgress(float progress) {
  if (currentIndex < Tiles.size()) Tiles[currentIndex]->SetProgress(progress);
}

}  // namespace salon
