#pragma once

namespace salon {

inline constexpr const char* kVersion = "1.0.0";

}  // namespace salon
