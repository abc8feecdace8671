#pragma once

// The pieces that every screen is laid out from. Lengths are canvas units: the screen is 540 x 960 with its origin at
// the centre. A piece starts at its parent's centre. Only controls, panels and scrims stop the pointer.

#include <string>

#include "content/kit/palette.h"
#include "content/kit/placed.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace engine {
class Camera;
class ScrollView;
class Slider;
class TextEntry;
}  // namespace engine

namespace salon {

class BaseUIScreen;
class SwitchButton;

namespace kit {

using engine::Axis;
using engine::Button;
using engine::Image;
using engine::Text;
using engine::Widget;

/// Keep controls out of these strips: the top bar's, and the advertisement banner's at the bottom.
inline constexpr float kTopBarHeight = 84;
inline constexpr float kBannerHeight = 64;
/// A corner radius that makes any shape a pill or a disc.
inline constexpr float kRound = 1000;

// Containers, with nothing to see.

Placed<Widget> Box(Ref<Node> parent, std::string name, Vec2 size = Vec2{0});
/// As large as its parent.
Placed<Widget> Layer(Ref<Node> parent, std::string name);
/// Keeps its active children centred in a line.
Placed<engine::StackLayout> Row(Ref<Node> parent, std::string name, float spacing);
Placed<engine::StackLayout> Column(Ref<Node> parent, std::string name, float spacing);
/// A masked window on a line of widgets; put them under its `content`.
Placed<engine::ScrollView> ScrollArea(Ref<Node> parent, std::string name, Vec2 size, Axis axis, float spacing);
/// Gives a screen its hidden root and, inside that, its body. Both fill the screen's own node. Returns the body.
Ref<Node> AddScreenBody(Ref<BaseUIScreen> screen);
/// A new screen that fills `parent`. Lay it out under its `m_UIContainer`; a scrim goes under `m_UIObject`.
template <class T>
Ref<T> Screen(Ref<Node> parent, std::string name) {
  const Ref<T> screen = Layer(parent, std::move(name)).Root()->template Add<T>();
  AddScreenBody(screen);
  return screen;
}

// Surfaces.

/// A flat shape.
Placed<Image> Shape(Ref<Node> parent, std::string name, Vec2 size, Color color, float radius = 0);
/// A raised, glossy piece in a tone, as the buttons are. Tinting the image tints its face.
Placed<Image> Slab(Ref<Node> parent, std::string name, Vec2 size, const Tone& tone, float radius = kRound);
/// The cream body of a dialogue, in a thick frame.
Placed<Image> Panel(Ref<Node> parent, std::string name, Vec2 size, const Tone& frame = palette::kRose);
/// A small white surface with a soft shadow. Its `rim_color` can mark it as chosen.
Placed<Image> Card(Ref<Node> parent, std::string name, Vec2 size, float radius = 20);
/// A hollow in a panel or a card.
Placed<Image> Well(Ref<Node> parent, std::string name, Vec2 size, float radius = 18);
/// A dark, see-through pill that makes white text readable over the scene.
Placed<Image> Chip(Ref<Node> parent, std::string name, Vec2 size);
/// Darkens the whole screen behind its siblings, and stops the pointer.
Placed<Image> Scrim(Ref<Node> parent, float opacity = 0.66f);
/// Covers the whole screen behind its siblings with a patterned gradient, and stops the pointer.
Placed<Image> Wallpaper(Ref<Node> parent, Color top, Color bottom);

// Pictures. `icon` is a path below "Icons/", such as "Coin" or "Glyphs/Gear"; empty leaves the sprite to the rules.

/// Fitted into a square.
Placed<Image> Icon(Ref<Node> parent, const std::string& icon, float size);
/// A sunburst. It stands still unless given to `Spin`.
Placed<Image> Rays(Ref<Node> parent, float size, Color color = WithAlpha(engine::kWhite, 0.6f));
Placed<Image> Glow(Ref<Node> parent, float size, Color color);
/// The ring of dots that is turned during a wait.
Placed<Image> Spinner(Ref<Node> parent, float size = 44);
/// A slanted gleam that shows only inside `over`'s rounded rectangle; sweep its anchored x. It starts out of sight.
Placed<Image> Shine(Ref<Node> over, float radius = kRound);
/// A few stars that twinkle about a rectangle.
Placed<Widget> Sparkles(Ref<Node> parent, Vec2 area, int count = 6);

// Idle motion, which needs no tween and so does not deafen a button. It owns the node's rotation, scale or height.

/// Clockwise.
void Spin(Ref<Node> node, float seconds_per_turn);
void Pulse(Ref<Node> node, float amount = 0.04f, float seconds = 1.3f);
void Bob(Ref<Node> node, float height = 6, float seconds = 1.6f);

// Text. `size` is the em. With a width, the text shrinks to fit it.

/// Plum, for light surfaces.
Placed<Text> Label(Ref<Node> parent, std::string text, float size = 24, float width = 0);
/// A label that wraps inside a rectangle.
Placed<Text> Paragraph(Ref<Node> parent, std::string text, Vec2 room, float size = 20);
/// White with an outline and a shadow, for the scene and for coloured surfaces.
Placed<Text> Headline(Ref<Node> parent, std::string text, float size = 36, float width = 0, Color ink = palette::kPlum);
/// A headline on a ribbon with folded tails, 76 high. `width` is without the tails, which add 44 on each side.
Placed<Text> RibbonTitle(Ref<Node> parent, std::string text, float width = 340, const Tone& tone = palette::kRose);
/// A headline in the scene, facing -z. `height` is its em in the parent's units; `width` is in ems.
Placed<Text> WorldLabel(Ref<Node> parent, std::string text, float height, float width = 8);

// Controls. The playtest finds a button by its name.

/// The first text on or below a node, such as a button's.
Ref<Text> LabelOf(Ref<Node> node);
/// Makes any piece a button.
Placed<Button> MakeButton(Ref<Node> node);
Placed<Button> PillButton(Ref<Node> parent, std::string name, std::string text, const Tone& tone = palette::kGreen,
                          Vec2 size = {260, 76});
/// A pill with an icon before its text, such as a coin before a price.
Placed<Button> IconPillButton(Ref<Node> parent, std::string name, const std::string& icon, std::string text,
                              const Tone& tone = palette::kGreen, Vec2 size = {260, 76});
/// The gold pill that starts a video, with its `SetupRVButton`.
Placed<Button> VideoButton(Ref<Node> parent, std::string name, std::string text, Vec2 size = {300, 84});
/// `icon` is usually one of "Glyphs/...".
Placed<Button> RoundButton(Ref<Node> parent, std::string name, const std::string& icon,
                           const Tone& tone = palette::kLilac, float diameter = 64);
/// The round cross that closes a panel, on the panel's top right corner.
Placed<Button> CloseButton(Ref<Node> panel, std::string name = "Close");
/// A rounded square with a coloured icon and a caption across its foot, as on the hub.
Placed<Button> TileButton(Ref<Node> parent, std::string name, const std::string& icon, std::string caption,
                          const Tone& tone = palette::kLilac, float size = 84);
/// Quiet words to decline with.
Placed<Button> TextButton(Ref<Node> parent, std::string name, std::string text, float size = 26);
/// 96 x 48.
Placed<SwitchButton> Switch(Ref<Node> parent, std::string name);
Placed<engine::Slider> SliderBar(Ref<Node> parent, std::string name, float width);
Placed<engine::TextEntry> EntryField(Ref<Node> parent, std::string name, std::string hint, float width);
/// The handle is the filler, which is `size` large and starts empty; the track lies around it.
Placed<Image> ProgressBar(Ref<Node> parent, std::string name, Vec2 size, const Tone& tone = palette::kGreen);

}  // namespace kit
}  // namespace salon
