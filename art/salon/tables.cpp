// The low table by the sofa, and the dressing table under the mirror.

#include "kit/noise.h"
#include "kit/uv.h"
#include "salon/salon.h"

namespace art::salon {
namespace {

// The upper face of each low table. What stands on a table is moved to exactly this height, and
// the tops are built downwards from it.
constexpr float kTableHeight = 0.3f;
constexpr Vec2 kVanityTop{1.08f, 0.36f};

Material Marble() {
  const Image veins(128, 128, [](Vec2 uv) {
    // The veins run where the sine passes through 0. A step of 1 in either u or v adds a full
    // turn, and the noise tiles as well, so the picture joins up at its edges.
    const float vein = glm::abs(glm::sin((uv.x + uv.y) * 2 * kPi + 3 * TilingNoise(uv, {3, 3})));
    return Mix(Rgb(0xcdb6e2), kWhite, 0.25f + Smooth(0, 0.3f, vein));
  });
  return Glossy("Marble").Textured(veins);
}

Mesh Teacup(Color color) {
  // One profile makes saucer and cup: out to the rim at 0.045, back in to the foot, then up the
  // side and just over the lip. The disc of tea at 0.04 closes the cup, so it needs no inner
  // floor.
  Mesh cup =
      Lathe({{0, 0}, {0.045f, 0.008f}, {0.016f, 0.009f}, {0.028f, 0.026f}, {0.031f, 0.048f}, {0.027f, 0.04f}}, 12);
  cup.Add(Torus(0.012f, 0.004f, 8, 4).Rotate(90, 0, 0).Move({0.036f, 0.03f, 0}));
  return Lacquer(cup, color).Add(Lacquer(Drum(0.028f, 0.002f, kUp * 0.04f, 12), Rgb(0xd08a55)));
}

Mesh SplayedLegs(float radius, float height) {
  // The leg leans inwards to 0.6 of its radius at the top: 0.18 on the floor becomes 0.108. It
  // also thickens on the way up, from 0.01 to 0.018.
  Mesh leg = Sweep({{0, 0, radius}, {0, height, radius * 0.6f}}, {.radius = {{0, 0.01f}, {1, 0.018f}}, .sides = 8});
  return leg.RepeatAround(3);
}

Piece PlainTable() {
  Piece table;
  table.Add(Lacquer(Drum(0.2f, 0.03f, kUp * (kTableHeight - 0.03f), 28), kWhite));
  // The legs end at 0.28 while the board's underside is at 0.27, so they are sunk into it and no
  // gap can show.
  table.Add(Chalk(SplayedLegs(0.18f, kTableHeight - 0.02f), kOak));
  return table.Add(Books(2, 2).Move({-0.06f, kTableHeight, -0.04f}))
      .Add(Succulent(kRose).Move({0.1f, kTableHeight, 0.04f}));
}

Piece PebbleTable() {
  Piece table;
  // The pebbles are sunk into each other: the lower one tops out at 0.14, the upper one spans
  // 0.115 to 0.255, and the slab begins at 0.23.
  table.Add(Chalk(Ellipsoid({0.16f, 0.075f, 0.14f}).Move(kUp * 0.065f), kLilac));
  table.Add(Chalk(Ellipsoid({0.11f, 0.07f, 0.1f}).Move({0.015f, 0.185f, 0}), kMint));
  table.Add(Lacquer(Lying(Extrude(EllipseOutline({0.25f, 0.2f}, 28), 0.07f, 0.032f), kTableHeight - 0.035f), kRose));
  return table.Add(Posy(kWhite, kViolet).Move({0.09f, kTableHeight, 0.03f}))
      .Add(Teacup(kButter).Move({-0.1f, kTableHeight, -0.04f}));
}

Piece MarbleTable() {
  Piece table;
  Mesh stone = Drum(0.23f, 0.045f, kUp * (kTableHeight - 0.045f), 28);
  // Fourteen posts on a circle of 0.11 are about 0.049 apart but 0.06 thick, so they merge into
  // one fluted column with no gaps.
  stone.Add(Drum(0.03f, kTableHeight - 0.04f, kForward * 0.11f, 8).RepeatAround(14));
  table.AddBright(table.Wearing(MapBox(stone, 0.4f), Marble()));
  table.Add(Brass(Drum(0.155f, 0.03f).Add(Torus(0.23f, 0.008f, 28, 5).Move(kUp * (kTableHeight - 0.04f)))));
  table.Add(Lacquer(Turned({{0.025f, 0}, {0.012f, 0.03f}, {0.09f, 0.05f}, {0, 0.048f}}).Move({0.07f, kTableHeight, 0}),
                    kBlush));
  for (int sweet = 0; sweet < 4; ++sweet) {
    // Three sweets lie in a triangle round the dish's middle and the fourth rests on top of them.
    // All four are laid out about the origin and then moved over to the dish at x = 0.07.
    const Vec3 place = sweet < 3 ? Euler(0, 120.f * sweet, 0) * Vec3(0, 0.068f, 0.04f) : kUp * 0.1f;
    Mesh macaron = Chalk(Ellipsoid({0.032f, 0.02f, 0.032f}, 10), Candy(sweet))
                       .Add(Chalk(Drum(0.033f, 0.006f, kUp * -0.003f, 10), kCream));
    table.Add(macaron.Move(place + Vec3(0.07f, kTableHeight, 0)));
  }
  return table.Add(Teacup(kMint).Move({-0.11f, kTableHeight, -0.05f}));
}

Piece BrassTable() {
  Piece table;
  Mesh cage = Wire({{0, 0.01f, 0.16f}, {0.07f, 0.14f, 0.06f}, {0.19f, kTableHeight - 0.02f, 0.06f}}, 0.007f);
  // A single bent rod is mirrored and then repeated seven times. The fourteen rods lean in
  // alternate directions and cross to form the cage.
  table.Add(Brass(cage.AddMirrored().RepeatAround(7).Add(Torus(0.16f, 0.011f, 24, 6).Move(kUp * 0.01f))));
  table.Add(Brass(Torus(0.22f, 0.016f, 28, 6).Move(kUp * (kTableHeight - 0.008f))));
  table.Add(Lacquer(Drum(0.215f, 0.02f, kUp * (kTableHeight - 0.02f), 28), kTeal));
  Mesh teapot = Ellipsoid({0.06f, 0.05f, 0.06f}, 14).Move(kUp * 0.047f).Add(Ball(0.012f, kUp * 0.105f, 6));
  teapot.Add(Wire({{-0.05f, 0.035f, 0}, {-0.08f, 0.055f, 0}, {-0.098f, 0.09f, 0}}, 0.01f));
  teapot.Add(Torus(0.028f, 0.006f, 12, 5).Rotate(90, 0, 0).Move({0.066f, 0.055f, 0}));
  return table.Add(Lacquer(teapot, kBlush).Move({0.07f, kTableHeight, 0.03f}))
      .Add(Teacup(kWhite).Move({-0.1f, kTableHeight, -0.06f}));
}

Mesh Drawer(Vec2 size, Vec2 center, Color color) {
  // The drawer's middle is at -0.164, so its face comes to -0.174. That stays behind the edge of
  // the top at -0.18 but stands out from the apron at -0.16.
  const float front = -kVanityTop.y / 2 + 0.016f;
  return Lacquer(Block(Vec3(size, 0.02f), Vec3(center, front)), color)
      .Add(Brass(Ball(0.015f, Vec3(center, front - 0.02f), 8)));
}

/// The top with what stands on it, at either side of the seated customer.
Piece Dressed(Mesh body, int goods) {
  // Finishes any body that fits under `kVanityHeight`: the top's upper face is exactly at that
  // height and the goods stand on it. `goods` selects the same variant for both rows.
  Piece vanity;
  vanity.Add(body).Add(
      Lacquer(Block({kVanityTop.x, 0.036f, kVanityTop.y}, kUp * (kVanityHeight - 0.018f), 0.015f), kWhite));
  vanity.Add(CosmeticRow(3, goods).Move({-0.37f, kVanityHeight, -0.02f}))
      .Add(PolishRow(3, goods).Move({0.02f, kVanityHeight, -0.08f}));
  Mesh brushes = Pot(0.036f, 0.08f, kLilac);
  for (const float lean : {-14.f, 2.f, 16.f}) {
    Mesh brush =
        Brass(Drum(0.005f, 0.13f, {}, 5)).Add(Velvet(Ellipsoid({0.015f, 0.026f, 0.012f}, 8).Move(kUp * 0.145f), kRose));
    // Each brush leans about its foot, so the handles meet at the bottom of the pot and the heads
    // fan out.
    brushes.Add(brush.Rotate(0, 0, lean));
  }
  return vanity.Add(brushes.Move({0.29f, kVanityHeight, -0.05f}))
      .Add(Posy(kMint, kRose).Move({0.44f, kVanityHeight, 0}));
}

Mesh Apron(Color color) { return Lacquer(Block({1, 0.13f, 0.32f}, kUp * (kVanityHeight - 0.1f), 0.02f), color); }

Piece PlainVanity() {
  Mesh half = Cone(0.014f, 0.026f, 0.52f, 0, 8).Move({0.45f, 0.25f, -0.11f});
  // `Mesh(half)` is a copy, so the front leg stays at z = -0.11 while its twin moves to 0.11. The
  // mirroring below then makes four legs and two drawers of this half.
  half = Chalk(half.Add(Mesh(half).Move(kForward * 0.22f)), kOak).Add(Drawer({0.44f, 0.09f}, {0.24f, 0.56f}, kBlush));
  return Dressed(half.AddMirrored().Add(Apron(kCream)), 0);
}

Piece CandyVanity() {
  Mesh body = Apron(kRose);
  for (const float side : {-1.f, 1.f}) {
    body.Add(Lacquer(Block({0.34f, 0.56f, 0.33f}, {side * 0.35f, 0.34f, 0}, 0.03f), kRose));
    for (int row = 0; row < 3; ++row) {
      // The drawers are 0.14 high and 0.17 apart, which leaves gaps of 0.03. They fill 0.1 to 0.58
      // of a cabinet that spans 0.06 to 0.62.
      body.Add(Drawer({0.27f, 0.14f}, {side * 0.35f, 0.17f + 0.17f * row},
                      row == 0   ? kMint
                      : row == 1 ? kButter
                                 : kLilac));
    }
    for (const float x : {0.24f, 0.46f}) body.Add(Brass(Ball(0.036f, {side * x, 0.03f, -0.11f}, 8)));
  }
  return Dressed(body, 2);
}

Piece FlutedVanity() {
  Mesh pillar = Lathe({{0.02f, 0.04f}, {0.032f, 0.06f}, {0.032f, 0.35f}, {0.032f, kVanityHeight - 0.03f}}, 8)
                    .Move(kForward * 0.135f);
  pillar = Lacquer(pillar.RepeatAround(14), kViolet).Add(Brass(Drum(0.17f, 0.05f)));
  // The drawer and apron are centred, so they are added after the mirroring; before it they would
  // be doubled in place.
  return Dressed(pillar.Move(kRight * 0.36f).AddMirrored().Add(Drawer({0.44f, 0.1f}, {0, 0.57f}, kLilac)), 5);
}

Piece RegalVanity() {
  const Path curve{{0.46f, 0.52f, -0.12f}, {0.5f, 0.4f, -0.15f}, {0.46f, 0.14f, -0.12f}, {0.5f, 0.01f, -0.15f}};
  Mesh half = Brass(Tube(Spline(curve, 4), {{0, 0.036f}, {0.75f, 0.014f}, {1, 0.022f}}, 8));
  // A copy flipped in z gives the back leg, which curves the opposite way to the front one.
  half.Add(Mesh(half).Scale({1, 1, -1})).Add(Drawer({0.34f, 0.09f}, {0.28f, 0.56f}, kCream));
  for (int swag = 0; swag < 3; ++swag) {
    // Each arc is about 0.154 wide between its ends and the centres are 0.15 apart, so neighbours
    // just meet. The first also reaches x = 0 and joins its mirror image, which makes one chain of
    // six.
    half.Add(Brass(Sweep(ToPath(Arc({0.075f + 0.15f * swag, 0.53f}, 0.085f, 205, 335, 6), -0.155f),
                         {.radius = 0.009f, .sides = 5})));
  }
  Mesh body = half.AddMirrored().Add(Apron(Rgb(0x3fcfc4)));
  return Dressed(body.Add(Brass(PuffyHeart(0.11f, 0.024f).Move({0, 0.555f, -0.17f}))), 7);
}

}  // namespace

// The order is fixed by what `Looks` promises: the plain look first, then the variations.
Looks SideTables() { return {PlainTable(), PebbleTable(), MarbleTable(), BrassTable()}; }

Looks Vanities() { return {PlainVanity(), CandyVanity(), FlutedVanity(), RegalVanity()}; }

}  // namespace art::salon
