/*
 * Places at most one bubble per update while the finger is held, filling rows from the start
 * height down to the end height, then lets the same held finger move the shower. The pool's active
 * list is the record of what was placed, and the shower's count is measured against it, so the
 * pool must not be reset between the first bubble and the end of the rinse.
 */
#include "tools/care/bubbles_controller.h"

#include "character/character_controls.h"
#include "engine/input/input.h"
#include "foundation/events_manager.h"
#include "gameplay/input_manager.h"
#include "gameplay/shower_controller.h"

namespace salon {
namespace {

constexpr float kRowHalfWidth = 0.3f;
constexpr float kColumnSpacing = 0.035f;
constexpr float kRowSpacing = 0.2f;
/// So many may be left when the step ends.
constexpr int kForgivenBubbles = 10;

float EitherWay(float amount) { return Random.Int(0, 2) == 0 ? amount : -amount; }

}  // namespace

void BubblesController::InitializePool() { _bubblePool = {_bubblesContainer, _bubblePrefab}; }

void BubblesController::OnEnable() {
  // Filling the rows moves the start down, and only this puts it back at the top.
  _startPosition = Customer()->BubbleSpawnStartPosition();
  _endPosition = Customer()->BubbleSpawnEndPosition();
}

void BubblesController::OnToolStatusChanged(bool status) {
  if (status) {
    _isShowerActive = ToolCompleted = false;
    _index = 0;
    AddBubblesToPool();
    PopulateBubbleSpawnPoints(kRowHalfWidth, kColumnSpacing);
    EventsManager.DoFireSetCameraViewEvent(ToolType::Tool26_Bubbles);
  }
  _showerController->ResetShower();
}

void BubblesController::PopulateBubbleSpawnPoints(float distance, float offset) {
  const float middle = Customer()->BubbleSpawnStartPosition().x;
  _bubbleSpawnPointsX.clear();
  // With 0.3 and 0.035 the loop runs 18 times, so a full row takes 18 bubbles.
  for (float x = middle - distance; x < middle + distance; x += offset) _bubbleSpawnPointsX.push_back(x + offset);
}

void BubblesController::OnToolDrag(Vec2 delta) {
  if (_isShowerActive && !ToolCompleted) _showerController->OnShowerDrag(delta);
}

void BubblesController::OnUpdate() {
  if (ToolCompleted || !InputManager.ToolsCanFunction || !Input.Held()) return;
  if (!_isShowerActive) SpawnBubbles();
  if (!_isShowerActive) return;

  _showerController->MoveShower();
  // With 54 bubbles placed, the step ends when the count reaches 44.
  if (_showerController->BubbleCount() < std::ssize(Bubbles()) - kForgivenBubbles) return;
  ToolCompleted = true;
  AddBubblesToPool();
  OnToolCompleted.Raise();
}

void BubblesController::SpawnBubbles() {
  // With a start height of 1 and an end of 0.5, rows form at 1, 0.8 and 0.6; the next start, 0.4,
  // is below the end and brings on the shower.
  if (_startPosition.y < _endPosition.y) {
    _isShowerActive = true;
    _showerController->SetupShower();
  } else if (_index >= std::ssize(_bubbleSpawnPointsX)) {
    _index = 0;
    _startPosition.y -= kRowSpacing;
  } else {
    PlaceBubble();
    ++_index;
  }
}

void BubblesController::PlaceBubble() {
  constexpr float kHeightScatter = 0.05f;
  constexpr float kSizeScatter = 0.035f;
  constexpr Vec3 kSwell{0.02f};
  constexpr float kSwellSeconds = 0.3f;
  constexpr Vec3 kDrift{0.01f};
  constexpr float kDriftSeconds = 3;

  const Ref<Node> bubble = _bubblePool.Get()->Owner();
  bubble->SetParent(_bubblesContainer);
  bubble->SetPosition(
      {Random.Pick(_bubbleSpawnPointsX), _startPosition.y + EitherWay(kHeightScatter), _startPosition.z});
  // Sized from the prefab and not from the bubble, since a reused one may still carry its last
  // scatter.
  bubble->SetLocalScale(_bubblePrefab->Owner()->LocalScale() + EitherWay(kSizeScatter));
  bubble->SetActive(true);
  tween::PunchScale(bubble, kSwell, kSwellSeconds, {.vibrato = 4});
  tween::ShakePosition(bubble, kDrift, kDriftSeconds, {.vibrato = 1, .randomness = 1}).Loops(kForever, Loop::Yoyo);
}

void BubblesController::AddBubblesToPool() {
  // The drift loops forever, so it has to end before the bubble goes back, or it would go on
  // moving a reused one.
  for (const Ref<MeshRenderer>& bubble : Bubbles()) tween::Kill(bubble->Owner());
  _bubblePool.Reset();
}

}  // namespace salon
