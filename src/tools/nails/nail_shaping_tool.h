#pragma once

#include "tools/nails/nail_tool.h"

namespace salon {

/// What the cutter and the file share: the player picks a shape and then a skin, and the tool travels round the nail
/// by itself.
class NailShapingTool : public NailTool {
 public:
  Ref<OptionCard> m_NailShapeOptionCard;
  /// Says what to do, while the tool waits at its first point.
  Ref<Node> m_Hint;

  void ResetTool() override {}
  void OnToolDrag(Vec2 /*delta*/) override {}
  /// Half for the shape and half for the skin.
  void CalculateToolSatisfaction() override;

  /// It rests at a point, and waits for the finger.
  bool IsAtPoint() const { return m_IsAtPoint; }

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { m_Hint->SetActive(m_IsAtPoint && m_PointIndex == 0 && !IsWorking()); }

 protected:
  /// Goes to the point `m_PointIndex`, or completes the step if there is none.
  virtual void MoveToPoint() = 0;
  /// The nail has its final shape, and the tool is about to set out.
  virtual void OnShapeSettled() {}
  virtual void OnPointReached() {}

  void LoadShaping(int heartCollectors);
  /// Shows the first shape, unless an earlier step has put the level's there, and waits for the player's choice.
  void OfferShapes();
  /// Sets out for the first point, and opens the tray of skins.
  void StartShaping();
  void MoveToNextPoint();
  void TravelTo(Vec3 position, Quat rotation);
  /// She smiles or gasps, and hearts may rise.
  void React();
  void FinishShaping(const std::string& analyticsName);

  bool m_IsAtPoint = false;
  int m_PointIndex = -1;

 private:
  bool IsRightShape() const;
  void UpdateNailShape(int index);

  Tween m_Travel;
};

}  // namespace salon
