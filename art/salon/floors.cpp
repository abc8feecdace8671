// Floors and rugs. Their patterns are geometry, which stays sharp at the flat angle from which they are seen.

#include "kit/noise.h"
#include "kit/trim.h"
#include "salon/salon.h"

namespace art::salon {
namespace {

// These are points of the floor plan: their second number is a z, although it is called y.
constexpr Vec2 kFloorLow{kLeftWall, kFrontEdge};
constexpr Vec2 kFloorHigh{kRightWall, kBackWall};
constexpr float kRugRadius = 0.72f;

// The margin widens the room on all four sides, for tiles whose centres lie outside but whose
// corners still reach in.
bool IsInRoom(Vec2 point, float margin) {
  return glm::all(glm::greaterThan(point, kFloorLow - margin)) && glm::all(glm::lessThan(point, kFloorHigh + margin));
}

/// A tile whose colour drifts a little along it, as a polished surface's does.
Mesh Tile(Vec2 size, Vec2 center, float degrees, Color color) {
  // The tint is chosen before the tile is turned, so the lighter end follows the tile and not the
  // room.
  Mesh tile = Sheet(size).Tint([&](Vec3 corner) { return Lighter(color, corner.y > 0 ? 0.1f : 0); });
  return tile.Rotate(0, 0, degrees).Move(Vec3(center, 0));
}

/// Lays tiles of the x-y plane on a bed of `grout`, and dims them towards the walls.
Piece Laid(const Mesh& tiles, Color grout) {
  // Lying turns positive z downwards, so this 0.002 puts the bed beneath the tiles, where it shows
  // only through their gaps.
  const Mesh bed = Sheet(kFloorHigh - kFloorLow, 18, 15).Move(Vec3((kFloorLow + kFloorHigh) / 2.f, 0.002f)).Tint(grout);
  Piece floor;
  Mesh whole = Lying(Merge({tiles, bed}), kFloorLevel);
  floor.sample = Unshaded(whole, kWhite);
  // The card shows a disc of radius 0.7 instead of the whole room, and the ring added next covers
  // the cut edge.
  Trim(floor.sample, [](Vec3 point) { return glm::length(point) - 0.7f; });
  floor.sample.Add(Lacquer(Torus(0.7f, 0.035f), kCream));

  // The floor goes into the bright mesh and the body stays empty, so Install neither bakes
  // occlusion for it nor gives it a shadow.
  floor.AddBright(floor.Wearing(whole, Unlit("Floor")));
  const Mesh dusk = AlongWalls([](float length) {
    // Each strip lies just above the tiles, from 0.9 in front of its wall up to the wall. Its
    // alpha is 0.24 at the wall, 0.06 halfway and 0 at the front, so it ends without a line.
    return Lying(Sheet({length, 0.9f}, 1, 3), kFloorLevel + 0.002f).Move(kForward * -0.45f).Tint([](Vec3 point) {
      return WithAlpha(kWhite, 0.24f * glm::pow(1 + point.z / 0.9f, 2.f));
    });
  });
  floor.AddBright(floor.Wearing(dusk, Unlit("Dusk", WithAlpha(kShade, 0.99f))));
  return floor;
}

Piece Boards() {
  constexpr Vec2 kBoard{0.19f, 1.1f};
  Dice dice(3);
  Mesh boards;
  for (float x = kFloorLow.x; x < kFloorHigh.x + kBoard.x; x += kBoard.x) {
    // Each column starts up to one board before the front edge, which staggers the joints. Centres
    // go on to half a board past the back wall, so no column ends short.
    for (float z = kFloorLow.y - dice.Between(0, kBoard.y); z < kFloorHigh.y + kBoard.y / 2; z += kBoard.y) {
      boards.Add(Tile(kBoard - Vec2(0.005f, 0.01f), {x, z}, 0, Mix(Rgb(0xf8d0ae), Rgb(0xffe2c6), dice.Between(0, 1))));
    }
  }
  return Laid(boards, Rgb(0xe6b294));
}

/// Calls `place` for each cell of a grid that is turned by 45 degrees and covers the room.
void OverDiagonalGrid(float cell, const std::function<void(glm::ivec2, Vec2)>& place) {
  // The reach is about 6 units along both diagonals whatever the cell: a cell of 0.34 gives 17
  // steps each way.
  const int reach = static_cast<int>(6 / cell);
  for (int i = -reach; i <= reach; ++i) {
    for (int j = -reach; j <= reach; ++j) {
      const Vec2 center = Vec2(i - j, i + j) * cell * glm::sqrt(0.5f);
      // Adding 4 * reach keeps both indices positive, so that a remainder taken of their sum can't
      // be negative. Being even, it doesn't change which cells are odd.
      if (IsInRoom(center, 0.4f)) place({i + 4 * reach, j + 4 * reach}, center);
    }
  }
}

Piece Checker() {
  constexpr float kTile = 0.34f;
  Mesh tiles;
  OverDiagonalGrid(kTile, [&](glm::ivec2 cell, Vec2 center) {
    // The tile is 0.006 smaller than its cell, and that gap is the visible grout.
    tiles.Add(Tile(Vec2(kTile - 0.006f), center, 45, (cell.x + cell.y) % 2 == 0 ? Rgb(0xffb3cd) : Rgb(0xfff3ee)));
  });
  return Laid(tiles, Rgb(0xffe0e6));
}

Piece Herringbone() {
  constexpr float kWidth = 0.12f;
  constexpr int kLong = 4;
  Dice dice(8);
  Mesh boards;
  OverDiagonalGrid(kWidth, [&](glm::ivec2 cell, Vec2 center) {
    // Adding 8 and taking the remainder again brings negative differences into 0 to 7: -3 becomes
    // 5. A rightward board starts at step 0 and covers steps 0 to 3; a leftward one starts at step
    // 7 and covers 7 down to 4. Together they cover each cell once, so the other steps add
    // nothing.
    const int step = ((cell.x - cell.y) % (2 * kLong) + 2 * kLong) % (2 * kLong);
    if (step != 0 && step != 2 * kLong - 1) return;
    const bool rightward = step == 0;
    const Vec2 along = Vec2(rightward ? 1 : -1, 1) * glm::sqrt(0.5f);
    const Color wood = Mix(Rgb(0xd9976b), Rgb(0xf5c08c), dice.Between(0, 0.6f) + (rightward ? 0.4f : 0));
    // A board starts in its own cell and runs on over three more, so its middle lies 1.5 cells
    // further along.
    boards.Add(Tile(Vec2(kWidth, kLong * kWidth) - 0.007f, center + along * kWidth * (kLong - 1.f) / 2.f,
                    rightward ? -45 : 45, wood));
  });
  return Laid(boards, Rgb(0xb87655));
}

Piece Terrazzo() {
  constexpr float kCell = 0.21f;
  Dice dice(5);
  Mesh chips;
  OverDiagonalGrid(kCell, [&](glm::ivec2, Vec2 center) {
    // Squaring the draw favours small chips: 0.5 becomes 0.25 and gives a size of 0.031, below the
    // halfway 0.044.
    const float size = glm::mix(0.018f, 0.07f, glm::pow(dice.Between(0, 1), 2.f));
    Outline chip = EllipseOutline(Vec2(size), 5);
    for (Vec2& corner : chip) corner *= dice.Between(0.7f, 1.2f);
    // Larger chips may stray less, which keeps them near their own cell: 0.049 each way at the
    // largest size.
    const Vec2 place = center + Vec2(dice.Between(-1, 1), dice.Between(-1, 1)) * (kCell / 2 - size * 0.8f);
    chips.Add(
        Fill(chip).Rotate(0, 0, dice.Between(0, 360)).Move(Vec3(place, 0)).Tint(Lighter(Candy(dice.Below(7)), 0.3f)));
  });
  return Laid(chips, Rgb(0xdcf7f0));
}

/// Builds a rug from flat layers, each sewn on the one before.
class Rug {
 public:
  Rug& Layer(Mesh figure, Color color) {
    // The layers rise by 0.0006 so that they don't flicker through each other. The first lies at
    // 0.003, above the dusk at 0.002, so a rug isn't dimmed by it.
    piece_.AddBright(Unshaded(Lying(std::move(figure), kFloorLevel + 0.003f + 0.0006f * layers_++), color));
    return *this;
  }
  Rug& Disc(float share, Color color) { return Layer(Fill(EllipseOutline(Vec2(share * kRugRadius), 56)), color); }
  // Call this first: it fills the whole outline, and would hide any layer laid before it.
  Rug& Edge(const Outline& outline, Color color) {
    piece_.AddBright(Velvet(Lying(Beading(outline, 0.012f, 4), kFloorLevel), color));
    return Layer(Fill(outline), color);
  }
  /// `count` copies of a figure, in a ring.
  Rug& Ring(Mesh figure, int count, float share, Color color) {
    Mesh ring;
    // The figure is moved out once, and each copy is then turned about the rug's middle, so its
    // top points outwards.
    figure.Move(kUp * share * kRugRadius);
    for (int i = 0; i < count; ++i) ring.Add(Mesh(figure).Rotate(0, 0, 360.f * i / count));
    return Layer(ring, color);
  }
  // Lets a chain of calls stand directly in a list of looks.
  operator Piece() const { return piece_; }

