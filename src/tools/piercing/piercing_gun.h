#pragma once

#include "engine/render/material.h"
#include "tools/piercing/jewellery_tool.h"

namespace engine {
class Image;
}

namespace salon {

/// Shoots studs into the ears. A tap loads a stud from the tray; held on a spot, the gun charges and fires.
class PiercingGun : public JewelleryTool {
 public:
  /// Shows the charge.
  Ref<Image> fillCircle;
  /// The plunger, which is drawn back along its +z.
  Ref<Node> gunStick;
  Ref<Node> gunStudContainer;
  std::vector<MaterialPtr> toolMaterials;
  /// The charge to exceed; a physics step on a spot adds 0.1.
  float timeBeforePierce = 5;

  /// Enlarges the piece of one slot alone.
  void SelectedStud(int index);
  /// Three templates in a random order: `targetEaringPrefabs[target]` and two far apart in `earingPrefabs`.
  static std::vector<Ref<Node>> SetUpEarringsToUse(const std::vector<Ref<Node>>& targetEaringPrefabs, int target,
                                                   const std::vector<Ref<Node>>& earingPrefabs);

  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override { holdingTap = clickTap = false; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnStep() override;

 private:
  void SetCurrentPiercePoint();
  void SetUpEverything();
  void setupUI();
  void Load(Ref<JewelModel> stud);
  void TriggeredDetected(Collider& other);
  void TriggeredEnded(Collider& other);
  void LeaveSpot();
  Routine PierceCoroutine(Ref<PiercingPoint> spot);
  /// Leaves the loaded stud in the spot, and returns it.
  Ref<JewelModel> Shoot(PiercingPoint& spot);
  void Squeeze(float from, float to);
  void ShowSights(bool shown);

  /// The spot that is being charged, and the physics steps spent on it.
  Ref<PiercingPoint> m_CurrentPiercing;
  int chargeSteps = 0;
  /// The finger has not moved since it came down.
  bool clickTap = false;
  bool isSideSelected = false;
};

}  // namespace salon
