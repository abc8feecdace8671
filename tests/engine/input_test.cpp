/*
 * Checks how pushed pointer events turn into what a component reads in the steps and updates of
 * later frames, and how a touch's position and delta carry on from frame to frame.
 */
#include "engine/input/input.h"

#include "tests/engine/engine_test.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

class Poller : public Component {
 public:
  void OnStep() override { Note(in_steps); }
  void OnUpdate() override { Note(in_updates); }

  std::string in_steps, in_updates;

 private:
  static void Note(std::string& edges) { edges += Input.Pressed() ? "P" : Input.Released() ? "R" : ""; }
};

class InputTest : public EngineTest {};

TEST_F(InputTest, EachEdgeShowsInOneStepAndOneUpdate) {
  const Ref<Poller> poller = Node::Create("tool")->Add<Poller>();
  // Edges that shared a step or an update would be lost here, as Poller notes a press and a
  // release seen together as just P.
  for (const Kind kind : {Kind::Down, Kind::Up, Kind::Down, Kind::FocusLost}) Input.Push({kind});
  RunFrame(0.005f);  // Too short for a step.
  RunFrames(5);
  EXPECT_EQ(poller->in_steps, "PRPR");
  EXPECT_EQ(poller->in_updates, "PRPR");
  EXPECT_FALSE(Input.Held());
}

TEST_F(InputTest, DeltasArePerFrameAndThePositionIsKept) {
  Input.Push({Kind::Down, {100, 100}});
  RunFrame();
  EXPECT_EQ(Input.PointerDelta(), Vec2(0));
  Input.Push({Kind::Move, {110, 100}});
  Input.Push({Kind::Move, {130, 90}});
  RunFrame();
  // Both moves of the frame add up: 130 - 100 and 90 - 100.
  EXPECT_EQ(Input.Touches().at(0).delta, Vec2(30, -10));
  RunFrame();
  EXPECT_EQ(Input.Touches().at(0).delta, Vec2(0));
  Input.Push({Kind::Up, {130, 90}});
  RunFrames(2);
  EXPECT_EQ(Input.TouchCount(), 0);
  EXPECT_EQ(Input.PointerPosition(), Vec2(130, 90));
}

}  // namespace
}  // namespace engine
