/*
 * Fills the overlay with the flashes, the toast and the floating text, which lie over the screens
 * and so cannot be children of the hub.
 */
#include "content/hub/hub.h"
#include "screens/main_menu_refs.h"
#include "screens/rising_message.h"
#include "screens/text_message_handler.h"

namespace salon {
namespace {

using namespace kit;

Placed<Text> AddMessageLabel(Ref<Node> parent, std::string name) {
  return Headline(parent, kAdLoadingText, 32, 500).Named(std::move(name)).Hidden();
}

}  // namespace

void AddHubOverlays(Ref<Node> overlay, MainMenuRefs& refs) {
  refs.m_Flash = Shape(overlay, "Flash", kCanvasSize, kWhite);
  // This fades with the flash, and rests at no opacity like it.
  refs.m_TransitionLogo = Icon(overlay, "Glyphs/Foot", 150).Tinted(WithAlpha(kWhite, 0)).Hidden();

  refs.FlashContainer = Layer(overlay, "SceneFlash").Hidden();
  // Reaches 4 beyond the canvas on each side, so no edge shows. The foot is its child and goes
  // with it.
  refs.FlashBG = Shape(refs.FlashContainer, "White", kCanvasSize + 8.0f, kWhite).Solid();
  refs.FlashFoot = Icon(refs.FlashBG->Owner(), "Glyphs/Foot", 170).Tinted(palette::kRose.light);

  refs.videoNotLoadedYet = AddMessageLabel(overlay, "Toast");
  // The handler sits on a node of its own that stays active while its label is hidden.
  overlay->AddChild("Messages")->Add<TextMessageHandler>()->m_videoNotLoadedYet = AddMessageLabel(overlay, "Message");
  refs.m_FloaterText = Headline(overlay, "", 40, 500).Named("Floater");
  // Switches off the text alone; its node stays active, unlike the hidden labels above.
  refs.m_FloaterText->SetEnabled(false);
}

}  // namespace salon
