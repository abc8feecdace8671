#pragma once

#include <string>
#include <string_view>

/// For models that come and go: having them sooner, and not keeping them for ever.
namespace engine {

bool IsLoaded(std::string_view path);

/// Whether a read in the background is wanted in this frame, or can wait for cores that nothing else wants, so that
/// the frames in between are drawn as fast as before.
enum class Haste { Now, Later };

/// Starts reading a model in the background, unless it is loaded. `LoadModel` then has less to wait for, or
/// nothing, if it comes in the next seconds; a read that it does not take in half a minute is dropped.
void PrefetchModel(const std::string& path, Haste haste = Haste::Now);

/// Forgets the models in `folder` of which no mesh is in use. Changes to their materials are forgotten with them.
void UnloadUnusedModels(std::string_view folder);

}  // namespace engine
