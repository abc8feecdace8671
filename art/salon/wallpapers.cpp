// The walls: paper above, and painted panelling below.

#include "kit/canvas.h"
#include "kit/uv.h"
#include "salon/salon.h"

namespace art::salon {
namespace {

constexpr int kPixels = 256;
/// The width of one repeat of a paper.
constexpr float kRepeat = 0.5f;

/// Draws a motif about the origin twice to a tile, in staggered rows.
Image Staggered(Color background, float size, const std::function<void(Canvas&, bool second)>& motif) {
  // A motif can reach 0.25 / size from its origin before the tile's edge cuts it. Garden's leaves
  // reach 0.7 + 0.36 = 1.06, which at its size of 0.22 is 0.23 of a tile.
  Canvas canvas(kPixels, kPixels, background);
  canvas.Placed({0.25f, 0.25f}, 0, size, [&] { motif(canvas, false); });
  canvas.Placed({0.75f, 0.75f}, 0, size, [&] { motif(canvas, true); });
  return canvas.ToImage();
}

Image Stripes() {
  Canvas canvas(kPixels, kPixels, Rgb(0xfff0f0));
  // The stripes repeat twice to a tile. The gap between pink bands runs from 0.27 to 0.52, so the
  // gold line stands in its middle. The rectangles overrun the tile at both ends, so that no end
  // shows.
  for (const float x : {0.f, 0.5f}) {
    canvas.Fill(Contour::Rectangle({x + 0.02f, -1}, {x + 0.27f, 2}), Rgb(0xffb6d0));
    canvas.Fill(Contour::Rectangle({x + 0.385f, -1}, {x + 0.405f, 2}), Rgb(0xf7cd8a));
  }
  return canvas.ToImage();
}

Image Arches() {
  Canvas canvas(kPixels, kPixels, kMint);
  // The order matters: each row is painted over part of the row above it, and what stays uncovered
  // makes the arches. Rows and columns run past the tile's edges, so that circles cut by one edge
  // go on at the opposite one.
  for (int row = 5; row >= -2; --row) {
    for (int column = -1; column <= 2; ++column) {
      // Odd rows shift by half a column. `row & 1` is 1 for row -1 too, where `row % 2` would give
      // -1 and shift it the other way.
      const Vec2 center{(column + 0.5f * (row & 1)) / 2, row / 4.f};
      canvas.Fill(Contour::Circle(center, 0.25f), Rgb(0xfff3cf));
      canvas.Fill(Contour::Circle(center, 0.235f), Rgb(0x8fe3d2));
      canvas.Fill(Contour::Circle(center, 0.17f), Rgb(0xaeeede));
      canvas.Fill(Contour::Circle(center, 0.1f), Rgb(0xcdf7ea));
    }
  }
  return canvas.ToImage();
}

Image Garden() {
  return Staggered(Rgb(0xfff2d2), 0.22f, [](Canvas& canvas, bool second) {
    for (const float lean : {-130.f, 120.f, 10.f}) {
      canvas.Placed({0, 0}, lean, 1, [&] { canvas.Fill(Contour::Ellipse({0, 0.7f}, {0.17f, 0.36f}), Rgb(0x9ddcae)); });
    }
    canvas.Fill(Contour::Polygon(ScallopOutline(0.62f, 5, 0.3f)), second ? Rgb(0xffa3c2) : Rgb(0xffb68f));
    canvas.Fill(Contour::Circle({0, 0}, 0.16f), kCream);
    // The dot lies 2.2 * 0.22 = 0.48 of a tile to the side, so it lands near (0.73, 0.25) or
    // (0.27, 0.75), in the quarters that the flowers leave empty.
    canvas.Fill(Contour::Circle({second ? -2.2f : 2.2f, 0}, 0.12f), kLilac);
  });
}

/// The paper is brightest at the height of the lamps, and dims into the corners.
Mesh Paper(float length) {
  constexpr float kHeight = kCeiling - kDadoHeight;
  Mesh paper = Sheet({length, kHeight}, 16, 6).Move(kUp * (kDadoHeight + kHeight / 2));
  return MapUvs(paper, [](Vec3 point) { return Vec2(point) / kRepeat; }).Tint([length](Vec3 point) {
    const float dim = 0.7f * Smooth(1.5f, kCeiling, point.y) + 0.5f * Smooth(0.9f, 0, length / 2 - glm::abs(point.x));
    return Mix(kWhite, Rgb(0xe4d4f2), dim);
  });
}

Mesh Panelling(float length, Color paint) {
  // Rounding down keeps each panel's share at 0.42 or more: a wall of 3 gets 7 panels of 0.43. A
  // wall shorter than 0.42 gets none.
  const int panels = static_cast<int>(length / 0.42f);
  Mesh wall = Unshaded(Sheet({length, kDadoHeight}).Move(kUp * kDadoHeight / 2.f), paint);
  for (int i = 0; i < panels; ++i) {
    const Vec3 center{length * ((i + 0.5f) / panels - 0.5f), 0.43f, -0.001f};
    const Vec2 size{length / panels - 0.1f, 0.48f};
    wall.Add(Unshaded(Fill(RectOutline(size, 0.03f, 2)).Move(center), Mix(paint, kShade, 0.14f)));
    // The light face lies another 0.001 nearer the room than the dark one, so that the two don't
    // flicker. It is smaller by 0.007 a side and slides down by 0.004, which leaves a dark edge of
    // 0.011 above and 0.003 below.
    wall.Add(Unshaded(Fill(RectOutline(size - 0.014f, 0.025f, 2)).Move(center - Vec3(-0.003f, 0.004f, 0.001f)),
                      Lighter(paint, 0.22f)));
  }
  // The shading covers the wall and the panels added so far. The rail and the skirting come after
  // it, and so stay out of it.
  wall.Tint([](Vec3 point) { return Mix(Rgb(0xe6d8f0), kWhite, point.y / 0.6f); });
  wall.Add(Lacquer(Block({length, 0.045f, 0.04f}, {0, kDadoHeight, 0}), kWhite));
  return wall.Add(Lacquer(Block({length, 0.12f, 0.04f}, {0, 0.05f, 0}), kWhite));
}

Piece Walls(Material paper, Color paint) {
  Piece walls;
  walls.AddBright(walls.Wearing(AlongWalls(Paper), paper));
  walls.AddBright(AlongWalls([paint](float length) { return Panelling(length, paint); }));

  // A length of it, hanging from its roll.
  Mesh length = Sheet({0.8f, 0.8f}).Add(Cylinder(0.09f, 0.8f).Rotate(0, 0, 90).Move({0, 0.42f, -0.06f}));
  // The scale is that of Paper, so the sample shows the pattern as large as the wall does: 1.6
  // repeats across its 0.8.
  MapUvs(length, [](Vec3 point) { return Vec2(point) / kRepeat; }).Material(paper.name);
  walls.sample = length.Add(Lacquer(Block({0.84f, 0.1f, 0.04f}, {0, -0.42f, 0}), paint));
  walls.sample.Add(Brass(Capsule({-0.47f, 0.42f, -0.06f}, {0.47f, 0.42f, -0.06f}, 0.03f)));
  return walls;
}

Piece PlainWalls() {
  Piece walls = Walls(Unlit("Wall", Rgb(0xe2d0ff)), Rgb(0xfff0ee));
  const Material pattern = Unlit("WallPattern", WithAlpha(kWhite, 0.4f)).Textured(WallPatterns().front(), Alpha::Blend);
  // The pattern is a second coat over the plain one. A wall faces -z until AlongWalls turns it, so
  // this step back along z lifts the coat off the paper on all three walls.
  const Mesh coat = AlongWalls([](float length) { return Paper(length).Move(kForward * -0.001f); });
  return walls.AddBright(walls.Wearing(coat, pattern));
}

}  // namespace

// `wall` must build a wall of the given length that is centred on x = 0, stands on y = 0 and faces
// -z. The back wall is only moved; the sides are one mesh, turned opposite ways to face each
// other.
Mesh AlongWalls(const std::function<Mesh(float)>& wall) {
  constexpr float kSideMiddle = (kBackWall + kFrontEdge) / 2;
  const Mesh side = wall(kBackWall - kFrontEdge);
  return Merge({wall(kRightWall - kLeftWall).Move({(kLeftWall + kRightWall) / 2, 0, kBackWall}),
                Mesh(side).Rotate(0, -90, 0).Move({kLeftWall, 0, kSideMiddle}),
                Mesh(side).Rotate(0, 90, 0).Move({kRightWall, 0, kSideMiddle})});
}

std::vector<Image> WallPatterns() {
  std::vector<Image> patterns;
  for (const Contour& motif :
       {Contour::Star({0, 0}, 1, 0.32f, 4), Contour::Circle({0, 0}, 0.6f), Contour::Heart({0, 0}, 0.9f),
        Contour::Star({0, 0}, 1, 0.5f), Contour::Polygon(ScallopOutline(1, 5, 0.5f))}) {
    // White on clear lets the paper below show between the motifs. PlainWalls takes the first of
    // these pictures, so their order matters.
    patterns.push_back(Staggered(kClear, 0.09f, [&](Canvas& canvas, bool) { canvas.Fill(motif, kWhite); }));
  }
  return patterns;
}

Looks Wallpapers() {
  return {PlainWalls(), Walls(Unlit("Paper").Textured(Stripes()), Rgb(0xbdf0e2)),
          Walls(Unlit("Paper").Textured(Arches()), Rgb(0xffdfe6)),
          Walls(Unlit("Paper").Textured(Garden()), Rgb(0xcdb8f5))};
}

}  // namespace art::salon
