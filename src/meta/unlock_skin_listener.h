#pragma once

#include <memory>

#include "core/meta_rows.h"
#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace salon {

/// Dresses a tool's model in the skin chosen in the offer. It paints a material of its own, which would hide a gift's
/// skin, so no tool has both.
class UnlockSkinListener : public Component {
 public:
  /// Its first material wears the skin.
  Ref<MeshRenderer> m_model;
  ToolType m_toolType = ToolType::Tool0_Trimmer;
  /// Optional.
  Ref<ParticleSystem> m_particleEffect;

  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnSkinSelected(const Skin& skin);

  std::shared_ptr<Material> m_material;
};

}  // namespace salon
