#pragma once

#include <array>

#include "tools/cosmetics/make_up_brush.h"

namespace engine {
class BoxCollider;
}

namespace salon {

/// Two pads slide onto the eye and are painted with glue; then a comb lifts the lashes onto them, a layer at a time.
/// `m_MakeUpMaterial` is the pads'.
class EyelashLifting : public MakeUpBrush {
 public:
  static constexpr int kLayerCount = 4;

  /// The glue brush and the comb, which has a trigger.
  Ref<Node> m_tool1Model;
  Ref<Node> m_tool2Model;
  /// Where glue belongs, and the shape of a dab of it.
  TexturePtr m_DefaultUVTexture;
  SpritePtr m_paintBlob;
  /// What the comb catches, on the customer in play. Only a layer that is still to be lifted is enabled.
  std::array<Ref<BoxCollider>, kLayerCount> m_Layers;

  bool IsGlueApplied() const { return m_glueApplied; }
  /// A layer is caught, and drags lift it.
  bool IsLifting() const { return static_cast<bool>(currentEyelashLayer); }

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;

  void OnStep() override;

 protected:
  void OnProgressUpdateRecieved(float coverage) override;
  void MoveBrush() override;
  void Stroke() override;
  void TakeReading() override;
  void ShowHint(bool isIdle) override;

 private:
  void SetUpSiliconPads();
  void MoveSiliconPadsAway();
  void GlueCompleted();
  void LiftingCompleted();
  /// All layers hang straight, and can be caught.
  void ResetLayers();
  void TriggeredDetected(Collider& other);
  void LiftEyelash(Vec2 movement);
  void SetEyebrowLayerDone();

  Color glueColour = kWhite;
  Tween m_GluePulse;
  bool m_glueApplied = false;
  int eyelashLayerDoneCount = 0;
  Ref<Collider> currentEyelashLayer;
  /// The comb has yet to snap to the layer that it caught.
  bool eyelashFound = false;
  float eyelashLayerMovement = 0;
};

}  // namespace salon
