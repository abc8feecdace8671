#pragma once

#include <vector>

#include "tools/piercing/piercing_spots.h"
#include "tools/piercing/piercing_tool.h"

namespace salon {

class JewelleryTray;
class JewelModel;

/// A tool that takes a piece from the tray and leaves it in the customer.
class JewelleryTool : public PiercingTool {
 public:
  Ref<JewelleryTray> m_Tray;
  /// The ring that shows where it aims.
  Ref<Node> circle;

  /// The spot that the customer presents.
  Ref<PiercingPoint> CurrentPoint() const { return current.spot; }
  /// The piece that the tool carries.
  Ref<JewelModel> HeldPiece() const { return heldPiece; }

  void Initialize() override;
  void OnTapHoldStart() override;

 protected:
  /// Turns her back to the camera, and reports.
  void Finish(const std::string& analyticsName);
  /// `wanted` at a random one of three places, and the others after it in a circle.
  static std::vector<Ref<Node>> ShuffledOffer(Ref<Node> wanted, Ref<Node> second, Ref<Node> third);

  OpenSpot current;
  Ref<JewelModel> heldPiece;
};

}  // namespace salon
