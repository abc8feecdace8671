#pragma once

#include <string>

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace salon {

/// A floating message that is independent of the hub's toast.
class TextMessageHandler : public Component {
 public:
  Ref<Text> m_videoNotLoadedYet;

  /// Shows the message on the scene's handler.
  static void ShowTextMessage(const std::string& message);
};

}  // namespace salon
