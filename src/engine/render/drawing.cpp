/*
 * Turns the cameras' recordings into a finished screen picture, which can be handed on, measured
 * or read back. Each camera without a target gives one draw list, and the shared painter draws
 * these in order into an image that it keeps. Apart from that, textures below given nodes are
 * gathered into groups that come into view together, and passed on for decoding ahead.
 */
#include "engine/render/drawing.h"

#include <map>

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

void DecodePicturesAhead(std::span<const Node* const> roots, std::span<const Renderer* const> unseen,
                         HiddenParts hidden) {
  // What comes into view together: a root as it stands, and maybe each part of it that is hidden now, such as the leg
  // that a customer shows only at her leg's steps, once it is shown.
  std::vector<std::vector<const Texture*>> groups;
  std::map<const Node*, size_t> group_of;
  // The returned reference holds only until the next call, which may add a group and move the
  // others.
  const auto group = [&](const Component& part, const Node& root) -> std::vector<const Texture*>& {
    const Node* shown_with = &root;
    if (hidden == HiddenParts::ComeLater) {
      for (const Node* node = part.Owner(); node && node != &root; node = node->Parent().Pointer()) {
        // Overwritten on the way up, so the topmost hidden node below the root wins: a hidden foot
        // on a hidden leg joins the leg's group. The root's own state is not looked at.
        if (!node->ActiveSelf()) shown_with = node;
      }
    }
    // The number offered is that of the next new group, and is used only when the node has none
    // yet.
    const auto [found, added] = group_of.try_emplace(shown_with, groups.size());
    if (added) groups.emplace_back();
    return groups[found->second];
  };
  const auto add_material = [](std::vector<const Texture*>& textures, const MaterialPtr& material) {
    if (!material) return;
    for (const MaterialState::Slot& slot : material->State().slots) textures.push_back(slot.texture.get());
  };
  const auto is_seen = [&](const Renderer& renderer) { return std::ranges::find(unseen, &renderer) == unseen.end(); };
  for (const Node* root : roots) {
    for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
      if (!is_seen(*renderer)) continue;
      std::vector<const Texture*>& textures = group(*renderer, *root);
      for (const MaterialPtr& material : renderer->materials) add_material(textures, material);
    }
    for (const Ref<SpriteRenderer>& renderer : root->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
      if (!is_seen(*renderer)) continue;
      std::vector<const Texture*>& textures = group(*renderer, *root);
      if (renderer->sprite) textures.push_back(renderer->sprite->texture.get());
      add_material(textures, renderer->material);
    }
    for (const Ref<Backdrop>& backdrop : root->GetAllInChildren<Backdrop>(Inactive::Include)) {
      if (is_seen(*backdrop)) group(*backdrop, *root).push_back(backdrop->picture.get());
    }
  }
  Texture::DecodeAhead(groups);
}

const gpu::Image& DrawScreen(int width, int height) {
  // An empty list that clears to black goes first, so the screen has a defined content even
  // without a camera.
  std::vector<std::shared_ptr<DrawList>> recordings{std::make_shared<DrawList>(ViewSetup{.clear_color = kBlack})};
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera->target) recordings.push_back(camera->Record(height));
  }
  // The painter gets bare pointers; `recordings` keeps the lists alive until it has painted.
  std::vector<const DrawList*> lists;
  lists.reserve(recordings.size());
  for (const std::shared_ptr<DrawList>& recording : recordings) lists.push_back(recording.get());

  gpu::Painter& painter = gpu::Painter::Get();
  gpu::FitImage(painter.screen, {width, height});
  painter.Paint(lists, painter.screen, true);
  return painter.screen;
}

FrameStatistics DrawScreenAndWait(int width, int height) {
  // Counts from earlier work are taken and dropped here, so that those returned at the end belong
  // to this screen.
  gpu::Painter::Get().TakeStatistics();
  DrawScreen(width, height);
  gpu::Finish();
  return gpu::Painter::Get().TakeStatistics();
}

TexturePtr CaptureScreen(int width, int height) {
  std::vector<Color32> pixels = DrawScreen(width, height).ReadPixels();
  // Blending can leave the screen's alpha below 255, which would make the captured picture partly
  // see-through when it is drawn.
  for (Color32& pixel : pixels) pixel.a = 255;
  return Texture::Create(width, height, std::move(pixels));
}

}  // namespace engine
