/*
 * Exercises the shared building blocks for requests, singletons, triggers, tweens, jobs, pools and
 * assets, with attention to the edges of an object's life: before an answer exists, after an owner
 * is destroyed, or when something is returned twice. Deferred work needs frames, so tests run some
 * between a call and its check. DestroyNow is used where an object must be gone before the next
 * line.
 */
#include "core/game_manager.h"
#include "foundation/arc_mover.h"
#include "foundation/background_job_controller.h"
#include "foundation/events_manager.h"
#include "foundation/pool_manager.h"
#include "foundation/resources_asset.h"
#include "foundation/singleton.h"
#include "foundation/subscribtion_methods.h"
#include "foundation/tool_bursh_object_pool.h"
#include "foundation/tween_ext.h"
#include "foundation/ui_manager.h"
#include "tests/foundation/foundation_test.h"

namespace salon {
namespace {

using InfrastructureTest = FoundationTest;

TEST_F(InfrastructureTest, AnUnansweredRequestGivesAnEmptyReferenceOrAFault) {
  EXPECT_THROW(EventsManager.DoFireGetCameraRefsEvent(), Fault);
  const auto manager = New<UIManager>();
  manager->MainUIContainer = Node::Create("Effects");
  EXPECT_EQ(EventsManager.DoFireGetMainUIContainerEvent(), manager->MainUIContainer);
  DestroyNow(manager);
  EXPECT_FALSE(EventsManager.DoFireGetMainUIContainerEvent());
}

struct Manager : Singleton<Manager> {
  // Instance() is asked from inside the hook, so the object must be registered before the hook
  // runs; otherwise the call could not return this one.
  void OnSingletonInitialized() override {
    ++hooks;
    EXPECT_EQ(Instance(), this);
  }
  int hooks = 0;
};

TEST_F(InfrastructureTest, ASingletonsHookRunsOnceAndMayAskForTheInstance) {
  const Ref<Manager> created = Manager::Instance();
  EXPECT_THAT(created->Owner()->Name(), testing::MatchesRegex(R"(\(singleton\) .*Manager)"));
  EXPECT_EQ(Manager::Instance(), created);
  EXPECT_EQ(created->hooks, 1);

  // The first instance has to be gone before the placed one is built, or Instance() would still
  // mean the old one.
  DestroyNow(created->Owner());
  const Ref<Manager> placed = Build<Manager>();
  EXPECT_EQ(Manager::Instance(), placed);
  EXPECT_EQ(placed->hooks, 1);
}

TEST_F(InfrastructureTest, NoSingletonIsCreatedWhileTheRunShutsDown) {
  struct LastCaller : Component {
    // Runs after the test body, when the node is destroyed with the run.
    void OnDestroy() override { EXPECT_FALSE(Manager::Instance()); }
  };
  New<LastCaller>();
}

TEST_F(InfrastructureTest, OneRelayServesAllListenersOfANode) {
  struct Listener : Component {
    void OnTouch(Collider&) { ++touches; }
    int touches = 0;
  };
  const Ref<Node> tip = Node::Create("Tip");
  tip->Add<Body>();
  tip->Add<SphereCollider>()->trigger = true;
  const std::array listeners{New<Listener>(), New<Listener>(), New<Listener>()};
  for (const auto& listener : listeners) AddOnTriggerEnterListener(tip, listener, &Listener::OnTouch);
  RemoveOnTriggerEnterListener(tip, listeners[1], &Listener::OnTouch);
  // Stands at the same default place as the tip, so the trigger fires once the frames run.
  New<BoxCollider>();
  RunFrames(3);
  EXPECT_THAT((std::array{listeners[0]->touches, listeners[1]->touches, listeners[2]->touches}), ElementsAre(1, 0, 1));
  EXPECT_EQ(tip->GetAllInChildren<PhysicsTriggerStarted>().size(), 1u);
}

TEST_F(InfrastructureTest, ValueTweensEndOnTheirValueUnlessTheirTargetIsStopped) {
  const Ref<Node> target = Node::Create("Screen");
  int count = 0;
  float free = 0;
  // Due at 3 seconds, but its target is stopped at 1.1, so it must not run. The float tween has no
  // target and still ends on 2; the int tween is over after 1 second.
  TweenExt::DOInvoke(target, 3, [] { ADD_FAILURE(); });
  TweenExt::DOInt(target, 0, 10, 1, [&](int value) { count = value; });
  TweenExt::DOFloat(0, 2, 2, [&](float value) { free = value; });
  RunFor(1.1f);
  tween::Kill(target);
  RunFor(3);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(free, 2);
}

TEST_F(InfrastructureTest, AnArcBulgesAndItsMoverLeavesOnArrival) {
  const auto mover = New<ArcMover>();
  mover->Initialize(Node::Create("From"), Node::Create("To")->At({2, 0, 0}), mover->Owner(), 0, {});
  RunFor(0.5f);
  EXPECT_THAT(mover->Owner()->Position(), IsNear(Vec3(1, 1, 0)));
  RunFor(0.6f);
  EXPECT_FALSE(mover);
  // The bulge stands at right angles to the path. At the middle (2, 1.5), the path direction (0.8,
  // 0.6) turns to (-0.6, 0.8), and times 5 that adds (-3, 4).
  EXPECT_THAT(ArcMover::SampleParabola(Vec3(0), {4, 3, 0}, 5, 0.5f), IsNear(Vec3(2 - 3, 1.5f + 4, 0)));
}

TEST_F(InfrastructureTest, AJobReportsItsDataInTheNextFrame) {
  struct Squarer : BackgroundJobController<Squarer, int> {
    std::function<int()> CreateJob(int data) const override {
      return [data] { return data * data; };
    }
  };
  const Ref<Squarer> squarer = Squarer::CreateController();
  int result = 0;
  // Inside the callback the job must already count as complete and not running, or -1 is stored
  // instead of 49.
  squarer->StartJob(7, [&](int& data) { result = squarer->IsComplete() && !squarer->IsJobRunning() ? data : -1; });
  EXPECT_TRUE(squarer->IsJobRunning());
  RunFrames(2);
  EXPECT_EQ(result, 49);
}

TEST_F(InfrastructureTest, APoolGrowsByOneAndReusesTheOldest) {
  const Ref<Node> parent = Node::Create("Pools");
  Pool<SpriteRenderer> pool(parent, New<SpriteRenderer>());
  const auto first = pool.Get();
  const auto second = pool.Get();
  EXPECT_EQ(parent->Child(0)->ChildCount(), 2);
  first->Owner()->SetParent({});
  first->Owner()->SetActive(true);
  pool.Reset();
  // Reset has already queued it, so this return must not queue it again. With a double entry the
  // third Get would hand out first while it is still in use.
  pool.Add(first);
  EXPECT_FALSE(first->Owner()->ActiveSelf());
  EXPECT_EQ(pool.Get(), first);
  EXPECT_EQ(pool.Get(), second);
  EXPECT_NE(pool.Get(), first) << "it was returned twice but queued once";
  pool.Destroy();
  RunFrame();
  EXPECT_FALSE(first);

  const auto manager = New<PoolManager>();
  manager->PoolContainer = parent;
  const auto lent = manager->GetFromPool(PoolKey{3}, New<SpriteRenderer>());
  // Queues lent again, so the same key gives it back.
  manager->ResetPool(PoolKey{3});
  EXPECT_EQ(manager->GetFromPool(PoolKey{3}, lent), lent);
}

TEST_F(InfrastructureTest, AWipedStampDoesNotGrowBack) {
  const auto game = Build<GameManager>([](GameManager& made) { BuildSoundAndStamps(made.Owner(), &made); });
  const Ref<ToolBurshObjectPool> pool = game->m_nailPolishBurshObjectPool;
  const auto stamp = pool->GetBrush(kBlack);
  EXPECT_EQ(stamp->sprite->WorldSize(), Vec2(1));
  EXPECT_NE(stamp->Owner()->Child(0)->Layer(), stamp->Owner()->Layer());
  stamp->Owner()->SetParent(Node::Create("Mask"));
  stamp->sprite = nullptr;
  tween::Scale(stamp->Owner(), 2, 0.5f);
  RunFor(0.1f);
  // The growth tween still has 0.4 seconds to run and must be stopped here, or the stamp would
  // reach scale 2 instead of staying at 0.
  pool->ResetAllBrushesForcefully();
  pool->AddBrush(stamp);
  RunFor(1);
  EXPECT_EQ(stamp->Owner()->LocalScale(), Vec3(0));
  EXPECT_EQ(stamp->sprite, pool->_objectToPool->sprite);

  int handedOut = 0;
  // Asks for more stamps than the pool began with, so a double entry would show as a second hit.
  for (int i = 0; i < 2 * pool->_initialPoolSize; ++i) handedOut += pool->GetBrush(kWhite) == stamp ? 1 : 0;
  EXPECT_EQ(handedOut, 1);
}

TEST_F(InfrastructureTest, AReferenceLoadsOnceAndAnswersEachLivingCallerOnce) {
  int loads = 0;
  Provide<int>("Number", [&] { return std::make_shared<int>(++loads); });
  const ResourcesAsset<int> reference("Number");
  std::string heard;
  const auto caller = [&](char name) {
    return [&, name](std::shared_ptr<int> value) { heard += fmt::format("{}{} ", name, *value); };
  };
  const Ref<Node> card = Node::Create("Card");

  reference.UnLoadAsset();
  reference.LoadAsset(caller('a'));
  reference.LoadAsset(card, caller('b'));
  // A copy joins the load already under way, so a and c both hear 1. The answer to b is dropped
  // with its card.
  ResourcesAsset(reference).LoadAsset(caller('c'));
  DestroyNow(card);
  EXPECT_EQ(heard, "");
  RunFrames(2);
  // The value is already loaded, so d is answered at once; after the unload, e causes load 2.
  reference.LoadAsset(caller('d'));
  EXPECT_EQ(heard, "a1 c1 d1 ");
  reference.UnLoadAsset();
  reference.LoadAsset(caller('e'));
  RunFrames(2);
  EXPECT_EQ(heard, "a1 c1 d1 e2 ");
}

TEST_F(InfrastructureTest, ASheetLoadsAtOnceAndAMissingSpriteGivesNull) {
  std::vector<bool> found;
  const auto note = [&](SpritePtr sprite) { found.push_back(sprite != nullptr); };
  // Answers before the call returns. The missing sprite is answered with null after some frames,
  // and its loading flag must be cleared by then.
  ResourcesSprite("Stamps", "Round").LoadAsset(note);
  EXPECT_THAT(found, ElementsAre(true));
  const ResourcesSprite missing("Stamps/Square");
  missing.LoadAsset(note);
  RunFrames(2);
  EXPECT_THAT(found, ElementsAre(true, false));
  EXPECT_FALSE(missing.IsLoadingFile());
}

}  // namespace
}  // namespace salon
