#include "meta/photo/screenshot_handler.h"

#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/settings_store.h"
#include "engine/core/jobs.h"
#include "engine/render/png_encoder.h"
#include "engine/render/render_texture.h"
#include "engine/storage/storage.h"
#include "services/services.h"

namespace salon {
namespace {

constexpr char kNextSlotKey[] = "Screenshot";
constexpr int kLeastMemoryMegabytes = 10;

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

std::filesystem::path ScreenshotHandler::PathOf(int slot) {
  return Folders.data / fmt::format("CameraScreenshot{}.png", slot);
}

int ScreenshotHandler::NextSlot() { return Wrap(SettingsStore::GetInt(kNextSlotKey), GameConst.MaxPics); }

bool ScreenshotHandler::HasPhotos() { return Exists(PathOf(0)); }

SpritePtr ScreenshotHandler::LoadSprite(const std::filesystem::path& path) {
  if (!Exists(path)) {
    LogInfo("There is no photo {}", path.filename().string());
    return nullptr;
  }
  const TexturePtr photo = Texture::ReadPng(path);
  if (!photo) {
    LogWarning("The photo {} is damaged", path.filename().string());
    return nullptr;
  }
  photo->mipmaps = true;
  return Sprite::Create(photo);
}

void ScreenshotHandler::OnLateUpdate() {
  if (!myPictureTexture || !GameManager::Instance()->isLevelEnd || !GameConst.IsAccessoryPhoto) return;
  if (services::Config().device.system_memory_mb < kLeastMemoryMegabytes) return;
  // Painting a photo costs about as much as a frame of the screen, so it is read back in the frame after.
  const auto* picture = dynamic_cast<const RenderTexture*>(myPictureTexture.get());
  if (picture && picture->PaintPending()) return;

  const int slot = NextSlot();
  const TexturePtr photo = std::exchange(myPictureTexture, nullptr);
  // The photo stays on show at the level end, but the pixels read back for the file are not needed again.
  const auto* target = dynamic_cast<const RenderTexture*>(photo.get());
  std::vector<Color32> pixels = target ? target->TakePixels() : photo->Pixels();
  // Compressing and writing it take a while, so they are done on the side, and the ring moves on in the next frame.
  RunJob(
      this,
      [pixels = std::move(pixels), width = photo->Width(), path = PathOf(slot)] {
        return TryWriteFileAtomically(path, EncodePng(pixels, width));
      },
      [this, slot](const std::optional<std::string>& complaint) {
        if (complaint) {
          LogError("{}", *complaint);
          return;
        }
        SettingsStore::SetInt(kNextSlotKey, (slot + 1) % GameConst.MaxPics);
        ++written_;
        GameConst.IsAccessoryPhoto = false;
        GameConst.IsMaleCharacter = false;
      });
}

}  // namespace salon
