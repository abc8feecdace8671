#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "foundation/pool.h"
#include "gameplay/abstract_tool.h"

namespace salon {

class ShowerController;

/// Lathers the customer row by row while the finger is held; then the finger rinses the foam off with the shower.
class BubblesController : public AbstractTool {
 public:
  Ref<ShowerController> _showerController;
  Ref<Node> _bubblesContainer;
  /// The shower finds a bubble by its collider and its tag.
  Ref<MeshRenderer> _bubblePrefab;

  void Initialize() override {}
  void LoadLevel(const LevelData& /*level*/) override {}
  void ResetTool() override {}
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;

  bool IsShowerActive() const { return _isShowerActive; }
  /// Every bubble placed since the tool was shown. Those that have been washed away are inactive.
  const std::vector<Ref<MeshRenderer>>& Bubbles() const { return _bubblePool.ActiveObjects(); }

  void OnCreate() override { InitializePool(); }
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void InitializePool();
  /// Spaces a row's places `offset` apart, up to `distance` to either side of its middle.
  void PopulateBubbleSpawnPoints(float distance, float offset);
  void SpawnBubbles();
  void PlaceBubble();
  void AddBubblesToPool();

  /// In the world. The start moves down with each row.
  Vec3 _startPosition{0};
  Vec3 _endPosition{0};
  BubblePool _bubblePool;
  std::vector<float> _bubbleSpawnPointsX;
  /// The bubbles in the row so far.
  int _index = 0;
  bool _isShowerActive = false;
};

}  // namespace salon
