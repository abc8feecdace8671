#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A run with no scene: nodes are made directly. Any fault fails the test.
class EngineTest : public testing::Test {
 protected:
  ~EngineTest() override {
    EXPECT_EQ(FaultCount(), expected_faults);
    EndRun();
  }

  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
  }
  static void RunFor(float seconds) { RunFrames(RoundToInt(seconds * kFramesPerSecond)); }

  int expected_faults = 0;
};

MATCHER_P(IsNear, expected, "") { return glm::length(arg - expected) < 1e-3f; }

}  // namespace engine
