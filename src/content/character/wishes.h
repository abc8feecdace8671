#pragma once

#include "character/customer_requirement_controller.h"
#include "character/requirement_dialog_menu.h"

namespace salon {

/// Hidden at first. It stays beside the customer's head in the hub.
Ref<RequirementDialogMenu> BuildWishBubble(Ref<Node> screens);

/// A toe and a camera, far from everything else.
Ref<CustomerRequirementController> BuildNailWishCard(Ref<Node> scene);

}  // namespace salon
