/*
 * Holds typed settings in a map and keeps them in a JSON file, with a second copy ending in
 * `.good`. Setters only change memory and raise `changed_`; `Save` writes both files when it is
 * raised, and a failure starts a wait before the next try. `Open` names the file, so nothing is
 * written before it, and it turns to the good copy when the main file does not parse.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr double kRetrySeconds = 5;

/// The keys whose wrong type has been logged; some are read every frame.
RunGlobal<std::set<std::string>> reported_keys;

template <class T, class Fallback>
T Read(const StoredSettings::Values& values, std::string_view key, Fallback fallback) {
  const auto found = values.find(key);
  if (found == values.end()) return T{fallback};
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  // `emplace` reports true only for a new key, so a key is logged once however often it is read.
  if (reported_keys.emplace(key).second) LogWarning("The setting \"{}\" has the wrong type; its default is used", key);
  return T{fallback};
}

std::optional<StoredSettings::Values> Parse(const fs::path& file) {
  // Exceptions are off: malformed text gives a discarded value, which fails the object test below.
  const auto json = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  StoredSettings::Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_float()) {
      values[key] = value.get<float>();
    } else if (value.is_number()) {
      // Whole numbers beyond an `int` are clamped: 3000000000 becomes 2147483647.
      values[key] = static_cast<int>(std::clamp<double>(value.get<double>(), INT32_MIN, INT32_MAX));
    } else {
      LogWarning("The setting \"{}\" in {} is neither a number nor a text, and is ignored", key, file.string());
    }
  }
  return values;
}

std::string Print(const StoredSettings::Values& values) {
  auto json = nlohmann::json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

fs::path WithSuffix(const fs::path& file, const char* suffix) { return file.string() + suffix; }

/// The file also stays in its place until a good one replaces it. Were it gone, and that write failed or never came,
/// the next launch would pass for the first and write over the good copy.
void SetAside(const fs::path& file) {
  const fs::path aside = WithSuffix(file, ".damaged");
  std::error_code ignored;
  // A directory would block the rename of a later save, so it is moved out of the way.
  if (fs::is_directory(file, ignored)) return fs::rename(file, aside, ignored);
  fs::copy_file(file, aside, fs::copy_options::overwrite_existing, ignored);
}

}  // namespace

int StoredSettings::GetInt(std::string_view key, int fallback) const { return Read<int>(values_, key, fallback); }

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  return Read<float>(values_, key, fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  return Read<std::string>(values_, key, fallback);
}

void StoredSettings::Set(std::string_view key, Value value) {
  // Setting an equal value causes no write. The type counts too: `int` 1 and `float` 1 differ.
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  Trace("store", std::visit([&](const auto& held) { return fmt::format("{}={}", key, held); }, value));
  values_.insert_or_assign(std::string{key}, std::move(value));
  changed_ = true;
}

// `erase` stands first so that it runs even when `changed_` is already true.
void StoredSettings::Delete(std::string_view key) { changed_ = values_.erase(std::string{key}) > 0 || changed_; }

void StoredSettings::DeleteAll() {
  values_.clear();
  changed_ = true;
}

void StoredSettings::Open(const fs::path& file) {
  file_ = file;
  values_.clear();
  std::error_code ignored;
  if (!fs::exists(file, ignored)) return;
  std::optional<Values> values = Parse(file);
  if (!values) {
    SetAside(file);
    values = Parse(WithSuffix(file, ".good"));
    LogWarning("{} is damaged and was set aside; {}", file.string(),
               values ? "going on from the last good copy" : "there is no good copy, so the game starts anew");
    // Makes the next `Save` put a good file in the place of the damaged one.
    changed_ = true;
  }
  values_ = std::move(values).value_or(Values{});
}

void StoredSettings::Save() {
  // Unscaled time, so a game paused with scale 0 still retries.
  if (!changed_ || file_.empty() || Time.UnscaledNow() < retry_time_) return;
  const std::string text = Print(values_);
  // The good copy is touched only once the main file is written; if either fails, both are written
  // again on the retry.
  if (WriteFileAtomically(file_, text) && WriteFileAtomically(WithSuffix(file_, ".good"), text)) {
    changed_ = false;
  } else {
    retry_time_ = Time.UnscaledNow() + kRetrySeconds;
  }
}

}  // namespace engine
