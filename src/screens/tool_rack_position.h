#pragma once

#include <memory>

#include "core/meta_rows.h"
#include "foundation/prelude.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace salon {

/// One place on the salon's tool rack: a model with its name, or a lock. A tap on its collider makes the tool bounce.
/// Its lengths are small units, of which a slot is about a hundred across.
class ToolRackPosition : public Component {
 public:
  /// Where the tool hangs, and its second piece if it has one.
  Ref<Node> toolAnchor;
  Ref<Node> subToolAnchor;
  Ref<Text> toolName;
  Ref<Node> Lock;
  Ref<SpriteRenderer> lockIcon;
  /// Template of the tool's model.
  Ref<Node> physicalObject;
  /// Without one the tools get no shadow copy.
  std::shared_ptr<Material> shadowMaterial;
  /// The pose that `Initialize` gives a model which is not a skin.
  float scaleMultiplier = 0.1f;
  Vec3 _rotation{0};

  ToolUnlockData ItemData;
  bool IsUnlocked = false;
  /// The models that the set-up made.
  Ref<Node> toolSilhouette;
  Ref<Node> subToolSilhouette;
  /// What bounces: the tool, or its lock.
  Ref<Node> toolObject;
  Ref<Node> subToolObject;

  void OnPress() override { PunchAnimateTool(); }
  void PunchAnimateTool();

  // From templates.

  void Initialize(const ToolUnlockData& itemData, bool isUnlocked, Ref<Node> objectToInstantiate, bool isSkin);
  /// The second piece is optional.
  void InitializeToolWithSkins(bool isUnlocked, Ref<Node> objectToInstantiate, Ref<Node> subToolObjectToInstantiate);
  void ChangeDisplayToolSkinObject(Ref<Node> objectToInstantiate, bool isSubTool);
  /// Stores the unlock, and swaps the lock for the tool.
  void UnlockTool();
  void SetLockIcon(std::shared_ptr<Sprite> lockSprite);

  // From models that are already in the scene: at once, or flying up from below the rack.

  void PlaceToolToPosition(const ToolUnlockData& itemData, Ref<Node> tool, bool isSubtool);
  void AddToolToPosition(const ToolUnlockData& itemData, Ref<Node> tool, bool isSubtool);
  /// These two replace whatever hangs on `anchor`.
  void MoveToolToPosition(Ref<Node> tool, Ref<Node> anchor, Ref<Node> goLock, Ref<SpriteRenderer> srLockIcon);
  void MoveSubToolToPosition(Ref<Node> tool, Ref<Node> anchor, Ref<Node> goLock, Ref<SpriteRenderer> srLockIcon);

  /// Makes a model opaque and puts it on the salon's layer.
  static void SetupToolObject(Ref<Node> model);
  /// Hangs a dark, shifted copy on the model.
  void AddShadowToObject(Ref<Node> model) const;

 private:
  void ShowLock(bool shown);
  void ShowName(const ToolUnlockData& itemData);
  void ShowSilhouette(bool isUnlocked);
  void Hang(Ref<Node> tool) const;
  Ref<Node> TakeOver(const ToolUnlockData& itemData, Ref<Node> tool, bool isSubtool);
  Tween FlyIn(Ref<Node> tool, Ref<Node> anchor, float depth);
  void ReplaceOn(Ref<Node> anchor, Ref<Node> tool, float depth);
};

}  // namespace salon
