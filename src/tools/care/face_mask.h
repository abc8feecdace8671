#pragma once

#include "tools/care/face_painter.h"
#include "tools/care/face_peel.h"

namespace salon {

/// The face mask: the player squeezes cream over the face, it dries to a sheet, and she peels it off with the pimples.
class FaceMask : public FacePainter {
 public:
  Ref<Node> m_ClosedTube;
  Ref<Node> m_OpenTube;
  Ref<Node> creamObject;
  /// The loose end of the cream, which trails the tube.
  Ref<Node> creamBone;
  MaterialPtr creamMaterial;

  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;

  void OnStep() override;

 private:
  void MoveBrush() override;
  void OpenTube() override;
  void RemoveCreamTube() override;
  void OnCovered() override;
  void PeelStep();
  void PeelOff();

  PeelingFinger m_Finger;
  Vec3 lastToolPos{0};
  bool isPeelOffFaceMaskCompleted = false;
};

}  // namespace salon
