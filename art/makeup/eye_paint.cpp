/*
 * Paints eye make-up in the shut eye's texture space. Outlines start from the lash curve and
 * become pictures whose alpha grows with the distance inside the edge. Glitter and Tidy then
 * change a design in place, and Glitter goes by the alpha it finds, so it needs a painted design.
 * The guide line and the card are drawn from a design without changing it. The lash curve ties
 * them together: move it, and the areas, blending and card lashes follow.
 */
#include "makeup/eye_paint.h"

#include "heads/face_plan.h"
#include "kit/noise.h"
#include "kit/shape.h"

namespace art {
namespace {

constexpr int kLashSteps = 12;

Outline LashLine(float height) {
  Outline line;
  for (int step = 0; step <= kLashSteps; ++step)
    line.push_back(OverLashes(static_cast<float>(step) / kLashSteps, height));
  return line;
}

Outline Closed(Outline first, const Outline& through) {
  // Starts and ends on the ends of `first`, so the smooth line meets the lashes exactly.
  Outline rest{first.back()};
  rest.insert(rest.end(), through.begin(), through.end());
  rest.push_back(first.front());
  rest = Spline(rest, 4);
  // Leaves out those two ends, which `first` already holds, to avoid doubled points.
  first.insert(first.end(), rest.begin() + 1, rest.end() - 1);
  return first;
}

float DistanceToLashes(Vec2 uv) {
  // Finds the nearest place by x alone, which is close enough for blending. Points beyond a corner
  // measure to that corner.
  const float along = (uv.x - OverLashes(0).x) / (OverLashes(1).x - OverLashes(0).x);
  return glm::distance(uv, OverLashes(glm::clamp(along, 0.f, 1.f)));
}

}  // namespace

// The height is added to v, straight up rather than square to the lash line.
Vec2 OverLashes(float along, float height) { return kEyeLayout.Uv(ShutLidLine(along)) + Vec2(0, height); }

Outline LidArea(const Outline& top) { return Closed(LashLine(-0.008f), top); }

Outline RoundLid() {
  return LidArea({{0.86f, 0.54f}, {0.85f, 0.7f}, {0.7f, 0.83f}, {0.46f, 0.86f}, {0.24f, 0.77f}, {0.11f, 0.55f}});
}

Outline WingedLid() {
  return LidArea(
      {{0.86f, 0.53f}, {0.95f, 0.72f}, {0.9f, 0.79f}, {0.68f, 0.84f}, {0.44f, 0.84f}, {0.23f, 0.73f}, {0.12f, 0.52f}});
}

Outline CatLid() {
  return LidArea(
      {{0.85f, 0.55f}, {0.93f, 0.75f}, {0.925f, 0.755f}, {0.7f, 0.78f}, {0.45f, 0.79f}, {0.25f, 0.69f}, {0.15f, 0.5f}});
}

Outline UnderEye(float depth) {
  // `share` scales the depth: a depth of 0.1 with a share of 1.1 lies 0.11 under the lashes.
  const auto below = [depth](float along, float share) { return OverLashes(along, -depth * share); };
  return Closed(LashLine(0.004f), {{0.8f, 0.56f},
                                   {0.87f, 0.58f},
                                   below(1, 0.7f) + Vec2(0.05f, 0),
                                   below(0.75f, 1.1f),
                                   below(0.45f, 1),
                                   below(0.15f, 0.7f)});
}

Color Shade(const std::vector<Color>& colors, float share) {
  // Three colours and a share of 0.75 give a place of 1.5, halfway between the second and third.
  // The list must not be empty.
  const float place = glm::clamp(share, 0.f, 1.f) * static_cast<float>(colors.size() - 1);
  const auto before = static_cast<size_t>(place);
  // At a share of 1 `before` is already the last colour, so the next index is held there.
  return Mix(colors[before], colors[std::min(before + 1, colors.size() - 1)], glm::fract(place));
}

Image Powder(const Outline& area, const std::vector<Color>& colors, float opacity, float softness) {
  constexpr float kCrisp = 0.01f;
  return Image(kDesignSide, kDesignSide, [&](Vec2 uv) {
    const float inside = -sdf::Figure(uv, area);
    if (inside <= 0) return kClear;
    // The fade is 0.01 wide at the lashes and widens to `softness` by 0.16 away from them.
    const float blend = glm::mix(kCrisp, softness, Smooth(0.01f, 0.16f, DistanceToLashes(uv)));
    const Color color = Lighter(Shade(colors, Outwards(uv)), 0.025f + 0.025f * Noise(uv * 110.f));
    return WithAlpha(color, opacity * Smooth(0, blend, inside));
  });
}

Image& Glitter(Image& design, Color color, float density) {
  return design.Change([&](Vec2 uv, Color under) {
    const NoiseCell fine = CellAt(uv * 70.f, 1);
    const NoiseCell flake = CellAt(uv * 19.f, 2);
    // Lower picks shine brighter: with a density of 0.8, a pick of 0.4 gives about half. The added
    // 0.01 prevents a division by zero at density 0.
    const float glint = Smooth(0.42f, 0.15f, fine.distance) * glm::max(1 - fine.pick / (density + 0.01f), 0.f) +
                        Smooth(0.2f, 0.08f, flake.distance) * (flake.pick < density * 0.6f);
    // Glints fade out where the paint's alpha falls from 0.5 to 0.15, so bare skin gets none.
    return Over(WithAlpha(color, glm::min(glint, 1.f) * Smooth(0.15f, 0.5f, under.a)), under);
  });
}

Image& Tidy(Image& design) {
  constexpr float kFaintest = 0.05f;
  return design.Change([](Vec2, Color color) { return WithAlpha(color, color.a < kFaintest ? 0 : color.a); });
}

Image GuideLine(const Image& design) {
  Image area = design;
  // Evens out the opacity first, so that a pale design gets as clear a line as a strong one.
  area.Change([](Vec2, Color color) { return WithAlpha(kWhite, Smooth(0, 0.12f, color.a)); });
  // The blur makes a slope across the edge, and the bell keeps just the part near an alpha of 0.4.
  return area.Blurred(2.5f).Change(
      [](Vec2, Color color) { return WithAlpha(kWhite, glm::min(1.4f * Bell(color.a, 0.4f, 0.2f), 1.f)); });
}

Image EyeCard(const Image& design) {
  constexpr Color kSkin = Rgb(0xffdcc8);
  constexpr Color kLash = Rgb(0x2a1620);
  Canvas card(kDesignSide, kDesignSide, kSkin);
  card.Placed({0.015f, 0.05f}, 0, 0.9f, [&] {
    card.Fill(Contour::Circle({0.47f, 0.5f}, 0.42f), Ink::Radial({0.47f, 0.5f}, 0.42f, {Rgb(0xf7c0ae), kSkin}));
    card.Draw(design, {0, 0}, {1, 1});
    card.Stroke(Contour::Curve(LashLine(0)), kLash, 0.022f);
    for (const float along : {0.3f, 0.45f, 0.6f, 0.74f, 0.87f}) {
      const Vec2 root = OverLashes(along);
      // Lashes near the nose point almost straight down, and those further out are longer and lean
      // to the temple.
      const Vec2 out = Vec2(0.16f * along - 0.05f, -0.1f) * (0.7f + 0.4f * along);
      card.Stroke(Contour::Curve({root, root + out * Vec2(0.3f, 0.6f), root + out}), kLash, 0.014f);
    }
    Outline brow;
    for (const float along : {0.f, 0.3f, 0.6f, 0.95f}) brow.push_back(kEyeLayout.Uv(BrowLine(along)));
    card.Stroke(Contour::Curve(brow), Rgb(0x8a5a44), 0.045f);
  });
  return card.ToImage();
}

}  // namespace art
