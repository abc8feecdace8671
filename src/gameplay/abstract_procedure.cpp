/*
 * Answers questions about a step by asking its current tool, where the readiness flag is kept, so
 * the answers change with the tool. Each call needs a current tool.
 */
#include "gameplay/abstract_procedure.h"

#include "gameplay/abstract_tool.h"

namespace salon {

bool AbstractProcedure::IsAllSet() const { return CurrentTool()->isAllSet; }

void AbstractProcedure::SetAllSet(bool allSet) { CurrentTool()->isAllSet = allSet; }

// A tool that does not wait for set-up counts as ready even while its flag is false.
bool AbstractProcedure::IsReadyToPresent() const { return !CurrentTool()->WaitsForLevelSetUp() || IsAllSet(); }

CameraToolControlsData AbstractProcedure::GetCameraControls() const { return CurrentTool()->GetCameraControls(); }

}  // namespace salon
