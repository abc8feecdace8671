#pragma once

#include "content/kit/kit.h"

namespace salon {

class RateUsView;

/// The house advertisements: the full-screen card, the banner and the cross-promotion tile.
void AddAdScreen(Ref<Node> canvas);
void AddConsentScreen(Ref<Node> canvas);
Ref<RateUsView> AddRatingPrompt(Ref<Node> parent);

}  // namespace salon
