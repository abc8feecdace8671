/*
 * Defines the phrase tables and picks the label of the VIP's accept button from the treatment. The
 * tables are views on string literals, which last as long as the program, so an entry may be kept
 * without copying it.
 */
#include "core/game_const.h"

namespace salon {

// The fifth request is one entry written as two adjacent literals; a comma between them would make
// ten entries, too many for the array.
const std::array<std::string_view, 9> GameConstants::VIPRequestsText{
    "It’s my birthday and my friend told me to come here to treat myself! Can you make me look pretty for my day?",
    "I’m going to Musicella festival, make me look pretty! I want to slay with my makeup",
    "Make my eyes pop for my concert! I want them to look bold and beautiful",
    "I need to look on point for my puppy’s birthday I’m throwing tonight. Make me stand out of the crowd!",
    "I missed my appointment at the other eye parlor and I need to get ready for my bachelorette party! Help me out, "
    "please",
    "I have a music video shoot tonight, I want to look super cool and make the internet go crazy!",
    "I want the same eye look as my favorite Tuber did in her new video!",
    "I wanna drop a new viral photo on the Gram and for that I need to look",
    "Make my eyes pop for my concert! I want them to look bold and beautiful",
};

// The count in the type must follow the list: with fewer phrases than eleven it would still
// compile, but end in empty views.
const std::array<std::string_view, 11> GameConstants::VIPAccept{
    "Bling Bling!", "Bring it!",    "Pose Up!",    "Let’s Roll!", "I gotchu!",    "Bring it!",
    "I gotchu!",    "Bling Bling!", "Let’s Roll!", "Pose Up!",    "Bling Bling!",
};

const std::array<std::string_view, 11> GameConstants::VIPReject{
    "Nah", "Toodles", "Gurl bye", "Buzz Off!", "Yeet!", "Toodles", "Yeet!", "Nah", "Buzz Off!", "Gurl bye", "Nah",
};

const std::array<std::string_view, 7> GameConstants::keywordsStartText{
    "Les-go!", "Bedazzle!", "Shine On!", "MUA Time", "Slay", "Beautify", "Glam On",
};

// A treatment without a case of its own gets the general label, so a new tool type works here
// unchanged.
std::string GameConstants::VIPAcceptText(ToolType toolType) {
  switch (toolType) {
    case ToolType::Tool19_LegWaxing:
      return "HOT WAX";
    case ToolType::Tool24_NailStencil:
      return "NAIL STENCIL";
    case ToolType::Tool25_NailBuff:
      return "NAIL BUFF";
    case ToolType::Tool29_FishPedicure:
      return "FISH PEDI";
    default:
      return "START";
  }
}

}  // namespace salon
