#pragma once

#include "foundation/prelude.h"

namespace salon {

/// Shows the device's local time. Each hand turns about its own up axis, and points to twelve when unturned.
class WallClock : public Component {
 public:
  Ref<Node> m_SecondsHandle;
  Ref<Node> m_MinutesHandle;
  Ref<Node> m_HoursHandle;

  void UpdateTime();

  void OnEnable() override { ticking_ = Start(TimeCoRountine()); }
  void OnDisable() override { ticking_.Stop(); }

 private:
  Routine TimeCoRountine();

  RoutineHandle ticking_;
};

}  // namespace salon
