#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
class MeshRenderer;
}  // namespace engine

namespace salon {

/// Names an asset, loads it in the background when first asked, and keeps it. Copies share what is loaded.
template <class T>
class ResourcesAsset {
 public:
  using Asset = std::shared_ptr<T>;

  ResourcesAsset() = default;
  ResourcesAsset(std::string resourceFilePath) { state_->path = std::move(resourceFilePath); }
  ResourcesAsset(const char* resourceFilePath) : ResourcesAsset(std::string(resourceFilePath)) {}
  // Declared so that there is no move, which would leave a reference without its state.
  ResourcesAsset(const ResourcesAsset&) = default;
  ResourcesAsset& operator=(const ResourcesAsset&) = default;

  const std::string& ResourceFilePath() const { return state_->path; }
  const Asset& LoadedFile() const { return state_->loaded; }
  bool IsLoadingFile() const { return !state_->waiting.empty(); }

  /// Calls back at once if the asset is loaded, else when it is, in the order of asking; with null if it is missing.
  /// Give the callback an owner if that may be gone by then.
  void LoadAsset(Callback<Asset> loadCallback) const {
    if (state_->loaded) return loadCallback(state_->loaded);
    state_->waiting.push_back(std::move(loadCallback));
    if (state_->waiting.size() > 1) return;
    LoadAsync<T>(state_->path, state_, [state = state_](Asset asset) {
      state->loaded = asset;
      for (const Callback<Asset>& callback : std::exchange(state->waiting, {})) callback(asset);
    });
  }
  void LoadAsset(Ref<Object> owner, std::function<void(Asset)> done) const { LoadAsset({owner, std::move(done)}); }

  /// The next `LoadAsset` reads it afresh.
  void UnLoadAsset() const {
    if (std::exchange(state_->loaded, nullptr)) Unload(state_->path);
  }

 protected:
  struct State : Object {
    std::string path;
    Asset loaded;
    std::vector<Callback<Asset>> waiting;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class ResourcesSprite : public ResourcesAsset<Sprite> {
 public:
  using ResourcesAsset::ResourcesAsset;
  /// One sprite of a sheet, which is a folder of pictures. It is loaded at once when asked for.
  ResourcesSprite(std::string sheetPath, std::string spriteName);

  void LoadAsset(Callback<SpritePtr> loadCallback) const;
  void LoadAsset(Ref<Object> owner, std::function<void(SpritePtr)> done) const { LoadAsset({owner, std::move(done)}); }
  /// Null when the sheet has no sprite of exactly that name.
  static SpritePtr LoadMultiSprite(const std::string& sheetPath, const std::string& spriteName);

 private:
  std::string fileName;
};

class ResourcesTexture2D : public ResourcesAsset<Texture> {
 public:
  using ResourcesAsset::ResourcesAsset;

  /// Puts the texture into a slot of the material when it arrives.
  void SetMaterialTexture(std::string slot, std::shared_ptr<Material> material) const;
};

class ResourcesMaterial : public ResourcesAsset<Material> {
 public:
  using ResourcesAsset::ResourcesAsset;

  void SetMaterial(Ref<MeshRenderer> renderer, int index = 0) const;
};

using ResourcesTexture = ResourcesAsset<Texture>;
using ResourcesPrefab = ResourcesAsset<NodeTemplate>;

/// Shows the sprite on the image when it arrives.
void SetResourcesSprite(Ref<Image> image, const ResourcesSprite& resourceSprite);
/// "Art/Resources/Icons/Tool_3.png" gives "Icons/Tool_3". Outside such a folder: an error line and no path.
std::string GetResourceFilePath(std::string_view path);

}  // namespace salon
