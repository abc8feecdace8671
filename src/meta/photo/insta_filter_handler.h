#pragma once

#include <string>

#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace salon {

class cameraController;
class FiltersManager;

/// The phone that slides up to photograph the finished customer.
class InstaFilterHandler : public Component {
 public:
  Ref<Node> m_interface;
  /// The phone's camera, with its orbit and the filters' manager.
  Ref<Node> m_cameraGroup;
  Ref<cameraController> m_instaCameraController;
  Ref<FiltersManager> m_filtersManager;
  /// Its material has the slot "_Size".
  Ref<Image> m_staticBlur;
  Ref<Image> m_flash;
  Ref<Button> m_shutterButton;
  /// The switch "show" leads to the state "Phone Up".
  Ref<Animator> m_animator;
  Ref<Text> m_videoNotLoadedYet;
  Ref<Text> m_clockText;
  /// The phone, and the local position at which it rests, clear of the banner.
  Ref<Node> m_phoneGroup;
  Vec3 m_bannerOffset{0};
  Ref<Node> m_filtersPanel;
  /// What the filters' thumbnails are made from.
  TexturePtr m_profileTexture;

  /// With a copy of the photo, once the phone is up.
  Event<TexturePtr> OnProfilePictureGenerated;

  /// `callback`, if there is one, becomes what the shutter does.
  void Show(Callback<> callback = {});
  /// With a flash.
  void Hide();
  bool IsShown() const { return m_interface->ActiveSelf(); }
  void ShowTextMessage(const std::string& message);

  void OnUpdate() override;

 private:
  Routine show(bool val);
  Routine RaisePhone();
  Routine LowerPhone();
  void SetShown(bool shown);

  float m_size = 0;
};

/// The level-end screen's camera button. It is there while the filters are switched on, and what the phone then takes
/// goes to the gallery.
class PhoneButton : public Component {
 public:
  /// On a node below this one.
  Ref<Button> button;
  Ref<InstaFilterHandler> phone;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TakePhoto();
};

}  // namespace salon
