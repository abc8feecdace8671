/*
 * Models the ornaments of the seven styles and lists them in one table. Each function builds a new
 * mesh from the forms in stones.h, at a radius of about 1 and facing +z; whoever calls it scales
 * and places the result. Materials are given by name, and the names must exist in
 * JewelleryMaterials. Many ornaments are built as a right half, mirrored, and only then given
 * their middle parts, which would otherwise be doubled. The table holds functions, not meshes, so
 * nothing is modelled until a piece asks for it.
 */
#include "jewellery/motifs.h"

#include "jewellery/stones.h"

namespace art {
namespace {

// A backing plate with balls that straddle the figure's edge, so that they seem to grip the stone.
Mesh Prongs(const Outline& figure, int count, const std::string& metal) {
  Mesh prongs = Plate(figure, 0.2f, metal).Move({0, 0, -0.1f});
  for (const Vec3 place : Around(figure, count, 0.1f)) prongs.Add(Ball(place, 0.17f, metal));
  return prongs;
}

/// A stone in a ring of small diamonds.
Mesh Halo(const Outline& figure, const std::string& stone, const std::string& metal) {
  // On a round figure the chips' centres lie 0.46 apart and each stone is 0.42 wide, so twelve
  // nearly close the ring. The middle stone with its rim reaches 0.62 + 0.11 = 0.73, slightly over
  // the chips' inner edge at 0.67, and therefore sits higher, at 0.14 against 0.08.
  Mesh halo = Bezel(Scaled(figure, 0.62f), stone, metal).Move({0, 0, 0.14f});
  for (const Vec3 place : Around(Scaled(figure, 0.88f), 12, 0.08f)) halo.Add(Chip(place, 0.21f, "Diamond", metal));
  return halo.Add(Plate(Scaled(figure, 0.85f), 0.1f, metal));
}

// Turns copies about the origin, so the petal must already stand away from it. The copy in the
// loop keeps the turns from adding up: five petals lie at 0, 72, 144, 216 and 288 degrees.
Mesh Petals(const Mesh& petal, int count) {
  Mesh petals;
  for (int i = 0; i < count; ++i) petals.Add(Mesh(petal).Rotate(0, 0, 360.f * static_cast<float>(i) / count));
  return petals;
}

// A flat spot for eyes, seeds and the like, only 0.07 deep to each side. Its center has to lie
// close to the surface beneath, or it sinks in or floats.
Mesh Dab(Vec3 center, Vec2 radii, const std::string& material) {
  return Ellipsoid({radii, 0.07f}, 10).Move(center).Material(material);
}

// Takes half the side. A half of 0.72 puts the corners at about 1.02 before rounding, near the
// usual radius.
Outline Square(float half) { return RectOutline(Vec2(2 * half), 0.3f * half, 1); }

// Simple: plain gold, a diamond, a pearl.

Mesh Solitaire() {
  return CutStone(Scaled(RoundFigure(), 0.88f), "Diamond").Add(Prongs(Scaled(RoundFigure(24), 0.88f), 6, "Gold"));
}
Mesh Pearl() { return Ball({0, 0, 0.4f}, 0.74f, "Pearl").Add(Rim(Scaled(RoundFigure(20), 0.76f), 0.15f, "Gold")); }
Mesh GoldHeart() { return Puff(HeartFigure(), 0.5f, "Gold"); }
Mesh GoldStar() {
  return Puff(RoundCorners(StarFigure(), 0.2f, 3, true), 0.4f, "Gold")
      .Add(Chip({0, 0, 0.42f}, 0.3f, "Diamond", "Gold"));
}
// A trim gets its index along the hoop; this one ignores it, so all its beads are alike. The wire
// passes through the origin and so through the bead.
Mesh GoldBead(int) { return Ball({}, 0.85f, "Gold"); }

// Elegant: rose gold, and precious stones among diamonds.

Mesh SapphireHalo() { return Halo(RoundFigure(), "Sapphire", "Silver"); }
Mesh RoseFlower() {
  // The drop's tip is at y = 1.2. The negative scale turns it downwards, so after the move the tip
  // lies at 0.62 - 0.504 = 0.116, under the middle stone, and the round end reaches 1.04.
  const Mesh petal = Bezel(DropFigure(10), "Rose", "RoseGold").Scale({0.48f, -0.42f, 0.5f}).Move({0, 0.62f, 0.05f});
  return Petals(petal, 5).Add(Chip({0, 0, 0.22f}, 0.3f, "Diamond", "RoseGold"));
}
Mesh EmeraldDrop() { return Halo(DropFigure(12), "Emerald", "RoseGold"); }
Mesh Butterfly() {
  // Brings the drop's tip to y = 0.1, so that the turns below swing the wing about its tip. Turned
  // by 125 degrees it points up and to the right, by 42 down and to the right.
  const Mesh wing = Bezel(DropFigure(10), "Aqua", "RoseGold").Move({0, -1.1f, 0});
  Mesh wings = Mesh(wing).Scale(0.56f).Rotate(0, 0, 125).Add(Mesh(wing).Scale(0.42f).Rotate(0, 0, 42));
  return wings.AddMirrored().Add(Capsule({0, -0.35f, 0.15f}, {0, 0.35f, 0.15f}, 0.15f).Material("RoseGold"));
}
// In trim units the wire's radius is 0.0165 / 0.025 = 0.66, so a stone at z = 0.6 sits at its
// front, while the cup reaches back to the wire's middle.
Mesh PaveDiamond(int) { return Chip({0, 0, 0.6f}, 0.95f, "Diamond", "RoseGold"); }

// Gothic: dark metal, blood red and violet.

Mesh Cross() {
  // Only the points off the middle line are mirrored: these nine become 9 + 7 = 16.
  const Outline figure = Symmetric({{0, 1.1f},
                                    {0.32f, 0.8f},
                                    {0.17f, 0.4f},
                                    {0.58f, 0.54f},
                                    {0.88f, 0.22f},
                                    {0.58f, -0.1f},
                                    {0.17f, 0.04f},
                                    {0.32f, -0.78f},
                                    {0, -1.15f}});
  return Merge({Plate(figure, 0.2f, "Onyx"), Rim(figure, 0.08f, "Silver").Move({0, 0, 0.06f}),
                Chip({0, 0.22f, 0.2f}, 0.32f, "Ruby", "Silver")});
}
Mesh Moon() {
  // Thin at both ends and thickest halfway, which makes the arc a crescent. It opens to the upper
  // right, between 340 and 430 degrees.
  const Ramp girth{{0, 0.02f}, {0.5f, 0.3f}, {1, 0.02f}};
  const Mesh crescent = Sweep(ToPath(Arc({0, 0}, 0.78f, 70, 340, 20)), {.radius = girth, .up = kForward});
  return Mesh(crescent).Material("Silver").Add(Chip({0.08f, 0.04f, 0.1f}, 0.48f, "Amethyst", "Gunmetal"));
}
Mesh Bat() {
  const Outline figure = Symmetric({{0, 0.35f},
                                    {0.22f, 0.62f},
                                    {0.28f, 0.2f},
                                    {0.7f, 0.62f},
                                    {1.18f, 0.3f},
                                    {1.1f, -0.35f},
                                    {0.82f, -0.12f},
                                    {0.62f, -0.48f},
                                    {0.36f, -0.26f},
                                    {0, -0.72f}});
  return Merge({Plate(figure, 0.2f, "Onyx"), Rim(figure, 0.07f, "Silver").Move({0, 0, 0.06f}),
                Chip({0, -0.08f, 0.2f}, 0.28f, "Amethyst", "Silver")});
}
Mesh ThornHeart() {
  const Outline figure = Scaled(HeartFigure(14), 0.78f);
  Mesh heart = Bezel(figure, "Ruby", "Gunmetal");
  // Scaling a place moves it straight out from the origin. The figure is shrunk to 0.78 to leave
  // room, since the thorns reach 1.48 times as far.
  for (const Vec3 place : Around(figure, 10)) heart.Add(Spike(place, place * 1.48f, 0.13f, "Gunmetal"));
  return heart;
}
Mesh Thorn(int) { return Chip({0, 0, 0.6f}, 0.9f, "Ruby", "Gunmetal").Add(Spike({}, {0, 2.4f, 0}, 0.6f, "Gunmetal")); }

// Kawaii: sweets in enamel.

Mesh Strawberry() {
  const Outline figure =
      Spline(Symmetric({{0, 0.72f}, {0.66f, 0.66f}, {0.8f, 0.05f}, {0.36f, -0.78f}, {0, -1}}), 3, true);
  Mesh berry = Puff(figure, 0.5f, "Berry");
  // Heights follow the dome of the berry. At y = -0.64, with the lower tip at -1, the dome is
  // about 0.5 * sqrt(1 - 0.64 * 0.64) = 0.38 high, so a seed at 0.37 shows about half its depth.
  for (const Vec3 seed :
       {Vec3{0.42f, 0.12f, 0.42f}, Vec3{0.2f, -0.3f, 0.44f}, Vec3{0, 0.1f, 0.48f}, Vec3{0, -0.64f, 0.37f}}) {
    berry.Add(Dab(seed, {0.06f, 0.1f}, "Lemon").AddMirrored());
  }
  const Mesh leaves = Puff(RoundCorners(StarFigure(), 0.15f, 2, true), 0.25f, "Mint");
  return berry.Add(Mesh(leaves).Scale({0.66f, 0.4f, 1}).Move({0, 0.7f, 0.36f}));
}
Mesh Bow() {
  // The turn points the heart's tip at the knot; the drop below it hangs outwards from the knot as
  // a ribbon end.
  Mesh loop = Puff(HeartFigure(), 0.55f, "Pink").Scale(0.6f).Rotate(0, 0, -82).Move({0.58f, 0.14f, 0.1f});
  loop.Add(Puff(DropFigure(), 0.4f, "Pink").Scale(0.4f).Rotate(0, 0, 28).Move({0.3f, -0.5f, 0}));
  return loop.AddMirrored().Add(Chip({0, 0.08f, 0.36f}, 0.3f, "Diamond", "Gold"));
}
Mesh Daisy() {
  const Mesh petal = Ellipsoid({0.32f, 0.44f, 0.2f}, 12).Move({0, 0.62f, 0.1f}).Material("White");
  return Petals(petal, 6).Add(Ball({0, 0, 0.16f}, 0.38f, "Lemon"));
}
Mesh Kitten() {
  Mesh half = Puff(RoundCorners(RoundFigure(3), 0.5f, 3, true), 0.4f, "Sky")
                  .Scale(0.55f)
                  .Rotate(0, 0, 55)
                  .Move({0.56f, 0.58f, 0.05f});
  half.Add(Dab({0.36f, 0.02f, 0.43f}, {0.11f, 0.15f}, "Onyx")).Add(Dab({0.58f, -0.26f, 0.33f}, {0.16f, 0.11f}, "Pink"));
  // The nose and the face come after the mirroring, because they already span the middle.
  half.AddMirrored().Add(Dab({0, -0.2f, 0.45f}, {0.1f, 0.07f}, "Berry"));
  return half.Add(Puff(EllipseOutline({0.95f, 0.76f}), 0.48f, "Sky"));
}
// The enamels repeat after four, so a hoop of seven runs Pink, Lemon, Mint, Sky, Pink, Lemon,
// Mint. The number must not be negative, as it picks from an array.
Mesh Sweet(int number) { return Ball({}, 1.15f, std::array{"Pink", "Lemon", "Mint", "Sky"}[number % 4]); }

// Basic: steel and onyx.

Mesh SteelBall() { return Ball({0, 0, 0.4f}, 0.72f, "Silver"); }
Mesh OnyxDisc() {
  const Outline figure = Scaled(RoundFigure(24), 0.8f);
  return Puff(figure, 0.3f, "Onyx").Add(Rim(figure, 0.14f, "Silver"));
}
Mesh SquareStone() { return Bezel(Square(0.72f), "Diamond", "Silver"); }
Mesh Hexagon() { return Bezel(Scaled(RoundFigure(6), 0.85f), "Sapphire", "Silver"); }
// The turn lays the band's axis along x, the direction of the wire where a trim sits, so the band
// wraps the wire.
Mesh Band(int) { return Cylinder(0.95f, 1.1f, 0.25f, 12).Rotate(0, 0, 90).Material("Onyx"); }

// Punk: bones, spikes and acid green.

Mesh Skull() {
  const Outline figure = Spline(
      Symmetric(
          {{0, 0.95f}, {0.62f, 0.72f}, {0.84f, 0.1f}, {0.66f, -0.36f}, {0.42f, -0.5f}, {0.38f, -0.9f}, {0, -0.96f}}),
      3, true);
  // The ruby's center is at 0.49, exactly the front of the eye: 0.42 plus the dab's depth of 0.07.
  Mesh half =
      Dab({0.34f, 0.04f, 0.42f}, {0.25f, 0.27f}, "Onyx").Add(Chip({0.34f, 0.03f, 0.49f}, 0.11f, "Ruby", "Onyx"));
  half.Add(Dab({0.12f, -0.72f, 0.29f}, {0.035f, 0.17f}, "Onyx"));
  return half.AddMirrored().Add(Dab({0, -0.34f, 0.45f}, {0.09f, 0.13f}, "Onyx")).Add(Puff(figure, 0.5f, "Silver"));
}
Mesh Mace() {
  return Petals(Spike({0, 0.35f, 0.15f}, {0, 1.15f, 0.3f}, 0.24f, "Silver"), 7).Add(Ball({0, 0, 0.2f}, 0.52f, "Onyx"));
}
Mesh Lightning() {
  const Outline figure{{-0.42f, 1.12f}, {0.62f, -0.14f}, {0.06f, -0.2f},
                       {0.42f, -1.12f}, {-0.62f, 0.18f}, {-0.06f, 0.24f}};
  return Plate(figure, 0.26f, "Acid").Add(Rim(figure, 0.08f, "Onyx").Move({0, 0, 0.08f}));
}
Mesh BlackStar() { return Bezel(Scaled(StarFigure(), 0.92f), "Ruby", "Onyx"); }
Mesh Stud(int) { return Spike({}, {0, 3, 0}, 0.9f, "Silver"); }

// Fancy: heavy gold.

Mesh Crown() {
  const Outline figure = Symmetric({{0, 0.75f}, {0.36f, 0.1f}, {0.9f, 0.55f}, {0.7f, -0.62f}, {0, -0.62f}});
  Mesh half = Ball({0.88f, 0.58f, 0.05f}, 0.17f, "Pearl");
  half.AddMirrored().Add(Ball({0, 0.8f, 0.05f}, 0.19f, "Pearl")).Add(Chip({0, -0.08f, 0.2f}, 0.27f, "Ruby", "Gold"));
  half.Add(Capsule({-0.68f, -0.6f, 0.08f}, {0.68f, -0.6f, 0.08f}, 0.16f).Material("Gold"));
  return half.Add(Puff(figure, 0.22f, "Gold"));
}
Mesh IcedEmerald() { return Halo(Square(0.9f), "Emerald", "Gold"); }
Mesh RubyShield() {
  const Outline figure =
      Symmetric({{0, 0.92f}, {0.4f, 0.74f}, {0.76f, 0.74f}, {0.72f, -0.1f}, {0.44f, -0.62f}, {0, -0.96f}});
  return CutStone(figure, "Ruby").Add(Rim(figure, 0.16f, "Gold"));
}
Mesh Cluster() {
  // Six chips at 0.62 have their centers 0.62 apart, just over their width of 0.6. The sapphire
  // stands higher so that it can overlap them.
  Mesh cluster = Petals(Chip({0, 0.62f, 0.12f}, 0.3f, "Diamond", "Gold"), 6);
  return cluster.Add(Chip({0, 0, 0.25f}, 0.36f, "Sapphire", "Gold"))
      .Add(Plate(Scaled(RoundFigure(), 0.8f), 0.1f, "Gold"));
}
// Even numbers are emeralds, so a hoop of seven begins and ends with one.
Mesh Baguette(int number) { return Bezel(Square(0.9f), number % 2 ? "Diamond" : "Emerald", "Gold").Move({0, 0, 0.7f}); }

}  // namespace

// Built on the first call and kept, so references to a style stay valid while the program runs.
// The order of the four motifs matters: PiecesOf picks them by index for particular pieces.
const std::vector<Style>& Styles() {
  static const std::vector<Style> kStyles{
      {"Simple", "Gold", {Solitaire, Pearl, GoldHeart, GoldStar}, GoldBead, 9},
      {"Elegant", "RoseGold", {SapphireHalo, RoseFlower, EmeraldDrop, Butterfly}, PaveDiamond, 9},
      {"Gothic", "Gunmetal", {Cross, Moon, Bat, ThornHeart}, Thorn, 5},
      {"Kawaii", "Gold", {Strawberry, Bow, Daisy, Kitten}, Sweet, 7},
      {"Basic", "Silver", {SteelBall, OnyxDisc, SquareStone, Hexagon}, Band, 3},
      {"Punk", "Gunmetal", {Skull, Mace, Lightning, BlackStar}, Stud, 5},
      {"Fancy", "Gold", {Crown, IcedEmerald, RubyShield, Cluster}, Baguette, 7},
  };
  return kStyles;
}

}  // namespace art
