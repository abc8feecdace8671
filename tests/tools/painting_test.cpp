/*
 * Drives two touch helpers directly, without launching a game: a brush stroke that leaves stamp
 * nodes along a finger's path, and a sheet that a pull takes off. The fixture builds by hand the
 * camera, stamp pool and container that a stroke needs, and the stroke test reads its results back
 * from the container's children. The peel test needs just a node with a bend modifier.
 */
#include <gmock/gmock.h>

#include "foundation/tool_bursh_object_pool.h"
#include "tests/engine/engine_test.h"
#include "tools/painting/brush_stroke.h"
#include "tools/painting/peel.h"

namespace salon {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class PaintingTest : public EngineTest {
 protected:
  BrushStroke MakeStroke(StrokeStyle style) {
    const Ref<Node> node = Node::Create("Rig");
    const Ref<MaskRig> rig = node->Add<MaskRig>();
    rig->m_PaintContainer = node->AddChild("Stamps");
    rig->m_MaskCamera = node->AddChild("Camera")->Hidden()->Add<Camera>();
    rig->m_MaskCamera->orthographic_size = 0.5f;
    rig->m_brushPool = node->Add<ToolBurshObjectPool>();
    rig->m_brushPool->PoolContainer = node->AddChild("Idle");
    rig->m_brushPool->_objectToPool = node->AddChild("Stamp")->Add<SpriteRenderer>();
    BrushStroke stroke;
    stroke.style = std::move(style);
    stroke.rig = rig;
    return stroke;
  }
};

TEST_F(PaintingTest, AStrokeFillsGapsAndStopsShortOfTheTip) {
  // Tips are fractions of the mask's width, so -1 can stand for a lifted finger. Fills lie 0.025
  // apart, and one closer than that to the tip is left out: a jump from 0.2 to 0.34 ends at 0.3,
  // because 0.325 is 0.015 away.
  constexpr float kLift = -1;
  const struct {
    const char* name;
    float longest_fill;
    std::vector<float> tips;
    std::vector<float> stamps;
  } cases[] = {
      {"a press", kEndless, {0.2f, 0.2f, 0.24f}, {}},
      {"a jump", kEndless, {0.2f, 0.34f}, {0.225f, 0.25f, 0.275f, 0.3f}},
      {"two strokes", kEndless, {0.2f, kLift, 0.8f, 0.74f}, {0.775f}},
      {"a jump too long to fill", 0.3f, {0.2f, 0.8f}, {0.8f}},
  };
  for (const auto& test : cases) {
    BrushStroke stroke = MakeStroke({.longest_fill = test.longest_fill});
    for (const float u : test.tips) {
      if (u == kLift) stroke.Disarm();
      if (u != kLift) stroke.AdvanceTo({u, 0.5f});
    }
    std::vector<float> stamps;
    for (const Ref<Node>& stamp : stroke.rig->m_PaintContainer->Children()) {
      stamps.push_back(stamp->LocalPosition().x + 0.5f);
    }
    EXPECT_THAT(stamps, Pointwise(FloatNear(1e-5f), test.stamps)) << test.name;
  }
}

TEST_F(PaintingTest, OnlyAPullAlongItsDirectionTakesASheetOff) {
  Peel peel;
  peel.style = {.axis = 2, .direction = {0, -2}, .gain = 0.001f, .lowest = -0.07f, .start = -0.1f, .done = 0.07f};
  peel.Lay(Node::Create("Sheet")->Add<BendModifier>());
  peel.Grab({0, 0});
  EXPECT_FALSE(peel.Pull({500, -20}));
  EXPECT_TRUE(peel.IsAtStart());

  // Pulling the wrong way builds up no debt.
  EXPECT_TRUE(peel.Pull({500, 1000}));
  // Counted from the lowest value, 135 pixels at a gain of 0.001 give -0.07 + 0.135 = 0.065, just
  // short of 0.07. The ten pixels after the new grip reach 0.075.
  peel.Pull({500, 865});
  EXPECT_FALSE(peel.IsOff());

  // A new grip moves nothing.
  peel.Release();
  peel.Grab({0, 0});
  EXPECT_FALSE(peel.Pull({0, 0}));
  peel.Pull({0, -10});
  EXPECT_TRUE(peel.IsOff());
}

}  // namespace
}  // namespace salon
