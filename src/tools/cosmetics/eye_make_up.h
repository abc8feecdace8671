#pragma once

#include "tools/cosmetics/make_up_brush.h"

namespace engine {
class MeshRenderer;
}

namespace salon {

/// Eye shadow in one go: the brush uncovers the level's design.
class EyeMakeUp : public MakeUpBrush {
 public:
  /// On the customer in play; may be empty.
  Ref<MeshRenderer> m_FaceGuide;

  EyeMakeUp() { m_IdleDelay = 5; }

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnProgressUpdateRecieved(float coverage) override;
  void MoveBrush() override;
  void Stroke() override { m_Stroke.Advance(); }
  void TakeReading() override;

  /// Puts the rig's target and mask on the face.
  virtual void BindDesign() const;
};

}  // namespace salon
