// Sofas and bean bags.

#include "kit/noise.h"
#include "kit/shape.h"
#include "salon/salon.h"

namespace art::salon {
namespace {

constexpr float kSofaWidth = 1.1f;

Mesh Legs() {
  // One front leg is copied to the back, and the pair is then mirrored, which makes four.
  Mesh pair = Cone(0.012f, 0.024f, 0.14f, 0, 8).Move({0.47f, 0.06f, -0.14f});
  return pair.Add(Mesh(pair).Move(kForward * 0.34f)).AddMirrored();
}

Mesh SeatPad(float width, float x) {
  return RoundedBox({width, 0.12f, 0.4f}, 0.05f, 2).Move({x, kSeatHeight - 0.06f, -0.01f});
}

/// Leans in the sofa's corner; `side` is -1 or 1.
Mesh InCorner(Mesh cushion, float side) {
  // Turning by `side` mirrors the tilt, so that cushions in opposite corners lean symmetrically.
  // They turn about their own middle, before the move.
  return cushion.Rotate(16, side * 22, side * -8).Move({side * 0.33f, kSeatHeight + 0.125f, 0.06f});
}

Piece PlainSofa() {
  const Color cloth = Rgb(0xffd98f);
  // The pad runs from x = 0 to 0.46 and so meets its mirror image in the middle. The base is added
  // after the mirroring, as it already spans both sides.
  Mesh half = SeatPad(0.46f, 0.23f);
  half.Add(RoundedBox({0.47f, 0.4f, 0.13f}, 0.06f, 2).Rotate(8, 0, 0).Move({0.235f, 0.5f, 0.21f}));
  half.Add(RoundedBox({0.11f, 0.36f, 0.46f}, 0.05f, 2).Move({0.505f, 0.3f, 0.04f}));
  Piece sofa;
  sofa.Add(Velvet(half.AddMirrored().Add(Block({1, 0.11f, 0.44f}, {0, 0.175f, 0.04f}, 0.03f)), cloth));
  return sofa.Add(Chalk(Legs(), kOak)).Add(InCorner(Pillow(0.26f, kRose), -1)).Add(InCorner(Pillow(0.24f, kMint), 1));
}

Piece CloudSofa() {
  Shape cloud = Shape::Box({0, 0.19f, 0.02f}, {1, 0.3f, 0.46f}, 0.12f);
  // Each entry is an x, a y and a radius; the third number is no depth, and all three puffs stand
  // at z = 0.25.
  for (const Vec3 puff : {Vec3(0, 0.62f, 0.22f), Vec3(0.29f, 0.54f, 0.19f), Vec3(0.49f, 0.38f, 0.15f)}) {
    cloud.Add(Shape::Egg({puff.x, puff.y, 0.25f}, {puff.z, puff.z, 0.11f}), 0.025f);
  }
  cloud.Add(Shape::Box({0, 0.35f, 0.25f}, {0.9f, 0.4f, 0.16f}, 0.06f), 0.03f);
  cloud.Add(Shape::Egg({0.5f, 0.3f, -0.03f}, {0.12f, 0.17f, 0.2f}), 0.025f);
  Piece sofa;
  // Symmetric comes before the meshing, so the halves blend into one skin. The tint runs from
  // mostly sky at the floor to white at a height of 0.71.
  sofa.Add(Velvet(cloud.Symmetric().ToMesh(2200), kWhite).Tint([](Vec3 point) {
    return Mix(kSky, kWhite, 0.15f + point.y * 1.2f);
  }));
  return sofa.Add(InCorner(Velvet(PuffyStar(0.16f, 0.07f), kButter), -1)).Add(InCorner(Pillow(0.22f, kLilac), 1));
}

Piece ShellSofa() {
  const Color cloth = Rgb(0xff9fc2);
  Piece sofa;
  for (int lobe = -5; lobe <= 5; ++lobe) {
    // The share runs from -1 to 1. It shortens the outer lobes to 0.63 and fans them out by up to
    // 20 degrees.
    const float share = lobe / 5.f;
    Mesh petal = Turned({{0, 0}, {0.045f, 0.03f}, {0.066f, 0.36f}, {0.076f, 0.52f}, {0.05f, 0.61f}, {0, 0.63f}}, 10);
    petal.Scale({1, 1.05f - 0.42f * share * share, 0.8f}).Rotate(6, 0, -20 * share);
    // The cube keeps the middle of the back nearly straight and wraps its ends round the seat: a
    // share of 0.6 comes forward by 0.043, a share of 1 by 0.2.
    sofa.Add(Velvet(petal.Move({0.42f * share, 0.22f, 0.2f - 0.2f * glm::pow(glm::abs(share), 3.f)}), cloth));
  }
  sofa.Add(Velvet(Lying(Extrude(RectOutline({kSofaWidth - 0.06f, 0.48f}, 0.2f), 0.2f, 0.06f), kSeatHeight - 0.1f)
                      .Move(kForward * 0.02f),
                  cloth));
  sofa.Add(Brass(Lying(Extrude(RectOutline({kSofaWidth - 0.14f, 0.42f}, 0.18f), 0.14f), 0.07f).Move(kForward * 0.02f)));
  return sofa.Add(InCorner(Lacquer(Sphere(0.1f, 16), kCream), -1));
}

Piece VelvetSofa() {
  const Color cloth = Rgb(0x2fc4bb);
  constexpr float kTuft = 0.16f;
  Mesh back = Surface(36, 12, [](Vec2 uv) {
    const Vec2 at = (uv - 0.5f) * Vec2(0.96f, 0.32f);
    // The sum and the difference of x and y are axes turned by 45 degrees. Each sine is 0 where
    // its axis is a multiple of kTuft, which draws the diagonal seams; between them the padding
    // bulges towards the sitter.
    const Vec2 diamond = Vec2(at.x + at.y, at.x - at.y) * kPi / kTuft;
    return Vec3(at, -0.018f * (glm::abs(glm::sin(diamond.x)) + glm::abs(glm::sin(diamond.y))));
  });
  Mesh body = back.Flip().Move({0, 0.5f, 0.18f}).Add(Block({1.02f, 0.54f, 0.1f}, {0, 0.4f, 0.235f}));
  body.Add(Capsule({-0.48f, 0.69f, 0.21f}, {0.48f, 0.69f, 0.21f}, 0.065f)).Add(SeatPad(0.92f, 0));
  body.Add(Block({1.04f, 0.12f, 0.44f}, {0, 0.18f, 0.04f}, 0.02f));
  Mesh arm = Block({0.09f, 0.36f, 0.44f}, {0.5f, 0.32f, 0.03f}, 0.03f);
  // The roll is added to the arm before mirroring, so both sides get one.
  body.Add(arm.Add(Cylinder(0.078f, 0.46f, 0.025f, 16).Rotate(90, 0, 0).Move({0.525f, 0.51f, 0.03f})).AddMirrored());

  Piece sofa;
  sofa.Add(Velvet(body, cloth)).Add(Brass(Legs())).Add(Brass(Ball(0.03f, {0.525f, 0.51f, -0.19f}).AddMirrored()));
  for (int button = -5; button <= 5; ++button) {
    // Buttons sit where two seams cross: at multiples of 0.08 in x, with every second one 0.08
    // higher. Their spacing must follow kTuft, and the 0.5 is the height to which the back was
    // moved.
    sofa.AddBright(Brass(Ball(0.01f, {kTuft / 2 * button, button % 2 == 0 ? 0.5f : 0.58f, 0.172f}, 6)));
  }
  sofa.Add(Brass(Capsule({-0.5f, 0.13f, -0.18f}, {0.5f, 0.13f, -0.18f}, 0.012f, 6)));
  return sofa.Add(InCorner(Velvet(PuffyHeart(0.27f, 0.08f), kRose), -1)).Add(InCorner(Pillow(0.24f, kButter), 1));
}

/// A slumped sack with a hollow to sit in.
Shape Sack() {
  Shape sack = Shape::Egg({0, 0.13f, 0}, {0.26f, 0.16f, 0.25f});
  sack.Add(Shape::Egg({0, 0.28f, 0.11f}, {0.2f, 0.19f, 0.13f}), 0.08f);
  // The egg reaches 0.03 below the floor, and the plane cuts it off there, so the sack rests on a
  // flat base.
  return sack.Cut(Shape::Ball({0, 0.37f, -0.1f}, 0.15f), 0.08f).CutPlane({}, -kUp, 0.02f);
}

Piece Pouffe() {
  // The lobe reaches slightly past the axis, so the twelve copies close the middle. The small
  // cushion on top covers the place where they meet.
  Mesh lobe = Ellipsoid({0.07f, 0.12f, 0.11f}, 10).Move({0, 0.115f, 0.095f});
  Piece pouffe;
  return pouffe.Add(Velvet(lobe.RepeatAround(12), kButter))
      .Add(Velvet(Ellipsoid({0.06f, 0.02f, 0.06f}, 12).Move(kUp * 0.215f), kCream));
}

Piece PeachBag() {
  Piece bag;
  // Mirroring an egg that stands 0.06 off the middle leaves the peach's crease. The later shapes
  // are centred, so they are added after it.
  Shape peach = Shape::Egg({0.06f, 0.2f, 0.03f}, {0.21f, 0.22f, 0.24f}).Symmetric();
  peach.Add(Shape::Ball({0, 0.37f, 0.08f}, 0.05f), 0.1f)
      .Cut(Shape::Egg({0, 0.36f, -0.2f}, {0.2f, 0.14f, 0.14f}), 0.08f);
  peach.CutPlane({}, -kUp, 0.02f);
  bag.Add(Velvet(peach.ToMesh(1100), kWhite).Tint([](Vec3 point) {
    // Sideways position counts as well as height, so the blush is stronger towards positive x.
    return Mix(Rgb(0xffcf9a), Rgb(0xff8f9c), point.y * 1.9f + point.x * 0.9f);
  }));
  for (const float heading : {-105.f, 115.f}) {
    bag.Add(Leaf(0.2f, 0.11f, 0.45f, kLeaf).Rotate(-50, heading, heading * -0.45f).Move({0, 0.43f, 0.08f}));
  }
  return bag.Add(Chalk(Capsule({0, 0.42f, 0.08f}, {0.01f, 0.5f, 0.08f}, 0.012f, 6), Rgb(0xb9805f)));
}

Piece BunnyBag() {
  const Shape sack = Sack();
  Piece bag;
  bag.Add(Velvet(sack.ToMesh(1000), Rgb(0xfff4fa)));
  Mesh ear = Velvet(Ellipsoid({0.055f, 0.15f, 0.03f}, 12), Rgb(0xfff4fa));
  ear.Add(Velvet(Ellipsoid({0.03f, 0.105f, 0.016f}, 10).Move(kForward * -0.02f), kRose));
  bag.Add(ear.Rotate(0, 0, -14).Move({0.1f, 0.54f, 0.12f}).AddMirrored());
  // Shoots a ray from the front and takes the point where it meets the sack, so the features stay
  // on the surface when the sack is reshaped. It needs an x and y that lie within the sack's
  // outline.
  const auto on_face = [&](float x, float y) { return sack.Hit({x, y, -1}, kForward); };
  Mesh face = Lacquer(Ball(0.016f, on_face(0.075f, 0.16f)), kPlum);
  face.Add(Velvet(Ellipsoid({0.032f, 0.02f, 0.012f}, 10).Rotate(0, -28, 0).Move(on_face(0.125f, 0.12f)), kRose));
  face.Add(Velvet(Ellipsoid({0.055f, 0.04f, 0.07f}, 10).Move({0.13f, 0.035f, -0.22f}), Rgb(0xfff4fa)));
  // The nose is on the axis and therefore joins after the rest of the face has been mirrored.
  return bag.Add(face.AddMirrored()).Add(Lacquer(PuffyHeart(0.04f, 0.02f).Move(on_face(0, 0.13f)), kBerry));
}

Piece DonutBag() {
  constexpr float kRing = 0.17f;
  constexpr float kDough = 0.105f;
  // `around` is the heading about the hole, `over` the angle from the top of the dough, positive
  // towards the outside. At `over` = 0 the point lies right above the ring, at a height of 0.105
  // plus the lift.
  const auto on_dough = [](float around, float over, float lift) {
    const float reach = kRing + (kDough + lift) * glm::sin(over);
    return Vec3(reach * glm::sin(around), (kDough + lift) * glm::cos(over), reach * glm::cos(around));
  };
  Mesh donut = Velvet(Torus(kRing, kDough, 28, 12), Rgb(0xffcb8a));
  Mesh icing = Surface(56, 8, [&](Vec2 uv) {
    const float around = 2 * kPi * uv.x;
    // The outer edge waves between 1.13 and 1.57, which makes eight drips; a whole number is
    // needed for the ends to meet. That edge is sunk 0.003 into the dough so that no gap shows
    // under the icing.
    return on_dough(around, glm::mix(1.35f + 0.22f * glm::sin(around * 8), -1.4f, uv.y), uv.y == 0 ? -0.003f : 0.009f);
  });
  donut.Add(Lacquer(icing, kRose));
  Dice dice(6);
  for (int i = 0; i < 30; ++i) {
    // Steps of 2.4 radians, about 137.5 degrees, spread the sprinkles round without lining them up
    // in rows. The far end reaches 1.05 at most, which is still on the icing, as its edge never
    // rises above 1.13.
    const Vec2 at{2.4f * i, dice.Between(-0.7f, 0.85f)};
    const Vec2 end = at + Vec2(dice.Between(-0.16f, 0.16f), 0.2f);
    donut.Add(Lacquer(Capsule(on_dough(at.x, at.y, 0.011f), on_dough(end.x, end.y, 0.011f), 0.007f, 4),
                      i % 3 == 0 ? kWhite : Candy(1 + i % 3)));
  }
  Piece bag;
  return bag.Add(donut.Rotate(-24, 0, 0).Move(kUp * 0.165f));
}

}  // namespace

Looks Sofas() { return {PlainSofa(), CloudSofa(), ShellSofa(), VelvetSofa()}; }

Looks BeanBags() { return {Pouffe(), PeachBag(), BunnyBag(), DonutBag()}; }

}  // namespace art::salon
