#pragma once

#include "foundation/shader_property.h"
#include "foundation/texture_helper.h"
#include "foundation/tool_haptics.h"
#include "tools/nails/nail_tool.h"
#include "tools/painting/brush_stroke.h"

namespace salon {

/// A tool whose stroke shows a second picture on the nail, through a mask.
class NailPaintingTool : public NailTool {
 public:
  MaterialPtr m_NailPolishMaterial;
  /// Holds the mask and its meter.
  BrushStroke m_Stroke;
  Ref<MovementHaptics> m_Haptics;

  void Initialize() override;
  bool WaitsForLevelSetUp() const override { return true; }
  void OnStep() override;
  /// The level's textures are in place, and the step has not ended.
  bool IsReady() const { return m_IsToolReady; }

 protected:
  /// The finger is down: follow it.
  virtual void MoveBrush() = 0;
  /// A stroke has met the nail.
  virtual void PlayExpression() {}
  /// The tip has been on the nail for a physics step.
  virtual void OnNailHit() {}
  virtual void OnProgressUpdateRecieved(float progress) = 0;
  /// Whether readings go on although the finger is up.
  virtual bool IsSettling() const { return false; }

  /// Makes this the nail to start from, and shows it without ripples.
  void ShowBareNail(TexturePtr bare);
  void ShowFlatPolish() const;
  /// Empties the mask and the meter, and puts the mask on the nail.
  virtual void ClearMakeUp();
  /// Counts the design's coverage as done, makes what shows of it part of the nail, and empties the mask.
  void Bake();
  /// `picture` where the mask is painted, laid over a copy of `below`.
  TexturePtr Painted(const TexturePtr& below, const TexturePtr& picture) const;
  /// What both kinds of tool do as their step starts and ends.
  void BeginPainting(const Callback<>& nextStep);
  void EndPainting();
  void EndStroke();

  /// The nail as the step found it, and with all that has been baked since.
  TexturePtr m_DefaultNailTexture;
  TexturePtr m_NewSkinTexture;
  /// The picture that the mask shows.
  TexturePtr m_DefaultUVTexture;
  /// The last reading, and the sum of those that were baked.
  float currentProgress = 0;
  float previousProgress = 0;
  bool isApplyingMakeup = false;
  /// The level's textures are in place, and the step has not ended.
  bool m_IsToolReady = false;
};

}  // namespace salon
