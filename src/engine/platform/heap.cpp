#include "engine/platform/heap.h"

#include <malloc.h>

namespace engine {
namespace {

/// Left to itself, the allocator soon takes pictures from the heap too, where they leave holes, and gives threads heaps
/// of their own, which keep what they once held. This is set before the program starts its first thread.
[[maybe_unused]] const bool kLargeBlocksOffTheHeap = [] {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 4 * kMegabyte);
  mallopt(M_ARENA_MAX, 1);
#endif
  return true;
}();

}  // namespace

void TrimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace engine
