// How reshaping distorts the blend shapes, drags them, and measures them.

#include "character/character_model_refs.h"
#include "engine/render/mesh_renderer.h"
#include "tools/care/face_fix_character_controller.h"

namespace salon {
namespace {

constexpr float kFullWeight = 100;

/// A whole number of pixels from `least` to `most`, in either direction.
float DrawPush(int least, int most) {
  const auto push = static_cast<float>(Random.Int(least, most + 1));
  return Random.Int(0, 2) == 0 ? push : -push;
}

}  // namespace

// The shapes' sides are hers, and she faces the player.
void FaceFixCharacterController::AddBodyPartIndexes() {
  using enum CharacterBodyPart;
  const auto find = [this](std::string_view name) {
    return m_currentCharacterModel->m_characterSkinRenderer->BlendShapeIndex(name);
  };
  // Each row reads up, down, left, right. The cheeks mirror each other sideways: a drag to the
  // left raises `Cheek-Left` on one and `CheekBlow-Right` on the other, while a drag upwards
  // raises the `Cheek-` shape on both.
  blendShapesForBodyParts = {
      {Jaw, {find("Jaw-Up"), find("Jaw-Down"), find("Jaw-Right"), find("Jaw-Left")}},
      {Nose, {find("Nose-Up"), find("Nose-Down"), find("Nose-Right"), find("Nose-Left")}},
      {Cheek, {find("Cheek-Left"), find("CheekBlow-Left"), find("Cheek-Left"), find("CheekBlow-Left")}},
      {CheekBlow, {find("Cheek-Right"), find("CheekBlow-Right"), find("CheekBlow-Right"), find("Cheek-Right")}},
  };
}

void FaceFixCharacterController::Distort(const FaceFixLevel& row) {
  using enum CharacterBodyPart;
  // The same customer may be loaded twice.
  for (const auto& [part, shapes] : blendShapesForBodyParts) {
    for (const int index : shapes.All()) SetBlendWeight(index, 0);
  }
  // Distorting is a drag made from rest. A push of {80, -90} finds all weights at 0 and raises the
  // right shape to 80 and the down shape to 90. The jaw's progress is then (100 + 10 + 100 + 20) /
  // 4 = 57.5.
  if (row.m_Jaw == 1) MorphBodyPart(ShapesOf(Jaw), {DrawPush(75, 100), DrawPush(75, 100)});
  if (row.m_Nose == 1) MorphBodyPart(ShapesOf(Nose), {DrawPush(75, 100), DrawPush(75, 100)});
  if (row.m_CheekRight == 1) MorphBodyPart(ShapesOf(CheekBlow), {DrawPush(70, 95), 0});
  if (row.m_CheekLeft == 1) MorphBodyPart(ShapesOf(Cheek), {DrawPush(70, 95), 0});
}

void FaceFixCharacterController::FixFace(Vec3 dragVector) {
  if (!blendShapesForBodyParts.contains(m_selectedBodyPart)) return;
  MorphBodyPart(ShapesOf(m_selectedBodyPart), Vec2{dragVector});
  m_progressValue = GetProgress() / kFullWeight;
}

void FaceFixCharacterController::MorphBodyPart(const PartShapes& shapes, Vec2 drag) {
  const auto morph = [this](float value, int backward, int forward) {
    // A negative drag swaps the pair, so `ApplyMorph` gets a positive amount and first lowers the
    // shape that opposes the movement.
    if (value < 0) std::swap(backward, forward);
    ApplyMorph(std::abs(value), backward, forward);
  };
  morph(drag.x, shapes.left, shapes.right);
  morph(drag.y, shapes.down, shapes.up);
}

void FaceFixCharacterController::ApplyMorph(float value, int first, int second) {
  constexpr float kAtRest = 1e-5f;
  const float weight = GetBlendWeight(first);
  if (std::abs(weight) < kAtRest) {
    SetBlendWeight(first, 0);
    SetBlendWeight(second, std::clamp(GetBlendWeight(second) + value, 0.0f, kFullWeight));
  } else {
    // The part stops at neutral instead of crossing it in one call. With a weight of 3 and a drag
    // of 5 the shape goes to 0 and the remaining 2 are dropped; the next call raises the opposite
    // shape.
    SetBlendWeight(first, std::clamp(weight - value, 0.0f, kFullWeight));
  }
}

float FaceFixCharacterController::GetBlendWeight(int index) const {
  return m_currentCharacterModel->m_characterSkinRenderer->BlendWeight(index);
}

void FaceFixCharacterController::SetBlendWeight(int index, float value) {
  m_currentCharacterModel->m_characterSkinRenderer->SetBlendWeight(index, value);
  m_currentCharacterModel->m_highlightFace->SetBlendWeight(index, value);
}

float FaceFixCharacterController::GetCurrentPartProgress(CharacterBodyPart bodyPart) const {
  const auto indexes = ShapesOf(bodyPart).All();
  float sum = 0;
  for (const int index : indexes) sum += kFullWeight - GetBlendWeight(index);
  // A cheek names each shape twice, so a single weight of 80 counts double: (20 + 100 + 20 + 100)
  // / 4 = 60.
  return sum / static_cast<float>(indexes.size());
}

float FaceFixCharacterController::GetDistortionValue() const {
  float sum = 0;
  for (const auto& [part, shapes] : blendShapesForBodyParts) sum += GetCurrentPartProgress(part);
  return sum / static_cast<float>(blendShapesForBodyParts.size());
}

float FaceFixCharacterController::GetProgress() const {
  constexpr float kAsGoodAsNeutral = 99;
  const float value = GetDistortionValue();
  if (value >= kAsGoodAsNeutral) return kFullWeight;
  if (value <= m_initialDistortionValue) return 0;
  // Rescales the span from the starting value to 99. Starting at 60, a value of 79.5 gives 100 *
  // 19.5 / 39 = 50. The two returns above leave only starting values below 99, so the divisor is
  // positive.
  return kFullWeight * (value - m_initialDistortionValue) / (kAsGoodAsNeutral - m_initialDistortionValue);
}

}  // namespace salon
