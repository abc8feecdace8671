#pragma once

#include "tools/cosmetics/layered_make_up.h"

namespace salon {

class StencilSelectionView;

/// The player picks a stencil, which slides over the eye, and paints through it. A design may take several stencils.
class EyeMakeupStencil : public LayeredMakeUp {
 public:
  /// The stencil's material, which has a hole where the design is.
  MaterialPtr inverter;
  Ref<StencilSelectionView> m_StencilSelectionView;

  /// The choice has been confirmed.
  bool IsStencilSelected() const { return isStencilSelected; }
  bool TakesTouches() const override { return isStencilSelected && LayeredMakeUp::TakesTouches(); }

  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnProgressUpdateRecieved(float coverage) override;
  void StepCompleted(bool autoComplete) override;

 private:
  void UpdateStencil(int index);
  void StencilConfirmed();
  void SetUpStencil(int index);
  void BringStencilIn();
  void MoveStencilAway();

  bool isStencilSelected = false;
  int selectedStencil = 0;
  Tween m_stencilMover;
  Tween t_updateStencil;
};

}  // namespace salon
