#pragma once

#include "engine/scene/layers.h"

/// The layers that cameras and rays tell apart.
namespace salon::layers {

inline constexpr int kDefault = engine::kDefaultLayer;
inline constexpr int kIgnoreRaycast =
    engine::kIgnoreRaysLayer;  ///< Colliders that only report overlaps; tool rays pass through.
inline constexpr int kInterface = engine::kInterfaceLayer;  ///< Widgets, and the models shown between them.
inline constexpr int kProcedure = 8;                        ///< Tools and what they work on, seen by the main camera.
inline constexpr int kHudCharacter = 9;                     ///< The copy of the customer in the HUD portrait.
inline constexpr int kSalon = 10;                           ///< The room and its furniture.
inline constexpr int kMakeUpMask = 11;                      ///< Brush stamps, seen by mask cameras only.
inline constexpr int kNormalMask = 12;        ///< The relief of polish stamps, seen by the normal camera only.
inline constexpr int kEyebrowParticle = 13;   ///< Clipped hairs in flight.
inline constexpr int kWaitingCustomer = 14;   ///< The customers on the waiting seats.
inline constexpr int kLips = 15;              ///< The lipstick's canvas.
inline constexpr int kPortrait = 16;          ///< The portrait studio.
inline constexpr int kBackdrop = 17;          ///< What lies behind the customer during a treatment.
inline constexpr int kEarCanal = 18;          ///< What the ear-wax gun must not touch.
inline constexpr int kOfferedAccessory = 22;  ///< The anklet or ring on offer at the end of a visit.

}  // namespace salon::layers
