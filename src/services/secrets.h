#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// What needs a secret. Secrets come from the environment, have no defaults, and are never logged or stored.
namespace services {

/// Compares in constant time with SALON_DEBUG_PASSWORD. While that is unset or empty, nothing matches.
bool DebugPasswordMatches(std::string_view input);

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The text inside a message that was sealed with SALON_TABLE_KEY. Throws a `CipherError` when no key is set or the
/// message was garbled, cut short, forged or sealed with another key.
std::string Decipher(std::string_view message);
/// The reverse, for whoever supplies a replacement table. Throws a `CipherError` when no key is set.
std::string Encipher(std::string_view text);

/// SALON_ATTRIBUTION_TOKEN; empty when it is not set.
std::string AttributionToken();

}  // namespace services
