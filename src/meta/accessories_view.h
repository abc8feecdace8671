#pragma once

#include <vector>

#include "foundation/base_ui_screen.h"
#include "gameplay/camera/camera_info.h"

namespace engine {
class Button;
}

namespace salon {

class GameplayController;

struct Accessory {
  AccessoryType type = AccessoryType::Anklet;
  /// Fits its container at the identity pose. Its first child is the part that pulses.
  Ref<Node> model;
};

/// Offers the customer an anklet or a toe ring, shown on her working leg, when her last step is done.
class AccessoriesView : public BaseUIScreen {
 public:
  /// The keep button grows to this scale.
  static constexpr float kButtonScale = 0.5f;

  /// They are offered in turn.
  std::vector<Accessory> accessories;
  Ref<Button> watchRVButton;
  Ref<Button> skipButton;
  Ref<Node> waitSpinner;
  /// Where the confetti bursts.
  Ref<Node> displayObjectContainer;
  Ref<GameplayController> gameplayController;

  /// Chooses this customer's accessory, and stores whose turn is next.
  const Accessory& SetNextAccessory();
  /// Seats a kept accessory on her own leg, now that the working leg is gone.
  void SetForOrignalLeg();

  void Display() override;
  void Hide() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowAvailableAccessory();
  void RewardAccessory();
  void KeepAccessory();
  void SkipButtonPressed();

  Accessory accessory;
  Ref<Node> availableAccessory;
  Tween t_showSkip;
  Tween t_punchModel;
};

}  // namespace salon
