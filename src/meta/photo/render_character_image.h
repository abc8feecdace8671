#pragma once

#include <array>

#include "engine/render/render_texture.h"
#include "foundation/prelude.h"

namespace engine {
class Camera;
}

namespace salon {

/// Takes square pictures of the customer's copy in the portrait studio. A picture is painted only when it is first
/// shown or saved, so one that nobody looks at costs little.
class RenderCharacterImage : public Component {
 public:
  /// Indexes `camPos`.
  enum Pose { kBeforeWork, kLevelEnd, kVipLevelEnd };

  /// Both are orthographic, and draw only when asked.
  Ref<Camera> pictureCam;
  Ref<Camera> galleryCam;
  Ref<Node> m_Background;
  Ref<Node> characterContainer;
  /// Local positions of the cameras.
  std::array<Vec3, 3> camPos{};
  /// A picture's side in pixels; it follows the device's tier.
  int textureDimensions = 1024;

  /// With `useInsta`, the phone's filtered photo instead, which is null while there is none.
  TexturePtr GetCharacterPicture(bool levelEnd, bool useInsta);
  /// Hands the `GameManager` a wide picture one second from now.
  void GetCharacterPicture();
  /// The phone's filtered photo.
  TexturePtr GetGalleryPicture();
  /// Makes the copy matte.
  void UpdateMaterials();
  /// Starts decoding the backdrop's picture, for a picture that is taken soon.
  void DecodeBackdropAhead() const;

  void OnCreate() override;

 private:
  void Aim(Pose pose, float size);
  TexturePtr Capture();

  Pose currentPosIndex = kBeforeWork;
};

}  // namespace salon
