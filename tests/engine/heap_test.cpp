#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/heap.h"

namespace engine {
namespace {

long ResidentMegabytes() { return ResidentBytes() / (1 << 20); }

// Small blocks freed below ones still in use leave holes that the heap cannot shrink past; the pages of those holes go
// back once they add up.
TEST(Heap, WhatTheFramesFreeGoesBackOnceItAddsUp) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The address sanitizer keeps a heap of its own.";
#endif
  TrimHeapWhenGrown();
  constexpr int kBlocks = 4096;
  constexpr size_t kBlockSize = 16 << 10;
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < kBlocks; ++i) {
    blocks.emplace_back(new char[kBlockSize]);
    std::memset(blocks.back().get(), 1, kBlockSize);
  }
  for (int i = 0; i < kBlocks; ++i) {
    if (i % 16 != 15) blocks[i] = nullptr;
  }
  const long before = ResidentMegabytes();
  for (int frame = 0; frame < 8; ++frame) TrimHeapWhenGrown();
  EXPECT_LT(ResidentMegabytes(), before - 40);
}

}  // namespace
}  // namespace engine
