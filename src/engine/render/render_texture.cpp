#include "engine/render/render_texture.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/painter.h"

namespace engine {
namespace {

/// The last few unchanged stamps may only be waiting for their tween, so they are not settled yet.
constexpr size_t kUnsettledIndexes = 8 * 6;

void Unpremultiply(std::vector<Color32>& pixels) {
  for (Color32& pixel : pixels) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    const Color color = ToColor(pixel);
    pixel = ToColor32(Color(Vec3(color) / color.a, color.a));
  }
}

}  // namespace

RenderTexturePtr RenderTexture::Create(int width, int height, Use use) {
  return std::make_shared<RenderTexture>(width, height, use);
}

const std::vector<Color32>& RenderTexture::Pixels() const {
  if (read_revision_ == revision_) return pixels_;
  if (!image_ && !pending_) {
    pixels_.assign(PixelCount(), {});
  } else {
    pixels_ = OnDevice().ReadPixels();
    if (IsPremultiplied()) Unpremultiply(pixels_);
  }
  read_revision_ = revision_;
  return pixels_;
}

void RenderTexture::ForgetPixels() const {
  pixels_ = std::vector<Color32>();
  read_revision_ = 0;
}

std::vector<Color32> RenderTexture::TakePixels() const {
  // A photo is read back a frame after it was painted, when the memory of its workspace can go before the pixels take
  // theirs.
  PaintPending();
  gpu::Painter::Get().LetGoOfGoneWorkspaces();
  Pixels();
  read_revision_ = 0;
  return std::exchange(pixels_, {});
}

bool RenderTexture::PaintPending() const {
  if (!pending_) return false;
  OnDevice();
  return true;
}

std::span<Color32> RenderTexture::EditPixels() { throw Fault("A render texture can only be drawn into"); }

void RenderTexture::Clear(const Color& color) { Submit(std::make_shared<DrawList>(ViewSetup{.clear_color = color})); }

void RenderTexture::Blit(const TexturePtr& source, const MaterialPtr& material) {
  const MaterialPtr through = material ? material->Copy() : Material::CreateUnlit("Blit");
  // Blending over nothing is what premultiplies a picture.
  through->SetBlend(IsPremultiplied() ? Blend::Alpha : Blend::Opaque);
  auto list = std::make_shared<DrawList>(ViewSetup{.clear_color = kTransparent});
  list->FillView(kWhite, kWhite, {.texture = source, .material = through}, false);
  Submit(std::move(list));
}

void RenderTexture::Submit(std::shared_ptr<const DrawList> list) {
  if (const DrawList* latest = pending_ ? pending_.get() : drawn_.get(); latest && list->Repeats(*latest)) return;
  if (!list->View().clear_color) DrawPending();
  pending_ = std::move(list);
  ++revision_;
}

void RenderTexture::Shown() const {
  Texture::Shown();
  // Its picture shows what its recordings read, though it may not be painted again for many frames, as the HUD's
  // portrait is not between her expressions: while it is shown, those keep their place on the device rather than make
  // way for the screen's and be decoded again at its next change.
  for (const std::shared_ptr<const DrawList>& list : {pending_, drawn_}) {
    if (!list) continue;
    for (const DrawItem& item : list->Items()) StillShown(item.Textures());
  }
}

const gpu::Image& RenderTexture::OnDevice() const {
  if (!image_ || !image_->texture.IsAlive()) {
    image_ = std::make_shared<gpu::Image>(gpu::Image::Blank({Width(), Height()}));
  }
  DrawPending();
  return *image_;
}

void RenderTexture::DrawPending() const {
  if (!pending_) return;
  // No longer pending while it is drawn: a camera may see its own target.
  const std::shared_ptr<const DrawList> list = std::exchange(pending_, nullptr);
  const gpu::Image& image = OnDevice();
  Settle(*list);
  if (settled_indexes_ > 0) {
    settled_->StretchInto(image);
    Paint(list->Slice(settled_indexes_, list->Indexes().size()), image);
  } else {
    Paint(*list, image);
  }
  // A recording that shows this texture would keep it alive for ever.
  const auto shows_this = [this](const DrawItem& item) { return std::ranges::count(item.Textures(), this) > 0; };
  drawn_ = std::ranges::any_of(list->Items(), shows_this) ? nullptr : list;
}

void RenderTexture::Settle(const DrawList& list) const {
  const size_t shared = drawn_ ? list.SharedStart(*drawn_) : 0;
  const bool has_image = settled_ && settled_->texture.IsAlive();
  if (shared < settled_indexes_ || !has_image) settled_indexes_ = 0;
  if (shared <= settled_indexes_ + kUnsettledIndexes) return;
  if (!has_image) settled_ = std::make_shared<gpu::Image>(gpu::Image::Blank({Width(), Height()}));
  Paint(list.Slice(settled_indexes_, shared - kUnsettledIndexes), *settled_);
  settled_indexes_ = shared - kUnsettledIndexes;
}

void RenderTexture::Paint(const DrawList& list, const gpu::Image& image) const {
  const DrawList* lists[] = {&list};
  gpu::Painter::Get().Paint(lists, image, use_ != Use::Mask, use_ == Use::Photo);
}

}  // namespace engine
