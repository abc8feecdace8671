#pragma once

#include <memory>
#include <vector>

#include "character/character_types.h"
#include "character/characters_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

namespace salon {

class AnimationController;
class BeadsPointsController;
class CharacterExpressionController;
class CharacterEyebrow;
class CharacterEyesControls;
class CharacterFaceSkin;
class CharacterFishPedicure;
class CharacterHairTweezing;
class CharacterHeadControls;
class CharacterModelRefs;
class CharacterNailRefs;
class EarHairControls;
class PiercingPoint;
class ToolViewTransformData;
class WaxPoints;
struct LevelData;
struct ViewTransformEventData;

/// The renderers of a customer's hair styles, in the order of `CharacterControls::Hairs`.
class CharacterHairRefs : public Component {
 public:
  std::vector<Ref<MeshRenderer>> m_CharacterHairMeshRenderer;
  std::vector<Ref<MeshRenderer>> m_CharacterHairFrontMeshRenderer;
};

/// The infection marks on each side of the face.
class CharacterInfectionRefs : public Component {
 public:
  std::vector<Ref<Node>> m_CharacterInfectionFrontFaceTransforms;
  std::vector<Ref<Node>> m_CharacterInfectionRightFaceTransforms;
  std::vector<Ref<Node>> m_CharacterInfectionLeftFaceTransforms;
};

/// A surface that tools paint on. Tools hold `working`, which only the customer in play and her HUD portrait wear;
/// everybody else keeps `resting`.
struct PaintedSurface {
  MaterialPtr resting;
  MaterialPtr working;
};

/// The customer's rig: the hub through which tools and screens reach her. It sits on a direct child of her root.
/// Objects that only one tool needs may be absent, and then the operations on them do nothing.
class CharacterControls : public Component {
 public:
  static constexpr int kRandom = -1;

  // Who she is.

  CharacterType type = CharacterType::Caucasian;
  CharacterGender gender = CharacterGender::Female;
  CharacterTone characterTone;
  bool isVIPCharacter = false;
  bool isSmallHeightCharacter = false;
  bool isWaringGlasses = false;
  bool isHoldingPhone = true;
  /// The root's scale in the portrait studio.
  Vec3 pictureScale{10};
  CharacterAnimation characterAnimation = CharacterAnimation::none;
  Ref<AnimationController> animationController;

  // Her parts.

  Ref<CharacterModelRefs> modelRefs;
  Ref<CharacterEyesControls> m_Eyes;
  Ref<CharacterEyebrow> m_Eyebrows;
  Ref<EarHairControls> m_EarHairs;
  Ref<CharacterFaceSkin> m_Face;
  Ref<CharacterHeadControls> m_HeadControls;
  Ref<CharacterExpressionController> _expressionController;
  Ref<CharacterHairTweezing> m_hairTweezing;
  Ref<WaxPoints> m_WaxPoints;
  Ref<salon::CharacterNailRefs> CharacterNailRefs;
  Ref<salon::CharacterFishPedicure> CharacterFishPedicure;
  Ref<CharacterHairRefs> m_CharacterHairRefs;
  Ref<CharacterInfectionRefs> m_CharacterInfectionRefs;
  Ref<Node> HeadBone;
  Ref<Node> RightFootTransform;
  /// The camera's view for each tool type.
  std::vector<Ref<ToolViewTransformData>> toolViewTransforms;

  // Her looks.

  std::vector<Ref<Node>> Shoes;
  /// Exactly one is shown.
  std::vector<Ref<Node>> Hairs;
  std::vector<Ref<Node>> Glasses;
  Ref<Node> Cloths;
  Ref<Node> Towel;
  Ref<Node> PhoneObject;
  /// What a VIP carries, and puts aside for her treatment.
  Ref<Node> carriedProp;
  Ref<Node> EyeLashes;
  std::vector<MaterialPtr> HairMaterials;
  std::vector<MaterialPtr> EyebrowMaterials;
  MaterialPtr HairParticleMaterial;
  std::vector<Color> HairColors;
  int vipHairColorIndex = kRandom;
  MaterialPtr EyeMaterial;
  std::vector<TexturePtr> EyeTextures;
  /// By `SkinVariation`.
  std::vector<SkinTextureVariations> m_SkinVariations;
  /// Her face, leg and nail.
  std::vector<PaintedSurface> paintedSurfaces;

  // Head and face.

  Ref<Node> faceCollider;
  Ref<Node> lipsCollider;
  Ref<Node> eyebrowsContainer;
  Vec3 EyebrowsDefaultPosition{0};
  Vec3 EyebrowsRotatingPosition{0};
  Ref<Node> faceMask;
  MaterialPtr faceMaskMaterial;
  Ref<Node> waxStripContainer;
  Ref<SkinnedMeshRenderer> waxStrip;
  Ref<Node> blackheadMaskStripContainer;
  Ref<Node> lipBotoxContainer;
  Ref<MeshRenderer> lipBotoxStrip;
  Ref<Node> StencilModel;
  Ref<Node> SiliconPadTopModel;
  Ref<Node> SiliconPadBottomModel;
  /// The finished layers of eye make-up, stacked.
  TexturePtr m_finalEyeMakeup;

