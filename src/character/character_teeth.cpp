/*
 * Turns treatment states into material strengths and blend shape weights for the teeth and braces.
 * The setters for the treatments apply their state first and then, unless the update is silent,
 * start a shine that hides itself again when its sweep ends.
 */
#include "character/character_teeth.h"

#include "engine/render/mesh_renderer.h"

namespace salon {
namespace {

constexpr int kCrookedShape = 0;
constexpr int kMouthCloseShape = 1;
constexpr int kCavityShape = 2;
constexpr float kFullWeight = 100;
constexpr char kCavityStrength[] = "_Detail1Strength";
constexpr char kPlaqueStrength[] = "_Detail2Strength";

}  // namespace

void CharacterTeeth::OnCreate() {
  m_TeethMaterial->SetFloat(kCavityStrength, 1).SetFloat(kPlaqueStrength, 1);
  m_TeethShineObject->SetActive(false);
  m_BraceShineObject->SetActive(false);
}

void CharacterTeeth::SetTeethAlignment(float state, bool silentUpdate) {
  // Crookedness falls as the state rises: 0.25 leaves a weight of 75.
  SetBlendShapeWeight(kCrookedShape, (1 - state) * kFullWeight);
  SetBracesState(state);
  if (!silentUpdate) PlayTeethBracesShine();
}

void CharacterTeeth::SetTeethCavity(float state, bool silentUpdate) {
  // Strength and shape run opposite ways: at 0.25 the strength is 0.75 and the shape's weight 25.
  m_TeethMaterial->SetFloat(kCavityStrength, 1 - state);
  SetBlendShapeWeight(kCavityShape, state * kFullWeight);
  if (!silentUpdate) PlayTeethShine();
}

void CharacterTeeth::SetTeethPlaque(float state, bool silentUpdate) {
  m_TeethMaterial->SetFloat(kPlaqueStrength, 1 - state);
  if (!silentUpdate) PlayTeethShine();
}

// Flossing changes nothing on the teeth themselves, so the state is ignored and only the shine
// tells of it.
void CharacterTeeth::SetTeethFlossing(float, bool silentUpdate) {
  if (!silentUpdate) PlayTeethShine();
}

void CharacterTeeth::SetBracesState(float state) {
  // The cutoff is 1 at both ends and 0 in the middle; states 0.25 and 0.75 both give 0.5.
  m_BracesMaterial->SetFloat("_AlphaCutoff", std::abs(1 - 2 * state));
}

void CharacterTeeth::SetMouthCloseState(float state) { SetBlendShapeWeight(kMouthCloseShape, state); }

void CharacterTeeth::SetBlendShapeWeight(int index, float state) {
  for (const Ref<SkinnedMeshRenderer>& teeth : m_TeethMeshRenderers) teeth->SetBlendWeight(index, state);
}

void CharacterTeeth::Shine(Tween& sweep, Ref<Node> shine, MaterialPtr material) {
  constexpr float kSweepSeconds = 0.4f;
  shine->SetActive(true);
  // A sweep still running is ended first, or its completion would hide the shine while the new one
  // is under way. Teeth and braces keep separate tweens, so neither stops the other.
  sweep.Kill();
  const auto move = [material](float location) { material->SetFloat("_ShineLocation", location); };
  sweep = tween::Value(this, 0.0f, 1.0f, kSweepSeconds, move).OnComplete([shine] { shine->SetActive(false); });
}

}  // namespace salon
