// Mirrors and curtains.

#include "kit/canvas.h"
#include "kit/uv.h"
#include "salon/salon.h"

namespace art::salon {
namespace {

/// A hazy room with two streaks of light across it.
Image Reflection() {
  return Image(128, 128, [](Vec2 uv) {
    const Color room = Mix(Rgb(0xffe6f0), Rgb(0xa9dcff), Smooth(0, 0.9f, uv.y + 0.2f * (uv.x - 0.5f)));
    const float slant = uv.y - uv.x * 0.9f;
    const auto streak = [slant](float middle, float half) {
      // Full strength up to `half` from the middle of the streak, then down to 0 within a further
      // 0.01, which softens the edge.
      return Smooth(half + 0.01f, half, glm::abs(slant - middle));
    };
    return Lighter(room, 0.5f * streak(0.36f, 0.06f) + 0.42f * streak(0.22f, 0.014f) + 0.25f * streak(-0.32f, 0.035f));
  });
}

Piece Mirror(const Outline& glass, const Mesh& frame) {
  Piece mirror;
  // A board 0.026 thick comes forward to 0.038 here, so the glass at 0.04 is just in front of it.
  // `frame` must be built about z = 0, as this moves it out from the wall.
  mirror.Add(Mesh(frame).Move(kForward * -0.025f));
  return mirror.AddPicture(Fill(glass).Move(kForward * -0.04f), Reflection());
}

/// Calls `place` at evenly spaced points round a figure.
void Around(const Outline& figure, int count, const std::function<void(Vec3)>& place) {
  Path loop = ToPath(figure);
  // Repeating the first point closes the loop, so the last side gets its share of points too. The
  // figure must not be empty. `i / count` stays below 1, so the start isn't visited twice.
  loop.push_back(loop.front());
  for (int i = 0; i < count; ++i) place(PointAlong(loop, static_cast<float>(i) / count));
}

Piece PlainMirror() {
  Outline glass = ArchOutline(0.74f, 1.02f);
  // The arch stands on y = 0. Lowering it by 0.52 puts its middle near the origin, like the other
  // mirrors, which hang from theirs.
  for (Vec2& point : glass) point.y -= 0.52f;
  return Mirror(glass, Lacquer(Beading(glass, 0.03f, 8), kWhite));
}

Piece OvalMirror() {
  const Outline glass = EllipseOutline({0.36f, 0.47f}, 40);
  Mesh frame = Brass(Beading(glass, 0.026f, 8));
  // The pearls are added to the frame before Mirror moves it, so they need no distance from the
  // wall of their own.
  Around(EllipseOutline({0.4f, 0.51f}, 40), 40, [&](Vec3 point) { frame.Add(Lacquer(Ball(0.03f, point, 8), kCream)); });
  Mesh bow =
      Velvet(Ellipsoid({0.085f, 0.05f, 0.025f}, 10).Move(kRight * 0.085f).Rotate(0, 0, 14), kBerry).AddMirrored();
  return Mirror(glass, frame.Add(bow.Add(Velvet(Ball(0.032f, kForward * -0.01f), kBerry)).Move({0, 0.5f, -0.04f})));
}

Piece HeartMirror() {
  const Outline glass = HeartOutline(0.92f, 56);
  Piece mirror = Mirror(glass, Lacquer(Extrude(HeartOutline(1.06f, 56), 0.026f, 0.008f, 1), kBerry));
  mirror.AddBright(Unshaded(Beading(glass, 0.012f).Move(kForward * -0.045f), Rgb(0xfff0f6)));
  // The glow is at 0.008 from the wall, behind the board's back at 0.012, so it shows just round
  // the heart's outline.
  return mirror.AddBright(Halo(kForward * -0.008f, 0.95f, Rgb(0xff8fc4, 0.95f)));
}

Piece StarletMirror() {
  const Outline glass = RectOutline({0.72f, 0.88f}, 0.08f);
  const Mesh board = Lacquer(Extrude(RectOutline({0.94f, 1.1f}, 0.16f), 0.026f, 0.008f, 1), kViolet);
  Piece mirror = Mirror(glass, Merge({board, Brass(Beading(glass, 0.012f).Move(kForward * -0.016f))}));
  // The bulbs follow an outline midway between the glass and the board's edge. They are added
  // after Mirror has moved the frame, so their distances count from the wall: 0.055 for a bulb,
  // and 0.09 for its halo to clear the bulb's front at 0.085.
  Around(RectOutline({0.835f, 0.995f}, 0.12f), 18, [&](Vec3 point) {
    mirror.AddBright(Unshaded(Ball(0.03f, point - kForward * 0.055f), Rgb(0xfffbe4)))
        .AddBright(Halo(point - kForward * 0.09f, 0.12f));
  });
  return mirror.Add(Brass(PuffyStar(0.11f, 0.04f).Move({0, 0.62f, -0.06f})));
}

// A curtain's origin is at the height of the window's middle.
constexpr float kRodHeight = 0.84f;
constexpr float kHemHeight = -1.05f;
constexpr float kTieHeight = -0.3f;
constexpr float kOuterEdge = 0.63f;

/// The right-hand curtain, `top` wide at the rod and drawn in to `waist` at the tie.
Mesh Drape(float top, float waist) {
  // Maps height to width. A drape of 0.42 with a waist of 0.13 is 0.195 wide at the hem, 0.13 at
  // the tie, 0.333 a little above it and 0.42 at the rod.
  const Ramp width{{kHemHeight, waist * 1.5f},
                   {kTieHeight, waist},
                   {kTieHeight + 0.4f, glm::mix(waist, top, 0.7f)},
                   {kRodHeight, top}};
  Mesh drape = Surface(24, 12, [&](Vec2 uv) {
    const float y = glm::mix(kHemHeight, kRodHeight, uv.y);
    // The outer edge stays straight and the gathering takes place on the inner one. Four folds
    // cross the cloth, six columns each, and their depth shrinks with the width, so they flatten
    // at the tie.
    return Vec3(kOuterEdge - uv.x * width(y), y, -0.1f - 0.05f * width(y) * glm::sin(uv.x * 8 * kPi));
  });
  // For a drape 0.42 wide one repeat of the pattern is about 0.26 by 0.27, so checks stay nearly
  // square and dots nearly round.
  return FitUvs(drape, {0, 0}, {1.6f, 7});
}

Mesh Tie(float waist) {
  // The ring is slightly wider than the waist, 0.54 of it to either side, so it encloses the
  // cloth. It is centred on the gathered part, not on the window.
  return Torus(waist * 0.54f, 0.016f, 14, 6)
      .Scale({1, 1, 0.6f})
      .Rotate(0, 0, 14)
      .Move({kOuterEdge - waist / 2, kTieHeight, -0.1f});
}

Mesh Rod() {
  const Vec3 end{kOuterEdge + 0.04f, kRodHeight, -0.1f};
  return Wire({{0, end.y, end.z}, end}, 0.013f).Add(Ball(0.03f, end)).AddMirrored();
}

/// Swags of cloth across the rod.
Mesh Valance(int swags, float drop) {
  // Each swag gets eight columns, so the points where two meet fall on vertices and stay sharp.
  // There the cloth still hangs by 0.35 of `drop`.
  return Surface(8 * swags, 8, [=](Vec2 uv) {
    const float sag = 0.35f + 0.65f * glm::abs(glm::sin(uv.x * kPi * swags));
    return Vec3(kOuterEdge * (2 * uv.x - 1), kRodHeight + 0.02f - uv.y * drop * sag,
                -0.14f - 0.012f * glm::sin(uv.y * 5 * kPi));
  });
}

Piece PlainCurtains() {
  Piece curtains;
  return curtains.Add(Velvet(Drape(0.22f, 0.17f).AddMirrored(), Rgb(0xffc4dc))).Add(Lacquer(Rod(), kWhite));
}

Piece LinenCurtains() {
  const Image check(64, 64, [](Vec2 uv) {
    return Mix(kWhite, Rgb(0x5fdcbc),
               0.5f * (glm::step(0.5f, glm::fract(uv.x * 2)) + glm::step(0.5f, glm::fract(uv.y * 2))));
  });
  Piece curtains;
  curtains.Add(curtains.Wearing(Drape(0.42f, 0.13f).AddMirrored(), Cloth("Curtain").Textured(check)));
  return curtains.Add(Velvet(Tie(0.13f).AddMirrored(), kButter)).Add(Chalk(Rod(), kOak));
}

Piece DottedCurtains() {
  Canvas dots(128, 128, kRose);
  // Two dots on the diagonal are enough: when the picture repeats, they form staggered rows.
  for (const float at : {0.25f, 0.75f}) dots.Fill(Contour::Circle(Vec2(at), 0.13f), kWhite);
  Piece curtains;
  curtains.Add(curtains.Wearing(Drape(0.46f, 0.13f).AddMirrored(), Cloth("Curtain").Textured(dots.ToImage())));
  return curtains.Add(Velvet(Tie(0.13f).AddMirrored().Add(Valance(7, 0.17f)), kWhite)).Add(Lacquer(Rod(), kBerry));
}

Piece RoyalCurtains() {
  const Color cloth = Rgb(0x9a5cf0);
  Piece curtains;
  curtains.Add(Velvet(Drape(0.52f, 0.14f).AddMirrored().Add(Valance(3, 0.3f)), cloth));
  Mesh tassel =
      Turned({{0, -0.13f}, {0.026f, -0.125f}, {0.012f, -0.06f}, {0.018f, -0.04f}, {0.004f, -0.02f}, {0.004f, 0}}, 8);
  // The tassel is copied here because it is used again below. The mirroring there covers all that
  // `gold` holds so far: the tie and both tassels.
  Mesh gold = Tie(0.14f).Add(Mesh(tassel).Move({kOuterEdge - 0.1f, kTieHeight - 0.02f, -0.16f}));
  // A third of the outer edge, 0.21, is where two of the three swags meet, so the tassel hangs
  // from the join.
  gold.Add(tassel.Move({kOuterEdge / 3, kRodHeight - 0.07f, -0.17f})).AddMirrored();
  gold.Add(Sweep(Trace(36,
                       [](float t) {
                         // This repeats the lower edge of `Valance(3, 0.3f)`, 0.005 in front of
                         // it. The number of swags and the drop must be changed in both places, or
                         // the braid leaves the hem. It spans the full width, so it is added after
                         // the mirroring.
                         const float sag = 0.35f + 0.65f * glm::abs(glm::sin(t * kPi * 3));
                         return Vec3(kOuterEdge * (2 * t - 1), kRodHeight + 0.02f - 0.3f * sag, -0.145f);
                       }),
                 {.radius = 0.01f, .sides = 5, .up = kForward}));
  return curtains.Add(Brass(gold.Add(Rod())));
}

}  // namespace

Looks Mirrors() { return {PlainMirror(), OvalMirror(), HeartMirror(), StarletMirror()}; }

Looks Curtains() { return {PlainCurtains(), LinenCurtains(), DottedCurtains(), RoyalCurtains()}; }

}  // namespace art::salon
