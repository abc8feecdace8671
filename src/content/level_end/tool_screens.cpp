/*
 * Builds the tool unlock screen, the shelf of tools and the slots of the rack in the salon. The
 * unlock view ties them together: it holds the sprites by tool index, and the shelf and rack slots
 * are appended to its lists as they are made. The unlock screen therefore comes first, and the
 * order in which slots are added gives them their index.
 */
#include "content/kit/showers.h"
#include "content/level_end/level_end.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/layers.h"
#include "screens/tool_rack_position.h"
#include "screens/tools_shelf_view.h"
#include "screens/tools_unlock_view.h"

namespace salon {
namespace {

using namespace kit;

/// The icon of each tool index of the unlock table.
constexpr std::array kToolIcons{"LegWaxing", "NailPolish", "FishPedicure",   "NailBuff", "NailStencil",
                                "EyeLiner",  "EarWax",     "EyelashLifting", "Beads"};

// Three rows of three make nine slots, as many as there are tool icons; a longer table needs a
// larger shelf.
constexpr int kShelfRows = 3;
constexpr int kShelfColumns = 3;
constexpr Vec2 kShelfPitch{140, 180};

/// A rack slot is this wide in its own units.
constexpr float kRackSlotUnits = 100;

void AddUnlockButtons(Ref<Node> section, ToolsUnlockRefs& refs) {
  // Cancels the scale that the view gives the button, so it appears at 296 by 88. Using the view's
  // own constant keeps the two in step.
  const auto holder = Box(section, "UnlockHolder").Scaled(1 / ToolsUnlockView::kUnlockButtonScale);
  const auto unlock =
      VideoButton(holder, "UnlockTool", "UNLOCK", {296, 88}).Scaled(ToolsUnlockView::kUnlockButtonScale);
  refs.m_Unlock = unlock;
  refs.m_UnlockShine = Shine(unlock, 36).Frame();
  refs.m_Skip = TextButton(section, "SkipTool", "Skip").At(0, -100);
  // Lies on the skip button's place, so the two overlap when both are visible.
  refs.waitSpinner = Spinner(section).At(0, -100);
}

Ref<ToolsShelfPosition> AddShelfSlot(Ref<Node> cabinet, Vec2 place) {
  const auto node = Box(cabinet, "Slot").At(place.x, place.y);
  const Ref<ToolsShelfPosition> slot = node.Root()->Add<ToolsShelfPosition>();
  Glow(node, 140, kWhite).At(0, 26);
  slot->m_toolHolder = Box(node, "Holder").At(0, 22);
  slot->m_toolIcon = Icon(slot->m_toolHolder, "", 108);
  // The width of 140 - 12 = 128 keeps a gap of 12 between the names of neighbouring slots.
  slot->m_toolName = Headline(node, "", 16, kShelfPitch.x - 12, palette::kRose.ink).At(0, -50);
  return slot;
}

}  // namespace

Ref<ToolsUnlockView> AddToolUnlockScreen(Ref<Node> screens) {
  const Ref<ToolsUnlockView> view = Screen<ToolsUnlockView>(screens, "ToolUnlock");
  // The strings are needed because two character pointers cannot be joined with +. Both lists grow
  // in step, so one index finds a tool's coloured and its grey picture.
  for (const std::string icon : kToolIcons) {
    view->toolSprites.push_back(LoadSprite("Icons/Tools/" + icon));
    view->emptySprites.push_back(LoadSprite("Icons/Tools/Grey/" + icon));
  }

  ToolsUnlockRefs& refs = view->m_Refs;
  const OfferLayout layout = AddOfferLayout(view);
  refs.m_Blur = layout.blur;
  refs.m_BgImage = layout.veil;
  refs.m_TopSection = layout.top;
  refs.m_BottomSection = layout.bottom;

  refs.m_IconContainer = Box(view->m_UIContainer, "Prize").At(0, 56).Hidden();
  // Moves the prize behind the top and bottom sections, which the layout made before it.
  refs.m_IconContainer->SetSiblingIndex(0);
  // Added before the prize light and the tool, so the haze lies behind both.
  refs.worldBlur = Glow(refs.m_IconContainer, 760, WithAlpha(palette::kLilac.light, 0.5f)).Named("Haze");
  refs.m_Rays = AddPrizeLight(refs.m_IconContainer);
  const auto tool = Icon(refs.m_IconContainer, "", 270);
  Bob(tool, 8, 2.2f);
  refs.m_UnlockedTool = tool;
  Sparkles(refs.m_IconContainer, {360, 340}, 8);
  refs.m_UnlockToolNameText = Headline(refs.m_IconContainer, "", 54, 480).At(0, -204).Named("ToolName");
  refs.m_UnlockToolNameText->foot_tint = palette::kGold.light;

  RibbonTitle(layout.top, "NEW TOOL!", 300);
  AddUnlockButtons(layout.bottom, refs);
  return view;
}

Ref<ToolsShelfView> AddToolShelf(Ref<Node> screens, Ref<ToolsUnlockView> unlocks) {
  const Ref<ToolsShelfView> view = Screen<ToolsShelfView>(screens, "ToolShelf");
  Wallpaper(view->m_UIObject, palette::kLilac.light, palette::kRose.light);
  const auto cabinet = Panel(view->m_UIContainer, "Cabinet", {480, 636}, palette::kLilac).At(0, 26);
  for (int row = 0; row < kShelfRows; ++row) {
    // The rows run from the top down, with slots at 156, -24 and -204. The niche is centred 24
    // above its row's slots, at 180, 0 and -180, and the plank lies 52 below them.
    const float y = (1 - row) * kShelfPitch.y - 24;
    const auto niche = Well(cabinet, "Niche", {426, 146}, 24).At(0, y + 24).Tinted(kWhite);
    niche->gradient = {Rgb(0xe3cdf7), Rgb(0xfbe3f1)};
    Slab(cabinet, "Plank", {444, 40}, palette::kRose, 12).At(0, y - 52);
    for (int column = 0; column < kShelfColumns; ++column) {
      // Goes row by row and left to right, so the index is 3 * row + column: index 4 is the middle
      // slot, at (0, -24).
      unlocks->toolShelfPositions.push_back(AddShelfSlot(cabinet, {(column - 1) * kShelfPitch.x, y}));
    }
  }
  // Added after the slots so that the stars fly in front of them.
  view->m_Refs.m_StarParticles = StarBurst(cabinet);
  // It also heads the rack in the salon, so it is not part of the shelf.
  unlocks->toolViewHeader = RibbonTitle(screens, "MY TOOLS", 280).At(0, 348).Hidden();
  return view;
}

Ref<ToolRackPosition> AddRackSlot(const GameplayScene& scene, Ref<Node> parent, float size, Ref<Node> model) {
  // Everything below is written for a slot 100 wide, and this scale fits it to `size`: with a size
  // of 2, a child at 50 ends up 1 from the centre, on the slot's edge.
  const Ref<Node> node = parent->AddChild("RackSlot")->OnLayer(layers::kSalon)->Scaled(size / kRackSlotUnits);
  node->Add<BoxCollider>(Vec3{kRackSlotUnits, kRackSlotUnits, kRackSlotUnits / 2});
  const Ref<ToolRackPosition> slot = node->Add<ToolRackPosition>();
  slot->toolAnchor = node->AddChild("ToolAnchor");
  slot->subToolAnchor = node->AddChild("SubToolAnchor")->At({30, 0, 0});
  // At -56, just under the slot's lower edge at -50, and 20 towards the viewer, as the slot faces
  // -z.
  slot->toolName = WorldLabel(node->AddChild("Name")->At({0, -0.56f * kRackSlotUnits, -20}), "", 15, 7);

  slot->Lock = node->AddChild("Lock");
  slot->lockIcon = slot->Lock->AddChild("LockIcon")->Add<SpriteRenderer>();
  slot->lockIcon->sprite = LoadSprite("Icons/Lock");
  // Makes the lock half as wide as the slot whatever the picture's size: a sprite 2 wide is scaled
  // by 50 / 2 = 25. The width is read from the sprite, so it must be loaded by now.
  slot->Lock->SetLocalScale(0.5f * kRackSlotUnits / slot->lockIcon->sprite->WorldSize().x);

  // The rules hang a tool at a tenth of its size, 15 behind the slot.
  slot->physicalObject = Templates()->AddChild("RackTool");
  // Allows for that tenth: a model one unit large becomes 800 and then 80, which is 80 of the
  // slot's 100. The offset of -150 becomes -15 and cancels the 15 behind the slot.
  Clone(model, slot->physicalObject->AddChild("Fit")->At({0, 0, -150})->Scaled(8 * kRackSlotUnits));
  // Has to follow the cloning, so that the model's own nodes get the salon's layer as well.
  slot->physicalObject->SetLayerOfTree(layers::kSalon);

  // A slot's index is its turn in the calls, so slots must be made in the order of the unlock
  // table.
  scene.game->m_ToolsUnlock->toolsPositions.push_back(slot);
  return slot;
}

}  // namespace salon
