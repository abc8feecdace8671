#pragma once

#include "content/gameplay_scene.h"

/// Doing up the salon.
namespace salon {

class UpgradeMenuButton;
class UpgradesManager;

inline constexpr Vec2 kDecorCardSize{156, 186};
inline constexpr float kDecorCardGap = 16;

/// The pieces with all their looks, under `plan`; their catalogue, the upgrade camera and the screens.
void BuildDecor(const GameplayScene& scene, Ref<Node> plan);

/// The menu, the variations view and the floating offer.
void AddDecorScreens(Ref<Node> screens, Ref<UpgradesManager> catalogue);
/// A card to be cloned. One with a price is for a variation.
Ref<UpgradeMenuButton> AddDecorCard(Ref<Node> parent, bool withPrice);

}  // namespace salon
