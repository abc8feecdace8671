/*
 * Collects the nodes below a container, depth first, and keeps a line running through them.
 * DrawLine takes the list once; OnUpdate then reads the positions again in every frame.
 */
#include "gameplay/guide_line.h"

#include "engine/render/line_renderer.h"
#include "foundation/utils.h"

namespace salon {

void GuideLine::DrawLine() {
  points.clear();
  CollectPoints(m_PointContainer);
  m_Line->points = Positions();
}

void GuideLine::CollectPoints(Ref<Node> parent) {
  for (const Ref<Node>& point : parent->Children()) {
    point->SetName(fmt::format(" ({})", points.size()));
    points.push_back(point);
    CollectPoints(point);
  }
}

void GuideLine::ClearGuides() { m_Line->points.clear(); }

std::vector<Vec3> GuideLine::Positions() const {
  std::vector<Vec3> positions;
  for (const Ref<Node>& point : points) positions.push_back(point->Position());
  return positions;
}

void GuideLine::OnUpdate() {
  constexpr float kSegmentLength = 0.01f;
  // Until DrawLine has found markers, the line is left alone.
  if (!points.empty()) m_Line->points = Utils::SmoothLine(Positions(), kSegmentLength);
}

}  // namespace salon
