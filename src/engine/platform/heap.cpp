#include "engine/platform/heap.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/run_global.h"

namespace engine {
namespace {

constexpr int kMegabyte = 1 << 20;
/// The software rasteriser sorts the triangles of a frame into blocks of 64 kB, which it frees once the frame is drawn:
/// some 16 MB of them for a screen of fifty thousand triangles. The heap keeps this much free at its top, rather than
/// hand those pages back after every frame and make the next one take them again, which cost the fish pedicure's
/// frames an eighth of their time.
constexpr int kFrameTop = 32 * kMegabyte;

/// Left to itself, the allocator soon takes pictures from the heap too, where they leave holes, and gives threads heaps
/// of their own, which keep what they once held. This is set before the program starts its first thread.
[[maybe_unused]] const bool kLargeBlocksOffTheHeap = [] {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMegabyte);
  mallopt(M_TRIM_THRESHOLD, kFrameTop);
  mallopt(M_ARENA_MAX, 1);
#endif
  return true;
}();

/// What the process held once the frames after the heap's last trim had taken back what they use, and the frames since.
struct Trimmed {
  long resident_bytes = 0;
  int frames = 0;
  bool settling = false;  ///< Trimmed since the last look.
};
RunGlobal<Trimmed> trimmed;

}  // namespace

long ResidentBytes() {
  long pages = 0;
  long resident = 0;
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (!file) return 0;
  if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(file);
  return resident * sysconf(_SC_PAGESIZE);
}

void TrimHeap() {
#ifdef __GLIBC__
  malloc_trim(kFrameTop);
  trimmed.settling = true;
#endif
}

void TrimHeapWhenGrown() {
#ifdef __GLIBC__
  // A block that is freed and taken again takes pages again, so what the heap counts as free tells little; the
  // process's own size does. Reading it costs microseconds, and trimming a heap of this size about a millisecond.
  // Where the frames take and free much, such as among the fish, pages handed back are soon taken again, so the size is
  // looked at only every few frames. What they took again by the next look is what they use: it is measured from there,
  // or every trim would hand back those pages, and the frames after it would stall to take them once more.
  constexpr int kFramesApart = 8;
  if (++trimmed.frames < kFramesApart) return;
  trimmed.frames = 0;
  constexpr long kWorthTrimming = 4 << 20;
  const long resident = ResidentBytes();
  if (std::exchange(trimmed.settling, false)) {
    trimmed.resident_bytes = resident;
  } else if (resident > trimmed.resident_bytes + kWorthTrimming) {
    malloc_trim(kFrameTop);
    trimmed.resident_bytes = ResidentBytes();
    trimmed.settling = true;
  } else {
    trimmed.resident_bytes = std::min(trimmed.resident_bytes, resident);
  }
#endif
}

}  // namespace engine
