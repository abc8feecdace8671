#pragma once

namespace engine {

/// Hands the pages of the heap's holes back to the system.
void TrimHeap();

}  // namespace engine
