/*
 * Fills one slot of the rack from a skin: its name, its locked picture and a new clone of its
 * model, and then shows or hides these to suit the skin's state.
 */
#include "gameplay/salon/tool_skin_rack_position.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "foundation/layers.h"
#include "foundation/tags.h"
#include "meta/tool_skin_data.h"

namespace salon {

void ToolSkinRackPosition::Initialize(const ToolSkin& skin) {
  toolNameText->text = skin.skinName;
  lockedSprite->sprite = skin.lockedSprite;
  // Without this, filling the slot again would leave the former model on the anchor.
  Destroy(toolSkinSilhouette);
  toolSkinSilhouette = Clone(skin.objectForToolUnlocked, toolSkinAnchor)
                           ->At({0, 0, 38})
                           ->Turned({90, 0, 0})
                           ->Scaled(40)
                           ->OnLayer(layers::kSalon);
  Owner()->SetTag(tags::kToolSkin);

  const ToolSkinState state = skin.toolSkinState;
  // `Active` counts as owned and `Unlocking` still as locked, so a skin that is being unlocked
  // shows the lock and not its model.
  const bool owned = state == ToolSkinState::Unlocked || state == ToolSkinState::Active;
  const bool locked = state == ToolSkinState::Locked || state == ToolSkinState::Unlocking;
  // A stored state can be any number.
  if (!owned && !locked) return;
  lockObject->SetActive(locked);
  lockedSprite->Owner()->SetActive(locked);
  selectedObject->SetActive(state == ToolSkinState::Active);
  toolSkinSilhouette->SetActive(owned);
}

}  // namespace salon
