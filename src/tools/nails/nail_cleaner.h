#pragma once

#include "tools/nails/polish_brush.h"
#include "tools/nails/reveal_tool.h"

namespace salon {

/// Rubs patches of old polish off the nail.
class NailCleaner : public RevealTool {
 public:
  /// Shown while the pad is on the nail.
  Ref<Node> _glowParticle;

  void InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) override;
  void OnUpdate() override;

 private:
  void LoadLayers() override;
  void ShowOldPolish(const TexturePtr& old);
  void StepCompleted(bool autoComplete) override;
  void UpdateToolBlendshapesOnMove() override { m_Sway.Follow(m_Tool->Position(), isApplyingMakeup); }

  Ref<Animator> _toolAnimator;
  TipSway m_Sway;
};

}  // namespace salon
