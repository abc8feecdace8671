#include "engine/platform/heap.h"

#include <malloc.h>

namespace engine {

void KeepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 4 * kMegabyte);
  mallopt(M_ARENA_MAX, 1);
#endif
}

void TrimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace engine
