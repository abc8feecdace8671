// The reshaping step: whose turn it is, the highlights, the check marks and the tutorial.

#include "tools/care/face_fix_character_controller.h"

#include "character/character_controls.h"
#include "character/character_model_refs.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/render/render_tweens.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "gameplay/hud/gameplay_view.h"

namespace salon {
namespace {

constexpr char kTint[] = "_TintColor";
constexpr Color kHighlightOff{0};
constexpr int kHighlightCount = 5;
/// The progress at which a part counts as fixed.
constexpr float kFixed = 95;

/// The level's row; without one, the whole face is to be fixed.
FaceFixLevel LevelRow(const GameDataController& data) {
  using enum FaceFixSequence;
  const int index = data.GetFaceFixLevelIndex();
  if (index >= 0 && index < std::ssize(data.m_FaceFixDataModel)) return data.m_FaceFixDataModel.at(index);
  return {.m_Jaw = 1, .m_Nose = 1, .m_CheekLeft = 1, .m_CheekRight = 1, .m_FaceFix = {Jaw, Nose, Cheek, CheekBlow}};
}

// The 1 is added to the unlock level, so a tool with `unlockAtLevel` 4 counts as new on level 5.
// False on VIP levels and when the table has no row for the tool.
bool IsFirstLevelWithTool(const GameManager& game) {
  const auto& unlocks = game.m_GameData->m_toolsUnlockData;
  const auto row = std::ranges::find(unlocks, ToolType::Tool6_FaceFix, &ToolUnlockData::toolType);
  return row != unlocks.end() && game.m_GameData->m_LevelNumber == row->unlockAtLevel + 1 && !game.isVIPLevel;
}

/// From red, far off, to green.
Color ColorForProgress(float progress) {
  constexpr Color kFar{1, 0, 0, 0.08f};
  constexpr Color kNearer{1, 0.3f, 0, 0.04f};
  constexpr Color kNear{1, 1, 0, 0.025f};
  constexpr Color kThere{0, 1, 0, 0.12f};
  constexpr float kNearerFrom = 60;
  constexpr float kNearFrom = 80;
  // Both blends divide by the upper bound of their band and count from 0, not from the lower
  // bound. At 60 the tint is already 60 / 80 = 0.75 of the way to `kNearer`, and at 80 it is 80 /
  // 95, about 0.84, of the way to `kNear`.
  if (progress < kNearerFrom) return kFar;
  if (progress < kNearFrom) return Lerp(kFar, kNearer, progress / kNearFrom);
  return progress < kFixed ? Lerp(kNearer, kNear, progress / kFixed) : kThere;
}

}  // namespace

void FaceFixCharacterController::OnEnable() {
  EventsManager.OnBodyPartClicked.Add(this, &FaceFixCharacterController::BodyPartClicked);
}

void FaceFixCharacterController::OnDisable() { EventsManager.OnBodyPartClicked.RemoveAll(this); }

void FaceFixCharacterController::LoadLevel(const LevelData& /*level*/) {
  const Ref<GameManager> game = GameManager::Instance();
  // Comes before the early return, so that a level without this tool also hides the tutorial and
  // kills its tween.
  ShowTutorial(m_IsToolInUse && IsFirstLevelWithTool(*game));
  if (!m_IsToolInUse) return;

  const FaceFixLevel row = LevelRow(*game->m_GameData);
  m_sequence = row.m_FaceFix;
  sequenceIndex = 0;
  m_selectedBodyPart = CharacterBodyPart::None;
  checkmarkPlayed.clear();
  m_currentCharacterModel = Customer()->modelRefs;
  // Needs the model set just above, because it looks the shapes up by name on that model's skin.
  // `Distort` in turn needs the indexes found here.
  AddBodyPartIndexes();
  Distort(row);
}

void FaceFixCharacterController::OnToolStatusChanged(bool status) {
  constexpr float kTurnSeconds = 0.3f;
  m_currentCharacterModel->m_blendShapeColliders->SetActive(status);
  m_currentCharacterModel->m_highlightFace->Owner()->SetActive(status);
  if (!status) {
    animateFacePartTween.Kill();
    return ShowTutorial(false);
  }

  // An earlier step may have left her turned aside.
  Customer()->ResetTransform(kTurnSeconds);
  faceHighlightMaterials.resize(kHighlightCount);
  // Every slot gets its own copy, because the pulse and `Highlight` tint single slots; one shared
  // material would light all parts together. The copies must exist before the pulse starts, which
  // picks one of them by index.
  std::ranges::generate(faceHighlightMaterials, [this] { return m_highlightMaterial->Copy(); });
  m_currentCharacterModel->m_highlightFace->materials = faceHighlightMaterials;
  StartAnimateFacePartSequence();
}

CharacterBodyPart FaceFixCharacterController::CurrentPart() const {
  using enum CharacterBodyPart;
  // Indexed by the value of `FaceFixSequence`, which starts at 1, so `None` fills slot 0.
  // `CheekBlow`, for example, has the value 4 and reads slot 4. The two orders must stay in step.
  constexpr std::array kParts{None, Jaw, Nose, Cheek, CheekBlow};
  return sequenceIndex < m_sequence.size() ? kParts.at(static_cast<size_t>(m_sequence[sequenceIndex])) : None;
}

void FaceFixCharacterController::OnUpdate() {
  // The position of the press is not looked at: wherever the finger lands, it works on the part
  // whose turn it is. Each press also arms the haptic signal again.
  if (Input.Pressed()) {
    canSendHapticsForCorrectPosition = true;
    m_selectedBodyPart = CurrentPart();
  }
  // The tracker must not see the release: it would deselect the part before it is checked.
  if (Input.Held()) {
    m_inputController.DragControls();
    FixFace(m_inputController.MovementDirection());
    UpdateHighlightMaterialColor();
  }
  if (Input.Released()) CheckForNextBodypart();
}

// The highlights lie on the skin, so they must follow her expressions too.
void FaceFixCharacterController::OnLateUpdate() {
  if (!m_currentCharacterModel) return;
  const Ref<SkinnedMeshRenderer> highlights = m_currentCharacterModel->m_highlightFace;
  // The same index is used on both meshes, so their blend shapes must be in the same order.
  for (int shape = 0; shape < highlights->BlendShapeCount(); ++shape) {
    highlights->SetBlendWeight(shape, GetBlendWeight(shape));
  }
}

void FaceFixCharacterController::CheckForNextBodypart() {
  if (m_selectedBodyPart == CharacterBodyPart::None) return;
  // The progress is a mean over four weights. A jaw with 10 left on one shape of each axis gives
  // (90 + 100 + 90 + 100) / 4 = 95 and just passes. A part already in `checkmarkPlayed` passes at
  // any progress.
  if (GetCurrentPartProgress(m_selectedBodyPart) < kFixed && !checkmarkPlayed.contains(m_selectedBodyPart)) return;

  checkmarkPlayed.insert(m_selectedBodyPart);
  // Must precede the event below: it looks for the marker of the selected part, and
  // `BodyPartClicked` replaces that selection.
  ShowCheckmark();
  GameManager::Instance()->PlayConfetti();
  // Moves on before the event is raised, so that the event carries the next part. After the last
  // one it carries `None`, which also ends the step.
  ++sequenceIndex;
  EventsManager.OnBodyPartClicked.Raise(CurrentPart());
  if (CurrentPart() == CharacterBodyPart::None) {
    OnToolCompleted.Raise();
    AnalyticsManager::LogToolCompleteEvent("face_fix");
  }
  HapticsController.MediumHapticImpact();
  UpdateHighlightMaterialColor();
  StartAnimateFacePartSequence();
}

void FaceFixCharacterController::BodyPartClicked(CharacterBodyPart bodyPart) {
  // Selecting the same part again changes nothing. A newly selected part only loses its pulse,
  // while deselecting turns all highlights off and lets the current part pulse again.
  if (std::exchange(m_selectedBodyPart, bodyPart) == bodyPart) return;
  animateFacePartTween.Kill();
  if (bodyPart != CharacterBodyPart::None) return;
  Highlight(bodyPart, kHighlightOff);
  StartAnimateFacePartSequence();
}

void FaceFixCharacterController::ShowCheckmark() {
  constexpr float kRise = 0.2f;
  constexpr float kRiseSeconds = 1.5f;
  constexpr float kFadeDelay = 0.5f;
  constexpr float kFadeSeconds = 0.5f;
  constexpr float kLifeSeconds = 1.6f;

  const auto markers = m_currentCharacterModel->m_blendShapeColliders->GetAllInChildren<CharacterModel>();
  const auto marker = std::ranges::find_if(
      markers, [this](const Ref<CharacterModel>& model) { return model->m_characterBodyPart == m_selectedBodyPart; });
  if (marker == markers.end()) return;

  const Vec3 place = (*marker)->Owner()->Position();
  const Ref<Node> checkmark = Clone(checkmarkPrefab, place, kNoRotation, Owner()->Parent());
  tween::MoveY(checkmark, place.y + kRise, kRiseSeconds).Ease(Ease::OutCubic);
  for (const Ref<Node>& node : {checkmark, checkmark->Child(0)}) {
    tween::Fade(node->Get<SpriteRenderer>(), 0, kFadeSeconds).Delay(kFadeDelay).Ease(Ease::OutCubic);
  }
  // The rise ends at 1.5 seconds and the fade at 0.5 + 0.5 = 1 second, so 1.6 seconds outlasts
  // both. A longer animation needs a longer life here.
  Destroy(checkmark, kLifeSeconds);
}

int FaceFixCharacterController::GetMaterialIndexForBodyPart(CharacterBodyPart bodypart) const {
  const auto& parts = m_currentCharacterModel->highlightMaterialIndexForBodyPart;
  const auto found = std::ranges::find(parts, bodypart);
  // The place in the model's list is the material's index, so that list must be in the order of
  // the highlight mesh's materials.
  return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

void FaceFixCharacterController::Highlight(CharacterBodyPart bodyPart, Color color) {
  // For a part without a highlight this is -1, which matches no slot, so the loop turns every
  // highlight off.
  const int lit = GetMaterialIndexForBodyPart(bodyPart);
  for (int i = 0; i < std::ssize(faceHighlightMaterials); ++i) {
    faceHighlightMaterials[i]->SetColor(kTint, i == lit ? color : kHighlightOff);
  }
}

void FaceFixCharacterController::StartAnimateFacePartSequence() {
  constexpr Color kPulse{0.7f, 0.7f, 0.7f, 0.1f};
  constexpr float kPulseSeconds = 0.5f;
  animateFacePartTween.Kill();
  if (CurrentPart() == CharacterBodyPart::None) return;
  // Each part of a sequence must have an entry in the model's highlight list, since `at` throws on
  // -1.
  const MaterialPtr& material = faceHighlightMaterials.at(GetMaterialIndexForBodyPart(CurrentPart()));
  // The pulse swings between its starting tint and `kPulse`. Starting from off keeps an earlier
  // progress colour out of it.
  material->SetColor(kTint, kHighlightOff);
  animateFacePartTween = tween::Tint(material, kPulse, kPulseSeconds, kTint).Loops(kForever, Loop::Yoyo);
}

void FaceFixCharacterController::UpdateHighlightMaterialColor() {
  if (m_selectedBodyPart == CharacterBodyPart::None) return;
  const float progress = GetCurrentPartProgress(m_selectedBodyPart);
  // The pulse writes the same tint, and would hide the colour.
  animateFacePartTween.Kill();
  Highlight(m_selectedBodyPart, ColorForProgress(progress));
  // One impact for each arrival at the goal: going from 94 to 96 gives one, 97 gives no other, and
  // falling back to 94 arms it again.
  if (progress >= kFixed && canSendHapticsForCorrectPosition) HapticsController.MediumHapticImpact();
  canSendHapticsForCorrectPosition = progress < kFixed;
}

void FaceFixCharacterController::ShowTutorial(bool show) {
  constexpr Vec3 kSwell{0.05f};
  constexpr float kSwellSeconds = 0.7f;
  constexpr float kPauseSeconds = 2;
  // Killed first, so that repeated calls do not pile up looping sequences on the same text.
  m_tutorialTween.Kill();
  Hud()->m_FFTutorial->SetActive(show);
  if (!show) return;
  const Tween swell =
      tween::PunchScale(Hud()->m_FFTutorialText, kSwell, kSwellSeconds, {.vibrato = 0, .elasticity = 0});
  m_tutorialTween = tween::NewSequence(this).Append(swell).AppendInterval(kPauseSeconds).Loops(kForever, Loop::Yoyo);
}

}  // namespace salon
