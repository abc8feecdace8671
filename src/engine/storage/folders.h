#pragma once

// Choosing the run's `Folders`. All of these throw a `std::runtime_error` with one line for the player.

#include <filesystem>
#include <string_view>

namespace engine {

/// The assets beside the running program, or where an installed game keeps them.
std::filesystem::path LocateAssets();

/// Keeps the player's data and downloads in her own XDG folders.
void UseUserFolders(std::string_view game);
/// Keeps both in `folder`.
void UseDataFolder(const std::filesystem::path& folder);

/// The stored settings' place in the data folder.
std::filesystem::path SettingsFile();

}  // namespace engine