  // Hair colouring. The lists go by hair index.

  Ref<Node> hairCollider;
  Ref<MeshCollider> hairMeshCollider;
  std::vector<MeshPtr> m_HairColliderMesh;
  std::vector<float> VipHairColliderRotation;
  Vec3 PonyHairColliderPosition{0};
  Vec3 DefaultHairColliderPosition{0};
  MaterialPtr m_DepthMaterial;
  /// Hair indexes of the styles that hide the ears.
  std::vector<int> extraHairsOverEars;
  int currentVIPHairIndex = 0;

  // Piercing.

  std::vector<Ref<PiercingPoint>> leftEarPoints;
  std::vector<Ref<PiercingPoint>> rightEarPoints;
  std::vector<Ref<PiercingPoint>> rightEyebrowPoints;
  std::vector<Ref<PiercingPoint>> leftEyebrowPoints;
  std::vector<Ref<PiercingPoint>> nosePoints;
  std::vector<Ref<PiercingPoint>> upperLipPoints;
  Ref<BeadsPointsController> beadsPointsController;

  // Body and leg. During a treatment the whole body gives way to the upper body and the dummy leg.

  Ref<Node> m_body;
  Ref<Node> m_upperBody;
  Ref<Node> m_dummyLeg;
  MaterialPtr m_dummyLegMaterial;
  /// Where the finished nails go on her own feet.
  std::vector<Ref<Node>> NailContainers;
  std::vector<Ref<Node>> _legHair;
  /// These two go by wax position.
  std::vector<Ref<Node>> legWax;
  std::vector<Ref<Node>> legBurnGO;
  MaterialPtr legWaxMaterial;
  Ref<Node> ankletsContainer;
  Ref<Node> ankletsContainerDummy;
  Ref<Node> ringContainer;
  Ref<Node> ringContainerDummy;
  Ref<Node> _bubbleStartSpawnPoint;
  Ref<Node> _bubbleEndSpawnPoint;

  // Guides and completion effects.

  /// Two eye children each; those of the make-up guide have one child for each guide index.
  Ref<Node> EyemakeupGuide;
  Ref<Node> EyelinerGuide;
  Ref<Node> WaxStripGuide;
  Ref<Node> maskStripGuide;
  Ref<Node> lipBotoxGuide;
  MaterialPtr EyemakeUpGuideMaterial;
  MaterialPtr EyelinerGuideMaterial;
  MaterialPtr BeadsPlacingGuideMaterial;
  MaterialPtr WaxStripGuideMaterial;
  Tween GuideTween;
  Ref<ParticleSystem> faceMaskCompletionParticle;
  Ref<ParticleSystem> legWaxCompletionParticle;
  Ref<ParticleSystem> waxStripCompletionParticle;
  Ref<ParticleSystem> lipBotoxCompletionParticle;
  Ref<ParticleSystem> tickParticle;

  // Poses. Lengths are world units, angles degrees.

  /// The root, which the poses turn and shift.
  Ref<Node> characterTransform;
  float centerX = 0;
  float stencilXoffset = 0.92f;
  float stencilYrotation = 30;
  float rightTurnXOffsetForPiercing = 0.35f;
  float leftTurnXOffsetForPiercing = -0.7f;
  float turnSpeed = 5;
  float rotationOffset = 0;
  float xPositionOffset = 0;
  /// Blend rates a second of the drag turning: under the finger, and coasting.
  float rotationSpeed = 8;
  float autoRotationSpeed = 15;
  float lastRotation = 0;

  // Set-up (character_controls.cpp).

  /// Dresses her for the visit and hands her face, leg and nail to the tools, wiped clean of the last customer.
  virtual void SetUpCharacter(const CharacterTone& tone);
  void UpdatePartRefs();
  const CharacterTone& GetSkinTone() const { return characterTone; }
  /// Her own, unpainted form of a material that the tools hold.
  MaterialPtr RestingMaterial(const MaterialPtr& working) const;
  /// Her bare skin around the eyes.
  TexturePtr GetCurrentSkinVariantTexture() const;
  /// Stacks a finished layer on `m_finalEyeMakeup`.
  void UpdateFinalMakeupLayer(const TexturePtr& watermark);
  /// Returns the colour that was applied.
  Color SetHairColor(int index);
  /// An index outside the list draws a colour.
  void SetEyeColor(int index);
  void SetEyebrowColor(Color color);
  void EnableEyelashes(bool shown);
  /// Shows one of `objects` alone and untinted, and returns its index; one outside the list is drawn anew.
  static int setArray(const std::vector<Ref<Node>>& objects, int index);
  void ShowPhone();
  void HidePhone();
  bool CharacterIsReacting() const { return _characterIsReacting; }
  void SetCharacterIsReacting(bool reacting) { _characterIsReacting = reacting; }
  ViewTransformEventData GetToolViewTransformForTool(ToolType tool) const;
  /// Hands a VIP her prop, or takes it back.
  void ManageActionAnim(bool check);
  Vec3 BubbleSpawnStartPosition() const { return _bubbleStartSpawnPoint->Position(); }
  Vec3 BubbleSpawnEndPosition() const { return _bubbleEndSpawnPoint->Position(); }

