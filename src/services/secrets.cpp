/*
 * Reads secrets from the environment at each use, and seals or opens text with libsodium's secret
 * box. The key is a hash of the secret, so a secret of any length but zero yields one of the right
 * size. A message is the base64 form of a nonce followed by the sealed text with its tag;
 * `Encipher` builds that layout and `Decipher` takes it apart. Both fetch the key first, which
 * also starts the library.
 */
#include "services/secrets.h"

#include <sodium.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace services {
namespace {

using Digest = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

constexpr int kEncoding = sodium_base64_VARIANT_ORIGINAL;
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// A nonce of 24 bytes and a tag of 16 make 40, the length of a sealed empty text.
constexpr std::size_t kOverheadBytes = kNonceBytes + crypto_secretbox_MACBYTES;

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

Digest Hash(std::string_view text) {
  // Only a negative result is a failure; the library returns 1 when it has already been started.
  if (sodium_init() < 0) throw CipherError("the cipher library cannot start");
  Digest digest{};
  crypto_generichash(digest.data(), digest.size(), Bytes(text), text.size(), nullptr, 0);
  return digest;
}

Digest TableKey() {
  const std::string_view secret = Environment("SALON_TABLE_KEY");
  if (secret.empty()) throw CipherError("no key is set in SALON_TABLE_KEY");
  return Hash(secret);
}

}  // namespace

bool DebugPasswordMatches(std::string_view input) {
  // An unset variable reads as empty. That is ruled out before the digests are compared, or an
  // empty input would match it.
  const std::string_view password = Environment("SALON_DEBUG_PASSWORD");
  // Digests have one length, so the comparison's time does not even tell the password's.
  return !password.empty() && sodium_memcmp(Hash(input).data(), Hash(password).data(), sizeof(Digest)) == 0;
}

std::string Decipher(std::string_view message) {
  const Digest key = TableKey();
  // Decoding turns four characters into three bytes, so the message's own length is room enough.
  std::vector<unsigned char> box(message.size() + 1);
  std::size_t size = 0;
  // Blanks and line breaks are skipped, so a wrapped message still decodes. As no end pointer is
  // passed, any other stray character makes the call fail.
  const bool decoded = !message.empty() && sodium_base642bin(box.data(), box.size(), message.data(), message.size(),
                                                             " \r\n", &size, nullptr, kEncoding) == 0;
  if (!decoded || size < kOverheadBytes) throw CipherError("the text is not an enciphered message");

  // The check above keeps this subtraction from wrapping round; 100 decoded bytes leave 60 of
  // text.
  std::string text(size - kOverheadBytes, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()), box.data() + kNonceBytes,
                                 size - kNonceBytes, box.data(), key.data()) != 0) {
    throw CipherError("the message is damaged or was enciphered with another key");
  }
  return text;
}

std::string Encipher(std::string_view text) {
  const Digest key = TableKey();
  std::vector<unsigned char> box(text.size() + kOverheadBytes);
  // A nonce must not serve twice under one key. Drawing a new one also makes equal texts give
  // different messages.
  randombytes_buf(box.data(), kNonceBytes);
  crypto_secretbox_easy(box.data() + kNonceBytes, Bytes(text), text.size(), box.data(), key.data());

  // This length includes the terminating zero, which the returned string leaves out.
  std::vector<char> message(sodium_base64_encoded_len(box.size(), kEncoding));
  return sodium_bin2base64(message.data(), message.size(), box.data(), box.size(), kEncoding);
}

std::string AttributionToken() { return std::string(Environment("SALON_ATTRIBUTION_TOKEN")); }

}  // namespace services
