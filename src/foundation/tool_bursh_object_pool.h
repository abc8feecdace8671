#pragma once

#include <deque>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"

namespace salon {

/// The stamps that painting tools leave in their masks. A stamp is one unit across at scale 1.
class ToolBurshObjectPool : public Component {
 public:
  Ref<Node> PoolContainer;  ///< Where idle stamps wait, out of every camera's sight.
  Ref<SpriteRenderer> _objectToPool;
  int _initialPoolSize = 0;

  /// The caller parents, places and scales it.
  Ref<SpriteRenderer> GetBrush(Color brushColor);
  /// Takes a stamp back, with scale 0 and its tweens killed. One that is not out is ignored.
  void AddBrush(Ref<SpriteRenderer> brush);
  /// Takes back every stamp, which wipes the masks of all tools that share this pool.
  void ResetAllBrushes();
  /// The same, and every stamp gets the template's sprite again.
  void ResetAllBrushesForcefully();

  void OnCreate() override;

 private:
  void ExtendPool();
  void AddBackToPool(Ref<SpriteRenderer> brush);

  std::deque<Ref<SpriteRenderer>> _poolObjects;
  std::vector<Ref<SpriteRenderer>> _activeObjects;
};

}  // namespace salon
