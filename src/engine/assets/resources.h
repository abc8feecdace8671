#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

/// Assets by path: relative to the assets folder, with "/" and without extension ("Icons/Hud/coin").
/// Each is made once and shared. One that is missing, or whose path would leave the folder, is empty.
namespace engine {

/// `Folders.assets`; while that is empty, the folder beside the program or of its installation.
const std::filesystem::path& AssetFolder();
/// The file of an asset, if it exists. `extension` includes its dot.
std::optional<std::filesystem::path> FindAssetFile(std::string_view path, std::string_view extension);
/// The whole of such a file; not cached.
std::optional<std::string> ReadAssetFile(std::string_view path, std::string_view extension);
/// The paths of the assets directly inside `folder`, sorted.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);

namespace detail {
using AnyAsset = std::shared_ptr<void>;
using AssetReader = AnyAsset (*)(std::string_view path);

void ProvideAsset(std::type_index type, std::string path, std::function<AnyAsset()> make);
AnyAsset LoadAsset(std::type_index type, std::string_view path, AssetReader read);
void LoadAssetAsync(std::type_index type, std::string path, AssetReader read, std::function<void(AnyAsset)> done);

template <class T>
AnyAsset ReadAsset([[maybe_unused]] std::string_view path) {
  if constexpr (requires { T::FromAsset(path); }) {
    return T::FromAsset(path);
  } else {
    return nullptr;
  }
}
}  // namespace detail

/// Lets content supply an asset of any type. `make` runs at the first load, and wins over a file.
template <class T>
void Provide(std::string path, std::function<std::shared_ptr<T>()> make) {
  detail::ProvideAsset(typeid(T), std::move(path), std::move(make));
}

/// What was provided, or else what `T::FromAsset(path)` reads, where T has that function.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(detail::LoadAsset(typeid(T), path, &detail::ReadAsset<T>));
}

/// Calls `done` at once when the asset is cached; otherwise in a later frame, in the order of the requests, and only
/// if `owner` still exists.
template <class T>
void LoadAsync(std::string path, Ref<Object> owner, std::function<void(std::shared_ptr<T>)> done) {
  detail::LoadAssetAsync(typeid(T), std::move(path), &detail::ReadAsset<T>,
                         [owner, done = std::move(done)](detail::AnyAsset asset) {
                           if (owner) done(std::static_pointer_cast<T>(std::move(asset)));
                         });
}

/// Forgets what is cached under `path`. It lives on for those who hold it.
void Unload(std::string_view path);
/// Answers the asynchronous requests of earlier frames. Called once a frame.
void DeliverLoadedAssets();

inline TexturePtr LoadTexture(std::string_view path) { return Load<Texture>(path); }
inline SpritePtr LoadSprite(std::string_view path) { return Load<Sprite>(path); }
/// Every picture directly inside `folder`, sorted by name.
std::vector<SpritePtr> LoadSprites(std::string_view folder);

/// A subtree that is only there to be cloned. It lies below `Templates()`.
struct NodeTemplate {
  Ref<Node> root;
};

/// `build` runs at the first load; it makes the template below the node that it is given and returns its root.
void ProvideTemplate(std::string path, std::function<Ref<Node>(Ref<Node> shelf)> build);
Ref<Node> LoadTemplate(std::string_view path);

}  // namespace engine
