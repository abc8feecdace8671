/*
 * Checks the parsing of the JSON configuration, the enciphering of table text and the debug
 * password, largely with input that has to be refused. Keys that are left out keep their defaults,
 * while unknown keys and unsuitable values throw an error that says what is wrong. The key and the
 * password come from environment variables, which belong to the whole process, so each test sets
 * its own.
 */
#include "services/configuration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/secrets.h"

namespace services {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Configuration, KeysThatAreLeftOutKeepTheirDefaults) {
  const Configuration configuration = ParseConfiguration(R"({
    "ads": {"banner": true}, "remote": {"interstitial_delay": -1, "ab_marker_disabled": 1},
    "device": {"system_memory_mb": 1024}, "consent": {"privacy_links": ["https://example.org/privacy"]}})");
  EXPECT_TRUE(configuration.ads.banner);
  EXPECT_FALSE(configuration.ads.cross_promotion);
  // The type follows the key, not the spelling: -1 has no fraction, yet it is held as a float.
  EXPECT_EQ(std::get<float>(configuration.remote.at("interstitial_delay")), -1);
  EXPECT_EQ(std::get<int>(configuration.remote.at("ab_marker_disabled")), 1);
  // The map holds only the keys that were given.
  EXPECT_EQ(configuration.remote.size(), 2u);
  EXPECT_EQ(configuration.device.system_memory_mb, 1024);
  EXPECT_EQ(configuration.device.shader_level, 50);
  EXPECT_EQ(configuration.consent.privacy_links.size(), 1u);
}

TEST(Configuration, MistakesAreNamed) {
  // Each message is just a fragment of the full text. 99999999999 is whole but too large for 32
  // bits, and the last case breaks off on its second line to check the reported position.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"adz": {}})", R"(unknown key "adz")"},
      {R"({"remote": {"intersitial_delay": 3}})", R"(unknown key "remote.intersitial_delay")"},
      {R"({"ads": {"banner": 1}})", R"("ads.banner" must be true or false)"},
      {R"({"ads": true})", R"("ads" must be an object)"},
      {R"({"remote": {"ab_skin_unlock_enabled": 1}})", "must be a string"},
      {R"({"device": {"shader_level": 99999999999}})", "must be a whole number"},
      {R"({"remote_delay_seconds": -1})", "must be a number of seconds"},
      {R"({"web": {"probe_url": "file:///etc/passwd"}})", "must be an http or https address"},
      {R"({"consent": {"privacy_links": ["https://a.org --flag"]}})", "must be a list of http"},
      {"[]", "one JSON object"},
      {"{\n\"ads\": ", "line 2"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([text = json] { ParseConfiguration(text); }, ThrowsMessage<ConfigurationError>(HasSubstr(message)));
  }
  // This path exists but is a directory, so it is the reading that fails.
  EXPECT_THAT([] { LoadConfiguration("/"); }, ThrowsMessage<ConfigurationError>(HasSubstr("cannot read")));
}

TEST(Secrets, OnlyAnUntouchedMessageWithTheRightKeyDeciphers) {
  setenv("SALON_TABLE_KEY", "first key", 1);
  const std::string message = Encipher("[LEVELS]\n1,2,3");
  // A line break at the end does not count as tampering.
  EXPECT_EQ(Decipher(message + "\n"), "[LEVELS]\n1,2,3");
  EXPECT_EQ(Decipher(Encipher("")), "");

  std::string forged = message;
  // The replacement always differs from the character that was there, and the length stays the
  // same.
  forged[40] = forged[40] == 'A' ? 'B' : 'A';
  // Empty input is refused, although an enciphered empty text is valid.
  for (const std::string& bad : {forged, message.substr(0, 60), std::string("[LEVELS]"), std::string()}) {
    EXPECT_THROW(Decipher(bad), CipherError) << bad;
  }
  setenv("SALON_TABLE_KEY", "second key", 1);
  EXPECT_THROW(Decipher(message), CipherError);
  unsetenv("SALON_TABLE_KEY");
  EXPECT_THROW(Decipher(message), CipherError);
}

TEST(Secrets, NoPasswordMatchesWhileNoneIsSet) {
  setenv("SALON_DEBUG_PASSWORD", "Sesame", 1);
  EXPECT_TRUE(DebugPasswordMatches("Sesame"));
  for (const char* wrong : {"sesame", "Sesam", "Sesame!", ""}) EXPECT_FALSE(DebugPasswordMatches(wrong)) << wrong;
  // An empty password counts as none; otherwise the empty attempt would match it.
  setenv("SALON_DEBUG_PASSWORD", "", 1);
  EXPECT_FALSE(DebugPasswordMatches(""));
  unsetenv("SALON_DEBUG_PASSWORD");
  EXPECT_FALSE(DebugPasswordMatches(""));
}

}  // namespace
}  // namespace services
