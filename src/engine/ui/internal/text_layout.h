#pragma once

#include <string_view>

#include "engine/ui/text.h"

namespace engine {

/// The code points of UTF-8 text. A malformed byte becomes a question mark.
std::u32string DecodeUtf8(std::string_view text);

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 room);

}  // namespace engine
