/*
 * Builds the salon's four standing lamps, and squat copies of them for their cards. A lamp gathers
 * its stand in the body, which takes baked shading and casts a shadow, and its shades, globes and
 * halos in the bright mesh, which does neither. Their light is a tint chosen by height on unshaded
 * meshes. Lamps calls the builders first, because each sample is deformed from the finished body
 * and bright meshes.
 */
#include "salon/salon.h"

namespace art::salon {
namespace {

constexpr Color kLamplight = Rgb(0xfffbe4);

/// A shade that glows from inside: `color` at `dim_height`, brightening to lamplight at `bright_height`.
Mesh Glowing(Mesh shade, Color color, float dim_height, float bright_height) {
  return Unshaded(shade, kWhite).Tint([=](Vec3 point) {
    return Mix(color, kLamplight, Smooth(dim_height, bright_height, point.y));
  });
}

Mesh Foot() { return Turned({{0.13f, 0}, {0.125f, 0.016f}, {0.03f, 0.035f}, {0.012f, 0.07f}}); }

Mesh Globe(float radius, Vec3 center) {
  // The tint is full lamplight from 0.3 radii above the centre. The halo stands a whole radius
  // nearer the viewer, where the ball can't hide its middle.
  return Glowing(Ball(radius, center, 16), Rgb(0xffd9a0), center.y - 1.2f * radius, center.y + 0.3f * radius)
      .Add(Halo(center - kForward * radius, 2.8f * radius));
}

Piece ShadeLamp() {
  Piece lamp;
  lamp.Add(Lacquer(Foot().Add(Drum(0.011f, 1.15f, {}, 8)), kCream));
  // The heights are given in reverse, dim at 1.36 and bright at 1.04, so this shade is brightest
  // at its lower, open end.
  lamp.AddBright(Glowing(Lathe({{0.17f, 1.08f}, {0.135f, 1.2f}, {0.1f, 1.32f}}), Rgb(0xffc9a6), 1.36f, 1.04f));
  lamp.AddBright(
      Lacquer(Torus(0.17f, 0.007f, 24, 4).Move(kUp * 1.08f).Add(Torus(0.1f, 0.006f, 24, 4).Move(kUp * 1.32f)), kRose));
  return lamp.AddBright(Halo({0, 1.14f, 0.18f}, 0.45f));
}

Piece GlobeLamp() {
  Piece lamp;
  lamp.Add(Brass(Foot().Add(Drum(0.011f, 1.25f, {}, 8))));
  for (const Vec3 globe : {Vec3(-0.15f, 1.1f, 0), Vec3(0.15f, 0.92f, 0)}) {
    // The arm ends 0.07 below the centre of a globe of radius 0.085, just inside it, so no gap
    // shows.
    lamp.Add(Brass(Wire({{0, globe.y - 0.25f, 0}, {globe.x * 0.8f, globe.y - 0.2f, 0}, globe - kUp * 0.07f}, 0.009f)));
    lamp.AddBright(Globe(0.085f, globe));
  }
  return lamp.AddBright(Globe(0.105f, {0, 1.32f, 0}));
}

Piece PetalLamp() {
  constexpr Vec3 kHead{0.02f, 1.2f, -0.04f};
  Piece lamp;
  lamp.Add(
      Lacquer(Foot().Add(Wire({{0, 0, 0}, {-0.05f, 0.4f, 0}, {0.03f, 0.85f, 0.03f}, kHead + kForward * 0.03f}, 0.013f)),
              kLeaf));
  lamp.Add(Leaf(0.3f, 0.13f, 0.4f, kLeaf).Rotate(-50, 100, 40).Move({-0.04f, 0.5f, 0}));
  lamp.Add(Leaf(0.26f, 0.12f, 0.4f, kLeaf).Rotate(-50, -100, -40).Move({0, 0.72f, 0.02f}));
  for (int petal = 0; petal < 8; ++petal) {
    // The tint goes by the petal's own height, so it must come before the turns: the base glows
    // and the tip is plain rose.
    Mesh shade = Glowing(Ellipsoid({0.06f, 0.1f, 0.018f}, 10).Move(kUp * 0.13f), kRose, 0.19f, -0.03f);
    // Alternate petals lean by 20 and 8 degrees, which makes two layers of four.
    lamp.AddBright(shade.Rotate(petal % 2 == 0 ? -20.f : -8.f, 0, 0).Rotate(0, 0, 45.f * petal).Move(kHead));
  }
  return lamp.AddBright(Globe(0.065f, kHead - kForward * 0.03f));
}

Piece ArcLamp() {
  constexpr Vec3 kShadeTop{0.26f, 1.45f, -0.12f};
  Piece lamp;
  lamp.Add(Lacquer(Drum(0.13f, 0.09f, {-0.06f, 0, 0}), kWhite));
  lamp.Add(Brass(
      Wire({{-0.08f, 0.05f, 0}, {-0.15f, 0.8f, 0}, {-0.1f, 1.38f, -0.02f}, {0.1f, 1.58f, -0.08f}, kShadeTop}, 0.012f)));
  lamp.Add(Brass(Turned({{0.16f, -0.15f}, {0.13f, -0.06f}, {0.06f, -0.01f}, {0, 0}}, 20).Move(kShadeTop)));
  for (int drop = 0; drop < 12; ++drop) {
    const Mesh bead = Gem(0.02f, 5).Scale({1, 3.4f, 1}).Move({0, -0.18f, 0.145f});
    // The beads are turned about the shade's axis while it still passes through the origin, and
    // only then moved.
    lamp.AddBright(Lacquer(bead, drop % 2 == 0 ? kBlush : kWhite).Rotate(0, 30.f * drop, 0).Move(kShadeTop));
  }
  return lamp.AddBright(Globe(0.085f, kShadeTop - kUp * 0.17f));
}

}  // namespace

Looks Lamps() {
  Looks lamps{ShadeLamp(), GlobeLamp(), PetalLamp(), ArcLamp()};
  for (Piece& lamp : lamps) {
    // Whole, a lamp is too thin to be made out on a card.
    lamp.sample = Merge({lamp.body, lamp.bright}).Deform([](Vec3 point) {
      // Below 0.93 the stem is squeezed into the heights from 0.7 up: 0 becomes 0.7 and 0.4
      // becomes 0.8. Everything higher keeps its shape.
      return Vec3(point.x, glm::max(point.y, 0.7f + 0.25f * point.y), point.z);
    });
  }
  return lamps;
}

}  // namespace art::salon
