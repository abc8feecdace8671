#pragma once

#include "foundation/prelude.h"

namespace salon {

class OptionCard;

enum class CardKind {
  ToolSkin,   ///< A picture over a name tag.
  NailShape,  ///< The same, for a tray whose cards overlap by 10.
  NailPolish  ///< A picture alone, for such a tray too.
};

/// The template of a card of the option tray, built once.
Ref<OptionCard> CardTemplate(CardKind kind);

}  // namespace salon
