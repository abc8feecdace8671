#pragma once

#include "tools/care/hand_tool.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

namespace salon {

/// The impacts of one pull, which grow with its length: the finger's pixels times the plucking gain.
void PlayPullHaptics(float length);

/// What the hair tweezers share. A hair that enters the trigger is touched; the next physics step grips it; the finger
/// then pulls it instead of moving the tool, until it comes out. Lifting the finger keeps the grip.
class Tweezer : public HandTool {
 public:
  /// Throws the plucked hair. It must not move with the tool.
  Ref<ParticleSystem> m_HairTweezParticle;
  /// Its blend shape 0 closes the jaws.
  Ref<SkinnedMeshRenderer> m_TweezerModel;

  /// Empty while the tool is free.
  Ref<Node> HeldHair() const { return m_CurrentHair; }

  void Initialize() override;
  void ResetTool() override;

  void OnEnable() override;

 protected:
  /// The jaws close on `HeldHair`.
  virtual void Grip() = 0;
  /// Counts what is left, a moment after each pluck.
  virtual void UpdateProgress() = 0;

  /// The physics step of a tool that is set up. True when it was free to follow the finger.
  bool Work(float tiltRate = 10);
  bool CanPull() const { return m_CurrentHair && !tweezableHairFound; }
  void ClearTweezableHair(float secondsUntilCount);
  void OpenJaws();
  /// Shows the tool and makes the hairs in `container` touchable. False when there are none.
  bool PrepareHairs(Ref<Node> container);

  /// How far the held hair has been pulled.
  float m_HairMovement = 0;
  /// Every hair is out. A count that was still pending must not complete the step again.
  bool _isToolComplete = false;

 private:
  void TriggeredDetected(Collider& other);
  void MoveJaws(float from, float to);

  Ref<Node> m_CurrentHair;
  /// Touched, and not gripped yet.
  bool tweezableHairFound = false;
};

/// A tweezer for the head: it pulls straight down, and the customer reacts to every second pluck.
class FaceTweezer : public Tweezer {
 public:
  void Initialize() override;
  void OnToolDrag(Vec2 delta) override;

 protected:
  FaceTweezer(float unitsPerPixel, float secondsUntilCount)
      : m_UnitsPerPixel{unitsPerPixel}, m_SecondsUntilCount{secondsUntilCount} {}

  void Grip() override { m_Tool->SetPosition(HeldHair()->Position()); }

 private:
  void TweezEyebrowHair(Vec2 delta);
  void React();

  float m_UnitsPerPixel;
  float m_SecondsUntilCount;
  bool showPain = false;
};

}  // namespace salon
