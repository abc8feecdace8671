/*
 * Passes a component's switch and routine requests on to the lifecycle and the scheduler. Until
 * the component has been created, `SetEnabled` only stores the flag, which `UpdateRunning` reads
 * later.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/time/scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) internal::Lifecycle::UpdateRunning(*this);
}

RoutineHandle Component::Start(Routine routine) {
  // A dying component is refused too, so its last callbacks cannot start a routine.
  if (!owner_->ActiveInHierarchy() || dying_) {
    LogError("A routine cannot start on an inactive node: {}", Describe());
    return {};
  }
  return internal::StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() { internal::StopRoutinesOf(*this); }

std::string Component::Describe() const {
  return owner_ ? Object::Describe() + " on " + owner_->Describe() : Object::Describe();
}

}  // namespace engine
