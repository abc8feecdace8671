#pragma once

#include "content/kit/kit.h"

namespace salon {

class CashAnimation;
class CashBurstAndCollectAnimationController;
class HeartAddAnimationController;
class HeartAnimation;

/// The gameplay scene's interface. Its layers each fill the screen, and are listed from back to front.
struct InterfaceRoot {
  Ref<Camera> camera;
  /// The hub, the HUD and the other screens.
  Ref<Node> screens;
  /// The counters, and the coins that fly to them.
  Ref<Node> top_bar;
  /// `UIManager`'s main container, for the bursts.
  Ref<Node> effects;
  /// Above everything: toasts, the white flash.
  Ref<Node> overlay;

  Ref<CashAnimation> cash;
  /// On the heart bar, which is hidden at first.
  Ref<HeartAnimation> hearts;
};

/// The interface camera, the canvas with its layers, `UIManager`, the top bar, and above it all the consent screen and
/// the advertisements.
InterfaceRoot BuildInterfaceRoot(Ref<Node> scene);

/// Templates of the bursts of banknotes and of hearts; each is built once.
Ref<CashBurstAndCollectAnimationController> CashBurstTemplate();
Ref<HeartAddAnimationController> HeartBurstTemplate();

}  // namespace salon
