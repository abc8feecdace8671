// Opening a gift box: its skin, the cash, and the next box moving up.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/snap_list.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/layers.h"
#include "foundation/sounds_controller.h"
#include "meta/gift_box.h"
#include "meta/gift_pack_view.h"
#include "meta/tool_skin_view.h"

namespace salon {

// The box opens for 1 second, then the prize appears and RemoveGift starts its own sequence, which
// ends 2.2 seconds later in CloseGap. Meanwhile the slot and the cash follow at 1.5 seconds and
// the box is switched off at 1.75. For the last box there is no such sequence, so opening_ stays
// true until ResetView.
Routine GiftPackView::GiftPackOpenAnimation() {
  constexpr float kLidHeight = 50;
  opening_ = true;
  m_Refs.scrollRect->SetEnabled(false);
  const Ref<GiftBoxRefs> box = active_;
  box->giftBoxAnimator->Play("Open");
  co_await Seconds(1);

  SoundsController::PlaySound(SoundType::GiftOpen);
  tween::MoveY(box->giftBoxLid, kLidHeight, 2);
  tween::Scale(box->giftBox, 0.0f, 0.5f);
  if (!m_Refs.m_Confetti->IsPlaying()) m_Refs.m_Confetti->Play();
  // Without a skin the prize and the slot are left out, but the cash still counts and the box
  // still goes.
  const SkinData* skin = UnlockSkinAndGetModel(box->giftBoxIndex);
  if (skin) ShowTool(*skin);
  m_Refs.m_CloseText->text = "I DONT WANT MORE GIFTS";
  if (cashSlotsEnabled) GameManager::Instance()->giftCashAnimation = true;
  RemoveGift();
  co_await Seconds(0.5f);

  if (cashSlotsEnabled) {
    if (skin) ShowToolSkinInSlot(box->giftBoxIndex, *skin);
    UpdateGiftUnlockCash();
  }
  co_await Seconds(0.25f);
  box->giftBox->SetActive(false);
}

const SkinData* GiftPackView::UnlockSkinAndGetModel(int giftBoxIndex) const {
  // The shorter list sets the limit: with three tool ids and two skin ids, index 2 gives null.
  if (giftBoxIndex >= std::min(std::ssize(gift_.ToolID), std::ssize(gift_.ToolSkinID))) return nullptr;
  return GameManager::Instance()->m_toolSkinView->toolSkinsDataObject->UnlockToolSkin(gift_.ToolID[giftBoxIndex],
                                                                                      gift_.ToolSkinID[giftBoxIndex]);
}

void GiftPackView::ShowTool(const SkinData& skin) {
  // It goes when the box's panel does.
  const Ref<Node> prize = Clone(skin.modelTemplate, active_->giftBox->Parent());
  // The prize hangs beside the box, not inside it, since the box itself shrinks to zero and is
  // switched off.
  prize->Scaled(40)->At({0, 7, -100})->Turned({0, 0, 15})->OnLayer(layers::kInterface)->SetActive(true);
  tween::Scale(prize, 100.0f, 0.5f);
  tween::NewSequence(prize).Append(tween::MoveLocalY(prize, 80, 0.25f)).Append(tween::MoveLocalY(prize, 10, 0.25f));
  // The linear ease keeps the spin even from one loop to the next.
  tween::RotateLocal(prize, {0, 360, 0}, 2, Turn::AddLocal).Ease(Ease::Linear).Loops(kForever);
}

void GiftPackView::ShowToolSkinInSlot(int giftBoxIndex, const SkinData& skin) {
  const GiftSlot& slot = m_Refs.slots.at(giftBoxIndex);
  slot.placeholder->SetActive(false);
  slot.icon->sprite = skin.currentSkinSprite;
  slot.icon->Owner()->SetActive(true);
  // The icon is put at the start point before its tween, which moves it from wherever it is to the
  // slot.
  slot.icon->Frame()->SetAnchoredPosition(m_Refs.toolSkinIconStartPosition->AnchoredPosition());
  tween::MoveAnchored(slot.icon->Frame(), slot.endPosition->AnchoredPosition(), 0.4f).Ease(Ease::OutBounce);
  slot.name->text = skin.name;
  slot.name->Owner()->SetActive(true);
}

void GiftPackView::UpdateGiftUnlockCash() {
  // The whole reward after the first, second and third box. This one has not been counted yet.
  constexpr std::array kRewards{100, 500, 1000};
  // With giftsAvailable at 3 this is 0 and the total becomes 100; at 2 it is 1 and the total is
  // replaced by 500, not raised to 600. Outside the table the total stays as it was.
  const int opened = GameManager::kGiftBoxes - GameManager::Instance()->giftsAvailable;
  if (opened >= 0 && opened < std::ssize(kRewards)) giftUnlockCash = kRewards[opened];
  m_Refs.giftUnlockCash->text = fmt::format("{}£\t", giftUnlockCash);
}

void GiftPackView::RemoveGift() {
  // With fewer than two gifts left, no other box has to move up.
  if (GameManager::Instance()->giftsAvailable < 2) return;
  const int opened = m_Refs.snapList->CurrentPanel();
  const Sequence removal =
      tween::NewSequence(this).AppendInterval(1.5f).Append(tween::Scale(active_->Owner(), 0.0f, 0.5f));

  // The boxes after it move up, or else those before it.
  constexpr float kSlideAtSeconds = 2;
  const bool is_last = opened + 1 == std::ssize(m_GiftBoxRefs);
  // Of three panels, opening panel 1 moves panel 2 by -135; opening panel 2 moves panels 0 and 1
  // by +135.
  for (int i = is_last ? 0 : opened + 1; i < (is_last ? opened : std::ssize(m_GiftBoxRefs)); ++i) {
    const Ref<Node> panel = m_GiftBoxRefs[i]->Owner();
    const float place = panel->LocalPosition().x + (is_last ? kPitch : -kPitch);
    removal.Insert(kSlideAtSeconds, tween::MoveLocalX(panel, place, 0.2f).Ease(Ease::Linear));
  }
  // Kept in a member so that ResetView can stop it before CloseGap touches a row that has been
  // cleared.
  removal_ = removal.OnComplete(this, [this, opened] { CloseGap(opened); });
}

// Both lists lose the same index, so that CurrentPanel() still matches m_GiftBoxRefs when the
// event makes ChangeActiveGiftBox pick the next box. Taps are let through only after that.
void GiftPackView::CloseGap(int panel) {
  m_GiftBoxRefs.erase(m_GiftBoxRefs.begin() + panel);
  m_Refs.snapList->RemovePanel(panel);
  m_Refs.snapList->OnPanelChanged.Raise();
  m_Refs.scrollRect->SetEnabled(true);
  opening_ = false;
}

}  // namespace salon
