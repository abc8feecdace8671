#pragma once

namespace engine {

/// Left to itself, the allocator soon takes pictures from the heap too, where they leave holes.
void KeepLargeBlocksOffTheHeap();
/// Hands the pages of the heap's holes back to the system.
void TrimHeap();

}  // namespace engine
