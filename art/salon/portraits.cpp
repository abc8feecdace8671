// The pictures on the wall.

#include "kit/canvas.h"
#include "salon/salon.h"

namespace art::salon {
namespace {

/// Paints about the origin, from -1 to 1 across.
using Painter = std::function<void(Canvas&)>;

struct Hanging {
  Vec2 center;
  Vec2 size;
};

// The three share a wall without touching: the large one ends at x = 0.04 and the small ones begin
// at 0.1, while the upper ends at y = 0.08 and the lower begins at 0.02.
constexpr Hanging kLarge{{-0.11f, 0.08f}, {0.3f, 0.4f}};
constexpr Hanging kUpper{{0.2f, 0.2f}, {0.2f, 0.24f}};
constexpr Hanging kLower{{0.2f, -0.1f}, {0.2f, 0.24f}};

// Paints one picture and hangs it in its frame. The canvas is one unit wide and `aspect` high, and
// the painter's unit is half the width. A 0.2 by 0.24 picture thus gets 192 by 230 pixels, and its
// painter sees y from -1.2 to 1.2, so a painter must allow for more height than width.
void Hang(Piece& wall, const Hanging& hanging, const Outline& shape, const Mesh& frame, Color paper,
          const Painter& paint) {
  constexpr int kWidth = 192;
  const float aspect = hanging.size.y / hanging.size.x;
  Canvas canvas(kWidth, static_cast<int>(kWidth * aspect), paper);
  canvas.Placed({0.5f, aspect / 2}, 0, 0.5f, [&] { paint(canvas); });
  // The picture lies 0.002 in front of the frame's centre line, yet behind the front of the
  // beading, which is at least 0.014 thick to each side.
  wall.Add(Mesh(frame).Move(Vec3(hanging.center, -0.018f)));
  wall.AddPicture(Fill(shape).Move(Vec3(hanging.center, -0.02f)), canvas.ToImage());
}

// The beading follows the same outline that cuts the picture, and so covers its edge.
void HangSquare(Piece& wall, const Hanging& hanging, Color frame, Color paper, const Painter& paint) {
  const Outline shape = RectOutline(hanging.size, 0.015f, 2);
  Hang(wall, hanging, shape, Lacquer(Beading(shape, 0.014f), frame), paper, paint);
}

void HangGilded(Piece& wall, const Hanging& hanging, Color paper, const Painter& paint) {
  constexpr int kBeads = 18;
  const Outline shape = EllipseOutline(hanging.size / 2.f, 28);
  Mesh frame = Beading(shape, 0.015f).Add(PuffyHeart(0.06f, 0.025f).Move(kUp * (hanging.size.y / 2 + 0.035f)));
  // The balls' centres lie 0.018 outside the outline. With a radius of 0.014 they still sink into
  // the 0.015 beading, so none of them floats.
  for (const Vec2& bead : EllipseOutline(hanging.size / 2.f + 0.018f, kBeads))
    frame.Add(Ball(0.014f, Vec3(bead, 0), 6));
  Hang(wall, hanging, shape, Brass(frame), paper, paint);
}

void Rainbow(Canvas& canvas) {
  float radius = 0.7f;
  for (const Color band : {kRose, kButter, kTeal}) {
    canvas.Stroke(Contour::Line(Arc({0, -0.35f}, radius, 0, 180, 24)), band, 0.17f);
    // The radii are 0.7, 0.49 and 0.28. A step of 0.21 under strokes 0.17 wide leaves 0.04 of
    // paper between the bands.
    radius -= 0.21f;
  }
  canvas.Fill(Contour::Circle({0.45f, 0.8f}, 0.18f), kPeach);
}

void Polish(Canvas& canvas) {
  canvas.Fill(Contour::Rectangle({-0.17f, 0.05f}, {0.17f, 0.8f}, 0.08f), kButter);
  canvas.Fill(Contour::Rectangle({-0.46f, -0.75f}, {0.46f, 0.1f}, 0.26f), kBerry);
  canvas.Stroke(Contour::Line({{-0.27f, -0.45f}, {-0.27f, -0.15f}}), WithAlpha(kWhite, 0.8f), 0.09f);
}

// Drawn about the origin like a whole picture, because `Face` also places it, at a fifth of the
// size, as a mouth.
void Lips(Canvas& canvas) {
  const Contour lips = Contour()
                           .MoveTo({-0.75f, 0})
                           .CurveTo({-0.4f, 0.25f}, {-0.25f, 0.5f}, {0, 0.28f})
                           .CurveTo({0.25f, 0.5f}, {0.4f, 0.25f}, {0.75f, 0})
                           .CurveTo({0.4f, -0.55f}, {-0.4f, -0.55f}, {-0.75f, 0});
  canvas.Fill(lips, kBerry).Stroke(Contour::Curve({{-0.66f, 0}, {0, -0.03f}, {0.66f, 0}}), Rgb(0xb82468), 0.05f);
}

void Crown(Canvas& canvas) {
  const Outline crown{{-0.5f, -0.45f}, {0.5f, -0.45f}, {0.65f, 0.35f}, {0.28f, 0},
                      {0, 0.55f},      {-0.28f, 0},    {-0.65f, 0.35f}};
  canvas.Fill(Contour::Polygon(crown), Ink::Linear({0, 0.5f}, {0, -0.5f}, {kButter, Rgb(0xffb53d)}));
  // These are the indices of the three points in the outline above: right, middle and left.
  // Reordering the outline would move the pearls.
  for (const int tip : {2, 4, 6}) canvas.Fill(Contour::Circle(crown[tip], 0.1f), kCream);
  canvas.Fill(Contour::Heart({0, -0.2f}, 0.16f), kBerry);
}

Painter Flower(Color color, int petals) {
  // The colour and petal count are captured by copy, since the painter runs after this function
  // has returned.
  return [=](Canvas& canvas) {
    // The stem runs on to y = -1.4, past the lower edge of the pictures that use it, so its end is
    // not seen.
    canvas.Stroke(Contour::Curve({{0, 0.2f}, {0.06f, -0.5f}, {-0.03f, -1.4f}}), kLeaf, 0.08f);
    for (const float lean : {-52.f, 48.f}) {
      canvas.Placed({0.03f, -0.95f}, lean, 1, [&] {
        canvas.Fill(Contour::Ellipse({0, 0.36f}, {0.14f, 0.36f}), kLeaf);
      });
    }
    canvas.Placed({0, 0.32f}, 0, 1, [&] {
      canvas.Fill(Contour::Polygon(ScallopOutline(0.72f, petals, 0.3f)),
                  Ink::Radial({0, 0}, 0.7f, {color, Lighter(color, 0.3f)}));
      canvas.Fill(Contour::Circle({0, 0}, 0.2f), kCream);
    });
  };
}

Painter Face(Color skin, Color hair, Color top) {
  // Paints from back to front: hair, clothes, neck, face, then the fringe and features. Changing
  // the order would let the hair cover the face.
  return [=](Canvas& canvas) {
    canvas.Fill(Contour::Circle({0, 0.85f}, 0.28f), hair).Fill(Contour::Ellipse({0, 0.1f}, {0.68f, 0.7f}), hair);
    canvas.Fill(Contour::Ellipse({0, -1.35f}, {0.85f, 0.6f}), top);
    // It reaches up to y = 0, where the face painted next hides its upper end. The darker skin
    // sets the chin off from it.
    canvas.Fill(Contour::Rectangle({-0.16f, -0.92f}, {0.16f, 0}, 0.15f), Darker(skin, 0.08f));
    canvas.Fill(Contour::Ellipse({0, -0.06f}, {0.49f, 0.58f}), skin);
    for (const float side : {-1.f, 1.f}) {
      canvas.Placed({side * 0.27f, 0.42f}, side * -35, 1, [&] {
        canvas.Fill(Contour::Ellipse({0, 0}, {0.38f, 0.19f}), hair);
      });
      // From 205 to 335 degrees the arc is the lower part of a circle, which reads as a closed
      // eye.
      canvas.Stroke(Contour::Line(Arc({side * 0.21f, 0.03f}, 0.12f, 205, 335, 6)), Rgb(0x4a2850), 0.05f);
      canvas.Fill(Contour::Circle({side * 0.3f, -0.22f}, 0.09f), WithAlpha(kBerry, 0.35f));
      canvas.Fill(Contour::Circle({side * 0.52f, -0.36f}, 0.08f), kButter);
    }
    canvas.Placed({0, -0.38f}, 0, 0.2f, [&] { Lips(canvas); });
  };
}

}  // namespace

Looks Portraits() {
  Looks looks(4);
  HangSquare(looks[0], {{-0.08f, 0}, kLarge.size}, kWhite, kCream, Rainbow);

  HangSquare(looks[1], kLarge, kOak, kCream, Flower(kBerry, 6));
  HangSquare(looks[1], kUpper, kOak, Rgb(0xdffaf2), Flower(Rgb(0xffb53d), 9));
  HangSquare(looks[1], kLower, kOak, Rgb(0xffe9f0), Flower(kViolet, 5));

  HangSquare(looks[2], kLarge, kBerry, kButter, Face(Rgb(0xc98a5e), Rgb(0x4a2850), kTeal));
  HangSquare(looks[2], kUpper, kTeal, kBlush, Face(Rgb(0xffd3bc), Rgb(0xf08a4b), kViolet));
  HangSquare(looks[2], kLower, kViolet, kSky, Face(Rgb(0xf0b992), kRose, kButter));

  // The ring of balls reaches 0.032 beyond the outline. Unmoved, the large frame would end at x =
  // 0.072 and the upper one begin at 0.068; the shift keeps them apart.
  HangGilded(looks[3], {kLarge.center - Vec2(0.02f, 0), kLarge.size}, Rgb(0x8a55d8), Crown);
  // Raised to make room for the heart on the lower frame, whose centre is at y = 0.055. The upper
  // frame's balls now end at 0.098 instead of 0.048.
  HangGilded(looks[3], {kUpper.center + Vec2(0, 0.05f), kUpper.size}, kCream, Lips);
  HangGilded(looks[3], kLower, kMint, Polish);
  return looks;
}

}  // namespace art::salon
