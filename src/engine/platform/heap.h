#pragma once

namespace engine {

/// Hands the pages of the heap's holes back to the system.
void TrimHeap();
/// The same, but only when the process has grown by some megabytes since, and not in every frame. Once a frame.
void TrimHeapWhenGrown();
/// What of the process is in memory, or 0 where that cannot be read.
long ResidentBytes();

}  // namespace engine
