#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/base_ui_screen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace salon {

/// A card of the gallery.
class ShotView : public Component {
 public:
  Ref<Image> m_Image;
  Ref<Text> m_Likes;
  Ref<Image> m_MainBg;
  Ref<Image> m_ShotBg;
  /// Shown until there is a photo, and the frame that is shown from then on.
  Ref<Node> m_UnloadedImage;
  Ref<Node> m_Container;

  void ShowPhoto(SpritePtr photo);
  void UpdateColor(Color color);
  /// Makes up a number.
  void UpdateLikes();
};

/// Fills a card for each slot of the photo ring, whenever it is shown after a new photo.
class GalleryController : public Component {
 public:
  Ref<ShotView> m_ShotTemplate;
  Ref<Node> m_ContentTransform;
  /// The cards take them in turn.
  std::vector<Color> m_BgColors;
  Ref<Button> m_Close;
  Ref<Node> m_Loading;
  Ref<Node> m_EmptyNotification;

  const std::vector<Ref<ShotView>>& Cards() const { return m_ImageList; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine LoadGallery(int totalImages);

  std::vector<Ref<ShotView>> m_ImageList;
  /// The photos written by the time of the last fill that ran to its end.
  std::optional<int> imageCount;
  /// The cards let go of their photos while the gallery is hidden.
  bool photosPutAway = false;
};

class GalleryView : public BaseUIScreen {
 public:
  /// Lies under the screen's root.
  Ref<GalleryController> m_Refs;

  void ShowGallery() { m_UIObject->SetActive(true); }
  void CloseButtonClicked();

  void OnCreate() override;
};

}  // namespace salon
