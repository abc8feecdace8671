#pragma once

#include "tools/piercing/jewellery_tool.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

/// Puts a ring or a stud into each hole that the needles made. The piece is dragged from the tray to the spot.
class PiercingEaring : public JewelleryTool {
 public:
  /// Carries the piece in hand.
  Ref<Node> EarringContainer;
  Ref<ParticleSystem> starparticleSystem;

  /// Three of the templates in a random order, with number `target` among them.
  static std::vector<Ref<Node>> SetUpEarringsToUse(std::vector<Ref<Node>> earrings, int target);

  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldEnd() override;

  void OnCreate() override;
  void OnUpdate() override;
  void OnStep() override;

 private:
  void SetCurrentPiercePoint();
  void SetUpEverything();
  void SelectedRing(Ref<JewelModel> piece);
  void ReturnPiece();
  void OnSpotMet(Collider& other);
  Routine Insert(Ref<JewelModel> piece, Ref<PiercingPoint> spot);
};

}  // namespace salon
