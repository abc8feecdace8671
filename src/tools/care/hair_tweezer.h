#pragma once

#include "tools/care/tweezer.h"

namespace salon {

class CharacterTweezerHairModel;
class HairTweezerHaptics;

/// Plucks the stray hairs on the foot, seen from above. A hair resists more and more until it comes out.
class HairTweezer : public Tweezer {
 public:
  /// The pull for each pixel of the finger.
  float m_TweezingSpeedMultiplier = 0;
  Ref<HairTweezerHaptics> m_HairTweezerHaptics;
  /// Plays where a hair was.
  Ref<ParticleSystem> _hairTweenRedSoreParticle;

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override {}
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldEnd() override;
  bool WaitsForLevelSetUp() const override { return true; }
  Vec3 LimitPosition(Vec3 position) const override { return LimitPositionFromAbove(position); }
  void InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) override;

  void OnStep() override;
  void OnUpdate() override;

 private:
  Ref<CharacterTweezerHairModel> Hair() const;
  void AimAtHair();
  void Grip() override;
  void Pull(Vec2 delta);
  void Pluck();
  void UpdateProgress() override;
  void ToolComplete();

  /// The pending drag at the last pull.
  Vec3 _lastToolPosition{0};
  /// The set-up is pending.
  bool checkForTwee = true;
};

}  // namespace salon
