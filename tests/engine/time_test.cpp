/*
 * Tests what moves with time: routines, tweens, sequences and the animator. Counter is the common
 * gauge: its routines, its clip event handler and the fixture's callback all raise one number, so
 * a test can tell how often something ran. Time passes only through RunFrame, RunFrames and
 * RunFor, at 30 frames to the second. A call that starts a routine or tween therefore takes its
 * first step at once or not until a frame, and the tests check which.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/time/tween.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

class Counter : public Component {
 public:
  Routine Twice() {
    co_await Once();
    co_await Once();
  }
  Routine Once() {
    ++count;
    co_await Seconds(1);
  }
  // Hiding the node ends its routines, this one included, so the count after the wait is never
  // reached even though the node is shown again at once.
  Routine HideSelf() {
    Owner()->SetActive(false);
    Owner()->SetActive(true);
    co_await RealSeconds(0.1f);
    ++count;
  }
  Routine CountInRealTime() {
    co_await RealSeconds(0.5f);
    ++count;
  }
  void OnClipEvent(std::string_view) override { ++count; }

  int count = 0;
};

class TimeTest : public EngineTest {
 protected:
  Ref<Node> node = Node::Create("node");
  // Members are initialized in the order they are declared, so the node must stand above the
  // counter that is added to it.
  Ref<Counter> counter = node->Add<Counter>();
  Callback<> count{[this] { ++counter->count; }};
};

TEST_F(TimeTest, ARoutineRunsToItsFirstWaitAndEndsWithItsNode) {
  // Starting runs the routine up to its first wait, so the count is 1 before any frame.
  const RoutineHandle handle = counter->Start(counter->Twice());
  EXPECT_EQ(counter->count, 1);
  RunFrames(29);
  EXPECT_EQ(counter->count, 1);
  RunFrame();
  EXPECT_EQ(counter->count, 2);

  counter->Start(counter->HideSelf());
  EXPECT_FALSE(handle.IsRunning());
  RunFor(2);
  EXPECT_EQ(counter->count, 2);
}

TEST_F(TimeTest, TimeScaleZeroStopsOnlyGameTime) {
  Time.SetScale(0);
  counter->Start(counter->CountInRealTime());
  tween::DelayedCall(node, 0.1f, count).Unscaled();
  // Even a move that takes no time waits for game time, which stands still here.
  tween::MoveX(node, 1, 0);
  RunFor(1);
  EXPECT_EQ(counter->count, 2);
  EXPECT_EQ(node->Position().x, 0);
}

TEST_F(TimeTest, ATweenReadsItsStartAfterTheDelayAndEndsExactly) {
  tween::MoveLocalX(node, 0.7f, 1).Delay(1).Ease(Ease::Linear).OnComplete(count);
  EXPECT_TRUE(tween::IsTweening(node));
  // A tween counts for the target it was given, not for another component on the same node.
  EXPECT_FALSE(tween::IsTweening(counter));
  RunFor(0.5f);
  // Moved during the delay: the tween must start from -0.7, so half a second into it, at 1.5
  // seconds, x is 0. Only x is written, and y keeps its 5.
  node->SetLocalPosition({-0.7f, 5, 0});
  // Unlike a routine, a tween goes on while its node is hidden.
  node->SetActive(false);
  RunFor(1);
  EXPECT_THAT(node->LocalPosition(), IsNear(Vec3{0, 5, 0}));
  RunFor(0.5f);
  EXPECT_EQ(node->LocalPosition().x, 0.7f);
  EXPECT_EQ(counter->count, 1);
  EXPECT_FALSE(tween::IsTweening(node));
}

TEST_F(TimeTest, KillIsSilentAndCompleteIsNot) {
  tween::MoveX(node, 1, 1).OnComplete(count);
  tween::Kill(node);
  tween::MoveY(node, 2, 1).Delay(5).OnComplete(count);
  tween::MoveZ(node, 3, 1).Loops(kForever).OnComplete(count);
  // The delayed move jumps to its end and calls back once, while the endless one has no end to
  // reach, so it stops in place without a call.
  tween::KillAndComplete(node);
  EXPECT_EQ(counter->count, 1);

  const Ref<Node> doomed = Node::Create("doomed");
  tween::NewSequence(node).Append(tween::MoveX(doomed, 1, 1).OnComplete(count));
  Destroy(doomed);
  // Longer than the 5 seconds of delay, so a tween that had survived being killed would show.
  RunFor(7);
  EXPECT_EQ(node->Position(), Vec3(0, 2, 0));
  EXPECT_EQ(counter->count, 1);
}

TEST_F(TimeTest, ASequenceLoopsWithItsCallbacksAndCanBeKilledFromInside) {
  // Declared ahead of its value because the inserted callback refers to it.
  Tween sequence;
  sequence = tween::NewSequence(counter)
                 .AppendCallback(count)
                 .Append(tween::MoveX(node, 2, 1).Ease(Ease::Linear))
                 .Join(tween::MoveY(node, 1, 0.5f))
                 .Append(tween::MoveX(node, 0, 1))
                 .InsertCallback(0.6f,
                                 [&] {
                                   if (counter->count == 3) sequence.Kill();
                                 })
                 .Loops(kForever);
  EXPECT_FALSE(tween::IsTweening(node));
  // A round lasts 2 seconds, so this is 0.5 into the second: x is halfway to 2, y has just
  // arrived, and the opening callback has run twice.
  RunFor(2.5f);
  EXPECT_THAT(node->Position(), IsNear(Vec3{1, 1, 0}));
  EXPECT_EQ(counter->count, 2);
  // The third round starts at 4 seconds and its inserted callback ends the sequence at 4.6, so the
  // count stops at 3.
  RunFor(10);
  EXPECT_EQ(counter->count, 3);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TimeTest, RotationsTakeTheAskedWayAndShakesReturnToRest) {
  node->At({1, 1, 1})->Turned({0, 350, 0});
  // The short way from 350 to 30 is 40 degrees through zero, so halfway is 10; the second loop
  // goes back to 350.
  tween::RotateLocal(node, {0, 30, 0}, 1).Ease(Ease::Linear).Loops(2, Loop::Yoyo);
  tween::ShakePosition(node, Vec3{1}, 1);
  tween::PunchPosition(node, kUp, 2);
  RunFor(0.5f);
  EXPECT_NEAR(node->LocalEuler().y, 10, 0.01f);
  EXPECT_THAT(node->Position(), testing::Not(IsNear(Vec3{1})));
  // All three have ended by 2.5 seconds, and the shake and the punch must leave no remainder.
  RunFor(2);
  EXPECT_NEAR(node->LocalEuler().y, 350, 0.01f);
  EXPECT_THAT(node->Position(), IsNear(Vec3{1}));
}

TEST_F(TimeTest, AnAnimatorFollowsTriggersFreezesAndRestarts) {
  const Ref<Node> lid = node->AddChild("Lid");
  const auto shut = ClipBuilder{1}.Scale("Lid", {{0, 1}}).Build();
  const auto open = ClipBuilder{1}.Scale("Lid", {{0, 1}, {1, 3, Ease::Linear}}).Event(0.2f, "Creak").Build();
  AnimatorLayer layer;
  layer.states = {{"Shut", shut, 1, {{.to = "Open", .when = "Lift", .fade_seconds = 0}}}, {"Open", open}};
  const Ref<Animator> animator = node->Add<Animator>(std::make_shared<AnimatorGraph>(AnimatorGraph{{layer}}));

  // Asking for an unknown state changes nothing.
  animator->Play("No such state");
  animator->SetTrigger("Lift");
  RunFor(0.5f);
  EXPECT_EQ(animator->CurrentState(), "Open");
  EXPECT_EQ(counter->count, 1);
  animator->SetEnabled(false);
  RunFor(1);
  // The clip stood halfway from 1 to 3 when the animator was switched off, and the scale holds
  // there.
  EXPECT_THAT(lid->LocalScale(), IsNear(Vec3{2}));

  animator->SetEnabled(true);
  node->SetActive(false);
  // Hiding and showing the node starts the animator again from its first state.
  node->SetActive(true);
  RunFrame();
  EXPECT_EQ(animator->CurrentState(), "Shut");
  EXPECT_THAT(lid->LocalScale(), IsNear(Vec3{1}));
}

}  // namespace
}  // namespace engine
