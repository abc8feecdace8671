/*
 * Reads whole files and replaces files atomically. The bytes go to a `.partial` file beside the
 * target, are synced, and only then renamed over it, so a reader finds the old contents or the
 * new, never a mixture.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    // A signal came before anything was written. A short write goes round again too, with the
    // rest.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  const bool whole = bytes.empty() && fdatasync(file) == 0;
  // `close` comes first, so the descriptor is released even when the write failed.
  return close(file) == 0 && whole;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ignored;
  std::ifstream file{path, std::ios::binary};
  // A stream may open a directory too, hence the second test.
  if (!file || !std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, ignored);
  std::string bytes(ignored ? 0 : size, '\0');
  // `gcount` trims the string if fewer bytes came than the size promised.
  bytes.resize(file.read(bytes.data(), std::ssize(bytes)).gcount());
  return bytes;
}

std::optional<std::string> TryWriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::string partial = path.string() + ".partial";
  if (WriteAndSync(partial, bytes) && rename(partial.c_str(), path.c_str()) == 0) return std::nullopt;
  // Built before `unlink`, which could change `errno`.
  std::string complaint = fmt::format("Could not write {}: {}", path.string(), std::strerror(errno));
  unlink(partial.c_str());
  return complaint;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::optional<std::string> complaint = TryWriteFileAtomically(path, bytes);
  if (complaint) LogError("{}", *complaint);
  return !complaint;
}

}  // namespace engine
