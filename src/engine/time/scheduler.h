#pragma once

// What the frame loop and the scene need of routines and tweens.

#include "engine/time/routine.h"

namespace engine {
class Component;
}

namespace engine::internal {

RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutinesOf(const Component& owner);
void StopRoutinesOfInactiveNodes();
/// Resumes the routines whose wait is over, in the order they were started.
void ResumeRoutines();
void ResumeEndOfFrameRoutines();
void ReleaseEndedRoutines();

void UpdateTweens();

}  // namespace engine::internal
