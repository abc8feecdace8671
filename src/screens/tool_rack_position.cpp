/*
 * Fills a rack slot with a tool model or a lock, and makes the shown object bounce. Models are
 * either cloned from templates or handed over from the scene, and then placed at once or flown in
 * along a path. The ways in share `toolObject`, which is what bounces, and `IsUnlocked`, without
 * which a tap does nothing. A shadow is a child copy of its model, so it moves and disappears with
 * it.
 */
#include "screens/tool_rack_position.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "foundation/layers.h"
#include "screens/tool_progression.h"

namespace salon {
namespace {

constexpr Vec3 kToolPlace{0, 0, 15};
constexpr float kToolScale = 0.1f;
constexpr Vec3 kSkinPlace{0, 0, 30};
constexpr float kSkinScale = 40;
constexpr Vec3 kSkinTurn{90, 0, 0};
constexpr Vec3 kSubToolTurn{65, 10, 10};
/// A tool flies in from this far below the rack, in world units.
constexpr float kDropBelowRack = 5;

Ref<Node> AddSkin(Ref<Node> model, Ref<Node> anchor, Vec3 turn) {
  return Clone(model, anchor)->At(kSkinPlace)->Turned(turn)->Scaled(kSkinScale)->OnLayer(layers::kSalon);
}

}  // namespace

void ToolRackPosition::PunchAnimateTool() {
  // While the slot is locked, `toolObject` may be the lock icon, and taps on it are ignored.
  if (!IsUnlocked || !toolObject) return;
  // Completing the earlier punch puts the scale back at rest, so quick taps don't build on a
  // half-punched size.
  tween::KillAndComplete(toolObject);
  tween::PunchScale(toolObject, Vec3{0.05f}, 0.2f);
  LogInfo("punchCalled");
}

void ToolRackPosition::Initialize(const ToolUnlockData& itemData, bool isUnlocked, Ref<Node> objectToInstantiate,
                                  bool isSkin) {
  ItemData = itemData;
  physicalObject = objectToInstantiate;
  Owner()->SetActive(true);
  // The slot can be set up again: the model of the previous set-up goes before the new one is
  // cloned.
  Destroy(toolSilhouette);
  toolSilhouette = isSkin
                       ? AddSkin(physicalObject, toolAnchor, _rotation)
                       : Clone(physicalObject, toolAnchor)->At(kToolPlace)->Turned(_rotation)->Scaled(scaleMultiplier);
  ShowName(itemData);
  ShowSilhouette(isUnlocked);
}

// Item data, template and name stay as they are here, so UnlockTool still works from what
// Initialize stored.
void ToolRackPosition::InitializeToolWithSkins(bool isUnlocked, Ref<Node> objectToInstantiate,
                                               Ref<Node> subToolObjectToInstantiate) {
  toolSilhouette = AddSkin(objectToInstantiate, toolAnchor, kSkinTurn);
  ShowSilhouette(isUnlocked);
  if (subToolObjectToInstantiate) ChangeDisplayToolSkinObject(subToolObjectToInstantiate, true);
}

void ToolRackPosition::ChangeDisplayToolSkinObject(Ref<Node> objectToInstantiate, bool isSubTool) {
  // The reference makes the destruction and the new assignment act on the same field, whichever
  // piece is meant.
  Ref<Node>& shown = isSubTool ? subToolObject : toolSilhouette;
  Destroy(shown);
  shown = AddSkin(objectToInstantiate, isSubTool ? subToolAnchor : toolAnchor, isSubTool ? kSubToolTurn : kSkinTurn);
  AddShadowToObject(shown);
}

void ToolRackPosition::UnlockTool() {
  StoreToolUnlocked(ItemData);
  Destroy(toolSilhouette);
  ShowLock(false);
  // The tool is a fresh clone under the slot's own node, not under an anchor as the silhouette
  // was.
  toolObject = Clone(physicalObject, Owner())->OnLayer(layers::kSalon);
  Hang(toolObject);
  ShowName(ItemData);
  // The flag must be set before the punch, which returns early on a locked slot.
  IsUnlocked = true;
  PunchAnimateTool();
}

void ToolRackPosition::SetLockIcon(SpritePtr lockSprite) { lockIcon->sprite = std::move(lockSprite); }

void ToolRackPosition::PlaceToolToPosition(const ToolUnlockData& itemData, Ref<Node> tool, bool isSubtool) {
  // The tool gets its parent before Hang poses it, because the shadow is cloned under the parent
  // that the tool has at that moment.
  tool->SetParent(TakeOver(itemData, tool, isSubtool));
  Hang(tool);
}

void ToolRackPosition::AddToolToPosition(const ToolUnlockData& itemData, Ref<Node> tool, bool isSubtool) {
  LogInfo("AddToolToPosition");
  // The landing comes after 0.1 + 0.75 = 0.85 seconds. The punch there needs `IsUnlocked`, which
  // this method doesn't set; ToolsUnlockView sets it right after the call.
  FlyIn(tool, TakeOver(itemData, tool, isSubtool), 10).OnComplete(this, [this, tool] {
    AddShadowToObject(tool);
    PunchAnimateTool();
  });
  tool->Turned(Vec3{0})->Scaled(kToolScale);
}

void ToolRackPosition::MoveToolToPosition(Ref<Node> tool, Ref<Node> anchor, Ref<Node> goLock,
                                          Ref<SpriteRenderer> srLockIcon) {
  // ReplaceOn compares the landed tool with this field to decide whether the slot becomes
  // unlocked, so it is set before the flight.
  toolObject = tool;
  toolSilhouette = nullptr;
  goLock->SetActive(false);
  srLockIcon->Owner()->SetActive(false);
  ReplaceOn(anchor, tool, 30);
  tool->Turned(Vec3{0});
}

void ToolRackPosition::MoveSubToolToPosition(Ref<Node> tool, Ref<Node> anchor, Ref<Node> goLock,
                                             Ref<SpriteRenderer> srLockIcon) {
  // `toolObject` stays the main tool, so the second piece neither takes over the bounce nor
  // unlocks the slot when it lands.
  subToolObject = tool;
  subToolSilhouette = nullptr;
  goLock->SetActive(false);
  srLockIcon->Owner()->SetActive(false);
  ReplaceOn(anchor, tool, 38);
  tool->Turned(kSubToolTurn)->Scaled(kSkinScale);
}

void ToolRackPosition::SetupToolObject(Ref<Node> model) {
  for (const Ref<MeshRenderer>& renderer : model->GetAllInChildren<MeshRenderer>()) {
    for (const MaterialPtr& material : renderer->materials) {
      // Empty material slots and materials without a "_Color" property are passed over.
      if (material && material->Has("_Color")) material->SetColor(WithAlpha(material->GetColor(), 1));
    }
  }
  model->SetLayerOfTree(layers::kSalon);
}

void ToolRackPosition::AddShadowToObject(Ref<Node> model) const {
  if (!shadowMaterial) return;
  // The copy is first made beside the model, so that the shift is in the parent's units, and then
  // hung on the model to follow it.
  const Ref<Node> shadow = Clone(model, model->Parent());
  shadow->SetLocalPosition({-3, 8, shadow->LocalPosition().z});
  for (const Ref<MeshRenderer>& renderer : shadow->GetAllInChildren<MeshRenderer>()) {
    std::ranges::fill(renderer->materials, shadowMaterial);
  }
  shadow->SetActive(true);
  shadow->SetParent(model);
}

void ToolRackPosition::ShowLock(bool shown) {
  Lock->SetActive(shown);
  lockIcon->Owner()->SetActive(shown);
}

void ToolRackPosition::ShowName(const ToolUnlockData& itemData) {
  toolName->text = itemData.toolName;
  toolName->Owner()->SetActive(true);
}

void ToolRackPosition::ShowSilhouette(bool isUnlocked) {
  IsUnlocked = isUnlocked;
  ShowLock(!isUnlocked);
  // A locked slot keeps its silhouette, but inactive, and the lock icon becomes the current
  // object.
  toolObject = isUnlocked ? toolSilhouette : lockIcon->Owner();
  if (isUnlocked) SetupToolObject(toolSilhouette);
  AddShadowToObject(toolSilhouette);
  toolSilhouette->SetActive(isUnlocked);
}

void ToolRackPosition::Hang(Ref<Node> tool) const {
  AddShadowToObject(tool->At(kToolPlace)->Scaled(kToolScale));
  tool->Turned(Vec3{0});
}

/// Clears the slot for a model, and returns the anchor that it is to hang on.
Ref<Node> ToolRackPosition::TakeOver(const ToolUnlockData& itemData, Ref<Node> tool, bool isSubtool) {
  Destroy(isSubtool ? subToolSilhouette : toolSilhouette);
  toolObject = tool;
  toolSilhouette = nullptr;
  ShowLock(false);
  ShowName(itemData);
  return isSubtool ? subToolAnchor : toolAnchor;
}

/// The flight ends `depth` along the anchor's z.
Tween ToolRackPosition::FlyIn(Ref<Node> tool, Ref<Node> anchor, float depth) {
  const Ref<Node> rack = Owner()->Parent();
  const Vec3 start = rack->Position() - kDropBelowRack * rack->Up();
  const Vec3 target = anchor->PointToWorld({0, 0, depth});
  // The middle point lies halfway across but at the greater of the two heights. From y -5 to y 2
  // it is at 2, not at -1.5, so the tool rises first and then drifts level to its anchor.
  const Vec3 middle = WithY((start + target) / 2.0f, std::max(start.y, target.y));
  tool->SetParent(anchor);
  tool->SetPosition(start);
  return tween::Path(tool, {middle, target}, 0.75f).Ease(Ease::OutQuad).Delay(0.1f);
}

void ToolRackPosition::ReplaceOn(Ref<Node> anchor, Ref<Node> tool, float depth) {
  // The anchor is emptied before FlyIn puts the tool under it; the other way round, the tool would
  // be destroyed with the old children.
  for (const Ref<Node>& child : anchor->Children()) Destroy(child);
  FlyIn(tool, anchor, depth).OnComplete(this, [this, tool] {
    AddShadowToObject(tool);
    tween::PunchScale(tool, Vec3{2.35f}, 0.2f);
    if (tool == toolObject) IsUnlocked = true;
  });
}

}  // namespace salon
