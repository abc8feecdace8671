#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "tools/care/hand_tool.h"

namespace salon {

class CharacterBlackheads;

/// A tweezer that grips the major blackhead it is moved onto, and draws it out as the finger moves on. The salon uses
/// it after a nose strip: see `BlackheadsTweezer`. It is held at one angle, so it has no `m_ToolModel` to turn.
class BlackheadsRemover : public HandTool {
 public:
  /// Has the trigger at the tips, under a body on `m_Tool`. It is on only while a finger holds the tweezer.
  Ref<Node> m_Colliders;
  /// Where a blackhead came out; and the two that play where one is gripped. None is below `m_Tool`.
  Ref<ParticleSystem> m_StarsParticle;
  Ref<ParticleSystem> m_SkinParticle;
  Ref<ParticleSystem> m_BlackheadParticle;
  /// Closes the tips while "picking" is set.
  Ref<Animator> m_Animator;
  std::vector<MaterialPtr> toolMaterials;

  bool IsGripping() const { return pickingBlackhead; }
  /// The major blackheads that are still in the nose.
  std::vector<Ref<Collider>> BlackheadsLeft() const;

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override { m_Tool->SetActive(status); }
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override;

  void OnDisable() override { isAllSet = false; }
  void OnStep() override;

 protected:
  virtual const char* AnalyticsName() const { return "blackhead_remover"; }
  virtual void ReactToPluck() {}
  /// Completes the step, once, if no blackhead is left.
  void UpdateProgress();

  Ref<CharacterBlackheads> m_Blackheads;

 private:
  void TriggeredDetected(Collider& other);
  void BlackheadFound();
  void PickBlackhead(Vec2 delta);
  void ClearBlackhead();
  /// Ends the grip; and ends the hold, which leaves a grip as it is.
  void LetGo();
  void PutDown();

  Ref<Node> m_CurrentBlackhead;
  float m_BlackheadMovement = 0;
  bool pickingBlackhead = false;
  /// The next physics step takes the grip.
  bool blackheadFound = false;
  bool isComplete = false;
};

}  // namespace salon
