#pragma once

#include "engine/render/material.h"
#include "gameplay/abstract_tool.h"
#include "tools/painting/brush_stroke.h"

namespace engine {
class MeshRenderer;
}

namespace salon {

/// Lays one dab a frame on the lips, while its trigger touches them.
class LipStick : public AbstractTool {
 public:
  /// Takes the place of her lips' own material.
  MaterialPtr m_LipStickMaterial;
  /// Opaque where lipstick belongs.
  TexturePtr m_DefaultUVTexture;
  /// Only its hit test and its rig are used: gaps stay open.
  BrushStroke m_Stroke;
  /// Has the trigger.
  Ref<Node> m_ToolRigidbody;
  Ref<Node> Circle;
  std::vector<MaterialPtr> ToolMaterials;
  /// On the customer in play; may be empty.
  Ref<MeshRenderer> m_LipsGuide;

  float currentProgress = 0;

  void Initialize() override;
  void LoadLevel(const LevelData&) override { ResetTool(); }
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void WearLipstickMaterial() const;
  void ApplyLipStick();
  void OnProgressUpdateRecieved(float coverage);

  bool canPaint = false;
  bool isApplyLipStickCompleted = false;
};

}  // namespace salon
