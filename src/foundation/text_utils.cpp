/*
 * Splits, trims and recases text, converts key-value text both ways, and writes amounts of money.
 * `Split` is the base of several of the others; its pieces, like the result of `Trim`, are views
 * into the caller's text, which has to outlive them.
 */
#include "foundation/text_utils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "foundation/prelude.h"

namespace salon {
namespace {

bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }
/// The number with a comma between each three digits of its whole part.
std::string Grouped(double value, int decimals) {
  std::string text = fmt::format("{:.{}f}", std::abs(value), decimals);
  // Without decimals `find` gives npos, so the size is used. 1234567 gets commas at 4 and then at
  // 1: 1,234,567. The sign is kept out of this, or -123456 would become -,123,456.
  for (std::size_t end = std::min(text.find('.'), text.size()); end > 3; end -= 3) text.insert(end - 3, ",");
  return value < 0 ? "-" + text : text;
}

/// Lower-cases a run of capitals after its first. A run that other text follows keeps its last, which begins a word.
std::string SoftenCapitals(std::string piece) {
  for (auto run = piece.begin(); run != piece.end();) {
    run = std::find_if(run, piece.end(), IsUpper);
    const auto end = std::find_if_not(run, piece.end(), IsUpper);
    if (end - run >= 2) {
      // In HTTPRequest the run is HTTPR; its R begins the next word, so just TTP is lowered,
      // giving HttpRequest. ABC with nothing after it becomes Abc.
      const std::string rest = Utils::ToLower(std::string_view{run + 1, end == piece.end() ? end : end - 1});
      std::ranges::copy(rest, run + 1);
    }
    run = end;
  }
  return piece;
}

}  // namespace

namespace Utils {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // What follows the last separator counts even if empty: "a;" gives "a" and "", and an empty text
  // gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

char ToLower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) letter = ToLower(letter);
  return lower;
}

std::string Replace(std::string_view text, char from, std::string_view to) {
  return fmt::format("{}", fmt::join(Split(text, from), to));
}

std::string DictionaryToString(const std::map<std::string, std::string>& data) {
  std::string text;
  // Nothing is escaped, so keys and values must hold no `;` or `=` if `StringToDictionary` is to
  // read them back.
  for (const auto& [key, value] : data) text += fmt::format("{}{}={}", text.empty() ? "" : ";", key, value);
  return text;
}

std::map<std::string, std::string> StringToDictionary(std::string_view data) {
  std::map<std::string, std::string> dictionary;
  for (const std::string_view part : Split(data, ';')) {
    const std::vector<std::string_view> pair = Split(part, '=');
    // Parts without exactly one `=` are skipped, such as the empty one after a trailing `;`. A
    // repeated key throws even if its value is the same.
    if (pair.size() == 2 && !dictionary.emplace(pair[0], pair[1]).second) {
      throw Fault(fmt::format("duplicate key {}", pair[0]));
    }
  }
  return dictionary;
}

std::string TrimBundleVersionString(std::string_view version) { return Replace(Trim(version, kWhiteSpace), '.', ""); }

std::u16string Encrypt(std::u16string text, int key) {
  // XOR undoes itself: a second call with the same key restores the text.
  for (char16_t& unit : text) unit = static_cast<char16_t>(unit ^ key);
  return text;
}

void ParseUri(const char* uriString) {
  if (uriString == nullptr) {
    LogInfo("URI string object is a null reference: {}", "no text was given");
    return;
  }
  const std::string uri = ToLower(uriString);
  const std::size_t schemeEnd = uri.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
  // Digits, `+`, `-`, `.` and `:` sort below `a`, so the last test demands a letter in front.
  const bool hasScheme = schemeEnd != std::string::npos && uri[schemeEnd] == ':' && uri[0] >= 'a';
  if (!hasScheme || schemeEnd + 1 == uri.size()) LogInfo("URI formatting error: {}", "expected scheme:path");
}

std::string ConvertToCurrencyNotation(double value) {
  constexpr double kThousand = 1000;
  if (value == 0) return "0";
  // Infinity has to leave here, as the dividing loop below would never end. Negative amounts leave
  // too, whatever their size: -5000 gives -5,000.00.
  if (value < kThousand || !std::isfinite(value)) return Grouped(value, 2);
  if (value < kThousand * kThousand) return Grouped(value, 0);
  int powerOfTen = 0;
  for (; value >= kThousand; value /= kThousand) powerOfTen += 3;
  return Grouped(value, 3) + " " + GetCurrencyNamePostFix(powerOfTen);
}

std::string GetCurrencyNamePostFix(int powerOfTen) {
  constexpr std::array kShortNotations{"M", "B", "T", "QA", "QI", "SX", "SP", "OC", "NO", "DC"};
  // The first name stands for 10^6: 1234567 is divided twice, which gives power 6, index 0 and
  // "1.235 M". The names end at power 33, so 36 gives E36.
  const auto index = static_cast<std::size_t>(std::max(0, powerOfTen / 3 - 2));
  return index < kShortNotations.size() ? kShortNotations[index] : fmt::format("E{}", powerOfTen);
}

}  // namespace Utils

std::string ToCamelCase(std::string_view text) {
  std::string result;
  for (const std::string_view piece : Utils::Split(text, '_')) {
    // An empty piece becomes a word of its own, so `word[0]` exists: a__b gives ANullB.
    std::string word = piece.empty() ? "Null" : SoftenCapitals(std::string{piece});
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    result += word;
  }
  return result;
}

}  // namespace salon
