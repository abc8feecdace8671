#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/run_global.h"

namespace engine {

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Writes the file whole or not at all. A failure is logged and leaves the old file as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
/// The same, fit for a background thread: it logs nothing, and tells what went wrong.
std::optional<std::string> TryWriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Where the run's files are; set before the first scene.
struct FolderPaths {
  std::filesystem::path assets;  ///< Read-only.
  std::filesystem::path data;    ///< The player's settings and photos.
  std::filesystem::path cache;   ///< The player's downloads.
};
inline RunGlobal<FolderPaths> Folders;

/// Typed values by key that survive a restart. A read of a missing key, or of the wrong type, gives the fallback.
/// A frame that changed something ends with a write.
class StoredSettings {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string{value}); }
  void Set(std::string_view key, Value value);
  bool Has(std::string_view key) const { return values_.contains(key); }
  void Delete(std::string_view key);
  void DeleteAll();
  const Values& All() const { return values_; }

  /// Reads `file`, and saves to it from now on. A damaged file is set aside and the last good copy used.
  /// Until this is called the settings live in memory only.
  void Open(const std::filesystem::path& file);
  /// Writes the file if anything changed. A failed write is tried again a little later.
  void Save();

 private:
  Values values_;
  std::filesystem::path file_;
  bool changed_ = false;
  double retry_time_ = 0;
};
inline RunGlobal<StoredSettings> Settings;

}  // namespace engine
