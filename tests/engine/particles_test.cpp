/*
 * Runs small particle systems for a set time and checks how many particles live and whether the
 * systems count as playing.
 */
#include "engine/particles/particle_system.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

using Particles = EngineTest;

TEST_F(Particles, PlayReachesChildrenAndLastsUntilTheLastParticleIsGone) {
  const Ref<ParticleSystem> burst = AddParticles({}, "Burst", {.duration = 0.2f, .burst = 10, .lifetime = 1});
  const Ref<ParticleSystem> trail = AddParticles(burst->Owner(), "Trail", {.loop = true, .rate = 30, .lifetime = 1});
  EXPECT_FALSE(burst->IsPlaying());
  burst->Play();
  EXPECT_TRUE(trail->IsPlaying());
  RunFor(0.5f);
  EXPECT_EQ(burst->ParticleCount(), 10);
  // At 30 a second, half a second makes 15, and none has reached its lifetime of 1 yet.
  EXPECT_NEAR(trail->ParticleCount(), 15, 1);
  EXPECT_TRUE(burst->IsPlaying());
  // At 1.5 seconds the burst's particles have outlived their second, while the trail loops on.
  RunFor(1);
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_TRUE(trail->IsPlaying());

  burst->Stop();
  EXPECT_FALSE(trail->IsPlaying());
  EXPECT_GT(trail->ParticleCount(), 0);
  RunFor(1.1f);
  EXPECT_EQ(trail->ParticleCount(), 0);
}

TEST_F(Particles, EmitAddsAtOnceAndHidingEndsThem) {
  const Ref<ParticleSystem> puff = AddParticles({}, "Puff", {.play_on_enable = true, .burst = 2, .limit = 5});
  puff->Emit(8);
  EXPECT_EQ(puff->ParticleCount(), 5);
  puff->Owner()->SetActive(false);
  puff->Play();
  EXPECT_FALSE(puff->IsPlaying());
  puff->Owner()->SetActive(true);
  RunFrame();
  // Showing it again starts a fresh burst of 2, with nothing left of the earlier 5.
  EXPECT_EQ(puff->ParticleCount(), 2);
}

}  // namespace
}  // namespace engine
