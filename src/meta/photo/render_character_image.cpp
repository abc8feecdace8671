/*
 * Poses the studio's camera and hands out pictures of the customer, either rendered here or taken
 * from the phone's filters. Aim sets the camera and remembers the pose, which GetGalleryPicture
 * later reuses for the gallery camera. Capture renders with whatever aim was set last, so Aim has
 * to come first.
 */
#include "meta/photo/render_character_image.h"

#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/performance_settings.h"
#include "meta/photo/filters_manager.h"

namespace salon {
namespace {

TexturePtr FilteredPhoto() {
  // Inactive objects are included because the manager sits with the phone's camera, which is
  // switched off while the phone is down. The result is the live texture, not a copy.
  const Ref<FiltersManager> filters = FindInScenes<FiltersManager>(Inactive::Include);
  return filters ? filters->GetActiveTexture() : nullptr;
}

}  // namespace

void RenderCharacterImage::OnCreate() {
  PerformanceOptimizationEvents.OnApplySettings.Add(
      this, [this](const PerformanceSettings& settings) { textureDimensions = settings.LevelEndPictureSize; });
}

TexturePtr RenderCharacterImage::GetCharacterPicture(bool levelEnd, bool useInsta) {
  if (levelEnd) {
    // A size of 0.4 takes in a fifth of the height that 2 does, so the level-end picture is the
    // closer one.
    Aim(GameManager::Instance()->isVIPLevel ? kVipLevelEnd : kLevelEnd, 0.4f);
  } else {
    Aim(kBeforeWork, 2);
  }
  UpdateMaterials();
  // GetGalleryPicture may have switched it off.
  m_Background->SetActive(true);
  return useInsta ? FilteredPhoto() : Capture();
}

void RenderCharacterImage::GetCharacterPicture() {
  Aim(kLevelEnd, GameConst.finalCamOrthoSize);
  // The camera is aimed now but renders a second later, so another Aim in between would change
  // this picture.
  tween::DelayedCall(this, 1, [this] {
    GameManager::Instance()->finalTexture = Capture();
    // Set after `finalTexture`, so whoever sees the flag finds the picture in place.
    GameManager::Instance()->allSetToCapture = true;
  });
}

TexturePtr RenderCharacterImage::GetGalleryPicture() {
  UpdateMaterials();
  m_Background->SetActive(false);
  galleryCam->Owner()->SetLocalPosition(camPos[currentPosIndex]);
  return FilteredPhoto();
}

void RenderCharacterImage::UpdateMaterials() {
  constexpr float kMatte = 0.15f;
  for (const Ref<MeshRenderer>& renderer : characterContainer->GetAllInChildren<MeshRenderer>()) {
    for (const MaterialPtr& material : renderer->OwnMaterials()) {
      // A renderer may have empty material slots, which are skipped.
      if (material) material->SetFloat("_Smoothness", kMatte);
    }
  }
}

void RenderCharacterImage::DecodeBackdropAhead() const {
  const Node* backdrop = &*m_Background;
  engine::DecodePicturesAhead({&backdrop, 1});
}

void RenderCharacterImage::Aim(Pose pose, float size) {
  currentPosIndex = pose;
  pictureCam->orthographic_size = size;
  pictureCam->Owner()->SetLocalPosition(camPos[pose]);
}

TexturePtr RenderCharacterImage::Capture() {
  // A new target for every picture keeps those handed out earlier from being painted over.
  pictureCam->target = RenderTexture::Create(textureDimensions, textureDimensions, RenderTexture::Use::Photo);
  pictureCam->Render();
  // Takes the texture off the camera, which is left without a target.
  return std::exchange(pictureCam->target, nullptr);
}

}  // namespace salon
