/*
 * Shows tools as pictures in slots and animates a slot's change from locked to unlocked. A slot
 * updates its state and name at once, while the picture changes either at once or in the middle of
 * a sequence that shrinks and regrows its holder. The slots can share the star particles of the
 * shelf view, which stops them when it hides.
 */
#include "screens/tools_shelf_view.h"

#include "core/game_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"

namespace salon {
namespace {

constexpr float kLockedAlpha = 0.4f;

}  // namespace

void ToolsShelfPosition::Initialize(const ToolUnlockData& itemData, bool isUnlocked, SpritePtr toolIcon) {
  m_ItemData = itemData;
  m_isUnlocked = isUnlocked;
  ShowIcon(std::move(toolIcon), isUnlocked);
  m_toolName->text = itemData.toolName;
  m_toolName->Owner()->SetActive(isUnlocked);
}

void ToolsShelfPosition::PlaceToolToPosition(const ToolUnlockData& itemData, SpritePtr toolIcon, bool forced) {
  m_isUnlocked = true;
  m_toolName->text = itemData.toolName;
  m_toolName->Owner()->SetActive(true);
  if (forced) return ShowIcon(std::move(toolIcon), true);

  // These are kept just for animated placements, so that TestUnlock can replay the last one.
  test_itemData = itemData;
  test_toolIcon = toolIcon;
  if (!m_StarParticle) m_StarParticle = GameManager::Instance()->m_ToolShelfView->m_Refs.m_StarParticles;
  // Local positions can be compared because stars and slot have the same parent; the stars sit 40
  // units above it.
  m_StarParticle->Owner()->SetLocalPosition(Owner()->LocalPosition() + Vec3{0, 40, 0});
  // The name is active but has no size until the last step of the sequence grows it.
  m_toolName->Owner()->SetLocalScale(0);
  PlayUnlockAnim(std::move(toolIcon));
}

void ToolsShelfPosition::SetLockIcon(SpritePtr lockedIcon) { m_toolIcon->sprite = std::move(lockedIcon); }

void ToolsShelfPosition::TestUnlock() {
  // Fading the current picture gives the replay a locked look to start from.
  ShowIcon(m_toolIcon->sprite, false);
  PlaceToolToPosition(test_itemData, test_toolIcon, false);
}

// A sequence, since it has to finish even if the shelf is closed at once.
void ToolsShelfPosition::PlayUnlockAnim(SpritePtr toolIcon) {
  tween::NewSequence(this)
      .AppendInterval(0.5f)
      .Append(tween::Scale(m_toolHolder, 0.0f, 0.7f).Ease(Ease::InBack))
      .AppendCallback([this, toolIcon] {
        // The picture is swapped while the holder has scale zero, so the change itself isn't seen.
        // The whole sequence takes 0.5 + 0.7 + 0.7 + 0.3 = 2.2 seconds.
        ShowIcon(toolIcon, true);
        m_StarParticle->Play();
      })
      .Append(tween::Scale(m_toolHolder, 1.0f, 0.7f).Ease(Ease::OutBack))
      .Append(tween::Scale(m_toolName->Owner(), 1.0f, 0.3f).Ease(Ease::OutBack));
}

void ToolsShelfPosition::ShowIcon(SpritePtr toolIcon, bool unlocked) {
  m_toolIcon->sprite = std::move(toolIcon);
  m_toolIcon->color = WithAlpha(kWhite, unlocked ? 1 : kLockedAlpha);
}

void ToolsShelfView::Display() {
  BaseUIScreen::Display();
  AdsManager::Instance()->HideCrossPromo();
}

void ToolsShelfView::Hide() {
  BaseUIScreen::Hide();
  m_Refs.m_StarParticles->Stop();
}

}  // namespace salon
