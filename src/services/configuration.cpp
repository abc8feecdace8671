/*
 * Reads the services' configuration from JSON and refuses keys and values it does not know how to
 * use. LoadConfiguration reads the file and passes its text to ParseConfiguration, which starts
 * from the defaults and lets one reader per section overwrite those that the text gives. Each
 * value goes through Section::Take, which checks it, stores it and removes its key. What remains
 * when a section is closed is therefore unknown, so Close must come after all reads. The first
 * problem found ends the parse with a ConfigurationError.
 */
#include "services/configuration.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "services/web.h"

namespace services {
namespace {

using Json = nlohmann::json;

/// One JSON object. Each key is taken once, so that what is left at the end is unknown.
class Section {
 public:
  // The parentheses matter: with braces, nlohmann's Json may take the object as the single element
  // of a new array.
  Section(Json object, std::string prefix) : object_(std::move(object)), prefix_(std::move(prefix)) {}

  /// Each leaves `value` alone and answers false when the key is absent.
  bool Read(const char* key, bool& value) {
    return Take(key, value, "true or false", [](const Json& json) { return json.is_boolean(); });
  }
  bool Read(const char* key, int& value) {
    // Only numbers written as integers count, so 3.0 is refused. So is 2147483648, which get<int>
    // would otherwise convert without complaint.
    return Take(key, value, "a whole number",
                [](const Json& json) { return json.is_number_integer() && FitsIn<int>(json); });
  }
  bool Read(const char* key, float& value) {
    // A whole number is accepted too; 1e39 is refused because it lies beyond the range of float.
    return Take(key, value, "a number", [](const Json& json) { return json.is_number() && FitsIn<float>(json); });
  }
  bool Read(const char* key, std::string& value) {
    return Take(key, value, "a string", [](const Json& json) { return json.is_string(); });
  }

  void ReadSeconds(const char* key, float& value) {
    constexpr double kOneDay = 86400;
    Take(key, value, "a number of seconds from 0 to 86400",
         [](const Json& json) { return json.is_number() && json >= 0 && json <= kOneDay; });
  }
  void ReadAddress(const char* key, std::string& value) { Take(key, value, "an http or https address", IsAddress); }
  void ReadAddresses(const char* key, std::vector<std::string>& value) {
    // An empty list passes, as all_of holds for no elements, and replaces whatever value held
    // before.
    Take(key, value, "a list of http or https addresses",
         [](const Json& json) { return json.is_array() && std::all_of(json.begin(), json.end(), IsAddress); });
  }

  void ReadTexts(const char* key, std::map<std::string, std::string>& value) {
    // On success the whole map is replaced, not merged with the entries it had.
    Take(key, value, "an object of strings", [](const Json& json) {
      return json.is_object() &&
             std::all_of(json.begin(), json.end(), [](const Json& text) { return text.is_string(); });
    });
  }

  // If the key is absent the section opens on an empty object, so its reader changes nothing and
  // its Close passes. The prefix gives error messages the full path: banner inside ads is reported
  // as ads.banner.
  Section Open(const char* key) {
    Json inner = Json::object();
    Take(key, inner, "an object", [](const Json& json) { return json.is_object(); });
    return {std::move(inner), prefix_ + key + "."};
  }

  void Close() const {
    // Reports just the first key left over, with its path; dump() adds the quotes and any escapes.
    if (!object_.empty()) throw ConfigurationError("unknown key " + Json(prefix_ + object_.begin().key()).dump());
  }

 private:
  template <class Number>
  static bool FitsIn(const Json& json) {
    // Compares as double, before any narrowing, so an oversized number cannot wrap into range
    // first.
    return std::abs(json.get<double>()) <= std::numeric_limits<Number>::max();
  }
  static bool IsAddress(const Json& json) { return json.is_string() && IsWebAddress(json.get<std::string>()); }

  template <class T>
  bool Take(const char* key, T& value, const char* expected, bool (*accepts)(const Json&)) {
    const auto found = object_.find(key);
    if (found == object_.end()) return false;
    if (!accepts(*found)) throw ConfigurationError(fmt::format("\"{}{}\" must be {}", prefix_, key, expected));
    // The conversion comes after the check, since get throws on a wrong type, and before the
    // erase, which invalidates found. When the check fails, value is untouched.
    value = found->template get<T>();
    object_.erase(found);
    return true;
  }