 private:
  Piece piece_;
  int layers_ = 0;
};

}  // namespace

Looks Floors() { return {Boards(), Checker(), Herringbone(), Terrazzo()}; }

Looks Rugs() {
  const Outline round = EllipseOutline(Vec2(kRugRadius), 56);
  // Laid after the daisies with the same count and share, a dot falls on the middle of each daisy.
  const Mesh dot = Fill(EllipseOutline(Vec2(0.024f), 10));
  const Mesh daisy = Fill(ScallopOutline(0.085f, 6, 0.05f));
  // At a share of 0.55 the rays start 0.396 from the middle, so the later disc of radius 0.432
  // hides their bases.
  const Mesh ray = Fill({{-0.075f, 0}, {0.075f, 0}, {0, 0.3f}});
  return {
      Rug().Edge(round, Rgb(0xc7b0f2)).Disc(0.9f, Rgb(0xeee4ff)).Disc(0.86f, Rgb(0xd9c8fa)),
      Rug()
          .Edge(ScallopOutline(kRugRadius + 0.06f, 18, 0.09f), Rgb(0xff7fb2))
          .Disc(0.9f, kCream)
          .Disc(0.86f, Rgb(0xffb0ce))
          .Ring(Fill(HeartOutline(0.13f, 20)), 12, 0.69f, kCream)
          .Disc(0.52f, Rgb(0xffd9e6)),
      Rug()
          .Edge(ScallopOutline(kRugRadius + 0.08f, 8, 0.14f), Rgb(0x5ccfa6))
          .Layer(Fill(ScallopOutline(kRugRadius + 0.02f, 8, 0.13f)), Rgb(0x9aebc0))
          .Ring(daisy, 9, 0.72f, kCream)
          .Ring(dot, 9, 0.72f, Rgb(0xffc94d))
          .Ring(daisy, 5, 0.34f, kBlush)
          .Ring(dot, 5, 0.34f, kBerry),
      Rug()
          .Edge(EllipseOutline(Vec2(kRugRadius + 0.06f), 56), Rgb(0xff8f7a))
          .Disc(1, Rgb(0xfff1d6))
          .Ring(ray, 16, 0.55f, Rgb(0xffb347))
          .Ring(dot, 32, 1.04f, kCream)
          .Disc(0.6f, Rgb(0xff9d70))
          .Disc(0.53f, Rgb(0xffd766)),
  };
}

}  // namespace art::salon
