/*
 * Runs two independent loops on one animator, body poses on its default layer and faces on layer
 * 1. Starting a loop stops its former routine first, so two never compete for the same layer. Both
 * loops test the animator on each round and end once the reference is empty. Freeze ends the face
 * loop and then disables the animator.
 */
#include "screens/customer_idle_loops.h"

#include "character/character_controls.h"
#include "character/character_head_controls.h"
#include "core/game_const.h"
#include "engine/animation/animator.h"

namespace salon {
namespace {

constexpr int kBodyIdles = 4;
constexpr int kFaces = 5;
constexpr int kFaceIdles = 6;
constexpr int kFaceLayer = 1;
constexpr float kFaceFadeSeconds = 0.4f;

}  // namespace

void CustomerIdleLoops::StartIdleAnimation(float wait) {
  IdleAnimRoutine.Stop();
  IdleAnimRoutine = Start(HandleIdleAnimation(wait));
}

Routine CustomerIdleLoops::HandleIdleAnimation(float wait) {
  co_await Seconds(wait);
  while (characterAnimator) {
    // The upper bound is exclusive, so the step is 1 or 2 and the pose changes each time. From
    // pose 2 the step is fixed at 2, giving (2 + 2) % 4 = 0, so pose 3 never follows pose 2.
    const int step = randomIdleAnim == 2 ? 2 : Random.Int(1, 3);
    randomIdleAnim = (randomIdleAnim + step) % kBodyIdles;
    characterAnimator->CrossFade(fmt::format("idle_{}", randomIdleAnim), 0.5f);
    co_await Seconds(static_cast<float>(Random.Int(7, 10)));
  }
}

void CustomerIdleLoops::PlayFaceAnimations() {
  characterAnimator->CrossFade(std::to_string(Random.Int(0, kFaces)), kFaceFadeSeconds, kFaceLayer);
  IdleFaceAnimRoutine.Stop();
  IdleFaceAnimRoutine = Start(PlayFaceIdleAnimation());
}

Routine CustomerIdleLoops::PlayFaceIdleAnimation() {
  while (characterAnimator) {
    // These clips are numbered from 1, so a draw of 0 to 5 plays faceIdle1 to faceIdle6.
    characterAnimator->CrossFade(fmt::format("faceIdle{}", 1 + Random.Int(0, kFaceIdles)), kFaceFadeSeconds,
                                 kFaceLayer);
    co_await Seconds(3);
  }
}

void CustomerIdleLoops::Freeze() {
  characterAnimator->SetTrigger("freeze");
  GameConst.CurrentCharacter->m_HeadControls->BringHeadBack(1, 1);
  IdleFaceAnimRoutine.Stop();
  // Leaves the animator running for 0.3 s after the trigger; the reference is tested again then,
  // as it may have been cleared meanwhile.
  tween::DelayedCall(this, 0.3f, [this] { DisableAnimator(); });
}

void CustomerIdleLoops::DisableAnimator() {
  if (characterAnimator) characterAnimator->SetEnabled(false);
}

}  // namespace salon
