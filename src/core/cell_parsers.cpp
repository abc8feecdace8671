/*
 * Turns the text of single table cells into numbers, vectors, colours and lists of masks,
 * jewellery and beads. The list readers share `Entries`, which settles the "nothing" cases before
 * splitting, and the grouped ones also share `ReadGroups`. Bad input ends in one of three ways:
 * the `Try` functions return no value, `Require` throws a `ParseError`, and some list readers skip
 * the entry. The views that come out of the splitting point into the caller's text, which must
 * outlive them.
 */
#include "core/cell_parsers.h"

#include <charconv>
#include <cmath>

#include "core/game_const.h"

namespace salon::cells {
namespace {

using Utils::kWhiteSpace;
using Utils::ToLower;

bool IsNothing(std::string_view cell) { return cell.empty() || cell == "-"; }

/// The list formats also take -1 for "nothing".
bool IsNoEntry(std::string_view entry) { return IsNothing(entry) || entry == "-1" || entry == " "; }

/// An entry made of a letter and a number needs at least two characters.
bool IsNoLetteredEntry(std::string_view entry) { return entry.size() < 2 || IsNoEntry(entry); }

template <class Number>
Number Require(std::optional<Number> number, std::string_view text) {
  // `text` is there for the message alone, so a caller that parses part of a cell can still quote
  // the whole of it.
  if (!number) throw ParseError(fmt::format("\"{}\" is not a number", text));
  return *number;
}

/// The entries of a trimmed list cell; none when the cell says "nothing".
std::vector<std::string_view> Entries(std::string_view cell, char separator) {
  return IsNoEntry(cell) ? std::vector<std::string_view>{} : Split(cell, separator);
}

/// Reads a cell of groups. An entry that `is_invalid` is logged under the name of the `format` and skipped.
template <class ReadEntry>
auto ReadGroups(std::string_view cell, std::string_view format, bool (*is_invalid)(std::string_view), ReadEntry read) {
  cell = Trim(cell);
  std::vector<std::vector<decltype(read(cell))>> groups;
  for (const std::string_view group : Entries(cell, '@')) {
    // The group is added before its entries are read, so it stays, though empty, when all of them
    // are skipped. Later groups keep their positions: "A1@x@D3" gives three groups, the middle one
    // empty.
    groups.emplace_back();
    for (const std::string_view entry : Split(group, ';')) {
      if (is_invalid(entry)) {
        LogError("Error in {} Entry: {}", format, cell);
      } else {
        // Skipping covers only what `is_invalid` catches. "Ax" is long enough to pass as a
        // lettered entry, and then `ReadMask` throws and the whole cell fails.
        groups.back().push_back(read(entry));
      }
    }
  }
  return groups;
}

DesignMask ReadMask(std::string_view entry) {
  // One letter for the layer, and all the rest is the number: "B12" is layer "B", mask 12. The
  // entry must not be empty, since `substr(1)` would throw.
  return {.layerName = std::string(entry.substr(0, 1)), .maskNumber = ToStrictInt(entry.substr(1))};
}

DesignMask ReadColoredMask(std::string_view entry) {
  // Counts the '#' and six digits. With the letter and a single-digit mask number in front, the
  // shortest entry has nine characters.
  constexpr std::size_t kColorLength = 7;
  if (entry.size() < 2 + kColorLength) throw ParseError(fmt::format("\"{}\" has no colour code", entry));
  DesignMask mask = ReadMask(entry.substr(0, 2));
  // "A1#FF88AA" gives mask A1 and "#ff88aa". The '#' is kept, the digits are not checked, and
  // anything after the ninth character is ignored.
  mask.colorCode = ToLower(entry.substr(2, kColorLength));
  return mask;
}

/// The family of a code's wearer, style and place letters; the first family when one of them is unknown.
EarringTypeNew JewelleryFamily(char wearer, char style, char place) {
  constexpr std::array<std::string_view, 7> kStyles{"fs", "fe", "fg", "fk", "mb", "mp", "mf"};
  constexpr std::string_view kPlaces = "ebnl";
  const auto found = std::ranges::find(kStyles, std::string{wearer, style});
  const std::size_t place_index = kPlaces.find(place);
  if (found == kStyles.end() || place_index == std::string_view::npos) return EarringTypeNew::k_Female_Simple_Earing;
  // The enum must list its families in the order of `kStyles`, with the four places of `kPlaces`
  // inside each style. For "fgn", style 2 and place 2 give 2 * 4 + 2 = 10. Reordering either table
  // or the enum changes what existing codes mean.
  return static_cast<EarringTypeNew>((found - kStyles.begin()) * kPlaces.size() + place_index);
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
    // CR LF has to be removed as a pair, or it would yield an extra empty line. Blank lines are
    // kept, but a break at the very end adds none: "a\r\n\r\nb\n" gives "a", "" and "b".
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
  }
  return lines;
}

std::optional<int> TryInt(std::string_view text) { return Utils::TryParse<int>(text); }

std::optional<double> TryDouble(std::string_view text) {
  const std::optional<double> number = Utils::TryParse<double>(text);
  // Infinity and NaN count as no number, so they cannot reach the game through a cell.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

int ToStrictInt(std::string_view text) { return Require(TryInt(text), text); }

// Cutting at the dot rounds toward zero: "12.9" is 12 and "-3.7" is -3. What follows the dot is
// not checked, but something must stand before it, so ".5" throws.
int ToInt(std::string_view cell) { return IsNothing(cell) ? 0 : Require(TryInt(cell.substr(0, cell.find('.'))), cell); }

double ToDouble(std::string_view cell) { return IsNothing(cell) ? 0 : Require(TryDouble(cell), cell); }

float ToFloat(std::string_view cell) { return static_cast<float>(ToDouble(cell)); }

Vec3 ToVector3(std::string_view cell) {
  if (IsNothing(cell)) return {0, 0, 0};
  if (cell.starts_with('(') && cell.ends_with(')')) cell = cell.substr(1, cell.size() - 2);
  const std::vector<std::string_view> components = Split(cell, ':');
  // Checked before the components are indexed. Components after the third are ignored.
  if (components.size() < 3) throw ParseError(fmt::format("\"{}\" is not a vector", cell));
  const auto component = [&](int axis) { return Require(TryDouble(components[axis]), components[axis]); };
  return {component(0), component(1), component(2)};
}

std::vector<int> ToListInt(std::string_view cell) {
  std::vector<int> numbers;
  for (const std::string_view entry : Split(cell, ';')) {
    // -1 stands for both a failed parse and a written -1, so one test drops both: "3;-1;x;7" gives
    // 3 and 7. An empty cell or a dash needs no check of its own, as neither parses.
    if (const int number = TryInt(entry).value_or(-1); number != -1) numbers.push_back(number);
  }
  return numbers;
}

std::vector<std::string> ToListString(std::string_view cell) {
  if (IsNothing(cell)) return {};
  const std::vector<std::string_view> entries = Split(cell, ';');
  return {entries.begin(), entries.end()};
}

std::optional<Color> TryColor(std::string_view cell) {
  cell = Trim(cell, kWhiteSpace);
  // Six characters or more mean two digits for each channel, fewer mean one. The next check then
  // rejects 5 characters (five channels) and 7 (one left over), so a code with a leading '#' such
  // as "#FF88AA" fails.
  const std::size_t digits = cell.size() >= 6 ? 2 : 1;
  const std::size_t channels = cell.size() / digits;
  if ((channels != 3 && channels != 4) || cell.size() % digits != 0) return std::nullopt;

  // Alpha stays 1 when the cell has only three channels.
  Color color{1, 1, 1, 1};
  for (std::size_t channel = 0; channel < channels; ++channel) {
    const char* first = cell.data() + channel * digits;
    unsigned value = 0;
    // Comparing the end pointer makes sure that every digit was consumed; "G0" or "1G" fails here.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // The largest value of either form becomes 1: "FF" is 255 / 255 and "F" is 15 / 15.
    color[static_cast<int>(channel)] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
  }
  return color;
}

std::vector<std::vector<CustomNailPolishData>> ToCustomNailPolishData(std::string_view cell) {
  return ReadGroups(cell, "CustomNailPolishData", IsNoLetteredEntry, ReadMask);
}

std::vector<std::vector<CustomMakeUpData>> ToCustomMakeupData(std::string_view cell) {
  return ReadGroups(cell, "CustomMakeupData", IsNoLetteredEntry, ReadMask);
}

std::vector<std::vector<CustomMakeUpData>> ToColoredMakeupData(std::string_view cell) {
  return ReadGroups(cell, "CustomMakeupData", IsNoLetteredEntry, ReadColoredMask);
}

std::vector<std::vector<int>> ToCustomColorsData(std::string_view cell) {
  // Takes `IsNoEntry`, not the lettered check, because a single digit is a complete entry here.
  return ReadGroups(cell, "CustomMakeupData", IsNoEntry, ToStrictInt);
}

std::vector<CustomMakeUpData> ToGlitterMakeupData(std::string_view cell) {
  cell = Trim(cell);
  std::vector<CustomMakeUpData> masks;
  for (const std::string_view entry : Entries(cell, '@')) {
    if (IsNoLetteredEntry(entry)) {
      LogError("Error in CustomMakeupData Entry: {}", cell);
    } else if (entry.starts_with('R')) {
      // "RA1" loses its 'R' and is read as mask A1. The prefixes are case-sensitive, and an entry
      // with any other first letter is passed over without a log line.
      masks.push_back(ReadMask(entry.substr(1)));
      masks.back().isPremium = true;
    } else if (entry.starts_with('D')) {
      masks.push_back(ReadMask(entry));
    }
  }
  return masks;
}

std::vector<EaringDataNew> ToEaringDataNew(std::string_view cell) {
  std::vector<EaringDataNew> pieces;
  for (const std::string_view code : Entries(Trim(cell), ';')) {
    // Three letters and one digit, so ids run from 0 to 9. A code of another length, or without a
    // digit at the end, is dropped silently.
    if (code.size() != 4) continue;
    if (const std::optional<int> id = TryInt(code.substr(3))) {
      pieces.push_back({JewelleryFamily(ToLower(code[0]), ToLower(code[1]), ToLower(code[2])), *id});
    }
  }
  return pieces;
}

std::vector<BeadsData> ToBeadsData(std::string_view cell) {
  std::vector<BeadsData> kinds;
  for (const std::string_view entry : Entries(Trim(cell), ';')) {
    if (IsNoEntry(entry)) {
      LogError("Error in Entry");
      continue;
    }
    // Any first letter but 'c' means metallic: "m0;c2" is metallic 0 and chromium 2.
    kinds.push_back({.beadType = ToLower(entry[0]) == 'c' ? BeadsType::chromium : BeadsType::metallic,
                     .beadId = ToStrictInt(entry.substr(1))});
  }
  return kinds;
}

std::vector<BeadPlacementData> ToBeadPlacementDatas(std::string_view cell) {
  cell = Trim(cell);
  std::vector<BeadPlacementData> placements;
  for (const std::string_view entry : Entries(cell, ';')) {
    if (IsNoLetteredEntry(entry)) {
      LogError("Error in Entry:{}", cell);
      continue;
    }
    const char letter = ToLower(entry[0]);
    // Any letter but 'l' and 'm' takes the third size, so `beadSizes` needs three entries, filled
    // before the cell is read. "l4;s9" puts size 0 at point 4 and size 2 at point 9.
    const int size = letter == 'l' ? 0 : letter == 'm' ? 1 : 2;
    placements.push_back({.position = ToStrictInt(entry.substr(1)), .scale = GameConst.beadSizes[size]});
  }
  return placements;
}

}  // namespace salon::cells
