#pragma once

#include "kit/model.h"

/// The piercing studio's equipment, in world units. A tool's point is at the origin and looks along +z.
namespace art {

inline constexpr int kSkinCount = 4;

/// A pattern for the material "Skin" of the gun and the needles.
Image ToolSkin(int number);

Model MarkerPen();
Model StraightNeedle();
/// It curves about the x axis, on the -z side, with the anchor "Point" near the top.
Model CurvedNeedle();
/// "Gun" has a blend shape that pulls the trigger; "Stick" is drawn back along its own +z.
Model Gun(const Texture& skin);

/// "Base", "Card" and "Arrow" of the jewellery tray, facing -z; and "Swell", the bump that a needle raises.
Model JewelleryTray();
Image PremiumCard();
/// Its floor lies in the x-y plane and it opens to +z; "Lid" is hinged on x.
Model BeadBox();

}  // namespace art
