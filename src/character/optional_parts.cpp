/*
 * Lets the callers treat a missing part like any other: most helpers return early, or do less,
 * when given null. The two texture and colour effects run as endless tweens tied to a target, so
 * they need no updating from outside.
 */
#include "character/optional_parts.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/haptics_controller.h"

namespace salon {

void SetShown(Ref<Node> part, bool shown) {
  if (part) part->SetActive(shown);
}

void SetShown(const std::vector<Ref<Node>>& parts, bool shown) {
  for (const Ref<Node>& part : parts) SetShown(part, shown);
}

void ShowOnlyChild(Ref<Node> parent, int index) {
  // An index outside the range, such as -1, hides all the children.
  for (int i = 0; i < parent->ChildCount(); ++i) parent->Child(i)->SetActive(i == index);
}

void DestroyChildren(Ref<Node> parent) {
  if (!parent) return;
  for (const Ref<Node>& child : parent->Children()) Destroy(child);
}

int ActiveChildCount(Ref<Node> parent) {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::count_if(parent->ChildrenView(), &Node::ActiveSelf));
}

MaterialPtr GiveOwnCopy(const MaterialPtr& material, const std::vector<Ref<Node>>& groups) {
  if (!material) return nullptr;
  // One copy for all the groups means that a single colour change shows on every hair, while the
  // original material keeps its colour.
  const MaterialPtr copy = material->Copy();
  for (const Ref<Node>& group : groups) {
    for (const Ref<MeshRenderer>& renderer : group->GetAllInChildren<MeshRenderer>()) renderer->SetMaterial(copy);
  }
  return copy;
}

void PlayCompletion(Ref<ParticleSystem> burst) {
  if (burst) burst->Play();
  // The haptic pulse comes even when the model has no burst.
  HapticsController.HeavyHapticImpact();
}

Tween ScrollTexture(Ref<Object> target, MaterialPtr material, Vec2 direction) {
  constexpr float kPeriodSeconds = 0.5f;
  const auto slide = [material](Vec2 offset) { material->SetTextureOffset("_MainTex", offset); };
  // A direction of {0, 1} moves the texture by its full height in half a second. On a repeating
  // texture, whole numbers make the loop seamless.
  return tween::Value(target, Vec2{0}, direction, kPeriodSeconds, slide).Ease(Ease::Linear).Loops(kForever);
}

void PulseTowardsWhite(const MaterialPtr& material, Color base) {
  constexpr float kFadeSeconds = 0.5f;
  constexpr float kHoldSeconds = 0.4f;
  // The old pulse may stop at any colour, so the base is set again before the new one starts.
  tween::KillAndComplete(material);
  material->SetColor(base);
  // Captures a Ref and not the MaterialPtr, so that the endless tween doesn't keep its own target
  // alive.
  const auto paint = [hairs = Ref<Material>{material}](Color color) { hairs->SetColor(color); };
  tween::NewSequence(material)
      .Append(tween::Value(material, base, kWhite, kFadeSeconds, paint).Ease(Ease::Linear))
      .AppendInterval(kHoldSeconds)
      .Append(tween::Value(material, kWhite, base, kFadeSeconds, paint).Ease(Ease::Linear))
      .Loops(kForever, Loop::Yoyo);
}

}  // namespace salon
