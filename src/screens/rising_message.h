#pragma once

#include <string>

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace salon {

/// What a message label says at rest.
inline constexpr char kAdLoadingText[] = "AD LOADING, PLEASE WAIT...";

/// The way a message rises: between two anchored heights, in `seconds`.
struct Rise {
  float from;
  float to;
  float seconds;
};

/// Shows `message` on a label that fades in, rises, and is gone after two seconds. It replaces the one that was
/// showing.
void ShowRisingMessage(Ref<Text> label, const std::string& message, Rise rise);

}  // namespace salon
