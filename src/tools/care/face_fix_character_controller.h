#pragma once

#include <array>
#include <map>
#include <set>

#include "character/character_types.h"
#include "engine/render/material.h"
#include "gameplay/abstract_tool.h"
#include "gameplay/input_manager.h"
#include "tools/care/face_fix_level.h"

namespace salon {

class CharacterModelRefs;
class CharacterRefs;

/// Face reshaping. Blend shapes have pushed her jaw, nose and cheeks out of place, and the finger drags them back, one
/// part after the other. It reads the pointer itself; a pixel changes a weight by 1.
class FaceFixCharacterController : public AbstractTool {
 public:
  /// The blend shapes that a drag raises when it goes up, down, left and right; -1 for one that the face lacks.
  /// A cheek has only two, and names each twice.
  struct PartShapes {
    int up, down, left, right;

    std::array<int, 4> All() const { return {up, down, left, right}; }
  };

  MaterialPtr m_highlightMaterial;
  /// A sprite with a child sprite.
  Ref<Node> checkmarkPrefab;
  /// For the stand-alone scene: whom it places, and which face she ends on.
  Ref<CharacterRefs> m_characterRefs;
  bool IsHappy = false;

  // The step (face_fix_character_controller.cpp).

  void Initialize() override {}
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override {}
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 /*delta*/) override {}

  /// The part whose turn it is; `None` after the last.
  CharacterBodyPart CurrentPart() const;
  /// -1 for a part without a highlight.
  int GetMaterialIndexForBodyPart(CharacterBodyPart bodypart) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  // The blend shapes (face_fix_shapes.cpp).

  /// Applies a frame's finger movement to the selected part.
  void FixFace(Vec3 dragVector);
  /// From 0 to 100, which is a neutral part.
  float GetCurrentPartProgress(CharacterBodyPart bodyPart) const;
  /// Of the whole face, from 0 to 100.
  float GetProgress() const;
  /// The same from 0 to 1, as of the last drag.
  float ProgressValue() const { return m_progressValue; }
  const PartShapes& ShapesOf(CharacterBodyPart bodyPart) const { return blendShapesForBodyParts.at(bodyPart); }
  float GetBlendWeight(int index) const;

  // A scene of its own, outside the salon (face_fix_stand_alone.cpp).

  /// Replaces the model with a new one of the first character, and distorts it as her data says.
  void SetupLevel();
  void StartGame(bool isCharacterTeen);
  void GameOver();
  bool IsTeenCharacter() const { return true; }
  bool IsMaleCharacter() const { return false; }
  /// Stores the present weights of the parts to fix in the character's data.
  void SaveCurrentBlendShapeValues();

 private:
  void BodyPartClicked(CharacterBodyPart bodyPart);
  void CheckForNextBodypart();
  void ShowCheckmark();
  void StartAnimateFacePartSequence();
  void UpdateHighlightMaterialColor();
  /// Tints one part and no other.
  void Highlight(CharacterBodyPart bodyPart, Color color);
  void ShowTutorial(bool show);

  void AddBodyPartIndexes();
  void Distort(const FaceFixLevel& row);
  void MorphBodyPart(const PartShapes& shapes, Vec2 drag);
  /// Lowers `first` or, if that is at rest, raises `second`.
  void ApplyMorph(float value, int first, int second);
  void SetBlendWeight(int index, float value);
  float GetDistortionValue() const;

  Ref<CharacterModelRefs> m_currentCharacterModel;
  std::map<CharacterBodyPart, PartShapes> blendShapesForBodyParts;
  std::vector<MaterialPtr> faceHighlightMaterials;
  std::vector<FaceFixSequence> m_sequence;
  size_t sequenceIndex = 0;
  std::set<CharacterBodyPart> checkmarkPlayed;
  CharacterBodyPart m_selectedBodyPart = CharacterBodyPart::None;
  MouseTracker m_inputController;
  float m_initialDistortionValue = 0;
  float m_progressValue = 0;
  bool canSendHapticsForCorrectPosition = false;
  Tween animateFacePartTween;
  Tween m_tutorialTween;
};

}  // namespace salon
