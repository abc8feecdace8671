#pragma once

#include <filesystem>

#include "engine/render/sprite.h"
#include "foundation/singleton.h"

namespace salon {

/// Keeps the gallery's photos, as a ring of `GameConst.MaxPics` PNG files in the player's data folder.
class ScreenshotHandler : public Singleton<ScreenshotHandler> {
 public:
  /// The picture is written once the level has ended and `GameConst.IsAccessoryPhoto` is set, which it then clears. One
  /// that is still to be painted is painted in that frame, and written from the next.
  void TakeScreenshot(TexturePtr texture) { myPictureTexture = std::move(texture); }

  static std::filesystem::path PathOf(int slot);
  /// The slot that the next photo goes to.
  static int NextSlot();
  /// The next slot cannot tell: it is 0 again when the ring is full.
  static bool HasPhotos();
  /// Since the launch.
  int PhotosWritten() const { return written_; }
  /// Null, with a log line, for a file that is missing or damaged.
  static SpritePtr LoadSprite(const std::filesystem::path& path);

  void OnLateUpdate() override;

 private:
  /// Null while there is nothing to write.
  TexturePtr myPictureTexture;
  int written_ = 0;
};

}  // namespace salon
