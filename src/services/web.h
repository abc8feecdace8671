#pragma once

#include <string>
#include <string_view>

#include "engine/time/routine.h"

namespace services {

/// True for an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view address);

/// Opens a web address in the player's browser; anything else is refused with a log line.
void OpenLink(const std::string& address);
/// Opens the game's store page, if the configuration names one.
void OpenStorePage();

struct ProbeResult {
  bool connected = false;
  std::string error;  ///< Why not.
};

/// Fetches the configured page without holding up the frames: `co_await services::ProbeWeb(result)`. With no page
/// configured it counts as connected. `result` must outlive the wait, as a local of the awaiting routine does.
engine::Routine ProbeWeb(ProbeResult& result);

}  // namespace services
