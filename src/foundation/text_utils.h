#pragma once

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace salon {

/// Operations on text. They share the namespace of foundation/utils.h.
namespace Utils {

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

/// The pieces between the separators, empty ones included. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text, std::string_view blanks = " ");
char ToLower(char letter);
std::string ToLower(std::string_view text);
/// The text with every `from` replaced.
std::string Replace(std::string_view text, char from, std::string_view to);

/// A decimal number with an optional sign and white space around it; nothing for any other text.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text, kWhiteSpace);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

/// "a=1;b=2".
std::string DictionaryToString(const std::map<std::string, std::string>& data);
/// Skips parts that are not one key and one value; a repeated key throws a `Fault`.
std::map<std::string, std::string> StringToDictionary(std::string_view data);
/// " 1.2.3 " gives "123".
std::string TrimBundleVersionString(std::string_view version);
/// Scrambles each code unit with the key; doing it twice restores the text. It keeps nothing secret.
std::u16string Encrypt(std::u16string text, int key);
/// Logs why a text is not a URI, if it is not.
void ParseUri(const char* uriString);

/// "999.50", "12,345", "2.500 M".
std::string ConvertToCurrencyNotation(double value);
/// The suffix of a power of ten that is a multiple of three: "M" for 6, "B" for 9, ...
std::string GetCurrencyNamePostFix(int powerOfTen);

}  // namespace Utils

/// "TOOL_SKIN" gives "ToolSkin"; an empty piece becomes "Null".
std::string ToCamelCase(std::string_view text);

}  // namespace salon
