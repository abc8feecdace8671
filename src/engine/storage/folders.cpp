/*
 * Decides where the run finds its assets and keeps its files. `UseUserFolders` and `UseDataFolder`
 * both end in `Use`, which makes the folders, locks the data folder and then publishes the paths
 * in `Folders`. `SettingsFile` reads them from there, so one of the two must be called before it.
 */
#include "engine/storage/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Keeps a second game out of the data folder. The system lets go of it when the process ends, however it ends.
struct FolderLock {
  ~FolderLock() {
    if (descriptor >= 0) close(descriptor);
  }

  int descriptor = -1;
};
RunGlobal<FolderLock> lock;

fs::path UserFolder(const char* variable, const char* below_home) {
  const char* const set = std::getenv(variable);
  // A relative path is ignored, as the XDG rules ask, and the default below HOME is taken.
  if (set && fs::path{set}.is_absolute()) return set;
  const char* const home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error{"HOME is not set, so there is no place for your progress"};
  return fs::path{home} / below_home;
}

void Use(const fs::path& data, const fs::path& cache) {
  std::error_code error;
  fs::create_directories(cache, error);
  fs::create_directories(data, error);
  // Errors from the two calls above are not looked at; this `open` shows whether the data folder
  // can be used.
  lock.descriptor = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.descriptor < 0) {
    LogError("The data folder {} cannot be used; progress will not be kept", data.string());
  } else if (flock(lock.descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // Only a lock held elsewhere stops the launch; any other `flock` failure is let pass.
    throw std::runtime_error{"the game is already running on the data folder " + data.string()};
  }
  Folders.data = data;
  Folders.cache = cache;
}

}  // namespace

fs::path LocateAssets() {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  const fs::path program_folder = program.parent_path();
  const fs::path beside = program_folder / "assets";
  // For `/usr/bin/game` this is `/usr/share/game/assets`.
  const fs::path installed = program_folder.parent_path() / "share" / program.filename() / "assets";
  if (fs::is_directory(beside)) return beside;
  if (fs::is_directory(installed)) return installed;
  throw std::runtime_error{fmt::format("the assets are in neither {} nor {}", beside.string(), installed.string())};
}

void UseUserFolders(std::string_view game) {
  Use(UserFolder("XDG_DATA_HOME", ".local/share") / game, UserFolder("XDG_CACHE_HOME", ".cache") / game);
}

void UseDataFolder(const fs::path& folder) { Use(folder, folder / "cache"); }

fs::path SettingsFile() { return Folders.data / "settings.json"; }

}  // namespace engine
