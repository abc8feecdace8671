#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

/// What the device tier is scored from. The defaults describe a current phone.
struct DeviceFacts {
  std::string graphics_version = "OpenGL ES 3.2 stand-in";
  int graphics_memory_mb = 2048;
  bool multithreaded_rendering = true;
  int shader_level = 50;
  std::string operating_system = "Linux / API-34";
  int system_memory_mb = 4096;
  bool is_ios = false;
  bool network_reachable = true;
};

/// How the stand-ins behave; docs/configuration.md describes each value.
struct Configuration {
  struct Advertisements {
    bool rewarded_fails = false;
    bool interstitial_fails = false;
    bool banner = false;
    bool cross_promotion = false;
  } ads;

  std::map<std::string, std::variant<int, float, std::string>, std::less<>> remote;
  float remote_delay_seconds = 0;
  bool remote_answers = true;

  struct Consent {
    bool rules_apply = true;
    std::vector<std::string> privacy_links;
  } consent;

  DeviceFacts device;

  struct Web {
    std::string probe_url;
    float probe_timeout_seconds = 5;
    std::string store_url;
  } web;

  /// Cells of the level table, by column name, that replace those of every customer.
  std::map<std::string, std::string> customer;
};

/// Its message is one line that says what is wrong and where.
class ConfigurationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Both throw a `ConfigurationError` on malformed JSON, an unknown key, a wrong type or a value out of range.
Configuration ParseConfiguration(std::string_view json);
Configuration LoadConfiguration(const std::filesystem::path& file);

}  // namespace services
