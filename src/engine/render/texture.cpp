#include "engine/render/texture.h"

#include <stb_image.h>

#include <cstring>
#include <future>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/mipmaps.h"
#include "engine/render/png_decoder.h"
#include "engine/render/png_encoder.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;
constexpr int kIdleFrames = 30;
/// How long a picture decoded ahead waits to be shown: a walk to the first step takes up to about five seconds.
constexpr int kAheadFrames = 300;
/// About what the hub and one treatment show; 21 MB with their mipmaps. The pictures of a screen left earlier are
/// decoded again, side by side, when it comes back.
constexpr size_t kMostPixelsOnDevice = 4'000'000;
/// How much of what was decoded ahead is brought to the device in one frame, give or take one picture.
constexpr size_t kMostPixelsUploadedAhead = 300'000;

RunGlobal<std::vector<std::weak_ptr<Texture>>> assets;

bool IsPossibleSize(int width, int height) {
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

/// Reads only the file's header.
std::optional<glm::ivec2> PictureSize(const std::filesystem::path& file) {
  glm::ivec2 size;
  if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr) || !IsPossibleSize(size.x, size.y)) return std::nullopt;
  return size;
}

/// Empty unless the file holds a picture of that size.
std::vector<Color32> Decode(const std::filesystem::path& file, glm::ivec2 size) {
  if (const std::optional<std::string> bytes = ReadFile(file)) {
    if (std::optional<std::vector<Color32>> pixels = DecodePlainPng(*bytes, size)) return *std::move(pixels);
  }
  glm::ivec2 found{0};
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(file.c_str(), &found.x, &found.y, nullptr, kChannels),
                                                        stbi_image_free);
  if (!bytes || found != size) return {};
  const size_t width = size.x;
  std::vector<Color32> pixels(width * size.y);
  for (int row = 0; row < size.y; ++row) {
    std::memcpy(&pixels[row * width], bytes.get() + (size.y - 1 - row) * width * kChannels, width * kChannels);
  }
  return pixels;
}

}  // namespace

