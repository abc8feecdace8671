// The work chair: three builds, each in three cloths. Its back stays below her neck, out of the way of every close-up.

#include <array>
#include <cmath>

#include "salon/salon.h"

namespace art::salon {
namespace {

constexpr float kBackZ = 0.19f;

Mesh Pedestal() {
  return Turned({{0.2f, 0}, {0.195f, 0.014f}, {0.07f, 0.045f}, {0.034f, 0.1f}, {0.034f, 0.17f}, {0.08f, 0.22f}}, 24);
}

Mesh Seat(Color cloth) {
  // The pad is 0.11 thick and centred half of that below the seat height, so its top lies exactly
  // at kSeatHeight.
  return Velvet(RoundedBox({0.46f, 0.11f, 0.39f}, 0.05f, 3).Move({0, kSeatHeight - 0.055f, 0}), cloth)
      .Add(Lacquer(Block({0.49f, 0.06f, 0.41f}, {0, kSeatHeight - 0.11f, 0.01f}, 0.028f), kCream));
}

/// Leans a back of the x-y plane, and curves it round the sitter.
Mesh Backrest(Mesh back) {
  // Height leans the back away, and the square of x brings its sides forward: 0.036 at x = 0.2.
  // This comes before the move, so that the lean counts from the foot of the back and not from the
  // floor.
  return back.Deform([](Vec3 point) { return point + kForward * (0.12f * point.y - 0.9f * point.x * point.x); })
      .Move({0, kSeatHeight - 0.02f, kBackZ});
}

Mesh Arms(Color cloth) {
  // Only the arm at positive x is built; AddMirrored supplies the other.
  const Path bow{{0.24f, 0.24f, -0.1f}, {0.285f, 0.34f, -0.12f}, {0.28f, 0.46f, -0.08f}, {0.26f, 0.47f, 0.16f}};
  Mesh arm = Brass(Wire(bow, 0.011f));
  return arm.Add(Velvet(Capsule({0.28f, 0.49f, -0.09f}, {0.265f, 0.495f, 0.13f}, 0.032f), cloth)).AddMirrored();
}

Mesh RibbedBack(Color cloth) {
  Mesh back;
  for (int rib = -2; rib <= 2; ++rib) {
    // Ribs stand 0.092 apart and are 0.112 thick, so neighbours overlap and leave no gap. The
    // outermost end 0.064 lower than the middle one.
    const float x = 0.092f * rib;
    back.Add(Capsule({x, 0.03f, 0}, {x, 0.42f - 0.016f * rib * rib, 0}, 0.056f, 14));
  }
  return Velvet(back, cloth);
}

Mesh ShellBack(Color cloth) {
  Mesh back;
  for (int petal = -3; petal <= 3; ++petal) {
    const Mesh lobe =
        Turned({{0, 0}, {0.035f, 0.03f}, {0.055f, 0.24f}, {0.066f, 0.38f}, {0.045f, 0.46f}, {0, 0.48f}}, 12);
    // Outer petals are shorter, 0.912 against 1.02. They are scaled before they are turned, so the
    // length counts along the petal.
    const float length = 1.02f - 0.012f * petal * petal;
    back.Add(Mesh(lobe)
                 .Scale({1, length, 0.75f})
                 .Rotate(0, 0, -12.5f * petal)
                 .Move(kRight * 0.03f * static_cast<float>(petal)));
  }
  return Velvet(back, cloth);
}

Mesh ThroneBack(Color cloth) {
  const Outline half{{0.2f, 0}, {0.25f, 0.18f}, {0.31f, 0.34f}, {0.25f, 0.44f}, {0.13f, 0.45f}};
  Outline outline = half;
  outline.emplace_back(0, 0.5f);
  // The half is walked backwards with x negated, which continues the loop down the other side: 5
  // points, the top, and 5 more. The top is added apart so that it isn't doubled.
  for (auto point = half.rbegin(); point != half.rend(); ++point) outline.emplace_back(-point->x, point->y);
  outline = Spline(outline, 3, true);

  const Mesh pad = Surface(static_cast<int>(outline.size()), 8, [&](Vec2 uv) {
    const Vec2 middle{0, 0.24f};
    // One column falls on each outline point. Rounding absorbs float error, and the remainder
    // takes u = 1 back to point 0, which closes the pad. Along v the surface runs from the front
    // middle over the rim to the back middle.
    const Vec2 rim = outline[static_cast<size_t>(std::lround(uv.x * outline.size())) % outline.size()];
    return Vec3(glm::mix(middle, rim, glm::sin(uv.y * kPi)), -0.05f * glm::cos(uv.y * kPi));
  });
  Mesh back = Velvet(pad, cloth).Add(Brass(Beading(outline, 0.018f, 8)));
  for (const Vec2 stud : {Vec2(0.2f, 0.34f), Vec2(0.15f, 0.22f), Vec2(0.08f, 0.36f)}) {
    back.Add(Lacquer(Ball(0.012f, Vec3(stud, -0.036f), 8), kWhite).AddMirrored());
  }
  return back.Add(Brass(Ball(0.032f, {0.3f, 0.41f, 0})).AddMirrored());
}

}  // namespace

Piece WorkChair(int shop_level) {
  // One cloth per shop level, 0 to 8, and three levels to a build: level 7 gives the throne in
  // teal. Any other level makes `at` throw.
  static constexpr std::array kCloths{kRose, kTeal, kViolet, kPeach, kSky, kBerry, kLilac, kTeal, Rgb(0xff4f7b)};
  static constexpr std::array kBacks{RibbedBack, ShellBack, ThroneBack};
  const Color cloth = kCloths.at(shop_level);
  const int build = shop_level / 3;
  Piece chair;
  chair.Add(build == 0 ? Lacquer(Pedestal(), kCream) : Brass(Pedestal()));
  return chair.Add(Seat(cloth)).Add(Backrest(kBacks.at(build)(cloth))).Add(Arms(cloth));
}

}  // namespace art::salon
