/*
 * Checks the life of nodes and components, cloning, events, reparenting, scene loading, and the
 * jobs and parallel loops beside them. Witness writes each callback it gets into a list shared by
 * the whole test, prefixed with its node's name, so the order across nodes can be compared as
 * text. SceneTest owns that list and hands out its address. Several tests turn on what happens
 * inside a call and what waits for the next RunFrame.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>

#include "engine/core/event.h"
#include "engine/core/jobs.h"
#include "engine/core/parallel.h"
#include "engine/scene/scenes.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Notes* notes) : notes_{notes} {}

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Hear() { Note("hear"); }

  std::vector<Ref<Node>> targets;
  Event<> changed;

 private:
  // Asks for the name at each call, so a clone reports under its own name although it shares the
  // list.
  void Note(const char* what) { notes_->push_back(Owner()->Name() + " " + what); }
  Notes* notes_;
};

// The notes outlive the nodes, which the fixture destroys.
struct HasNotes {
  Notes notes;
};
// Bases are destroyed in reverse order, so HasNotes must come first: EngineTest then ends while
// the list still exists to take the last notes.
class SceneTest : public HasNotes, public EngineTest {};

TEST_F(SceneTest, CallbacksRunInsideTheCallThatCausesThem) {
  // Components added under a hidden node get no callback until the node is shown.
  const Ref<Node> parent = Node::Create("a")->Hidden();
  parent->Add<Witness>(&notes);
  const Ref<Witness> child = parent->AddChild("b")->Add<Witness>(&notes);
  EXPECT_TRUE(notes.empty());

  parent->SetActive(true);
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("a create", "a enable", "b create", "b enable"));
  // Starts wait for a frame, and the second frame must not repeat them.
  RunFrames(2);
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("a start", "b start"));

  Destroy(parent);
  // Destruction waits for the frame, so the handle below is still good, and asking twice must not
  // double the callbacks.
  Destroy(parent);
  EXPECT_TRUE(child);
  RunFrame();
  EXPECT_THAT(notes, ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
  EXPECT_FALSE(child);
  // With a new node created after the old ones are gone, the old handle must still throw and not
  // reach a newcomer.
  Node::Create("takes a freed slot");
  EXPECT_THROW(child->Hear(), Fault);
}

TEST_F(SceneTest, CloneRemapsHandlesIntoItselfAndDropsListeners) {
  const Ref<Node> outside = Node::Create("outside");
  const Ref<Node> source = Node::Create("a")->At({1, 2, 3});
  const Ref<Witness> witness = source->Add<Witness>(&notes);
  // One target lies inside the cloned tree and one outside: the first must become the copy's own
  // child, the second must stay the same node.
  witness->targets = {source->AddChild("b")->Hidden(), outside};
  witness->changed.Add(witness, &Witness::Hear);

  const Ref<Witness> copy = Clone(witness);
  EXPECT_EQ(copy->Owner()->Name(), "a(Clone)");
  EXPECT_EQ(copy->Owner()->Position(), Vec3(1, 2, 3));
  EXPECT_TRUE(copy->targets[0] == copy->Owner()->Child(0));
  EXPECT_FALSE(copy->targets[0]->ActiveSelf());
  EXPECT_TRUE(copy->targets[1] == outside);
  EXPECT_FALSE(copy->changed.HasListeners());
  EXPECT_EQ(notes.back(), "a(Clone) enable");
}

TEST_F(SceneTest, EventsCallASnapshotButNeverADestroyedOwner) {
  const Ref<Witness> a = Node::Create("a")->Add<Witness>(&notes);
  const Ref<Witness> b = Node::Create("b")->Add<Witness>(&notes);
  Event<> event;
  event.Add([&] {
    // The listener was added twice and one call removes one registration, so the second raise
    // still hears a once.
    event.Remove(a, &Witness::Hear);
    DestroyNow(b);
    // Drops the notes that creating and destroying wrote, leaving only what is heard after this
    // listener.
    notes.clear();
  });
  event.Add([] { throw Fault{"a listener fails"}; });
  event.Add(a, &Witness::Hear);
  event.Add(b, &Witness::Hear);
  event.Add(a, &Witness::Hear);

  event.Raise();
  // The raise under way still calls both registrations of a, but skips b, whose owner is gone.
  EXPECT_THAT(notes, ElementsAre("a hear", "a hear"));
  event.Raise();
  EXPECT_THAT(notes, ElementsAre("a hear"));
  // One listener throws in each of the two raises, and those after it still run.
  expected_faults = 2;
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesZeroScale) {
  const Ref<Node> parent = Node::Create("parent")->At({5, 0, 0})->Turned({0, 90, 0})->Scaled(10);
  EXPECT_THAT(parent->Forward(), IsNear(kRight));
  const Ref<Node> node = Node::Create("node")->At({1, 2, 3})->Turned({-10, 20, 30})->Scaled({-2, 2, 2});
  node->SetParent(parent);
  EXPECT_THAT(node->Position(), IsNear(Vec3{1, 2, 3}));
  // The angle comes back between 0 and 360, so the -10 given reads as 350.
  EXPECT_THAT(node->Euler(), IsNear(Vec3{350, 20, 30}));
  EXPECT_THAT(node->WorldScale(), IsNear(Vec3{-2, 2, 2}));

  node->SetParent(Node::Create("flat")->Scaled({0, 1, 1}));
  // Looking at its own position gives no direction to turn to, a second way to divide by zero.
  node->LookAt(node->Position());
  // A NaN in any of the three vectors carries into the sum, so one check covers them all.
  EXPECT_FALSE(glm::any(glm::isnan(node->LocalPosition() + node->LocalScale() + node->Forward())));
}

TEST_F(SceneTest, ScenesLoadUnloadAndLeaveKeptNodes) {
  Ref<Node> kept, lost;
  RegisterScene("First", [&](Ref<Node> root) {
    // The scene fills these handles when it is built, so they stay empty until LaunchFirstScene.
    kept = root->AddChild("kept");
    lost = root->AddChild("lost");
  });
  const int second = RegisterScene("Second", [](Ref<Node>) {});
  LaunchFirstScene();
  KeepAcrossLoads(kept);
  LoadSceneAdditive(second);
  EXPECT_EQ(SceneProgress(second), 0);
  UnloadScene(0);
  RunFrame();
  EXPECT_EQ(SceneProgress(second), 1);
  // The kept node outlives its scene although it was created under that scene's root.
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
}

TEST_F(SceneTest, AJobReportsInALaterFrameUnlessItsOwnerIsGone) {
  const Ref<Node> lives = Node::Create("lives"), dies = Node::Create("dies");
  int sum = 0;
  for (const Ref<Node>& owner : {lives, dies}) {
    // Both jobs return 21, so a sum of 42 would mean that the destroyed owner's callback ran too.
    RunJob(
        owner, [] { return 21; }, [&](int result) { sum += result; });
  }
  DestroyNow(dies);
  EXPECT_EQ(sum, 0);
  RunFrame();
  EXPECT_EQ(sum, 21);
}

TEST(ParallelFor, DoesEachItemOnceEvenInsideItselfAndHandsBackAFailureAfterTheRest) {
  std::vector<std::atomic<int>> calls(1000);
  ParallelFor(static_cast<int>(calls.size()), [&](int i) {
    ++calls[i];
    // Items 0, 100, 200 and so on add 10 to the three after them, so those end at 11 and the
    // others at 1.
    if (i % 100 == 0) ParallelFor(3, [&](int j) { calls[i + j + 1] += 10; });
  });
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].load(), i % 100 >= 1 && i % 100 <= 3 ? 11 : 1) << i;

  std::atomic<int> done = 0;
  EXPECT_THROW(ParallelFor(64,
                           [&](int i) {
                             // One failure does not cancel the batch: the other 63 items are still
                             // done before the exception reaches the caller.
                             if (i == 5) throw std::runtime_error("broken");
                             ++done;
                           }),
               std::runtime_error);
  EXPECT_EQ(done.load(), 63);
  // Inside a batch the caller does its items alone, and a failure there waits for the rest as well.
  std::atomic<int> inner = 0;
  ParallelFor(2, [&](int) {
    EXPECT_THROW(ParallelFor(8,
                             [&](int j) {
                               if (j == 0) throw std::runtime_error("broken");
                               ++inner;
                             }),
                 std::runtime_error);
  });
  // Each of the two outer items completes 7 of its 8 inner ones.
  EXPECT_EQ(inner.load(), 14);
  ParallelFor(0, [](int) { FAIL(); });

  // Batches that end before some threads wake: those join a later one, or none, and never do an item twice.
  for (int batch = 0; batch < 2000; ++batch) {
    std::array<std::atomic<int>, 3> each{};
    ParallelFor(3, [&](int i) { ++each[i]; });
    ASSERT_TRUE(std::ranges::all_of(each, [](const std::atomic<int>& count) { return count.load() == 1; })) << batch;
  }
}

}  // namespace
}  // namespace engine
