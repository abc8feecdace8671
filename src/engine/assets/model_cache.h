#pragma once

#include <string>
#include <string_view>

/// For models that come and go: having them sooner, and not keeping them for ever.
namespace engine {

bool IsLoaded(std::string_view path);

/// Starts reading a model in the background, unless it is loaded. `LoadModel` in this frame then has less to wait
/// for.
void PrefetchModel(const std::string& path);

/// Forgets the models in `folder` of which no mesh is in use. Changes to their materials are forgotten with them.
void UnloadUnusedModels(std::string_view folder);

}  // namespace engine
