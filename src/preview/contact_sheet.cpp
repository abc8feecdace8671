/*
 * Renders models in several poses and from several sides, and joins the pictures into one sheet.
 * BuildStage loads, colours and hides what the request names; then, for each set of weights and
 * each time, the stage is posed, and for each view the camera is aimed and a tile copied. Aim
 * measures the meshes as posed, so it must follow the weights and the animation. Arrange lays the
 * tiles out in the order they were drawn.
 */
#include "preview/contact_sheet.h"

#include <sstream>

#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_effects.h"

namespace preview {
namespace {

using namespace engine;

// In degrees, and of the height: Aim takes half of it for the distance.
constexpr float kFieldOfView = 16.0f;
constexpr float kMargin = 1.08f;
/// The half height for a focus that holds no mesh, as a share of the whole model's size.
constexpr float kAnchorZoom = 0.1f;

/// The text before and after the first `separator`; without one, all is before.
std::pair<std::string, std::string> Split(const std::string& text, char separator) {
  const size_t at = text.find(separator);
  return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

std::vector<MaterialPtr> MaterialsNamed(Ref<Node> stage, const std::string& name) {
  std::vector<MaterialPtr> found;
  for (const Ref<MeshRenderer>& renderer : stage->GetAllInChildren<MeshRenderer>()) {
    std::ranges::copy_if(renderer->materials, std::back_inserter(found),
                         [&](const MaterialPtr& material) { return material->name == name; });
  }
  if (found.empty()) throw Fault("There is no material " + name);
  return found;
}

Ref<Node> BuildStage(const SheetRequest& request) {
  const Ref<Node> stage = Node::Create("Stage");
  for (const std::string& model : request.models) {
    const auto [path, anchor] = Split(model, '@');
    // Find sees what is on the stage so far, so a model must come after the one it hangs on.
    AddModel(anchor.empty() ? stage : stage->Find(anchor), path);
  }
  for (const std::string& setting : request.colors) {
    const auto [name, hex] = Split(setting, '=');
    for (const MaterialPtr& material : MaterialsNamed(stage, name))
      material->SetColor(Rgb(std::stoul(hex, nullptr, 16)));
  }
  for (const std::string& setting : request.textures) {
    const auto [name, path] = Split(setting, '=');
    if (!LoadTexture(path)) throw Fault("There is no picture " + path);
    for (const MaterialPtr& material : MaterialsNamed(stage, name)) material->SetTexture(LoadTexture(path));
  }
  for (const std::string& name : request.hidden) stage->Find(name)->SetActive(false);
  return stage;
}

Ref<Animator> AddAnimator(Ref<Node> stage, const SheetRequest& request) {
  auto [path, name] = Split(request.clip, ':');
  // For a plain "walk", Split leaves the name in path; it moves to name, and path becomes the
  // first model's file without its anchor.
  if (name.empty()) name = std::exchange(path, Split(request.models.front(), '@').first);
  auto graph = std::make_shared<AnimatorGraph>();
  graph->layers.push_back({.states = {{.name = "Clip", .clip = LoadModel(path)->ClipNamed(name)}}});
  return stage->Add<Animator>(graph);
}

void SetWeights(Ref<Node> stage, const std::string& weights) {
  const std::vector<Ref<SkinnedMeshRenderer>> renderers = stage->GetAllInChildren<SkinnedMeshRenderer>();
  // Back to zero first, or the shapes of the previous tiles would stay.
  for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
    for (int shape = 0; shape < renderer->BlendShapeCount(); ++shape) renderer->SetBlendWeight(shape, 0);
  }
  std::istringstream settings(weights);
  for (std::string setting; std::getline(settings, setting, ',');) {
    const auto [name, weight] = Split(setting, '=');
    bool known = false;
    for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
      for (int shape = 0; shape < renderer->BlendShapeCount(); ++shape) {
        // Each shape with that ending is set, on every renderer: "Smile=50" reaches both "Smile"
        // and "Face.Smile".
        if (!renderer->mesh->BlendShapes()[shape].name.ends_with(name)) continue;
        renderer->SetBlendWeight(shape, std::stof(weight));
        known = true;
      }
    }
    if (!known) throw Fault("There is no blend shape " + name);
  }
}

/// The box around all that is shown at and below `root`, in the axes of a camera with that rotation.
Bounds SeenBounds(Ref<Node> root, Quat rotation) {
  Bounds bounds;
  for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>()) {
    const MeshPtr posed = renderer->Bake();
    for (const Vec3& position : posed->Positions()) {
      // For a unit rotation the conjugate is the inverse, so this turns a world point into the
      // camera's axes: x and y span the picture, z is depth.
      bounds.Add(glm::conjugate(rotation) * renderer->Owner()->PointToWorld(position));
    }
  }
  return bounds;
}

