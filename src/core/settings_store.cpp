/*
 * Maps typed values onto the integers, floats and strings of the engine's settings. Flags are kept
 * as integers; 64-bit numbers, decimals and dates are kept as text. The date functions build on
 * each other: GetDate reads through StringToDateTime, which relies on TryDateTime, and that checks
 * its result by formatting it again.
 */
#include "core/settings_store.h"

#include <chrono>

#include "engine/storage/storage.h"
#include "foundation/text_utils.h"

namespace salon::SettingsStore {
namespace {

// The calendar check knows month lengths and leap years: 02/29/2024 passes, 02/29/2023 does not.
// The lower bound of 0 catches the -1 that marks an unreadable field.
bool Exists(const LocalDateTime& moment) {
  const std::chrono::year_month_day date = std::chrono::year{moment.year} / moment.month / moment.day;
  const auto within = [](int value, int end) { return value >= 0 && value < end; };
  return date.ok() && within(moment.hour, 24) && within(moment.minute, 60) && within(moment.second, 60);
}

}  // namespace

int GetInt(const std::string& key, int defaultValue) { return Settings.GetInt(key, defaultValue); }
void SetInt(const std::string& key, int value) { Settings.SetInt(key, value); }

float GetFloat(const std::string& key, float defaultValue) { return Settings.GetFloat(key, defaultValue); }
void SetFloat(const std::string& key, float value) { Settings.SetFloat(key, value); }

std::string GetString(const std::string& key, const std::string& defaultValue) {
  return Settings.GetString(key, defaultValue);
}
void SetString(const std::string& key, const std::string& value) { Settings.SetString(key, value); }

// The default counts only when the integer is absent; a stored 2 reads as false even if the
// default is true.
bool GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
void SetBool(const std::string& key, bool flag) { SetInt(key, flag ? 1 : 0); }

std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
  return Utils::TryParse<std::int64_t>(GetString(key)).value_or(defaultValue);
}
void SetLong(const std::string& key, std::int64_t value) { SetString(key, std::to_string(value)); }

long double GetDecimal(const std::string& key, long double defaultValue) {
  return Utils::TryParse<long double>(GetString(key)).value_or(defaultValue);
}
void SetDecimal(const std::string& key, long double value) { SetString(key, fmt::format("{}", value)); }

LocalDateTime GetDate(const std::string& key) { return GetDate(key, Present()); }
LocalDateTime GetDate(const std::string& key, const LocalDateTime& defaultValue) {
  // The default covers only an absent key. Stored text that is no date throws, so damage is not
  // mistaken for a first use.
  return HasKey(key) ? StringToDateTime(GetString(key)) : defaultValue;
}
void SetDate(const std::string& key, const LocalDateTime& dateTime) { SetString(key, DateTimeToString(dateTime)); }

std::string DateTimeToString(const LocalDateTime& dateTime) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", dateTime.month, dateTime.day, dateTime.year, dateTime.hour,
                     dateTime.minute, dateTime.second);
}

LocalDateTime StringToDateTime(std::string_view text) {
  const std::optional<LocalDateTime> moment = TryDateTime(text);
  if (!moment) throw Fault(fmt::format("\"{}\" is not a date", text));
  return *moment;
}

std::optional<LocalDateTime> TryDateTime(std::string_view text) {
  constexpr std::string_view kFormat = "MM/dd/yyyy HH:mm:ss";
  // The position of a name in kFormat is also its position in the text: "MM" is at 0, "mm" at 14,
  // so case matters. The length is compared first, which keeps substr within the text.
  const auto field = [&](std::string_view name) {
    return text.size() == kFormat.size()
               ? Utils::TryParse<int>(text.substr(kFormat.find(name), name.size())).value_or(-1)
               : -1;
  };
  const LocalDateTime moment{field("yyyy"), field("MM"), field("dd"), field("HH"), field("mm"), field("ss")};
  // Formatting the moment again checks the separators and the zero padding, which the fields
  // ignore: "03-07-2024 09:05:00" yields good numbers but is refused.
  if (!Exists(moment) || DateTimeToString(moment) != text) return std::nullopt;
  return moment;
}

LocalDateTime Present() {
  // The seconds are already local, so they are split as if they were UTC; a time zone conversion
  // here would shift them twice.
  const std::chrono::sys_seconds now{std::chrono::seconds{Time.LocalSeconds()}};
  const auto midnight = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::year_month_day date{midnight};
  const std::chrono::hh_mm_ss time{now - midnight};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

bool HasKey(const std::string& key) { return Settings.Has(key); }
void DeleteKey(const std::string& key) { Settings.Delete(key); }
void DeleteAllData() { Settings.DeleteAll(); }
void Save() { Settings.Save(); }

}  // namespace salon::SettingsStore
