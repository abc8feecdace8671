/*
 * Turns marked-up UTF-8 text into placed glyphs. The text is decoded, read into letters with their
 * advances, broken into lines, and measured; fitting repeats the last two steps with a smaller
 * size. Letters and lines are measured in ems, so the letters are read once whatever the size, and
 * only the extent and the final places are in the units of `room`.
 */
#include "engine/ui/internal/text_layout.h"

#include <bit>
#include <optional>

#include "engine/ui/internal/font.h"

namespace engine {
namespace {

// In ems.
constexpr float kTabWidth = 0.2f;
constexpr float kBoldWidening = 0.03f;

/// Wrapped text is fitted by trying ever smaller letters.
constexpr float kFitStep = 0.94f;
constexpr int kMostFitSteps = 40;

struct Letter {
  char32_t code;
  bool bold;
  float advance;
};

// `letters` views the vector made in `LayOutText`, which must outlive the lines.
struct Line {
  std::span<const Letter> letters;
  float width;
};

bool IsBlank(char32_t code) { return code == U' ' || code == U'\t' || code == U'\n'; }

// Bold tags switch the state and leave no letter; control characters other than tab and line end
// are dropped.
std::vector<Letter> ReadLetters(std::string_view text, float spacing) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<Letter> letters;
  bool bold = false;
  for (std::u32string_view rest = codes; !rest.empty();) {
    if (rest.starts_with(U"<b>") || rest.starts_with(U"</b>")) {
      bold = rest[1] == U'b';
      rest.remove_prefix(rest.find(U'>') + 1);
      continue;
    }
    const char32_t code = rest.front();
    rest.remove_prefix(1);
    if (code == U'\n' || code == U'\t') {
      letters.push_back({code, bold, code == U'\t' ? kTabWidth : 0});
    } else if (code >= U' ') {
      letters.push_back({code, bold, InterfaceFont.Advance(code) + spacing + (bold ? kBoldWidening : 0)});
    }
  }
  return letters;
}

/// Breaks at line ends, and at the last blank before a line would outgrow `width`. A word is never split.
std::vector<Line> BreakLines(std::span<const Letter> letters, float width) {
  std::vector<Line> lines;
  while (true) {
    size_t end = 0;
    std::optional<Line> up_to_blank;
    float used = 0;
    for (; end < letters.size() && letters[end].code != U'\n'; ++end) {
      if (IsBlank(letters[end].code)) {
        // Remembers the line as it stood before this blank. With advances of 0.5 and a width of
        // 1.8, "ab cd" breaks at `c`, since 1.5 + 0.5 is too much, and returns to "ab" with width
        // 1.
        up_to_blank = Line{letters.first(end), used};
      } else if (up_to_blank && used + letters[end].advance > width) {
        end = up_to_blank->letters.size();
        used = up_to_blank->width;
        break;
      }
      used += letters[end].advance;
    }
    lines.push_back({letters.first(end), used});
    // Even empty text yields one line, which `BlockSize` relies on.
    if (end == letters.size()) return lines;
    // Skips the blank or line end that was broken at, so it belongs to neither line.
    letters = letters.subspan(end + 1);
  }
}

/// From the top of the first line's capitals to the last baseline.
Vec2 BlockSize(const std::vector<Line>& lines, const TextFormat& format) {
  return {std::ranges::max(lines, {}, &Line::width).width,
          Font::kCapHeight + format.line_spacing * static_cast<float>(lines.size() - 1)};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    const int length = std::countl_one(lead);
    // The mask drops the length bits: 0xE2 has three, leaving 2, and the bytes 0x82 and 0xAC then
    // make 0x20AC. A sequence cut short gives one question mark, and the byte that broke it is
    // read afresh.
    char32_t code = lead & (0xff >> length);
    int missing = length == 0 ? 0 : length - 1;
    for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) code = code << 6 | (text[i++] & 0x3f);
    codes.push_back(missing > 0 || length == 1 || length > 4 ? U'?' : code);
  }
  return codes;
}

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 room) {
  const std::vector<Letter> letters = ReadLetters(text, format.letter_spacing);
  TextLayout layout{.size = format.size};
  std::vector<Line> lines;
  for (int step = 0;; ++step) {
    lines = BreakLines(letters, format.wrap ? room.x / layout.size : INFINITY);
    layout.extent = BlockSize(lines, format) * layout.size;
    // Without wrapping the extent scales with the size, so 200 in a room of 100 is solved by one
    // factor of 0.5. Wrapped lines break anew at each size and need small steps. A room without
    // area stops the loop before the size reaches zero.
    const float fitting = std::min(room.x / std::max(layout.extent.x, 1e-3f), room.y / layout.extent.y);
    if (!format.fit || fitting >= 0.999f || fitting <= 0 || step == kMostFitSteps) break;
    layout.size *= format.wrap ? kFitStep : fitting;
  }

  const float across = format.align == TextAlign::Left ? 0 : format.align == TextAlign::Center ? 0.5f : 1;
  const float up = format.baseline == TextBaseline::Bottom ? 0 : format.baseline == TextBaseline::Middle ? 0.5f : 1;
  // With y upwards, a room 100 high, a block of 40 and size 20, the middle gives 30 + 40 - 14 = 56
  // for the first baseline.
  float baseline = (room.y - layout.extent.y) * up + layout.extent.y - Font::kCapHeight * layout.size;
  for (const Line& line : lines) {
    // The spacing after the last letter is left out, or the line would sit off centre.
    float x = (room.x - (line.width - format.letter_spacing) * layout.size) * across;
    for (const Letter& letter : line.letters) {
      if (!IsBlank(letter.code)) layout.glyphs.push_back({letter.code, {x, baseline}, letter.bold});
      x += letter.advance * layout.size;
    }
    baseline -= format.line_spacing * layout.size;
  }
  return layout;
}

}  // namespace engine
