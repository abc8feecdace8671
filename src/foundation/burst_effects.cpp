/*
 * Throws a number of the owner's child pieces out to random points, then tweens them to a target
 * and hides each on arrival. The owner is moved to the start point first, because the pieces
 * scatter in its local space. Both effects end by scheduling the owner's destruction, so an
 * instance serves for one run.
 */
#include "foundation/burst_effects.h"

namespace salon {
namespace {

void Scatter(Ref<Node> piece, float radius, float seconds) {
  piece->SetActive(true);
  tween::MoveLocal(piece, Vec3(Random.InsideUnitCircle() * radius, 0), seconds);
}

Callback<> Hiding(Ref<Node> piece) {
  return [piece] { piece->SetActive(false); };
}

}  // namespace

void CashBurstAndCollectAnimationController::AnimateCash(Vec3 startPosition, Vec3 finalPosition,
                                                         int numberOfCashObjects) {
  Burst(startPosition, finalPosition, numberOfCashObjects, _radius);
}

void CashBurstAndCollectAnimationController::AnimateCashLocalPosition(Vec3 startPosition, Vec3 finalPosition,
                                                                      int numberOfCashObjects) {
  const Ref<Node> parent = Owner()->Parent();
  AnimateCash(parent->PointToWorld(startPosition), parent->PointToWorld(finalPosition), numberOfCashObjects);
}

void CashBurstAndCollectAnimationController::AnimateCashInverse(Vec3 startPosition, Vec3 finalPosition,
                                                                int numberOfCashObjects) {
  constexpr float kWideRadius = 150;
  Burst(startPosition, finalPosition, numberOfCashObjects, kWideRadius);
}

void CashBurstAndCollectAnimationController::Burst(Vec3 startPosition, Vec3 finalPosition, int wanted, float radius) {
  constexpr int kFewestNotes = 4;
  constexpr float kCollectAfterSeconds = 1.2f;
  constexpr float kSecondsBetweenNotes = 0.03f;
  // The floor of four is applied before the limit of what `Cash` holds: with ten notes, asking for
  // 2 gives 4 and asking for 20 gives 10.
  const int count = std::min(std::max(wanted, kFewestNotes), static_cast<int>(Cash.size()));

  Owner()->SetPosition(startPosition);
  for (int i = 0; i < count; ++i) {
    Scatter(Cash[i], radius, 0.3f);
    // The flight waits until 1.2 s, long after the 0.3 s scatter, so the two moves do not pull at
    // one note together.
    tween::Move(Cash[i], finalPosition, 0.2f)
        .Delay(kCollectAfterSeconds + static_cast<float>(i) * kSecondsBetweenNotes)
        .Ease(Ease::InQuad)
        .OnComplete(Hiding(Cash[i]));
  }
  // With 4 notes the last one lands at 1.2 + 0.09 + 0.2 = 1.49 s, well inside the 5 s given here.
  Destroy(Owner(), static_cast<float>(count + 1));
}

void HeartAddAnimationController::AnimateAddHearts(Vec3 startPos, Vec3 endPosition, Vec3 positionDelta,
                                                   int numberOfHearts, float tripDuration, float delayBetweenTrips) {
  constexpr float kLeaveAfterSeconds = 0.25f;
  constexpr float kShortestLifeSeconds = 1.45f;
  const int count = std::min(numberOfHearts, static_cast<int>(Hearts.size()));

  Owner()->SetPosition(startPos);
  // Converted after the move, since local coordinates depend on where the owner stands.
  const Vec3 end = Owner()->PointToLocal(endPosition);
  for (const Ref<Node>& heart : Hearts) heart->SetLocalPosition(Vec3(0));
  for (int i = 0; i < count; ++i) {
    const Ref<Node> heart = Hearts[i];
    Scatter(heart, _radius, 0.2f);
    // The heart's position is read when this call fires, after the 0.2 s scatter, so the path
    // starts where the heart came to rest.
    tween::DelayedCall(heart, kLeaveAfterSeconds, [=] {
      tween::PathLocal(heart, {heart->LocalPosition() + positionDelta, end}, tripDuration)
          .Ease(Ease::InOutQuad)
          .Delay(delayBetweenTrips * static_cast<float>(i))
          .OnComplete(Hiding(heart));
    });
  }
  Destroy(Owner(), kShortestLifeSeconds + tripDuration * delayBetweenTrips * static_cast<float>(count));
}

}  // namespace salon
