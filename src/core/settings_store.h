#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace salon {

/// A moment on the device's wall clock, to the second.
struct LocalDateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const LocalDateTime&) const = default;
};

/// Typed access to the stored settings. An absent key, or one of another type, gives the default.
namespace SettingsStore {

int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float defaultValue = 0);
void SetFloat(const std::string& key, float value);
std::string GetString(const std::string& key, const std::string& defaultValue = {});
void SetString(const std::string& key, const std::string& value);

/// Stored as 0 or 1; only 1 reads as true.
bool GetBool(const std::string& key, bool defaultValue = false);
void SetBool(const std::string& key, bool flag);

/// Stored as decimal text; text that does not parse gives the default.
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
void SetLong(const std::string& key, std::int64_t value);
long double GetDecimal(const std::string& key, long double defaultValue = 0);
void SetDecimal(const std::string& key, long double value);

/// Stored as "MM/dd/yyyy HH:mm:ss". Other text throws a `Fault`. Without a default, an absent key gives the present.
LocalDateTime GetDate(const std::string& key);
LocalDateTime GetDate(const std::string& key, const LocalDateTime& defaultValue);
void SetDate(const std::string& key, const LocalDateTime& dateTime);
std::string DateTimeToString(const LocalDateTime& dateTime);
LocalDateTime StringToDateTime(std::string_view text);
std::optional<LocalDateTime> TryDateTime(std::string_view text);
LocalDateTime Present();

/// Stored as JSON text, through `std::string T::ToJson() const` and `static T T::FromJson(const std::string&)`.
template <class T>
T GetObject(const std::string& key) {
  const std::string json = GetString(key);
  return json.empty() ? T{} : T::FromJson(json);
}
template <class T>
void SetObject(const std::string& key, const T& object) {
  SetString(key, object.ToJson());
}

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAllData();
/// Writes pending changes to disk now instead of at the end of the frame.
void Save();

}  // namespace SettingsStore
}  // namespace salon
