#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundation/value_range.h"
#include "gameplay/abstract_tool.h"
#include "tools/painting/brush_stroke.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

struct ExcludedIndexes {
  std::vector<int> indexList;
};

/// A can that sprays colour on the hair while the customer turns with the drag.
class HairColor : public AbstractTool {
 public:
  /// The alpha of its main texture is the area to cover.
  MaterialPtr m_HairMaterial;
  /// It paints any mesh collider but the face, so the style's tag is not used.
  BrushStroke m_Stroke;
  std::vector<MaterialPtr> ToolMaterials;
  Ref<ParticleSystem> m_SprayParticles;
  MaterialPtr m_sprayCanMaterial;
  /// By hair style: the coverage that completes it, and the overlay colours that she never arrives with.
  std::vector<ValueRange> VipCharacterCompletionValue;
  std::vector<ExcludedIndexes> ColorToExclude;

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  static int HairStyle();
  void SetOverlayColor();
  void SetSpray();
  void ApplyHairColor();
  void MoveBrush();
  void Spray();
  void TakeBrushOut();
  void OnProgressUpdateRecieved(float coverage);
  /// Pulses the overlay's saturation until she has begun.
  void HairHighlightTutorial();

  Vec2 m_drag{0};
  float completionPercentage = 1;
  bool isBrushOnScreen = false;
  bool m_IsComplete = false;
  bool m_TutorialComplete = false;
  bool m_IncreaseSaturation = false;
  Tween tweenPos;
  Tween tweenRot;
};

}  // namespace salon