Color32 ToColor32(const Color& color) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(value > 0.0f ? std::min(value, 1.0f) * 255.0f + 0.5f : 0.0f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color ToColor(Color32 pixel) { return Color(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f; }

Texture::Texture(int width, int height) : width_(width), height_(height) {
  if (!IsPossibleSize(width, height)) throw Fault(fmt::format("A texture cannot be {} x {}", width, height));
}

TexturePtr Texture::Create(int width, int height, Color32 fill) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->pixels_.assign(texture->PixelCount(), fill);
  return texture;
}

TexturePtr Texture::Create(int width, int height, std::vector<Color32> pixels) {
  auto texture = std::make_shared<Texture>(width, height);
  if (pixels.size() != texture->PixelCount()) throw Fault("The pixels do not fit the texture");
  texture->pixels_ = std::move(pixels);
  return texture;
}

TexturePtr Texture::ReadPng(const std::filesystem::path& file) {
  const std::optional<glm::ivec2> size = PictureSize(file);
  std::vector<Color32> pixels = size ? Decode(file, *size) : std::vector<Color32>{};
  if (pixels.empty()) return nullptr;
  TexturePtr texture = Create(size->x, size->y, std::move(pixels));
  texture->name = file.stem();
  texture->mipmaps = true;
  return texture;
}

TexturePtr Texture::ShrunkToFit(TexturePtr texture, int longest_side) {
  glm::ivec2 size{texture->width_, texture->height_};
  if (std::max(size.x, size.y) <= longest_side) return texture;
  std::vector<Color32> pixels = gpu::Halved(texture->Pixels(), size);
  for (size = gpu::HalfSize(size); std::max(size.x, size.y) > longest_side; size = gpu::HalfSize(size)) {
    pixels = gpu::Halved(pixels, size);
  }
  TexturePtr shrunk = Create(size.x, size.y, std::move(pixels));
  shrunk->name = texture->name;
  shrunk->wrap = texture->wrap;
  shrunk->mipmaps = texture->mipmaps;
  return shrunk;
}

TexturePtr Texture::FromAsset(std::string_view path) {
  const std::optional<std::filesystem::path> file = FindAssetFile(path, ".png");
  const std::optional<glm::ivec2> size = file ? PictureSize(*file) : std::nullopt;
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(size->x, size->y);
  texture->file_ = *file;
  texture->name = file->stem();
  texture->wrap = Wrap::Repeat;
  texture->mipmaps = true;
  assets.push_back(texture);
  return texture;
}

namespace {

using Levels = std::pair<std::vector<Color32>, gpu::Mipmaps>;

Levels DecodeLevels(const std::filesystem::path& file, glm::ivec2 size, bool mipmaps) {
  Levels levels{Decode(file, size), {}};
  if (mipmaps && !levels.first.empty()) levels.second = gpu::MipmapsOf(levels.first, size);
  return levels;
}

}  // namespace

/// Pictures decoded ahead that come into view together, such as a customer's or a tool's. Once the first of them is
/// shown, those that were not are hardly needed soon.
struct Texture::AheadBatch {
  std::int64_t first_shown = -1;

  bool ShownBefore(std::int64_t frame) const { return first_shown >= 0 && first_shown < frame; }
};

struct Texture::Decoding {
  std::future<Levels> levels;
  bool mipmaps = false;
  std::shared_ptr<AheadBatch> batch;
};

namespace {

/// Pictures decoded ahead, one after another on a thread of their own, so that the frames meanwhile hardly notice.
struct AheadJob {
  std::filesystem::path file;
  glm::ivec2 size;
  bool mipmaps;
  std::promise<Levels> levels;
};
struct AheadWorkers {
  std::vector<std::future<void>> running;  ///< Waited for when the run ends.
};
RunGlobal<AheadWorkers> ahead_workers;
struct UploadsAhead {
  /// When the screen last painted pictures; undrawn play brings none to the device ahead.
  std::int64_t painted_frame = -1;
  /// Whether some pictures decoded ahead may not be on the device yet.
  bool waiting = false;
};
RunGlobal<UploadsAhead> uploads_ahead;

}  // namespace

std::shared_ptr<Texture::Decoding> Texture::TakeDecoding() const {
  // An edit since, or a change of mind about mipmaps, leaves it useless.
  if (!decoding_ || !IsUneditedAsset() || decoding_->mipmaps != mipmaps) return decoding_ = nullptr;
  if (decoding_->batch->first_shown < 0) decoding_->batch->first_shown = Time.Frame();
  return std::exchange(decoding_, nullptr);
}

const std::vector<Color32>& Texture::Pixels() const {
  read_frame_ = Time.Frame();
  if (pixels_.empty() && !file_.empty()) {
    if (const std::shared_ptr<Decoding> decoding = TakeDecoding()) pixels_ = decoding->levels.get().first;
    if (pixels_.empty()) pixels_ = Decode(file_, {width_, height_});
    if (pixels_.empty()) Log(LogLevel::Fault, fmt::format("The picture {} is damaged", file_.string()));
  }
  pixels_.resize(PixelCount());
  return pixels_;
}

size_t Texture::IndexOf(int x, int y) const {
  return static_cast<size_t>(std::clamp(y, 0, height_ - 1)) * width_ + std::clamp(x, 0, width_ - 1);
}

Color32 Texture::Pixel(int x, int y) const { return Pixels()[IndexOf(x, y)]; }

Color Texture::Sample(Vec2 uv) const {
  const Vec2 place = uv * Vec2(width_, height_) - 0.5f;
  const glm::ivec2 corner = glm::floor(place);
  const Vec2 share = place - Vec2(corner);
  const auto at = [&](int right, int up) {
    const glm::ivec2 pixel = corner + glm::ivec2(right, up);
    if (wrap == Wrap::Clamp) return ToColor(Pixel(pixel.x, pixel.y));
    return ToColor(Pixel(engine::Wrap(pixel.x, width_), engine::Wrap(pixel.y, height_)));
  };
  return Lerp(Lerp(at(0, 0), at(1, 0), share.x), Lerp(at(0, 1), at(1, 1), share.x), share.y);
}

std::span<Color32> Texture::EditPixels() {
  Pixels();
  ++revision_;
  return pixels_;
}

void Texture::SetPixels(std::span<const Color32> pixels) {
  if (pixels.size() != PixelCount()) throw Fault("The pixels do not fit the texture");
  std::ranges::copy(pixels, EditPixels().begin());
}

void Texture::SetPixel(int x, int y, Color32 pixel) { EditPixels()[IndexOf(x, y)] = pixel; }

TexturePtr Texture::Copy() const {
  TexturePtr copy = Create(width_, height_, Pixels());
  copy->name = name;
  copy->wrap = wrap;
  copy->mipmaps = mipmaps;
  return copy;
}

std::string Texture::EncodePng() const { return engine::EncodePng(Pixels(), width_); }

bool Texture::WritePng(const std::filesystem::path& file) const { return WriteFileAtomically(file, EncodePng()); }

bool Texture::IsOnDevice() const { return image_ && image_->texture.IsAlive() && uploaded_revision_ == revision_; }

void Texture::Upload(std::span<const Color32> pixels, const gpu::Mipmaps& smaller) const {
  // An edited picture is written over the copy that it has there: new memory for a large one takes milliseconds, page
  // by page, as a mask painted in every frame or letters added to their sheet would take it again and again.
  if (image_ && image_->Fits({width_, height_}, smaller)) {
    image_->Rewrite(pixels, smaller);
  } else {
    image_ = std::make_shared<gpu::Image>(gpu::Image::FromPixels({width_, height_}, pixels, smaller));
  }
  uploaded_revision_ = revision_;
}

bool Texture::AwaitsShowing() const {
  return ahead_batch_ && ahead_frame_ >= Time.Frame() - kAheadFrames &&
         !ahead_batch_->ShownBefore(Time.Frame() - kIdleFrames);
}

void Texture::AwaitShowing(const std::shared_ptr<AheadBatch>& batch, bool found_on_device) const {
  ahead_frame_ = Time.Frame();
  ahead_batch_ = batch;
  found_on_device_ = found_on_device;
}

void Texture::Shown() const {
  drawn_frame_ = Time.Frame();
  if (ahead_batch_ && !found_on_device_ && ahead_batch_->first_shown < 0) ahead_batch_->first_shown = Time.Frame();
}

const gpu::Image& Texture::OnDevice() const {
  Shown();
  if (IsOnDevice()) return *image_;
  if (const std::shared_ptr<Decoding> decoding = pixels_.empty() ? TakeDecoding() : nullptr) {
    if (auto [pixels, smaller] = decoding->levels.get(); !pixels.empty()) {
      read_frame_ = Time.Frame();
      Upload(pixels, smaller);
      return *image_;
    }
  }
  Upload(Pixels(), mipmaps ? gpu::MipmapsOf(Pixels(), {width_, height_}) : gpu::Mipmaps{});
  return *image_;
}

void Texture::StillShown(std::span<const Texture* const> textures) {
  for (const Texture* texture : textures) texture->drawn_frame_ = Time.Frame();
}

void Texture::UploadTogether(std::vector<const Texture*> textures) {
  // What this painting shows stays, and what was shown before the last frame makes room for what comes new, rather than
  // both being on the device until the next look at idle ones. What the last frame showed stays too: a picture painted
  // within the frame, such as a photo or a bake, comes before the screen's own painting, which would bring those
  // pictures back at once, decoding their files again.
  uploads_ahead.painted_frame = Time.Frame();
  for (const Texture* texture : textures) texture->Shown();
  std::erase_if(textures, [](const Texture* texture) { return !texture->IsUneditedAsset() || texture->IsOnDevice(); });
  std::ranges::sort(textures);
  textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
  if (!textures.empty()) KeepWithinBudget(Time.Frame() - 1);

  std::vector<std::future<Levels>> decoding;
  decoding.reserve(textures.size());
  for (const Texture* texture : textures) {
    if (const std::shared_ptr<Decoding> ahead = texture->TakeDecoding()) {
      decoding.push_back(std::move(ahead->levels));
      continue;
    }
    decoding.push_back(std::async(std::launch::async, DecodeLevels, texture->file_,
                                  glm::ivec2{texture->width_, texture->height_}, texture->mipmaps));
  }
  for (size_t i = 0; i < textures.size(); ++i) {
    // A damaged one is reported when it is drawn.
    if (const auto [pixels, smaller] = decoding[i].get(); !pixels.empty()) textures[i]->Upload(pixels, smaller);
  }
}

void Texture::DecodeAhead(std::span<const std::vector<const Texture*>> groups) {
  std::vector<AheadJob> jobs;
  for (const std::vector<const Texture*>& group : groups) {
    const auto batch = std::make_shared<AheadBatch>();
    for (const Texture* texture : group) {
      if (!texture || !texture->IsUneditedAsset()) continue;
      if (texture->IsOnDevice()) {
        // It is not to make way for others meanwhile, only to be brought back.
        texture->AwaitShowing(batch, true);
        continue;
      }
      if (!texture->pixels_.empty() || texture->decoding_) continue;
      // The thread works on copies, so the texture may go meanwhile.
      AheadJob& job =
          jobs.emplace_back(AheadJob{texture->file_, {texture->width_, texture->height_}, texture->mipmaps, {}});
      texture->decoding_ = std::make_shared<Decoding>(Decoding{job.levels.get_future(), texture->mipmaps, batch});
      texture->decoding_frame_ = Time.Frame();
    }
  }
  if (jobs.empty()) return;
  uploads_ahead.waiting = true;
  std::erase_if(ahead_workers.running, [](const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  ahead_workers.running.push_back(std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
    for (AheadJob& job : jobs) job.levels.set_value(DecodeLevels(job.file, job.size, job.mipmaps));
  }));
}

void Texture::ReleaseIdleAssets() {
  const std::int64_t idle_since = Time.Frame() - kIdleFrames;
  if (Time.Frame() % kIdleFrames != 0) return;
  std::erase_if(assets, [](const std::weak_ptr<Texture>& asset) { return asset.expired(); });

  for (const std::weak_ptr<Texture>& asset : assets) {
    Texture& texture = *asset.lock();
    if (const std::shared_ptr<Decoding>& ahead = texture.decoding_;
        ahead && (!texture.IsUneditedAsset() || texture.decoding_frame_ < Time.Frame() - kAheadFrames ||
                  (ahead->batch->ShownBefore(idle_since)))) {
      texture.decoding_ = nullptr;
    }
    if (!texture.IsUneditedAsset()) continue;
    // One brought to the device ahead and not shown in time goes, as its decoded levels would have.
    if (texture.ahead_batch_ && !texture.found_on_device_ && texture.drawn_frame_ < texture.ahead_frame_ &&
        !texture.AwaitsShowing()) {
      texture.image_ = nullptr;
      texture.ahead_batch_ = nullptr;
    }
    if (texture.read_frame_ < idle_since) texture.pixels_ = std::vector<Color32>();
  }
  KeepWithinBudget(idle_since);
}

void Texture::UploadDecodedAhead() {
  if (!uploads_ahead.waiting || uploads_ahead.painted_frame < 0 ||
      uploads_ahead.painted_frame < Time.Frame() - kIdleFrames) {
    return;
  }
  size_t uploaded = 0;
  bool waiting = false;
  for (const std::weak_ptr<Texture>& asset : assets) {
    const TexturePtr texture = asset.lock();
    if (!texture || !texture->decoding_) continue;
    waiting = true;
    if (uploaded >= kMostPixelsUploadedAhead) break;
    if (!texture->IsUneditedAsset() || texture->IsOnDevice()) continue;
    Decoding& ahead = *texture->decoding_;
    if (ahead.mipmaps != texture->mipmaps ||
        ahead.levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      continue;
    }
    // The decoded levels go once they are on the device, so this costs no more memory than waiting for the painting.
    const std::shared_ptr<Decoding> decoded = std::exchange(texture->decoding_, nullptr);
    const auto [pixels, smaller] = decoded->levels.get();
    if (pixels.empty()) continue;  // A damaged one is reported when it is drawn.
    texture->Upload(pixels, smaller);
    texture->AwaitShowing(decoded->batch, false);
    uploaded += texture->PixelCount();
  }
  uploads_ahead.waiting = waiting;
}

void Texture::KeepWithinBudget(std::int64_t drawn_since) {
  std::vector<TexturePtr> on_device;
  for (const std::weak_ptr<Texture>& asset : assets) {
    TexturePtr texture = asset.lock();
    if (texture && texture->IsUneditedAsset() && texture->image_) on_device.push_back(std::move(texture));
  }
  // Those that wait to be shown come first, as if drawn just now.
  std::ranges::sort(on_device, std::greater{}, [](const TexturePtr& texture) {
    return texture->AwaitsShowing() ? Time.Frame() : texture->drawn_frame_;
  });
  size_t kept_pixels = 0;
  for (const TexturePtr& texture : on_device) {
    kept_pixels += texture->PixelCount();
    if (kept_pixels > kMostPixelsOnDevice && texture->drawn_frame_ < drawn_since && !texture->AwaitsShowing()) {
      texture->image_ = nullptr;
    }
  }
}

}  // namespace engine
