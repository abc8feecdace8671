#pragma once

#include <memory>

#include "core/meta_rows.h"
#include "foundation/base_ui_screen.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace salon {

/// One place on the tool shelf: a picture, faint while the tool is locked, and the tool's name.
class ToolsShelfPosition : public Component {
 public:
  Ref<Node> m_toolHolder;
  Ref<Image> m_toolIcon;
  Ref<Text> m_toolName;
  /// The shelf's own, unless the slot is given one. It has the same parent as the slot.
  Ref<ParticleSystem> m_StarParticle;
  ToolUnlockData m_ItemData;
  bool m_isUnlocked = false;

  void Initialize(const ToolUnlockData& itemData, bool isUnlocked, std::shared_ptr<Sprite> toolIcon);
  /// `forced` skips the animation.
  void PlaceToolToPosition(const ToolUnlockData& itemData, std::shared_ptr<Sprite> toolIcon, bool forced);
  void SetLockIcon(std::shared_ptr<Sprite> lockedIcon);
  /// Plays the last animated placement again.
  void TestUnlock();

 private:
  void PlayUnlockAnim(std::shared_ptr<Sprite> toolIcon);
  void ShowIcon(std::shared_ptr<Sprite> toolIcon, bool unlocked);

  ToolUnlockData test_itemData;
  std::shared_ptr<Sprite> test_toolIcon;
};

struct ToolsShelfRefs {
  Ref<ParticleSystem> m_StarParticles;
};

/// The shelf of the tools that the player has unlocked. The hub brings the close button.
class ToolsShelfView : public BaseUIScreen {
 public:
  ToolsShelfRefs m_Refs;

  void Display() override;
  void Hide() override;
};

}  // namespace salon