  // Poses (character_poses.cpp).

  /// Replaces the turn and shift that it started before.
  void RotatePlayerWithOffset(float yaw, float x, float seconds);
  void SetPositionAndRotationForStencils();
  void SetRotationY(float yaw, float seconds);
  /// The treatment is over: she faces the camera again and opens her eyes.
  void ResetTransform(float seconds);
  void SetToCenterX(float seconds);
  /// Also returns the camera to its in-level state.
  void ResetTurnWithAnimation();
  void ResetRotation();
  void ResetPosition();
  Tween MoveX(float x, float seconds);
  void ForceResetPosition();
  /// Each call makes one step.
  void TurnPlayerRight();
  void TurnPlayerLeft();
  void ResetPlayerTurn();
  /// Call each frame with the frame's drag. She keeps turning when the finger rests.
  void RotateForHairSpray(Vec2 drag);
  /// Never turns her face away.
  void RotateForPiercingPointer(Vec2 drag);
  /// Swaps to the dummy leg almost at once, or back to her own after 2 s.
  void SetupCharacterLeg(bool value);
  void EnableDummyLeg(bool value);
  /// A mirrored second leg for the photo.
  void AddFakeLegForInsta();
  void SetupDummyLegForAccessories();

  // Guides, effects and body states (character_guides.cpp). At most one guide scrolls at a time.

  void SetEyemakeupGuide(bool check, int guideIndex);
  void SetEyelinerGuide(bool check);
  void SetBeadsPlacingGuide(bool check);
  void SetBlackheadStripGuide(bool check);
  void SetWaxStripGuide(bool check);
  void SetLipBotoxGuide(bool check);
  /// Gives that eye's guides `check`, and the other eye's the opposite.
  void SelectedEye(int index, bool check);
  void OffBothEyesGuides();
  void PlayFaceMaskCompletionEffect();
  void PlayLegWaxCompletionEffect();
  void PlayWaxStripCompletionEffect();
  void PlayLipBotoxCompletionEffect();
  void PlayTickParticle();
  void SetFaceMaskState(bool state);
  void SetLegWaxState(int waxPos, bool state);
  void SetLegWaxBurnState(int waxPos, bool state);
  void EnableTowel(bool check);
  void SetShoesState(bool check);
  /// Her own toe nails show only on bare feet: in shoes they would be drawn for nothing.
  void ShowBareToes();
  void SetLegHairState(bool state);
  /// The lips' collider takes the place of the face's.
  void SetLipsCollider(bool status);
  /// Shows the level's infection marks and returns them by side; a mark may be drawn twice.
  std::vector<std::vector<Ref<Node>>> ActivateInfections(const LevelData& level);
  void DeactivateAllInfections();

  // Hair styles (character_hair_styles.cpp).

  /// The position of the shown style in `Hairs`, or -1.
  int GetActiveHairIndex() const;
  void HairToolEnabled();
  void HairToolDisabled();
  void SwitchHairMaterialToNormal();
  void SwitchHairMaterialToDepth();
  MaterialPtr GetVipHairMaterial() const;
  /// Swaps her style for a random one, and returns its material.
  MaterialPtr ActivateVipHair();
  void DeactivateVipHair();
  int GetActiveHairIndexOfNormalCharacter() const { return currentVIPHairIndex; }

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 protected:
  /// Lets other hair follow the colour that the set-up chose.
  virtual void MatchHairColor(Color /*color*/) {}

 private:
  void WearWorkingMaterials();
  void AnswerViewRequestsIfInPlay();
  void StepTurn(float degrees);
  void StepAside(float x);
  void TurnBy(float degrees, float rate);
  Routine CharacterLegSetup(bool value);
  void TakeWorkingPose(bool working);
  void ShowDummyLeg(bool shown);
  void SetGuide(Ref<Node> guide, const MaterialPtr& material, bool check);

  bool _characterIsReacting = false;
  Tween t_Move;
  Tween t_Rotation;
  Tween hairSpraySeq;
};

}  // namespace salon
