#pragma once

#include <vector>

#include "gameplay/hud/piercing_indicator.h"

namespace engine {
class Image;
}

namespace salon {

/// A drawing of a body part with a marker for each spot. It poses, pops and hides its own node.
class RequirementCard : public PiercingIndicator {
 public:
  /// In the order of the spots. Each icon is a child of its marker.
  std::vector<Ref<Image>> markerList;
  std::vector<Ref<Image>> earringList;

  void ShowPiercingRef(PiercingPlacement placement) override;
  void ShowEarringRef(const EaringDataNew& item, PiercingPlacement placement) override;
  void HidePiercingRef() override;
  void HideEarrings();

 protected:
  /// How the card stands for one placement. A negative scale mirrors it.
  struct Pose {
    PiercingPlacement placement;
    Vec2 position;
    float tilt;
    float scale;
  };

  explicit RequirementCard(std::vector<Pose> poses) : poses{std::move(poses)} {}

  /// Of the spots that are not wanted.
  float greyAlpha = 50 / 255.0f;
  bool jewelTintsMarker = true;

 private:
  /// Returns false, and hides the card, for a placement that it does not stand for.
  bool Pop(PiercingPlacement placement);

  std::vector<Pose> poses;
};

struct EarPiercingIndicator : RequirementCard {
  EarPiercingIndicator();
};
struct EyebrowPiercingIndicator : RequirementCard {
  EyebrowPiercingIndicator();
};
struct NosePiercingIndicator : RequirementCard {
  NosePiercingIndicator();
};
struct LipsPiercingIndicator : RequirementCard {
  LipsPiercingIndicator();
};

}  // namespace salon
