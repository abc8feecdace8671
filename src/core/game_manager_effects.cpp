// Transitions, panel animations and the customer's pictures.

#include "character/character_controls.h"
#include "character/character_eyes_controls.h"
#include "character/character_model_refs.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_tweens.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "meta/photo/render_character_image.h"
#include "meta/photo/screenshot_handler.h"
#include "screens/level_end_view.h"
#include "screens/main_menu_view.h"

namespace salon {
namespace {

constexpr float kFlashFadeSeconds = 0.5f;
/// At this scale the foot covers the screen.
constexpr float kFlashFootScale = 15;
/// After her copy is placed in the studio, from when she stands still there.
constexpr float kPhotoSeconds = 2.5f;
/// While the level end's frozen blur hides the screen, whose frames then cost little.
constexpr float kPhotoTakenSeconds = 0.5f;

void HideGuides(CharacterControls& customer) {
  customer.SetEyelinerGuide(false);
  customer.SetEyemakeupGuide(false, 0);
}

}  // namespace

void GameManager::TransitionScreen() {
  if (transitionIsPlaying) {
    LogError("TransitionScreen was already running");
    return;
  }
  Start(PlayFlash());
}

void GameManager::DecodeTransitionPicturesAhead() const {
  const MainMenuRefs& hub = m_MainMenuView->Refs;
  const Node* roots[] = {hub.FlashContainer.Pointer(), hub.m_TransitionLogo.Pointer()};
  DecodeImagesAhead(roots);
}

Routine GameManager::PlayFlash() {
  FlashFadeInTransition();
  co_await Seconds(1);
  FlashFadeOutTransition();
}

void GameManager::FlashFadeInTransition() {
  const MainMenuRefs& hub = m_MainMenuView->Refs;
  transitionIsPlaying = true;
  hub.FlashFoot->Owner()->SetLocalScale(kFlashFootScale);
  hub.FlashBG->color = WithAlpha(kWhite, 0);
  hub.FlashContainer->SetActive(true);
  tween::Scale(hub.FlashFoot->Owner(), 1.0f, kFlashFadeSeconds).Ease(Ease::OutQuint);
  tween::Fade(hub.FlashBG, 1, kFlashFadeSeconds).Ease(Ease::InSine);
}

void GameManager::FlashFadeOutTransition() {
  const MainMenuRefs& hub = m_MainMenuView->Refs;
  tween::Scale(hub.FlashFoot->Owner(), kFlashFootScale, kFlashFadeSeconds).Ease(Ease::Linear);
  tween::Fade(hub.FlashBG, 0, kFlashFadeSeconds).Ease(Ease::Linear).OnComplete(this, [this] {
    m_MainMenuView->Refs.FlashContainer->SetActive(false);
    transitionIsPlaying = false;
  });
}

void GameManager::StopTransition(float fadeTime) {
  const Ref<Image> flash = m_MainMenuView->Refs.m_Flash;
  const auto logo = m_MainMenuView->Refs.m_TransitionLogo->GetAllInChildren<Image>();
  tween::Value(flash, logo.at(0)->color.a, 0.0f, fadeTime, [flash, logo](float alpha) {
    flash->SetAlpha(alpha);
    for (const Ref<Image>& image : logo) image->color = WithAlpha(kWhite, alpha);
  });
}

void GameManager::PlayConfetti(Vec3 position) { m_Gameplay->PlayConfetti(position); }

void GameManager::OnEntryGUI(Ref<Image> bg, Ref<Node> topSection, Ref<Node> bottomSection) {
  // An entry that is still under way would leave its passing pose as the place of rest.
  tween::KillAndComplete(bg);
  constexpr Vec3 kAway{0, 200, 0};
  const float alpha = std::exchange(bg->color.a, 0);
  const Vec3 top = topSection->Position();
  const Vec3 bottom = bottomSection->Position();
  topSection->SetPosition(top + kAway);
  bottomSection->SetPosition(bottom - kAway);
  tween::NewSequence(bg)
      .Append(tween::Fade(bg, alpha, 0.4f))
      .Insert(0.2f, tween::Move(topSection, top, 0.5f))
      .Append(tween::Move(bottomSection, bottom, 0.5f));
}

void GameManager::OnExitGUI(Ref<Image> bg, Ref<Node> topSection, Ref<Node> bottomSection) {
  constexpr Vec3 kAway{0, 500, 0};
  tween::NewSequence(bg)
      .Append(tween::Fade(bg, 0, 1))
      .Append(tween::MoveLocal(topSection, kAway, 1))
      .Append(tween::MoveLocal(bottomSection, -kAway, 1));
}

void GameManager::TweenTool(Ref<Node> tool) {
  tween::NewSequence(this).AppendInterval(1).Append(tween::PunchScale(tool, Vec3{0.1f}, 0.5f, {.vibrato = 4}));
}

void GameManager::CaptureFinalImage(bool useInsta) {
  if (useInsta) {
    SetFinalImage(true);
    return;
  }
  SpawnFinalCharacterImage();
  m_LevelEnd->refs.finalImage->sprite = nullptr;
  // Painting the photo costs about as much as a frame of the screen, and reading a kept accessory's back for the
  // gallery a few milliseconds more, so both are done ahead, each in a frame of its own that paints little.
  const auto photo = std::make_shared<TexturePtr>();
  tween::DelayedCall(this, kPhotoTakenSeconds, [this, photo] { *photo = TakeFinalImage(false); });
  tween::DelayedCall(this, kPhotoSeconds, [this, photo] { m_LevelEnd->refs.finalImage->SetTexture(*photo); });
}

void GameManager::SpawnFinalCharacterImage() {
  constexpr float kPortraitScale = 9;
  HideGuides(*GameConst.CurrentCharacter);
  const Ref<CharacterControls> copy =
      PlaceInStudio(m_Character, Vec3{kPortraitScale})->GetInChildren<CharacterControls>();
  copy->modelRefs->m_characterAnimator->SetEnabled(false);
  copy->m_Eyes->CloseEyes(false);
  HideGuides(*copy);
  m_Gameplay->m_GameplayWorldRefs->initCharacterRenderTexture->DecodeBackdropAhead();
}

void GameManager::SetFinalImage(bool useInsta) { m_LevelEnd->refs.finalImage->SetTexture(TakeFinalImage(useInsta)); }

TexturePtr GameManager::TakeFinalImage(bool useInsta) {
  const TexturePtr picture =
      m_Gameplay->m_GameplayWorldRefs->initCharacterRenderTexture->GetCharacterPicture(true, useInsta);
  // Any other picture would wait in the handler, and be saved in place of the next customer who keeps an accessory.
  if (GameConst.IsAccessoryPhoto) ScreenshotHandler::Instance()->TakeScreenshot(picture);
  return picture;
}

std::shared_ptr<Texture> GameManager::GetGalleryPicture() {
  return m_Gameplay->m_GameplayWorldRefs->initCharacterRenderTexture->GetGalleryPicture();
}

}  // namespace salon
