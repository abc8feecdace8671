/*
 * Turns a style into its sixteen pieces, in tray units. Studs and barbells end in Stud, which
 * wraps one mesh as "Head"; hoops end in Ring, which adds the wire, the clip and the hole. Hoops
 * are built about the origin with ornaments at the bottom and the clip at the top, and only Ring
 * shifts them.
 */
#include "jewellery/pieces.h"

#include "jewellery/stones.h"

namespace art {
namespace {

constexpr float kWire = 0.0165f;
constexpr float kHoop = 0.108f;
/// Degrees on either side of the top that the clip spans.
constexpr float kGap = 20;

Mesh Wire(const Style& style, float radius, float from, float to, float girth = kWire) {
  // About one step for every 12 degrees: the open wire of 320 degrees gets 28, the clip of 40 gets
  // 5.
  const int steps = 2 + static_cast<int>((to - from) / 12);
  return Tube(ToPath(Arc({0, 0}, radius, from, to, steps)), girth, 8).Material(style.metal);
}

Mesh Motif(const Style& style, int number, float radius, Vec3 place = {}) {
  return style.motifs.at(number)().Scale(radius).Move(place);
}

Node Stud(Mesh head, const Style& style) {
  constexpr float kLift = 0.018f;
  // The post is added after the lift, so it stays behind z = 0 while the head moves forward.
  head.Move({0, 0, kLift}).Add(Capsule({0, 0, -0.03f}, {0, 0, 0}, 0.01f, 6).Material(style.metal));
  Node piece;
  piece.Add("Head", head);
  return piece;
}

/// A hoop about the origin with `ornaments`, centred as a whole.
Node Ring(const Style& style, float radius, Mesh ornaments) {
  ornaments.Add(Wire(style, radius, 90 + kGap, 450 - kGap));
  // Taken once the wire is in the mesh, so that wire and ornaments are centred together. The clip
  // and the hole need the same shift to stay on the hoop.
  const Vec3 shift{0, -ornaments.GetBounds().Center().y, 0};
  Node piece;
  Node& center = piece.Add("Center", ornaments.Move(shift));
  center.Add("Clip", Wire(style, radius, 90 - kGap, 90 + kGap, kWire * 0.8f).Move(shift));
  center.Add("Hole").At(shift + kUp * radius);
  return piece;
}

/// The style's trim along the lower part of a hoop.
Mesh Trim(const Style& style, int count) {
  constexpr float kSize = 0.025f;
  // Depends on the style's full count, not on `count`, so sparse rings keep the same spacing. Nine
  // trims span 8 * 27 = 216 degrees and seven span 6 * 33 = 198, well clear of the clip.
  const float step = style.trim_count > 7 ? 27 : 33;
  Mesh trim;
  for (int i = 0; i < count; ++i) {
    // Spreads the trims evenly about the bottom: three at a step of 33 lie at 147, 180 and 213
    // degrees.
    const float degrees = 180 + step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
    // Moving to the top before turning keeps each trim's +y pointing outwards.
    trim.Add(style.trim(i).Scale(kSize).Move({0, kHoop, 0}).Rotate(0, 0, degrees));
  }
  return trim;
}

Node TrimmedHoop(const Style& style) { return Ring(style, kHoop, Trim(style, style.trim_count)); }

/// The ornament sits on the wire.
Node CaptiveHoop(const Style& style, int motif) {
  return Ring(style, kHoop, Motif(style, motif, 0.078f, {0, -kHoop, kWire}));
}

/// The ornament hangs from a link.
Node CharmHoop(const Style& style, int motif) {
  constexpr float kSmallHoop = 0.056f;
  constexpr float kCharm = 0.098f;
  Mesh charm = Motif(style, motif, kCharm, {0, -kSmallHoop - 0.03f - kCharm, 0.008f});
  charm.Add(Torus(0.026f, 0.007f, 12, 6).Rotate(90, 50, 0).Move({0, -kSmallHoop - 0.016f, 0}).Material(style.metal));
  // A stem behind the charm, from the foot of the link, for motifs that don't reach their full
  // radius at the top.
  charm.Add(Capsule({0, -kSmallHoop - 0.04f, 0}, {0, -kSmallHoop - kCharm, 0}, 0.007f, 6).Material(style.metal));
  return Ring(style, kSmallHoop, charm);
}

/// A bent bar that ends in an ornament above the eyebrow and a ball below it.
Node Barbell(const Style& style, int motif) {
  constexpr Vec3 kTop{0, 0.05f, 0.012f};
  constexpr Vec3 kFoot{0, -0.165f, 0.022f};
  // The middle point lies further back than both ends, which gives the bar its bend.
  Mesh bar = Tube(Spline(Path{kTop - kForward * 0.02f, {0, -0.07f, -0.022f}, kFoot}), 0.015f, 8).Material(style.metal);
  return Stud(bar.Add(Motif(style, motif, 0.105f, kTop)).Add(Ball(kFoot, 0.04f, style.metal)), style);
}

}  // namespace

std::vector<Node> PiecesOf(const Style& style) {
  const auto stud = [&style](int motif, float radius) { return Stud(Motif(style, motif, radius), style); };
  // The numbers are indices into the style's motifs. A piece's place in its row becomes the digit
  // in its name, so reordering a row renames pieces.
  const std::pair<std::string, std::array<Node, 4>> families[] = {
      {"Ear", {stud(0, 0.118f), stud(1, 0.118f), CharmHoop(style, 2), TrimmedHoop(style)}},
      {"Brow", {Barbell(style, 0), Barbell(style, 3), CaptiveHoop(style, 1), Ring(style, kHoop, Trim(style, 3))}},
      {"Nose", {stud(1, 0.108f), stud(2, 0.108f), TrimmedHoop(style), CaptiveHoop(style, 0)}},
      {"Lip", {stud(3, 0.112f), stud(0, 0.112f), CaptiveHoop(style, 2), Ring(style, kHoop, Trim(style, 5))}},
  };
  std::vector<Node> pieces;
  for (const auto& [part, family] : families) {
    for (size_t i = 0; i < family.size(); ++i) pieces.emplace_back(family[i]).name = part + std::to_string(i);
  }
  return pieces;
}

}  // namespace art
