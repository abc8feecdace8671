#include "tools/care/fish_controller.h"

namespace salon {

void FishController::SetPoints(std::vector<FishPedicureVertexModel> points) {
  EndPedicure();
  _fishPediVertexData = std::move(points);
}

void FishController::SpawnFish() {
  constexpr int kFish = 100;
  DestroyPool();
  _fishPool = {_fishContainer, _fish};
  for (int i = 0; i < kFish; ++i) {
    const Ref<Fish> fish = _fishPool.Get();
    fish->Spawn(_pond, *this);
    fish->Owner()->SetActive(true);
  }
}

void FishController::DestroyPool() { _fishPool.Destroy(); }

void FishController::StartPedicure() {
  for (const Ref<Fish>& fish : _fishPool.ActiveObjects()) {
    if (!_fishPediVertexData.empty()) MoveFishToDeadSkinPoint(*fish);
  }
}

void FishController::EndPedicure() {
  std::ranges::copy(std::exchange(_activeFishPedicurePoints, {}), std::back_inserter(_fishPediVertexData));
  for (const Ref<Fish>& fish : _fishPool.ActiveObjects()) fish->EndPedicure();
}

void FishController::MoveFish() {
  for (const Ref<Fish>& fish : _fishPool.ActiveObjects()) fish->Move();
}

void FishController::MoveFishToDeadSkinPoint(Fish& fish) {
  const auto point = _fishPediVertexData.begin() + Random.Int(0, static_cast<int>(_fishPediVertexData.size()));
  fish.StartPedicure(*point);
  _activeFishPedicurePoints.push_back(*point);
  _fishPediVertexData.erase(point);
}

void FishController::ClearDeadSkin(Fish& /*fish*/, int vertexId) {
  std::erase_if(_activeFishPedicurePoints, [vertexId](const auto& point) { return point.VertexId == vertexId; });
  OnDeadSkinEaten.Raise(vertexId, _fishPediVertexData.empty());
}

void FishController::MoveFishToNextPoint(Fish& fish) {
  if (_fishPediVertexData.empty()) return fish.EndPedicure();
  MoveFishToDeadSkinPoint(fish);
}

}  // namespace salon
