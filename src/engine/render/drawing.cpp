#include "engine/render/drawing.h"

#include "engine/render/camera.h"
#include "engine/render/gpu/painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_effects.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void SetQualityLevel(int level) { gpu::Quality.level = level; }

void RenderCameraTargets() {
  for (const Ref<Camera>& camera : Camera::All()) camera->Render();
}

void DecodePicturesAhead(std::span<const Node* const> roots, std::span<const Renderer* const> unseen) {
  std::vector<std::vector<const Texture*>> groups;
  const auto add_material = [&](const MaterialPtr& material) {
    if (!material) return;
    for (const MaterialState::Slot& slot : material->State().slots) groups.back().push_back(slot.texture.get());
  };
  const auto is_seen = [&](const Renderer& renderer) { return std::ranges::find(unseen, &renderer) == unseen.end(); };
  for (const Node* root : roots) {
    std::vector<const Texture*>& textures = groups.emplace_back();
    for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
      if (is_seen(*renderer)) std::ranges::for_each(renderer->materials, add_material);
    }
    for (const Ref<SpriteRenderer>& renderer : root->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
      if (!is_seen(*renderer)) continue;
      if (renderer->sprite) textures.push_back(renderer->sprite->texture.get());
      add_material(renderer->material);
    }
    for (const Ref<Backdrop>& backdrop : root->GetAllInChildren<Backdrop>(Inactive::Include)) {
      if (is_seen(*backdrop)) textures.push_back(backdrop->picture.get());
    }
  }
  Texture::DecodeAhead(groups);
}

const gpu::Image& DrawScreen(int width, int height) {
  std::vector<std::shared_ptr<DrawList>> recordings{std::make_shared<DrawList>(ViewSetup{.clear_color = kBlack})};
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera->target) recordings.push_back(camera->Record(height));
  }
  std::vector<const DrawList*> lists;
  lists.reserve(recordings.size());
  for (const std::shared_ptr<DrawList>& recording : recordings) lists.push_back(recording.get());

  gpu::Painter& painter = gpu::Painter::Get();
  gpu::FitImage(painter.screen, {width, height});
  painter.Paint(lists, painter.screen, true);
  return painter.screen;
}

FrameStatistics DrawScreenAndWait(int width, int height) {
  gpu::Painter::Get().TakeStatistics();
  DrawScreen(width, height);
  gpu::Finish();
  return gpu::Painter::Get().TakeStatistics();
}

TexturePtr CaptureScreen(int width, int height) {
  std::vector<Color32> pixels = DrawScreen(width, height).ReadPixels();
  for (Color32& pixel : pixels) pixel.a = 255;
  return Texture::Create(width, height, std::move(pixels));
}

}  // namespace engine
