/*
 * Lends stamps from the front of an idle queue and puts returned ones at its back, cloning the
 * template when the queue runs dry. The list of stamps that are out decides which ones can be
 * returned.
 */
#include "foundation/tool_bursh_object_pool.h"

namespace salon {

void ToolBurshObjectPool::OnCreate() {
  for (int i = 0; i < _initialPoolSize; ++i) ExtendPool();
}

Ref<SpriteRenderer> ToolBurshObjectPool::GetBrush(Color brushColor) {
  if (_poolObjects.empty()) ExtendPool();
  const Ref<SpriteRenderer> brush = _poolObjects.front();
  _poolObjects.pop_front();
  brush->color = brushColor;
  _activeObjects.push_back(brush);
  return brush;
}

void ToolBurshObjectPool::AddBrush(Ref<SpriteRenderer> brush) {
  // Without this test a stamp returned twice would be queued twice and later lent to two tools at
  // once.
  if (std::erase(_activeObjects, brush) > 0) AddBackToPool(brush);
}

void ToolBurshObjectPool::ResetAllBrushes() {
  for (const Ref<SpriteRenderer>& brush : std::exchange(_activeObjects, {})) AddBackToPool(brush);
}

void ToolBurshObjectPool::ResetAllBrushesForcefully() {
  // Comes first, so that the stamps still out are in the queue when the loop restores it.
  ResetAllBrushes();
  for (const Ref<SpriteRenderer>& brush : _poolObjects) {
    brush->Owner()->Scaled(0)->SetPosition(Vec3(0));
    brush->sprite = _objectToPool->sprite;
  }
}

void ToolBurshObjectPool::ExtendPool() { _poolObjects.push_back(Clone(_objectToPool, PoolContainer)); }

void ToolBurshObjectPool::AddBackToPool(Ref<SpriteRenderer> brush) {
  if (!brush) return;
  // A tween may target the renderer or its node, and one left running could undo the reset below.
  tween::Kill(brush);
  tween::Kill(brush->Owner());
  brush->Owner()->Scaled(0)->SetParent(PoolContainer, Keep::Local);
  _poolObjects.push_back(brush);
}

}  // namespace salon
