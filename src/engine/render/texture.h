#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// One pixel, eight bits a channel, alpha not premultiplied.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Color32&) const = default;
};

/// Clamps to 0..1 and rounds to the nearest step.
Color32 ToColor32(const Color& color);
Color ToColor(Color32 pixel);

class Texture;
class RenderTexture;
using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

namespace gpu {
struct Image;
}

/// An RGBA8 picture. Row 0 is the bottom (v = 0) everywhere. Edits reach the screen by themselves.
class Texture {
 public:
  enum class Wrap { Clamp, Repeat };

  static TexturePtr Create(int width, int height, Color32 fill = {});
  /// `pixels` holds width x height entries, row by row from the bottom.
  static TexturePtr Create(int width, int height, std::vector<Color32> pixels);
  /// Reads a PNG file at once. Empty when it is missing or damaged.
  static TexturePtr ReadPng(const std::filesystem::path& file);
  /// `texture` halved, as its mipmaps are, until neither side is longer than `longest_side`; itself when it fits. Drawn
  /// where the mipmaps of the whole would be looked up, it looks just the same.
  static TexturePtr ShrunkToFit(TexturePtr texture, int longest_side);
  /// The picture at an asset path, not cached (see `LoadTexture`). It is decoded when first needed.
  static TexturePtr FromAsset(std::string_view path);

  /// Brings those assets to the device that are not there, decoding them side by side.
  static void UploadTogether(std::vector<const Texture*> textures);
  /// Starts decoding, on another thread, those assets among `groups` that are neither on the device nor decoded, so
  /// that the frame that first shows them need not wait, and keeps those on the device there. What is not shown soon
  /// after is dropped again, and so is the rest of a group soon after one of its pictures is first shown.
  static void DecodeAhead(std::span<const std::vector<const Texture*>> groups);
  /// Frees the memory of assets that have not been needed lately; they are read again when they are. Once a frame.
  static void ReleaseIdleAssets();
  /// Brings a few of the assets that have been decoded ahead to the device, so that the frame that first shows them
  /// need not. Only while the screen is painted; once a painting of it, while the rasteriser draws its models.
  static void UploadDecodedAhead();

  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  size_t PixelCount() const { return static_cast<size_t>(width_) * height_; }

  /// Valid until the texture changes or the frame ends. For a render texture this is the read-back.
  virtual const std::vector<Color32>& Pixels() const;
  /// Coordinates outside the picture are clamped.
  Color32 Pixel(int x, int y) const;
  /// Bilinear, following `wrap`.
  Color Sample(Vec2 uv) const;

  /// For writing in place; ask again for each later edit. Throws for a render texture.
  virtual std::span<Color32> EditPixels();
  void SetPixels(std::span<const Color32> pixels);
  void SetPixel(int x, int y, Color32 pixel);

  /// A plain texture with the same pixels and settings.
  TexturePtr Copy() const;
  /// The bytes of a PNG file.
  std::string EncodePng() const;
  /// False when the file could not be written.
  [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

  /// Changes whenever the pixels do.
  std::uint64_t Revision() const { return revision_; }
  /// The up-to-date copy on the graphics device.
  virtual const gpu::Image& OnDevice() const;
  virtual bool IsPremultiplied() const { return false; }

  std::string name;
  Wrap wrap = Wrap::Clamp;  ///< Assets repeat. Sprites and widgets always clamp.
  bool mipmaps = false;     ///< Smooths the picture where it is shown small. Assets have them.

 protected:
  /// Notes that a painting shows it now.
  virtual void Shown() const;
  /// Notes that a picture that is shown now shows `textures`, as painted before, so that they keep their place on the
  /// device as if drawn just now.
  static void StillShown(std::span<const Texture* const> textures);

  mutable std::vector<Color32> pixels_;
  mutable std::shared_ptr<gpu::Image> image_;
  mutable std::uint64_t revision_ = 1;

 private:
  struct AheadBatch;

  size_t IndexOf(int x, int y) const;
  bool IsUneditedAsset() const { return !file_.empty() && revision_ == 1; }
  bool IsOnDevice() const;
  void Upload(std::span<const Color32> pixels, const std::vector<std::vector<Color32>>& smaller) const;
  /// Frees the assets on the device beyond the budget, the longest undrawn first, but none drawn since `drawn_since`
  /// nor any brought there ahead that still waits to be shown.
  static void KeepWithinBudget(std::int64_t drawn_since);
  /// Whether one brought to the device ahead, or kept there for a coming scene, still waits to be shown.
  bool AwaitsShowing() const;
  /// Keeps it on the device for the scene that `batch` is decoded for.
  void AwaitShowing(const std::shared_ptr<AheadBatch>& batch, bool found_on_device) const;
  struct Decoding;
  /// The pixels and smaller levels, when `DecodeAhead` has started on them. Used only once.
  std::shared_ptr<Decoding> TakeDecoding() const;

  int width_;
  int height_;
  std::filesystem::path file_;  ///< Of an asset.
  mutable std::int64_t read_frame_ = 0;
  mutable std::int64_t drawn_frame_ = 0;
  mutable std::uint64_t uploaded_revision_ = 0;
  mutable std::shared_ptr<Decoding> decoding_;
  mutable std::int64_t decoding_frame_ = 0;
  /// When it was brought to the device ahead, or found there when it was to be decoded ahead, and with which others it
  /// was to be decoded; none if it never was.
  mutable std::int64_t ahead_frame_ = 0;
  mutable std::shared_ptr<AheadBatch> ahead_batch_;
  /// One found there waits for the others, as it may be shown before them, as well as in the scene that they are for.
  mutable bool found_on_device_ = false;
};

}  // namespace engine
