#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

namespace salon {

class LiftedLashes;

/// The customer's lids and the sparkle of a finished eye. While make-up is being applied the lids stay shut, whatever
/// expression plays.
class CharacterEyesControls : public Component {
 public:
  /// One completion effect for each side of the face.
  std::vector<Ref<ParticleSystem>> particles;
  /// The face, and its shapes that shut and widen the eyes.
  Ref<SkinnedMeshRenderer> m_EyeLids;
  int blinkBlendShape = 0;
  int eyeOpenBlendShape = 1;
  /// Empty on a customer who is not fitted for a lash lift.
  Ref<LiftedLashes> m_Lashes;
  /// Either may be null.
  MaterialPtr m_GlassesMaterial;
  MaterialPtr m_EyeBallMaterial;
  Color m_NormalGlasses = kWhite;
  Color m_AbnormalGlasses = kWhite;

  /// The idle glance, from -1 to 1 on both axes.
  Vec2 eyeLookView{0};
  /// Where the blink cycle has the lids: 1 is open.
  float eyeLid = 1;
  float squint = 0;
  bool m_ApplyingMakeUp = false;

  void PlayCompletionEffect(int side);
  /// A face step begins: the lids shut and stay so until it is over, and the face collider takes that shape.
  void CloseEyes(bool force = false);
  void OpenEyes(bool force = false);
  /// A face step is over: she opens her eyes and blinks every few seconds.
  void PlayBlinkAnimation();
  void StopBlinking();
  /// Holds the blinking for two or three seconds.
  void JustOneEye();
  /// Bends one layer of `m_Lashes`; those of the face keep their curve.
  void CurveEyeLashes(int eyelashIndex, float value);
  void SetSquintState(float state) { squint = 1 - state; }
  void SetEyeColorState(float state);
  /// Clears the lenses for good once `state` reaches 1.
  void SetGlassesLensState(float state);

  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void PlayLookAnimation();
  void Blink();
  void SetApplyingMakeUp(bool applying);

  Tween BlinkSequence;
  /// How far make-up holds the lids shut, from 0 to 1.
  float held_shut_ = 0;
  /// They stay shut between strokes, for a stencil or a pad may lie on them.
  bool closed_for_step_ = false;
  bool writing_lids_ = false;
};

/// Aims one eyeball and its lid.
class CharacterEye : public Component {
 public:
  Ref<Node> m_Eyeball;
  Ref<Node> m_EyeLid;
  Ref<Node> lookPointTransform;
  /// Degrees, when shut.
  float m_EyeLidMaxAngle = 0;

  void Look(float horizontal, float vertical, float squint);
  /// Turns the eyeball to `lookPointTransform`.
  void Look(float lid, float squint);
};

}  // namespace salon
