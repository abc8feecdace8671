#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/level_data.h"
#include "foundation/text_utils.h"

/// The cell formats of the meta table. An empty cell or a dash means "nothing"; ';' separates entries, '@' groups and
/// ':' the components of a vector. docs/levels.md has examples.
namespace salon::cells {

/// A cell that cannot be read. It fails the whole table.
class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Utils::Split;
using Utils::Trim;

/// The lines of a text whose lines end in LF, CR LF or CR.
std::vector<std::string_view> SplitLines(std::string_view text);

/// A decimal integer with an optional sign and white space around it.
std::optional<int> TryInt(std::string_view text);
std::optional<double> TryDouble(std::string_view text);
/// As TryInt, but anything else throws, an empty cell too.
int ToStrictInt(std::string_view text);

/// "Nothing" is 0, and decimals are cut off.
int ToInt(std::string_view cell);
double ToDouble(std::string_view cell);
float ToFloat(std::string_view cell);
/// "x:y:z", with or without parentheses.
Vec3 ToVector3(std::string_view cell);
/// Drops -1 and entries that are not integers.
std::vector<int> ToListInt(std::string_view cell);
std::vector<std::string> ToListString(std::string_view cell);
/// "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" in hexadecimal, without a '#'.
std::optional<Color> TryColor(std::string_view cell);

/// Groups of masks such as "A1;B2@D3".
std::vector<std::vector<CustomNailPolishData>> ToCustomNailPolishData(std::string_view cell);
std::vector<std::vector<CustomMakeUpData>> ToCustomMakeupData(std::string_view cell);
/// Groups of masks that carry their colour, such as "A1#FF88AA".
std::vector<std::vector<CustomMakeUpData>> ToColoredMakeupData(std::string_view cell);
/// Groups of integers such as "1;2@3".
std::vector<std::vector<int>> ToCustomColorsData(std::string_view cell);
/// Plain ("D2") and premium ("RA1") masks, separated by '@'.
std::vector<CustomMakeUpData> ToGlitterMakeupData(std::string_view cell);

/// Codes of wearer, style, place and id, such as "fgn3".
std::vector<EaringDataNew> ToEaringDataNew(std::string_view cell);
/// Kinds such as "m0;c2".
std::vector<BeadsData> ToBeadsData(std::string_view cell);
/// Size letter and bead point, such as "l4;s9".
std::vector<BeadPlacementData> ToBeadPlacementDatas(std::string_view cell);

}  // namespace salon::cells
