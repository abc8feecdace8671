/*
 * Fills both ears with hairs picked at random from the prefabs, then counts the children still
 * active to tell how many are left. Clear should come before a new growth, and Initialize after
 * it, because Initialize takes the total from the hairs present and hands only those the shared
 * material copy that the hint later recolours.
 */
#include "character/ear_hair_controls.h"

#include "character/optional_parts.h"

namespace salon {

void EarHairControls::GenerateEarHair(int count) {
  constexpr float kLeftScale = 1.2f;
  constexpr float kRightScale = 0.8f;
  // Integer division rounds down, so a count of 5 gives the left ear 2 and the right ear 3. Each
  // ear needs at least that many slots.
  const int left = count / 2;
  for (int slot = 0; slot < left; ++slot) Grow(LeftEarContainer, LeftEarPositions, slot, kLeftScale);
  for (int slot = 0; slot < count - left; ++slot) {
    const Ref<Node> hair = Grow(RightEarContainer, RightEarPositions, slot, kRightScale);
    hair->SetLocalEuler(WithY(hair->LocalEuler(), 180));
  }
}

Ref<Node> EarHairControls::Grow(Ref<Node> ear, Ref<Node> slots, int slot, float scale) const {
  const Ref<Node> hair = Clone(Random.Pick(HairPrefabs), ear);
  hair->SetLocalScale(hair->LocalScale() * scale);
  hair->SetPosition(RandomPositionBetweenPoints(slot, slots));
  return hair;
}

Vec3 EarHairControls::RandomPositionBetweenPoints(int index, Ref<Node> container) {
  const Ref<Node> slot = container->Child(index);
  // Each axis has its own random share, so the hair can land anywhere in the box and not just on
  // its diagonal.
  const Vec3 shares{Random.Float(), Random.Float(), Random.Float()};
  return glm::mix(slot->Child(0)->Position(), slot->Child(1)->Position(), shares);
}

void EarHairControls::Initialize() {
  totalExtraEyebrows = RemainingHairs();
  m_AnimatedTweezerEyebrowMaterial = GiveOwnCopy(m_TweezerEyebrowMaterial, {RightEarContainer, LeftEarContainer});
}

void EarHairControls::Clear() {
  // The loop relies on DestroyNow lowering the child count at once.
  for (const Ref<Node>& ear : {LeftEarContainer, RightEarContainer}) {
    while (ear && ear->ChildCount() > 0) DestroyNow(ear->Child(0));
  }
}

int EarHairControls::RemainingLeftEarHairs() const { return ActiveChildCount(LeftEarContainer); }

int EarHairControls::RemainingRightEarHairs() const { return ActiveChildCount(RightEarContainer); }

void EarHairControls::AnimateTweezerEyehair() {
  if (!m_AnimatedTweezerEyebrowMaterial) return;
  // The base colour comes from the original material, since the copy may be in mid-pulse.
  PulseTowardsWhite(m_AnimatedTweezerEyebrowMaterial, m_TweezerEyebrowMaterial->GetColor());
}

}  // namespace salon
