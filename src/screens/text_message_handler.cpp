/*
 * Sends the label of the handler found in the scenes up by 386 units; a handler must exist, since
 * the result is used at once.
 */
#include "screens/text_message_handler.h"

#include "engine/scene/scenes.h"
#include "screens/rising_message.h"

namespace salon {

void TextMessageHandler::ShowTextMessage(const std::string& message) {
  constexpr Rise kQuickRise{.from = -36, .to = 350, .seconds = 0.5f};
  ShowRisingMessage(FindInScenes<TextMessageHandler>()->m_videoNotLoadedYet, message, kQuickRise);
}

}  // namespace salon
