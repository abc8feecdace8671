#pragma once

#include "content/gameplay_scene.h"

namespace salon {

/// What the player collects beside cash: gifts, accessories, influencers, skins and photos. It comes after the tools
/// and the level-end screens.
void BuildMeta(const GameplayScene& scene);

// The parts.

void BuildGiftScreen(const GameplayScene& scene);
void BuildAccessoryOffer(const GameplayScene& scene);
void BuildInfluencerList(const GameplayScene& scene);
void BuildSkinOffer(const GameplayScene& scene);
void BuildPortraitStudio(const GameplayScene& scene);
void BuildPhone(const GameplayScene& scene);
void BuildGallery(const GameplayScene& scene);

}  // namespace salon