  Json object_;
  std::string prefix_;
};

template <class T>
void ReadVariables(Section& section, std::initializer_list<const char*> names, Configuration& configuration) {
  for (const char* name : names) {
    // Only variables present in the file enter remote, so one set to 0 stays distinct from one
    // left out.
    if (T value{}; section.Read(name, value)) configuration.remote[name] = value;
  }
}

void ReadRemote(Section section, Configuration& configuration) {
  ReadVariables<int>(section, {"min_level_to_show_ad", "ab_marker_disabled", "remove_unlock_tool_ad"}, configuration);
  ReadVariables<float>(section, {"rv_inter_delay", "interstitial_delay", "skip_timer_value"}, configuration);
  ReadVariables<std::string>(section,
                             {"experiment_group", "ab_meta_file", "ab_upgrades_rv_enabled", "ab_insta_filters_enabled",
                              "ab_inters_enabled_on_game_init", "ab_enable_inters_between_tools",
                              "ab_skin_unlock_enabled", "ab_enable_banners_on_android", "ab_enable_banners_on_ios"},
                             configuration);
  section.Close();
}

void ReadAds(Section section, Configuration::Advertisements& ads) {
  section.Read("rewarded_fails", ads.rewarded_fails);
  section.Read("interstitial_fails", ads.interstitial_fails);
  section.Read("banner", ads.banner);
  section.Read("cross_promotion", ads.cross_promotion);
  section.Close();
}

void ReadConsent(Section section, Configuration::Consent& consent) {
  section.Read("rules_apply", consent.rules_apply);
  section.ReadAddresses("privacy_links", consent.privacy_links);
  section.Close();
}

void ReadDevice(Section section, DeviceFacts& device) {
  section.Read("graphics_version", device.graphics_version);
  section.Read("graphics_memory_mb", device.graphics_memory_mb);
  section.Read("multithreaded_rendering", device.multithreaded_rendering);
  section.Read("shader_level", device.shader_level);
  section.Read("operating_system", device.operating_system);
  section.Read("system_memory_mb", device.system_memory_mb);
  section.Read("is_ios", device.is_ios);
  section.Read("network_reachable", device.network_reachable);
  section.Close();
}

void ReadWeb(Section section, Configuration::Web& web) {
  section.ReadAddress("probe_url", web.probe_url);
  section.ReadSeconds("probe_timeout_seconds", web.probe_timeout_seconds);
  section.ReadAddress("store_url", web.store_url);
  section.Close();
}

Json ParseObject(std::string_view text) {
  try {
    Json json = Json::parse(text);
    if (!json.is_object()) throw ConfigurationError("the configuration must be one JSON object");
    return json;
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    // The library's messages begin with an identifier in brackets.
    throw ConfigurationError(std::string(message.substr(message.find("] ") + 2)));
  }
}

}  // namespace

Configuration ParseConfiguration(std::string_view json) {
  Configuration configuration;
  Section root(ParseObject(json), "");
  ReadAds(root.Open("ads"), configuration.ads);
  ReadRemote(root.Open("remote"), configuration);
  root.ReadSeconds("remote_delay_seconds", configuration.remote_delay_seconds);
  root.Read("remote_answers", configuration.remote_answers);
  ReadConsent(root.Open("consent"), configuration.consent);
  ReadDevice(root.Open("device"), configuration.device);
  ReadWeb(root.Open("web"), configuration.web);
  root.ReadTexts("customer", configuration.customer);
  // Comes last, when each known root key has been taken; a misspelt section name surfaces here.
  root.Close();
  return configuration;
}

Configuration LoadConfiguration(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::error_code ignored;
  // On some platforms a directory opens as a stream and fails only when read, hence the second
  // test. The overload with an error code reports a failure without throwing.
  if (!stream || std::filesystem::is_directory(file, ignored)) {
    throw ConfigurationError("cannot read the configuration " + file.string());
  }
  std::ostringstream text;
  // An empty file leaves the text empty, which the parser then refuses as invalid JSON.
  text << stream.rdbuf();
  try {
    return ParseConfiguration(text.str());
  } catch (const ConfigurationError& error) {
    // Puts the file in front of the message, as in: settings.json: "ads.banner" must be true or
    // false.
    throw ConfigurationError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace services