void Aim(Camera& camera, Ref<Node> stage, const std::string& view, const SheetRequest& request) {
  const auto [yaw, pitch] = Split(view, ':');
  const Quat rotation = Euler(pitch.empty() ? 0.0f : std::stof(pitch), 180.0f + std::stof(yaw), 0.0f);
  const Ref<Node> focus = request.focus.empty() ? stage : stage->Find(request.focus);
  const Bounds framed = SeenBounds(focus, rotation);
  const float whole = glm::length(SeenBounds(stage, rotation).Size());

  float half_height = request.half_height;
  if (half_height <= 0.0f) {
    const Vec3 size = framed.Size();
    // The half height must hold the width too. A box 2 wide and 1 high at an aspect of 0.75 needs
    // 2 / 0.75 = 2.67, hence a half height of 2.67 * 0.5 * 1.08 = 1.44.
    half_height = framed.Empty() ? whole * kAnchorZoom : std::max(size.y, size.x / camera.Aspect()) * 0.5f * kMargin;
  }
  const Vec3 center = framed.Empty() ? focus->Position() : rotation * framed.Center();
  float distance = half_height / std::tan(glm::radians(kFieldOfView) * 0.5f);
  // Perspective enlarges what lies before the centre, so a fitted view steps back by a quarter of
  // the depth; a given half height stays exact at the centre.
  if (request.half_height <= 0.0f) distance += framed.Size().z * 0.25f;
  camera.Owner()->At(center - rotation * kForward * distance)->SetRotation(rotation);
  camera.near_plane = distance * 0.1f;
  // Reaches the whole model's diagonal past the centre, so that parts behind a small focus are
  // still drawn.
  camera.far_plane = distance + whole;
}

Ref<Camera> BuildCamera(const SheetRequest& request) {
  const Ref<Node> node = Node::Create("Camera");
  const Ref<Backdrop> backdrop = node->Add<Backdrop>();
  backdrop->top = Rgb(0xd0baf0);
  backdrop->bottom = Rgb(0xfbcbd8);
  const Ref<Camera> camera = node->Add<Camera>();
  camera->field_of_view = kFieldOfView;
  camera->target = RenderTexture::Create(request.width, request.height, RenderTexture::Use::Picture);
  return camera;
}

TexturePtr Arrange(const std::vector<TexturePtr>& tiles, const SheetRequest& request) {
  const int count = static_cast<int>(tiles.size());
  const int columns = std::min(count, request.columns);
  // Rounds up: 9 tiles in 4 columns take (9 + 3) / 4 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const TexturePtr sheet = Texture::Create(columns * request.width, rows * request.height, ToColor32(kWhite));
  const std::span<Color32> pixels = sheet->EditPixels();
  for (int tile = 0; tile < count; ++tile) {
    const int left = tile % columns * request.width;
    // Pixel rows count from the bottom, and tile 0 belongs at the top: with 3 rows of 640 it
    // starts at row 1280, and tile 8 of 4 columns at 0.
    const int bottom = (rows - 1 - tile / columns) * request.height;
    for (int row = 0; row < request.height; ++row) {
      std::copy_n(&tiles[tile]->Pixels()[row * request.width], request.width,
                  &pixels[(bottom + row) * sheet->Width() + left]);
    }
  }
  return sheet;
}

}  // namespace

TexturePtr DrawContactSheet(const SheetRequest& request) {
  const Ref<Node> stage = BuildStage(request);
  const Ref<Camera> camera = BuildCamera(request);
  const Ref<Animator> animator = request.clip.empty() ? Ref<Animator>() : AddAnimator(stage, request);
  std::vector<TexturePtr> tiles;
  for (const std::string& weights : request.weights) {
    SetWeights(stage, weights);
    for (const float time : request.times) {
      if (animator) {
        animator->Play("Clip", 0, time);
        // Applies the pose without letting time pass, before Aim measures it.
        animator->Advance(0.0f);
      }
      for (const std::string& view : request.views) {
        Aim(*camera, stage, view, request);
        camera->Render();
        // The camera draws each tile into the same target, so each needs its own copy.
        tiles.push_back(camera->target->Copy());
      }
    }
  }
  return Arrange(tiles, request);
}

}  // namespace preview
