/*
 * Turns three clock hands once a second from the local time.
 */
#include "core/wall_clock.h"

namespace salon {
namespace {

void PointHand(Ref<Node> hand, int64_t count, int marks) {
  // The remainder is taken on integers, before float rounding could blur a large count; 15 of 60
  // gives -90 degrees.
  hand->SetLocalEuler({0, -360.0f * static_cast<float>(count % marks) / static_cast<float>(marks), 0});
}

}  // namespace

void WallClock::UpdateTime() {
  const int64_t seconds = Time.LocalSeconds();
  PointHand(m_SecondsHandle, seconds, 60);
  PointHand(m_MinutesHandle, seconds / 60, 60);
  PointHand(m_HoursHandle, seconds / 3600, 12);
}

Routine WallClock::TimeCoRountine() {
  while (true) {
    UpdateTime();
    co_await Seconds(1);
  }
}

}  // namespace salon
