// Reshaping in a scene of its own: placing a model, authoring its distortion, and its poses.

#include "character/character_model_refs.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "tools/care/face_fix_character_controller.h"
#include "tools/care/face_fix_level_data.h"

namespace salon {
namespace {

constexpr int kHappyShape = 8;
constexpr int kUnhappyShape = 9;
constexpr char kBlinkShape[] = "Face.Blink";

// The order matters: the position, from 0 for `Waiting` to 3 for `Happy`, is the number sent to
// the animator as `PoseID`.
enum class Pose { Waiting, Sitting, Unhappy, Happy };

void TakePose(const CharacterModelRefs& model, Pose pose) {
  model.m_characterAnimator->SetInt("PoseID", static_cast<int>(pose));
}

const std::vector<CharacterBodyPart>& PartsToFix(const FaceFixLevelData& data) {
  return data.bodyPartsToFix.at(0).bodyPartsToFix;
}

}  // namespace

void FaceFixCharacterController::SetupLevel() {
  using enum CharacterBodyPart;
  constexpr Vec3 kPlace{0, -0.55f, -1.6f};
  m_progressValue = 0;
  m_selectedBodyPart = None;
  if (m_currentCharacterModel) Destroy(m_currentCharacterModel->Owner());

  const std::shared_ptr<FaceFixLevelData>& data = m_characterRefs->m_characterLevelsData.at(0);
  const Ref<Node> model = Clone(data->characterPrefab.at(0), m_characterRefs->m_characterContainer)->At(kPlace);
  m_currentCharacterModel = model->Get<CharacterModelRefs>();
  m_currentCharacterModel->levelData = data;
  // Begins with all four parts as done and takes out those to fix, so `CheckForNextBodypart` lets
  // the remaining ones pass whatever their weights are.
  checkmarkPlayed = {Jaw, Nose, Cheek, CheekBlow};
  for (const CharacterBodyPart part : PartsToFix(*data)) checkmarkPlayed.erase(part);
  m_currentCharacterModel->m_characterObject->SetActive(true);
  TakePose(*m_currentCharacterModel, Pose::Waiting);
  SetBlendWeight(m_currentCharacterModel->m_characterSkinRenderer->BlendShapeIndex(kBlinkShape), 0);
  for (const int index : {kHappyShape, kUnhappyShape}) SetBlendWeight(index, 0);
  AddBodyPartIndexes();

  const bool authored = data->isUserDefinedLevel.at(0);
  // An authored level with nothing saved yet gets no distortion, and the lookup below is never
  // reached with an empty map.
  if (authored && data->userDefinedBlendshapeValues.empty()) return;
  const auto raiseEither = [this](int one, int other) {
    const int index = Random.Int(0, 2) == 0 ? one : other;
    SetBlendWeight(index, static_cast<float>(Random.Int(70, 100)));
  };
  for (const CharacterBodyPart part : PartsToFix(*data)) {
    if (authored) {
      // `at` throws when a listed part has no saved entry, so the list of parts and the saved
      // weights must agree. `SaveCurrentBlendShapeValues` writes an entry for each listed part.
      for (const auto& [index, weight] : data->userDefinedBlendshapeValues.at(part)) SetBlendWeight(index, weight);
    } else {
      raiseEither(ShapesOf(part).up, ShapesOf(part).down);
      raiseEither(ShapesOf(part).left, ShapesOf(part).right);
    }
  }
  // Measured after the distortion, because `GetProgress` counts this value as 0 percent.
  m_initialDistortionValue = GetDistortionValue();
}

void FaceFixCharacterController::StartGame(bool /*isCharacterTeen*/) {
  const Ref<Animator> animator = m_currentCharacterModel->m_characterAnimator;
  animator->SetLayerWeight(2, 1);
  TakePose(*m_currentCharacterModel, Pose::Sitting);
  animator->Play("F_sitstill", 1, 0.0f);
  animator->Play("Still", 2, 0.0f);
}

void FaceFixCharacterController::GameOver() {
  SetBlendWeight(IsHappy ? kHappyShape : kUnhappyShape, 100);
  TakePose(*m_currentCharacterModel, IsHappy ? Pose::Happy : Pose::Unhappy);
}

void FaceFixCharacterController::SaveCurrentBlendShapeValues() {
  FaceFixLevelData& data = *m_currentCharacterModel->levelData;
  // Built afresh, so parts that are no longer listed drop out of the saved data. A cheek's
  // repeated indexes fall on the same key and are stored once. `SetupLevel` shares this data
  // object with the model, so a later set-up of an authored level reads these weights.
  DictionaryCharacterBodyPartIntFloat values;
  for (const CharacterBodyPart part : PartsToFix(data)) {
    for (const int index : ShapesOf(part).All()) values[part][index] = GetBlendWeight(index);
  }
  data.UpdateUserDefinedBlendshapeValues(values);
}

}  // namespace salon
