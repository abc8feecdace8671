#include "meta/photo/gallery_view.h"

#include "core/game_const.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "meta/photo/screenshot_handler.h"

namespace salon {

void ShotView::ShowPhoto(SpritePtr photo) {
  m_Image->sprite = std::move(photo);
  m_UnloadedImage->SetActive(false);
  m_Container->SetActive(true);
}

void ShotView::UpdateColor(Color color) { m_MainBg->color = m_ShotBg->color = color; }

void ShotView::UpdateLikes() {
  const int thousands = Random.Int(80, 100);
  m_Likes->text = fmt::format("{},{}", thousands, Random.Int(100, 1000));
}

namespace {

/// A card shows a photo at 184 units, some 370 pixels on a phone, where the mipmaps of the whole photo would be looked
/// up no larger than this.
constexpr int kLongestShownSide = 512;

SpritePtr LoadPhoto(int slot) {
  const SpritePtr photo = ScreenshotHandler::LoadSprite(ScreenshotHandler::PathOf(slot));
  return photo ? Sprite::Create(Texture::ShrunkToFit(photo->texture, kLongestShownSide)) : nullptr;
}

}  // namespace

void GalleryController::OnEnable() {
  // The ring's next slot would not do: it is the same again after a full round.
  const int written = ScreenshotHandler::Instance()->PhotosWritten();
  if (written != imageCount) {
    Start(LoadGallery(written));
  } else if (photosPutAway) {
    for (int slot = 0; slot < std::ssize(m_ImageList); ++slot) {
      if (m_ImageList[slot]->m_Container->ActiveSelf()) m_ImageList[slot]->m_Image->sprite = LoadPhoto(slot);
    }
  }
  photosPutAway = false;
}

void GalleryController::OnDisable() {
  // Sixteen photos are tens of megabytes; they are read again when the gallery is next shown.
  for (const Ref<ShotView>& card : m_ImageList) card->m_Image->sprite = nullptr;
  photosPutAway = true;
}

Routine GalleryController::LoadGallery(int totalImages) {
  m_EmptyNotification->SetActive(false);
  m_Loading->SetActive(true);
  m_ContentTransform->SetActive(false);
  while (std::ssize(m_ImageList) < GameConst.MaxPics) {
    m_ImageList.push_back(Clone(m_ShotTemplate, m_ContentTransform));
    co_await NextFrame();
  }

  for (int slot = 0; slot < GameConst.MaxPics; ++slot) {
    const SpritePtr photo = LoadPhoto(slot);
    if (!photo) continue;
    ShotView& card = *m_ImageList[slot];
    card.ShowPhoto(photo);
    card.UpdateLikes();
    card.UpdateColor(m_BgColors.at(slot % m_BgColors.size()));
  }
  m_Loading->SetActive(false);
  m_ContentTransform->SetActive(true);
  m_EmptyNotification->SetActive(
      std::ranges::none_of(m_ImageList, [](const Ref<ShotView>& card) { return card->m_Container->ActiveSelf(); }));
  imageCount = totalImages;
}

void GalleryView::OnCreate() { m_Refs->m_Close->OnClick.Add(this, &GalleryView::CloseButtonClicked); }

void GalleryView::CloseButtonClicked() {
  m_UIObject->SetActive(false);
  AdsManager::Instance()->ShowCrossPromo();
}

}  // namespace salon
