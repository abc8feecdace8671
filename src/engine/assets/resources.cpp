/*
 * Finds, makes and remembers assets, each under its path and type together. `Load` comes down to
 * `LoadAsset`, which tries the cache, then a provider, then the reader of the type. `LoadAsync` is
 * answered from the cache or leaves a request in `library`, which `DeliverLoadedAssets` later
 * passes through the same `LoadAsset`. File lookups and listings go through `InsideAssetFolder`
 * first.
 */
#include "engine/assets/resources.h"

#include "engine/assets/model_cache.h"
#include "engine/core/log.h"
#include "engine/core/run_global.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using detail::AnyAsset;
using Key = std::pair<std::string, std::type_index>;

struct PendingLoad {
  Key key;
  detail::AssetReader read;
  std::function<void(AnyAsset)> done;
};

struct Library {
  std::map<Key, std::function<AnyAsset()>> providers;
  std::map<Key, AnyAsset> cache;
  std::vector<PendingLoad> requests;
};
RunGlobal<Library> library;

std::optional<fs::path> InsideAssetFolder(const std::string& path) {
  // Normalizing first leaves ".." only at the front, where one look finds it: "Icons/../Hud/coin"
  // becomes "Hud/coin" and is accepted, "Icons/../../coin" becomes "../coin" and is refused. An
  // empty path is refused too, but "." means the assets folder itself.
  const fs::path relative = fs::path(path).lexically_normal();
  if (path.find('\0') != std::string::npos || relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
    return std::nullopt;
  }
  return AssetFolder() / relative;
}

}  // namespace

const fs::path& AssetFolder() {
  if (Folders.assets.empty()) Folders.assets = LocateAssets();
  return Folders.assets;
}

std::optional<fs::path> FindAssetFile(std::string_view path, std::string_view extension) {
  std::error_code ignored;
  std::optional<fs::path> file = InsideAssetFolder(fmt::format("{}{}", path, extension));
  // With the error code, a file that cannot be examined counts as missing instead of throwing.
  return file && fs::is_regular_file(*file, ignored) ? file : std::nullopt;
}

std::optional<std::string> ReadAssetFile(std::string_view path, std::string_view extension) {
  const std::optional<fs::path> file = FindAssetFile(path, extension);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
  const std::optional<fs::path> directory = InsideAssetFolder(std::string(folder));
  if (!directory) return {};
  std::vector<std::string> paths;
  std::error_code ignored;
  // A folder that does not exist gives an iterator already at its end, and so an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(*directory, ignored)) {
    if (entry.path().extension() == extension) paths.push_back(fs::path(folder) / entry.path().stem());
  }
  // The file system lists entries in no particular order.
  std::ranges::sort(paths);
  return paths;
}

namespace detail {

void ProvideAsset(std::type_index type, std::string path, std::function<AnyAsset()> make) {
  const Key key{std::move(path), type};
  // Otherwise an asset cached earlier would hide the new provider. Those who hold the old asset
  // keep it.
  library.cache.erase(key);
  library.providers[key] = std::move(make);
}

AnyAsset LoadAsset(std::type_index type, std::string_view path, AssetReader read) {
  const Key key{path, type};
  if (const auto cached = library.cache.find(key); cached != library.cache.end()) return cached->second;
  const auto provider = library.providers.find(key);
  // Making an asset may load others through this same function; entries added to a `std::map`
  // leave `provider` valid.
  AnyAsset asset = provider != library.providers.end() ? provider->second() : read(path);
  // A missing asset is not remembered, so each load looks for it again and finds it once it is
  // there.
  if (asset) library.cache[key] = asset;
  return asset;
}

void LoadAssetAsync(std::type_index type, std::string path, AssetReader read, std::function<void(AnyAsset)> done) {
  Key key{std::move(path), type};
  if (const auto cached = library.cache.find(key); cached != library.cache.end()) return done(cached->second);
  library.requests.push_back({std::move(key), read, std::move(done)});
}

}  // namespace detail

bool IsLoaded(std::string_view path) {
  return std::ranges::any_of(library.cache, [&](const auto& entry) { return entry.first.first == path; });
}

void Unload(std::string_view path) {
  // Drops the assets of every type under this path. Providers stay, so the next load runs them
  // again.
  std::erase_if(library.cache, [&](const auto& entry) { return entry.first.first == path; });
}

void DeliverLoadedAssets() {
  // The list is emptied before the first callback runs. A callback that asks for another asset
  // thus adds to a fresh list, to be answered by the next call, and does not disturb this loop.
  for (const PendingLoad& request : std::exchange(library.requests, {})) {
    // The reading happens here, within this call. Of two requests for one asset, the second finds
    // it in the cache.
    Guarded({}, [&] { request.done(detail::LoadAsset(request.key.second, request.key.first, request.read)); });
  }
}

std::vector<SpritePtr> LoadSprites(std::string_view folder) {
  std::vector<SpritePtr> sprites;
  for (const std::string& path : ListAssets(folder, ".png")) {
    // Pictures that give no sprite are left out, so an index here need not match one in
    // `ListAssets`.
    if (SpritePtr sprite = LoadSprite(path)) sprites.push_back(std::move(sprite));
  }
  return sprites;
}

void ProvideTemplate(std::string path, std::function<Ref<Node>(Ref<Node> shelf)> build) {
  Provide<NodeTemplate>(std::move(path), [build = std::move(build)] {
    return std::make_shared<NodeTemplate>(NodeTemplate{build(Templates())});
  });
}

Ref<Node> LoadTemplate(std::string_view path) {
  const std::shared_ptr<NodeTemplate> found = Load<NodeTemplate>(path);
  return found ? found->root : Ref<Node>();
}

}  // namespace engine
