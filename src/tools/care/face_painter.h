#pragma once

#include <vector>

#include "gameplay/abstract_tool.h"
#include "tools/painting/brush_stroke.h"
#include "tools/painting/peel.h"

namespace salon {

/// Base of the tools that cover the customer's face-mask sheet: the face mask, and the earlier disinfectants. It
/// paints until the sheet is covered, and can dry the sheet and invite the player to peel it.
class FacePainter : public AbstractTool {
 public:
  BrushStroke m_Stroke;
  Peel m_Peel;
  Ref<Node> Circle;
  std::vector<MaterialPtr> ToolMaterials;
  /// Shows how to peel, by moving along its parent's x axis.
  Ref<Node> hand;

  bool IsCovered() const { return isApplyFaceMaskCompleted; }

  void Initialize() override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;

  void OnEnable() override { m_DragMovement = Vec3{0}; }
  /// Paints, until the sheet is covered.
  void OnStep() override;

 protected:
  /// The level set-up: the level's pimples, and an empty sheet whose picture and target is `area`.
  void LaySheet(const LevelData& level, const TexturePtr& area);

  /// Follows the finger, in each step of painting.
  virtual void MoveBrush();
  /// The tip has met the face; and the finger has lifted, or the work is over.
  virtual void OpenTube();
  virtual void RemoveCreamTube();
  /// Twice a second while painting, and in every step once that is overdue.
  virtual void OnTick(bool /*painting*/) {}
  /// Called once. The sheet shows whole, and the painting's sound has stopped.
  virtual void OnCovered() = 0;

  /// A sheet that nobody has touched by the end of it starts to beckon.
  void PlayFaceMaskDryEffect();
  static bool IsFaceMaskTutorialCompleted();
  void SetFaceMaskTutorialCompleted();
  void PlayHandAnimation();

  MaterialPtr m_FaceMaskMaterial;
  /// Of the face under the sheet.
  MaterialPtr _makeupMaterial;

 private:
  void Paint();
  void StopPainting();
  void OnProgressUpdateRecieved(float progress);

  bool isApplyFaceMaskCompleted = false;
};

}  // namespace salon
