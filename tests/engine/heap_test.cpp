#include <gtest/gtest.h>
#include <malloc.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/heap.h"

namespace engine {
namespace {

long ResidentMegabytes() { return ResidentBytes() / (1 << 20); }

constexpr int kBlocks = 4096;
constexpr size_t kBlockSize = 16 << 10;

/// Takes `count` blocks and writes them; every sixteenth is kept, and the holes between them come back as free memory.
std::vector<std::unique_ptr<char[]>> TakeBlocks(int count) {
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < count; ++i) {
    blocks.emplace_back(new char[kBlockSize]);
    std::memset(blocks.back().get(), 1, kBlockSize);
  }
  return blocks;
}

void RunFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) TrimHeapWhenGrown();
}

// Small blocks freed below ones still in use leave holes that the heap cannot shrink past; the pages of those holes go
// back once they add up.
TEST(Heap, WhatTheFramesFreeGoesBackOnceItAddsUp) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The address sanitizer keeps a heap of its own.";
#endif
  TrimHeapWhenGrown();
  std::vector<std::unique_ptr<char[]>> blocks = TakeBlocks(kBlocks);
  for (int i = 0; i < kBlocks; ++i) {
    if (i % 16 != 15) blocks[i] = nullptr;
  }
  const long before = ResidentMegabytes();
  RunFrames(8);
  EXPECT_LT(ResidentMegabytes(), before - 40);
}

// Frames that free much and take it again at once, as drawing does, would stall on pages that a trim had just handed
// back. So what they took again by the next look is what the game needs; it is trimmed when it grows beyond that.
TEST(Heap, WhatTheFramesTakeAgainAtOnceIsNotHandedBackAgain) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The address sanitizer keeps a heap of its own.";
#endif
  TrimHeap();
  RunFrames(8);
  std::vector<std::unique_ptr<char[]>> blocks = TakeBlocks(kBlocks);
  for (int i = 0; i < kBlocks; ++i) {
    if (i % 16 != 15) blocks[i] = nullptr;
  }
  const long with_holes = ResidentMegabytes();
  RunFrames(8);
  ASSERT_LT(ResidentMegabytes(), with_holes - 40);

  for (int look = 0; look < 3; ++look) {
    TakeBlocks(kBlocks - kBlocks / 16);  // And frees them again.
    RunFrames(8);
    EXPECT_GT(ResidentMegabytes(), with_holes - 20) << "after look " << look;
  }

  std::vector<std::unique_ptr<char[]>> more = TakeBlocks(2 * kBlocks);
  for (int i = 0; i < 2 * kBlocks; ++i) {
    if (i % 16 != 15) more[i] = nullptr;
  }
  const long grown = ResidentMegabytes();
  RunFrames(8);
  EXPECT_LT(ResidentMegabytes(), grown - 80);
}

// The rasteriser takes and frees some megabytes at the heap's top in every frame; freeing them does not shrink the
// heap, or the next frame would stall to take those pages again.
TEST(Heap, WhatAFrameFreesAtTheTopStaysForTheNext) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
  GTEST_SKIP() << "This heap is not the game's.";
#else
  constexpr size_t kRasterBlock = 64 << 10;
  constexpr int kRasterBlocks = 384;  // 24 MB, more than any hole that the heap has yet.
  const auto heap_megabytes = [] { return static_cast<long>(mallinfo2().arena >> 20); };
  for (int frame = 0; frame < 3; ++frame) {
    std::vector<std::unique_ptr<char[]>> frame_blocks;
    frame_blocks.reserve(kRasterBlocks);
    for (int i = 0; i < kRasterBlocks; ++i) frame_blocks.emplace_back(new char[kRasterBlock]);
    const long drawing = heap_megabytes();
    frame_blocks.clear();
    EXPECT_GT(heap_megabytes(), drawing - 4) << "when frame " << frame << " freed its blocks";
  }
#endif
}

}  // namespace
}  // namespace engine
