/*
 * Shows the skin offer and passes the player's choice back. Show fills the buttons and slides the
 * panel in; a tap leads to the manager's callback, at once or by way of a video, and the manager's
 * OnSkinsViewHide then slides the panel out. Show and Hide each stop the running routines first,
 * so that only the latest slide goes on.
 */
#include "meta/skin_unlock_view.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_blur.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "foundation/extension_methods.h"
#include "foundation/sounds_controller.h"
#include "meta/skin_unlock_manager.h"
#include "screens/text_message_handler.h"

namespace salon {

void SkinUnlockButton::Initialize(const Skin& skinData, Callback<SkinUnlockButton&> action) {
  // The same buttons serve each offer, so an earlier action would otherwise run as well.
  m_button->OnClick.Clear();
  m_button->OnClick.Add(this, [this, action] {
    tween::Scale(Owner(), 0.85f, 0.5f).Ease(Ease::OutElastic);
    action(*this);
  });
  m_skinInfo = skinData;
  m_text->text = skinData.m_name;
  m_icon->sprite = skinData.m_skinIcon;
  m_RV->SetActive(skinData.m_skinState == Skin::state::isRV);
}

void SkinUnlockView::OnStart() {
  SkinUnlockManager::Instance()->OnSkinsViewShow.Add(this, &SkinUnlockView::Show);
  SkinUnlockManager::Instance()->OnSkinsViewHide.Add(this, &SkinUnlockView::Hide);
}

void SkinUnlockView::OnUpdate() {
  constexpr float kFadeRate = 3;
  float& alpha = m_blurCanvasGroup->alpha;
  // At 60 frames a second this closes 3/60, or 5%, of the gap each frame; the cap stops a frame
  // longer than a third of a second from overshooting.
  alpha = Lerp(alpha, m_doBlur ? 1.0f : 0.0f, std::min(1.0f, kFadeRate * Time.Delta()));
}

void SkinUnlockView::Show(const std::vector<Skin>& skins, const Callback<const Skin&>& callback) {
  for (size_t i = 0; i < skins.size(); ++i) {
    m_buttons.at(i)->Initialize(skins[i], {this, &SkinUnlockView::OnSkinButtonPressed});
  }
  m_hideCallback = callback;
  choosing_ = true;
  m_skinsUnlockPanel->SetActive(true);
  // A SlideOut still waiting would switch the panel off during the new offer.
  StopRoutines();
  Start(SlideIn());
}

void SkinUnlockView::Hide() {
  LogInfo("OnSkinsViewHide");
  choosing_ = false;
  StopRoutines();
  Start(SlideOut());
}

Routine SkinUnlockView::SlideIn() {
  m_anim->SetBool("in", true);
  co_await Seconds(1);
  m_doBlur = true;
  m_blur->Capture();
}

Routine SkinUnlockView::SlideOut() {
  m_anim->SetBool("in", false);
  m_doBlur = false;
  co_await Seconds(1);
  m_blur->Release();
  m_skinsUnlockPanel->SetActive(false);
}

void SkinUnlockView::OnSkinButtonPressed(SkinUnlockButton& skinButton) {
  // A tap on the leaving panel would undo the choice, or ask for the video again.
  if (!choosing_) return;
  const Skin skin = skinButton.m_skinInfo;
  if (skin.m_skinState != Skin::state::isRV) {
    m_hideCallback(skin);
  } else if (AdsManager::Instance()->IsRewardedAdLoaded()) {
    // Holds its own copy of the skin, as the button may be filled anew before this runs.
    const auto take = [this, skin] {
      SoundsController::PlaySound(SoundType::Confetti);
      m_hideCallback(skin);
    };
    AdsManager::Instance()->ShowRewardedAd("SkinUnlock", {this, take});
  } else {
    return TextMessageHandler::ShowTextMessage("Loading Ad, please wait...");
  }
  PlayClickFeedback();
}

}  // namespace salon
