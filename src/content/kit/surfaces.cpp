/*
 * Builds the kit's surfaces and pictures out of one primitive, a box with an image whose colour,
 * gradient, rim and shadow are then set. Layered surfaces nest a face or filler inside an outer
 * shape and return the inner image together with the outer one, so a caller can style the first
 * and place the second. Pictures go through a common loader, which the effects reuse with their
 * own folder. Backdrops are put first among their siblings, so whatever shares their parent is
 * drawn over them.
 */
#include "content/kit/kit.h"
#include "engine/assets/resources.h"

namespace salon::kit {
namespace {

constexpr float kSlabBorder = 2.5f;
constexpr float kPanelRadius = 38;
constexpr float kPanelFrame = 9;

/// Makes a widget fill its parent but for a margin on each side.
void Inset(Ref<Widget> widget, const Padding& margin) {
  // With anchors on the parent's corners, size means the difference from the parent's size and
  // position the shift of the centre. Margins of 10 on the left and 4 on the right make the widget
  // 14 narrower and move it 3 to the right.
  widget->SetAnchors(Vec2{0}, Vec2{1});
  widget->SetSize({-margin.left - margin.right, -margin.top - margin.bottom});
  widget->SetAnchoredPosition(Vec2{margin.left - margin.right, margin.bottom - margin.top} / 2.0f);
}

/// Covers the screen from behind its siblings, with room to spare for the shake of an opening screen.
Placed<Image> Cover(Ref<Node> parent, std::string name, Color color) {
  // The extra 8 gives 4 on each side of the canvas.
  const auto cover = Shape(parent, std::move(name), kCanvasSize + 8.0f, color).Solid();
  // Of several covers under one parent, the one made last ends up farthest back.
  cover.Root()->SetSiblingIndex(0);
  return cover;
}

Placed<Image> Effect(Ref<Node> parent, const std::string& name, float size, Color color) {
  return Icon(parent, "Effects/" + name, size).Tinted(color);
}

}  // namespace

// The image sits on the box's own node, so the shape is a single node that can be parent to
// further shapes.
Placed<Image> Shape(Ref<Node> parent, std::string name, Vec2 size, Color color, float radius) {
  const Placed<Image> shape{Box(parent, std::move(name), size).Root()->Add<Image>()};
  shape->color = color;
  shape->corner_radius = radius;
  return shape;
}

Placed<Image> Slab(Ref<Node> parent, std::string name, Vec2 size, const Tone& tone, float radius) {
  // The visible edge grows with the height within limits: a slab 56 high gets 4.76, while one 90
  // high would get 7.65 and is held to 7.
  const float thickness = std::clamp(size.y * 0.085f, 3.0f, 7.0f);
  const auto body = Shape(parent, std::move(name), size, tone.deep, radius);
  body->rim_width = kSlabBorder;
  body->rim_color = tone.ink;
  body->shadow = {WithAlpha(palette::kNight, 0.3f), {0, -4}, 10};

  // A radius smaller by the border keeps the face's corners parallel to the body's. Its size of
  // zero does not matter, as Inset sets it from the margins.
  const auto face = Shape(body, "Face", Vec2{0}, kWhite, radius - kSlabBorder);
  // The bottom margin is larger by the thickness, which leaves a strip of the deep tone showing as
  // the slab's edge.
  Inset(face.Frame(), {kSlabBorder, kSlabBorder, kSlabBorder, kSlabBorder + thickness});
  face->gradient = {tone.light, tone.main};
  face->rim_width = 2;
  face->rim_color = WithAlpha(kWhite, 0.35f);

  // Half the height caps the radius, because a corner cannot be rounder than that. A fully round
  // slab 56 high gets 28 * 0.34 + 2 = 11.52, where the raw radius could push the margins past the
  // width.
  const float gloss_margin = std::min(radius, size.y / 2) * 0.34f + 2;
  const auto gloss = Shape(face, "Gloss", Vec2{0}, kWhite, radius * 0.7f);
  Inset(gloss.Frame(), {gloss_margin, gloss_margin, 4, size.y * 0.44f});
  gloss->gradient = {WithAlpha(kWhite, 0.5f), WithAlpha(kWhite, 0.04f)};
  return {face, body};
}

Placed<Image> Panel(Ref<Node> parent, std::string name, Vec2 size, const Tone& frame) {
  const auto border = Shape(parent, std::move(name), size, kWhite, kPanelRadius).Solid();
  border->gradient = {frame.light, frame.main};
  border->rim_width = kSlabBorder;
  border->rim_color = frame.deep;
  border->shadow = {WithAlpha(palette::kNight, 0.4f), {0, -8}, 26};

  // As in Slab, the inner radius is reduced by the frame's width so that the frame stays even
  // around the corners.
  const auto face = Shape(border, "Face", Vec2{0}, palette::kCream, kPanelRadius - kPanelFrame);
  Inset(face.Frame(), {kPanelFrame, kPanelFrame, kPanelFrame, kPanelFrame + 4});
  face->gradient = {kWhite, Rgb(0xffeff6)};
  face->rim_width = 3;
  face->rim_color = kWhite;
  face->shadow = {WithAlpha(frame.ink, 0.35f), {0, -2}, 4};
  // Children added to the result go on the face, while the border stays the outer node to be
  // placed.
  return {face, border};
}

Placed<Image> Card(Ref<Node> parent, std::string name, Vec2 size, float radius) {
  const auto card = Shape(parent, std::move(name), size, kWhite, radius);
  card->gradient = {kWhite, Rgb(0xfdeef6)};
  card->rim_width = 3.5f;
  card->rim_color = kWhite;
  card->shadow = {WithAlpha(palette::kNight, 0.28f), {0, -4}, 11};
  return card;
}

Placed<Image> Well(Ref<Node> parent, std::string name, Vec2 size, float radius) {
  const auto well = Shape(parent, std::move(name), size, palette::kHollow, radius);
  well->gradient = {Rgb(0xf4ecf6), kWhite};
  well->shadow = {kWhite, {0, -2}, 1};
  return well;
}

Placed<Image> Chip(Ref<Node> parent, std::string name, Vec2 size) {
  const auto chip = Shape(parent, std::move(name), size, kWhite, kRound);
  chip->gradient = {WithAlpha(palette::kNight, 0.62f), WithAlpha(palette::kPlum, 0.62f)};
  chip->rim_width = 2;
  chip->rim_color = WithAlpha(kWhite, 0.45f);
  return chip;
}

Placed<Image> Scrim(Ref<Node> parent, float opacity) {
  return Cover(parent, "Scrim", WithAlpha(palette::kNight, opacity));
}

Placed<Image> Wallpaper(Ref<Node> parent, Color top, Color bottom) {
  constexpr float kCell = 90;
  const auto paper = Cover(parent, "Wallpaper", kWhite);
  paper->gradient = {top, bottom};
  // Hearts and stars in turn; all of one kind follow one another, to be drawn at once.
  for (const int kind : {0, 1}) {
    // Eleven rows and seven columns around the centre, so the outermost pictures sit 450 above and
    // below it and 270 to either side.
    for (int row = -5; row <= 5; ++row) {
      for (int column = -3; column <= 3; ++column) {
        // The sum runs from -8 to 8. A plain % would give -1 for odd negative sums, which matches
        // neither kind and would leave holes in the pattern.
        if (Wrap(row + column, 2) != kind) continue;
        Icon(paper, kind == 0 ? "Glyphs/Heart" : "Glyphs/Star", kind == 0 ? 34 : 18)
            .At(kCell * column, kCell * row)
            .Turned(row % 2 == 0 ? 14 : -14)
            .Tinted(WithAlpha(kWhite, 0.13f));
      }
    }
  }
  return paper;
}

Placed<Image> Icon(Ref<Node> parent, const std::string& icon, float size) {
  // The node is named after the last part of the path, "Effects/Glow" becoming "Glow". Without a
  // slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
  const auto image = Shape(parent, icon.empty() ? "Icon" : icon.substr(icon.rfind('/') + 1), Vec2{size}, kWhite);
  image->keep_aspect = true;
  // An empty name asks for an image whose picture is set later, so nothing is loaded or logged.
  if (icon.empty()) return image;
  image->sprite = LoadSprite("Icons/" + icon);
  // A missing picture is only logged; the caller still gets a usable image without a sprite.
  if (!image->sprite) Log(LogLevel::Fault, "There is no icon " + icon);
  return image;
}

Placed<Image> Rays(Ref<Node> parent, float size, Color color) { return Effect(parent, "Rays", size, color); }
Placed<Image> Glow(Ref<Node> parent, float size, Color color) { return Effect(parent, "Glow", size, color); }
Placed<Image> Spinner(Ref<Node> parent, float size) { return Effect(parent, "Spinner", size, kWhite); }

// The mask clips the sheen to the window, which is inset by the slab's border so that the rim
// stays clear of it.
Placed<Image> Shine(Ref<Node> over, float radius) {
  const auto window = Layer(over, "ShineWindow").Stretched(kSlabBorder);
  window.Root()->Add<WidgetMask>()->corner_radius = radius;
  // Read once, when the shine is built, so `over` needs its final size before this call.
  const Vec2 extent = window->Extent();
  // Starts outside the mask on the left. In a window of 300 by 80 the sheen is 96 large and
  // centred at -380, well past the edge at -150, so it is unseen until it is moved across.
  return Effect(window, "Shine", extent.y * 1.2f, WithAlpha(kWhite, 0.7f)).At(-extent.x - extent.y, 0);
}

Placed<Image> ProgressBar(Ref<Node> parent, std::string name, Vec2 size, const Tone& tone) {
  // `size` is that of the filler, and the track grows around it. A bar of 400 by 36 gets a margin
  // of 7, capped from 9, and a track of 414 by 50.
  const float margin = std::clamp(size.y * 0.25f, 3.0f, 7.0f);
  const auto track = Shape(parent, std::move(name), size + 2 * margin, kWhite, kRound);
  track->gradient = {Rgb(0x4d2160), Rgb(0x7a4489)};
  track->rim_width = margin * 0.6f;
  track->shadow = {WithAlpha(palette::kNight, 0.3f), {0, -3}, 8};

  const auto filler = Shape(track, "Filler", size, kWhite, kRound).Stretched(margin);
  filler->gradient = {tone.light, tone.main};
  filler->rim_width = 2;
  filler->rim_color = WithAlpha(kWhite, 0.35f);
  filler->fill_mode = FillMode::FromLeft;
  filler->fill = 0;
  // The caller sets `fill` on the filler, which starts empty, and places the bar by its track.
  return {filler, track};
}

}  // namespace salon::kit
