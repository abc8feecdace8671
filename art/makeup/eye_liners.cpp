// The eyeliner's styles, each with its outline and its picture for the wheel.
#include <fmt/format.h>

#include "makeup/eye_paint.h"
#include "makeup/makeup.h"

namespace art {
namespace {

// Draw paints most of these before the wing, so the wing covers them where they meet. Glitter is
// scattered over the finished picture instead.
enum class Flourish { None, SecondWing, Crease, Under, Edge, Heart, Star, Dots, Glitter };

struct Liner {
  /// From the nose to the wing's tip.
  std::vector<Color> colors;
  /// Over the outer part of the lid.
  float thickness;
  // In the shut eye's texture coordinates, as are all the points below.
  Vec2 tip;
  Flourish flourish = Flourish::None;
  Color accent = kWhite;
};

/// A line that swells along the lashes and runs out to a point.
Contour Wing(float thickness, Vec2 tip) {
  Contour wing;
  wing.MoveTo(OverLashes(0) - Vec2(0.015f, 0));
  // The lower edge runs 0.008 under the lash line, so that no skin shows between the liner and the
  // lashes.
  for (int step = 1; step <= 12; ++step) wing.LineTo(OverLashes(static_cast<float>(step) / 12, -0.008f));
  const Vec2 corner = OverLashes(1);
  // The thickest place, 0.62 of the way out. A thickness of 0.17 puts it 0.1445 over the lashes.
  const Vec2 waist = OverLashes(0.62f, 0.85f * thickness);
  wing.CurveTo(corner + Vec2(0.07f, 0.02f), tip - Vec2(0.04f, 0.09f), tip);
  wing.CurveTo(tip - Vec2(0.13f, 0.1f), waist + Vec2(0.12f, 0.035f), waist);
  // Ends on the starting point, so closing adds no edge of its own.
  wing.CurveTo(waist - Vec2(0.15f, 0.05f), OverLashes(0.18f, thickness * 0.3f), OverLashes(0) - Vec2(0.015f, 0));
  return wing.Close();
}

/// A stroke that is pointed at both ends, bent through `middle`.
Contour Sliver(Vec2 from, Vec2 middle, Vec2 to, float width) {
  // A cubic with both handles here would pass through `middle` halfway: an eighth of each end plus
  // three quarters of the handle. Shifting the handles by `along` in opposite directions keeps
  // that.
  const Vec2 handle = (4.f * middle - (from + to) / 2.f) / 3.f;
  const Vec2 along = (to - from) / 5.f;
  // The curve takes three quarters of a handle's offset at its middle, so 0.67 each side gives
  // about the full `width` there. The ends must differ, or there is no direction to normalize.
  const Vec2 side = glm::normalize(Vec2(-along.y, along.x)) * width * 0.67f;
  return Contour()
      .MoveTo(from)
      .CurveTo(handle - along + side, handle + along + side, to)
      .CurveTo(handle + along - side, handle - along - side, from)
      .Close();
}

Image Draw(const Liner& liner) {
  Canvas canvas(kDesignSide, kDesignSide);
  const Vec2 corner = OverLashes(1);
  switch (liner.flourish) {
    case Flourish::SecondWing:
      canvas.Fill(Sliver({0.62f, 0.33f}, {0.79f, 0.385f}, {0.925f, 0.5f}, 0.04f), liner.accent);
      break;
    case Flourish::Crease:
      canvas.Fill(Sliver(liner.tip, {0.56f, 0.79f}, {0.2f, 0.65f}, 0.045f), liner.accent);
      break;
    case Flourish::Under:
      canvas.Fill(Sliver(OverLashes(0.05f), OverLashes(0.6f, -0.035f), corner + Vec2(0.07f, 0.03f), 0.065f),
                  liner.accent);
      break;
    case Flourish::Edge:
      // A thicker wing goes underneath, and the main one leaves only its rim showing.
      canvas.Fill(Wing(liner.thickness + 0.1f, liner.tip + Vec2(-0.005f, 0.06f)), liner.accent);
      break;
    case Flourish::Heart:
      canvas.Fill(Contour::Heart({0.83f, 0.3f}, 0.05f), liner.accent);
      break;
    case Flourish::Star:
      canvas.Fill(Contour::Star({0.83f, 0.31f}, 0.06f, 0.026f), liner.accent);
      break;
    case Flourish::Dots:
      // x and y are the dot's centre and z is its radius.
      for (const Vec3 dot : {Vec3(0.84f, 0.38f, 0.024f), Vec3(0.77f, 0.28f, 0.02f), Vec3(0.67f, 0.2f, 0.016f)}) {
        canvas.Fill(Contour::Circle(dot, dot.z), liner.accent);
      }
      break;
    default:
      break;
  }
  canvas.Fill(Wing(liner.thickness, liner.tip), Ink::Linear(OverLashes(0), liner.tip, liner.colors));
  Image design = canvas.ToImage();
  // Works on pixels that are already painted, so it has to wait for the canvas to become an image.
  if (liner.flourish == Flourish::Glitter) Glitter(design, liner.accent, 0.8f);
  return Tidy(design);
}

std::vector<Liner> Liners() {
  using enum Flourish;
  // Two equal colours give a plain fill through the same gradient as the others.
  const std::vector ink{Rgb(0x1c1220), Rgb(0x1c1220)};
  constexpr Vec2 kFlick{0.925f, 0.61f};
  constexpr Vec2 kLong{0.945f, 0.67f};
  return {
      {ink, 0.17f, kLong},
      {{Rgb(0x30c8f0), Rgb(0x1c40c8)}, 0.2f, kLong},
      {ink, 0.15f, kFlick, Heart, Rgb(0xf03070)},
      {ink, 0.16f, kLong, SecondWing, ink[0]},
      {{Rgb(0xb050f0), Rgb(0x50189c)}, 0.2f, kLong, Glitter, Rgb(0xf0dcff)},
      {ink, 0.13f, kLong, Edge, Rgb(0xffc83c)},
      {ink, 0.15f, kLong, Crease, ink[0]},
      {{Rgb(0x20c090), Rgb(0x085c50)}, 0.19f, kLong, Under, Rgb(0xffc83c)},
      {{Rgb(0xff78b8), Rgb(0xe01478)}, 0.2f, kLong, Dots, kWhite},
      {{Rgb(0x283078), Rgb(0x141848)}, 0.17f, kFlick, Star, Rgb(0xffd040)},
      {ink, 0.15f, kLong, Crease, Rgb(0x30e0e0)},
      {{Rgb(0xffdc70), Rgb(0xe09818)}, 0.21f, kLong, Glitter, Rgb(0xfffbe0)},
      {ink, 0.13f, kLong, Edge, Rgb(0xff5ca8)},
      {{Rgb(0x9c2848), Rgb(0x500c28)}, 0.18f, kLong, SecondWing, Rgb(0xff98a8)},
      {ink, 0.17f, kLong, Under, Rgb(0x3890ff)},
      {{Rgb(0xffd830), Rgb(0xff6840), Rgb(0xe028a0), Rgb(0x6830d8)}, 0.22f, kLong},
      {ink, 0.14f, kFlick},
  };
}

}  // namespace

void AddEyeLiners(Workshop& workshop) {
  int number = 0;
  for (const Liner& liner : Liners()) {
    // Numbers start at 01 and follow the list's order. A new style goes at the end, or the later
    // ones change their file names.
    const std::string name = fmt::format("{:02}", ++number);
    // Copies the liner, because the list is a temporary that is gone once the loop ends.
    workshop.Add("MakeUp/Liners/" + name, [liner, name](Output& output) {
      const Image design = Draw(liner);
      output.Save("MakeUp/Liners/" + name, design);
      output.Save("MakeUp/Liners/Guides/" + name, GuideLine(design));
      output.Save("MakeUp/Liners/Cards/" + name, EyeCard(design));
    });
  }
}

}  // namespace art
