#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine {
class LineRenderer;
}

namespace salon {

/// A smooth line through marker nodes, which shows where make-up belongs.
class GuideLine : public Component {
 public:
  Ref<LineRenderer> m_Line;
  /// Everything below it is a marker, in the order of the tree.
  Ref<Node> m_PointContainer;

  /// From now on the line follows its markers.
  void DrawLine();
  /// Empties the line, which once drawn is back in the next frame.
  void ClearGuides();

  void OnUpdate() override;

 private:
  void CollectPoints(Ref<Node> parent);
  std::vector<Vec3> Positions() const;

  std::vector<Ref<Node>> points;
};

}  // namespace salon
