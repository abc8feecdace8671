/*
 * Prepares a customer's brows for trimming and plucking, hints at the hairs still to be removed,
 * and gives the brows their finished look. The hints tint the material copies made in
 * `Initialize`, so the originals keep the plain colours to return to.
 * `GenerateTweezerEyebrowLevelV2` creates the strays' container, which `Initialize` needs.
 */
#include "character/character_eyebrow.h"

#include "character/optional_parts.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/mesh_surface.h"
#include "foundation/utils.h"

namespace salon {

void CharacterEyebrow::Initialize() {
  m_AnimatedExtraEyebrowMaterial = GiveOwnCopy(m_ExtraEyebrowMaterial, {m_ExtraEyebrowsContainer});
  m_AnimatedTweezerEyebrowMaterial = GiveOwnCopy(m_TweezerEyebrowMaterial, {m_TweezerEyebrowsContainer});
  // A snapshot: colliders added under this node later are not switched by `SetCollidersState`.
  m_Colliders = Owner()->GetAllInChildren<MeshCollider>(Inactive::Include);
  SetCollidersState(false);
  totalExtraEyebrows = m_ExtraEyebrowsContainer->ChildCount();
}

void CharacterEyebrow::GenerateTweezerEyebrowLevelV2(int count) {
  constexpr float kBelowTheBrow = 0.04f;
  m_TweezerEyebrowsContainer = Owner()->AddChild("Tweezer Eyebrows");
  const MeshSurface brow{m_FinalEyebrowsContainer->Child(0)->Get<MeshRenderer>()};
  // The offset follows this node's axes but is turned into world space, because the strays are
  // placed by world position.
  const Vec3 offset = Owner()->DirectionToWorld({0, -kBelowTheBrow, m_StrayLift});
  for (int i = 0; i < count; ++i)
    CreateTweezerEyebrowV2(brow.GetRandomVertexPosition() + offset, m_TweezerEyebrowsContainer);
}

void CharacterEyebrow::CreateTweezerEyebrowV2(Vec3 position, Ref<Node> parent) {
  constexpr float kScale = 0.8f;
  const Ref<Node> stray = Clone(Random.Pick(m_TweezerEyebrowPrefabs), parent);
  stray->SetLocalScale(stray->LocalScale() * kScale);
  stray->SetPosition(position);
  // Draws run from 0 to 9, so six strays in ten point down. Only the x angle is replaced; the
  // prefab's others stay.
  const bool points_down = Random.Int(0, 10) <= 5;
  stray->SetLocalEuler(WithX(stray->LocalEuler(), points_down ? Random.Float(140, 180) : Random.Float(0, 70)));
}

void CharacterEyebrow::SetCollidersState(bool state) {
  for (const Ref<MeshCollider>& collider : m_Colliders) {
    if (collider) collider->SetEnabled(state);
  }
}

void CharacterEyebrow::AnimateExtraHairs() {
  constexpr float kFaintest = 0.1f;
  constexpr float kFadeSeconds = 0.25f;
  const auto fade = [this, color = m_AnimatedExtraEyebrowMaterial->GetColor()](float alpha) {
    UpdateEyebrowColor(WithAlpha(color, alpha));
  };
  extraHairAnimation = tween::Value(this, 1.0f, kFaintest, kFadeSeconds, fade).Ease(Ease::Linear).Loops(2, Loop::Yoyo);
}

void CharacterEyebrow::StopAnimation() {
  extraHairAnimation.Kill();
  // The pulse may be cut off while faint, so alpha goes back to 1. The tint stays; `StopAnimating`
  // resets that.
  if (m_AnimatedExtraEyebrowMaterial) UpdateEyebrowColor(WithAlpha(m_AnimatedExtraEyebrowMaterial->GetColor(), 1));
}

void CharacterEyebrow::StopAnimating() {
  if (m_ExtraEyebrowMaterial) UpdateEyebrowColor(m_ExtraEyebrowMaterial->GetColor());
}

void CharacterEyebrow::AnimateTweezerEyehair() {
  PulseTowardsWhite(m_AnimatedTweezerEyebrowMaterial, m_TweezerEyebrowMaterial->GetColor());
}

void CharacterEyebrow::UpdateEyebrowColor(Color color) {
  if (m_AnimatedExtraEyebrowMaterial) m_AnimatedExtraEyebrowMaterial->SetColor(color);
}

void CharacterEyebrow::ClearExtra() {
  constexpr Vec2 kFinishedLook{0.5f, 1};
  DestroyChildren(m_ExtraEyebrowsContainer);
  // Copied from the original rather than the animated material, so no hint's tint or faded alpha
  // ends up in the finished brows.
  const MaterialPtr finished = m_ExtraEyebrowMaterial->Copy();
  finished->SetTextureOffset("_MainTex", kFinishedLook);
  const std::vector<Ref<MeshRenderer>> brows = m_FinalEyebrowsContainer->GetAllInChildren<MeshRenderer>();
  for (size_t side = 0; side < std::min<size_t>(brows.size(), 2); ++side) brows[side]->SetMaterial(finished);
}

void CharacterEyebrow::Clear() { DestroyChildren(Owner()); }

void EyebrowOptimisation::Optimize() {
  constexpr float kLeastVolume = 1e-10f;
  std::vector<Ref<MeshRenderer>> pieces = Owner()->GetAllInChildren<MeshRenderer>();
  // Working backwards takes children before their parents where the list is parent-first.
  // Destroying a piece takes its whole node, so each entry is checked again before use.
  std::ranges::reverse(pieces);
  for (const Ref<MeshRenderer>& piece : pieces) {
    if (piece && Utils::VolumeOfMesh(*piece->mesh) < kLeastVolume) DestroyNow(piece->Owner());
  }
}

}  // namespace salon
