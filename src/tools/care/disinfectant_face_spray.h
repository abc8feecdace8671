#pragma once

#include "engine/particles/particle_system.h"
#include "tools/care/face_painter.h"

namespace salon {

/// An earlier form of the disinfectant step, which no procedure lists: the player mists the whole face.
class DisinfectantFaceSpray : public FacePainter {
 public:
  Ref<ParticleSystem> m_SprayParticles;

  void LoadLevel(const LevelData& level) override;

 protected:
  void OnTick(bool painting) override;
  void OnCovered() override;
};

/// It differs only in its model.
class DisinfectantFaceBrush : public DisinfectantFaceSpray {};

}  // namespace salon
