#pragma once

#include "engine/render/mesh_renderer.h"
#include "tools/care/peel_off_strip.h"

namespace salon {

/// Takes the hair off a woman's upper lip. Blend shape 0 of its strip lays the fitted shape flat.
class WaxStrip : public PeelOffStrip {
 public:
  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;

 private:
  void OnSnapped() override;
  void OnPeeledOff() override;
  void ShowFaceHair(bool shown);

  /// Of the customer's face.
  MaterialPtr _makeupMaterial;
  Ref<SkinnedMeshRenderer> strip;
};

}  // namespace salon
