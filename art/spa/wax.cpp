// The sheets of wax on the shin, their colours, and the marks that they leave.

#include <fmt/format.h>

#include "kit/canvas.h"
#include "kit/noise.h"
#include "kit/solids.h"
#include "leg/leg_shape.h"
#include "spa/spa.h"

namespace art {
namespace {

/// A sheet's length over its width. Its pictures are stretched to match.
constexpr float kAspect = 3;
constexpr float kHalfTurnDegrees = 76;
/// Where the peel's rules expect a sheet's upper and lower end, along its own z axis.
constexpr float kTopZ = -0.058f;
constexpr float kBottomZ = 0.128f;

/// The heights between which each wax position lies.
constexpr Vec2 kSpans[] = {{0.105f, 0.362f}, {0.15f, 0.38f}};

/// How far inside the wax's outline a point of the sheet is, in sheet widths.
float Depth(Vec2 uv) {
  const Vec2 place = (uv - 0.5f) * Vec2(1, kAspect);
  const float distance = sdf::Box(Vec3(place, 0), Vec3(0), {0.88f, kAspect - 0.14f, 10}, 0.36f);
  return -distance + 0.028f * Noise(place * 3.4f, 4);
}

Vec3 ShinAxisAt(float height) {
  return glm::mix(kAnkle, kWorkingKnee, (height - kAnkle.y) / (kWorkingKnee.y - kAnkle.y)) - kForward * 0.008f;
}

Mesh OnShin(const Shape& leg, Vec2 span, float lift) {
  return Surface(22, 72, [&](Vec2 uv) {
    const Vec3 outward = Euler(0, (2 * uv.x - 1) * kHalfTurnDegrees, 0) * kForward;
    const Vec3 skin = leg.Hit(ShinAxisAt(glm::mix(span.x, span.y, uv.y)) + outward * 0.07f, -outward);
    return skin + leg.NormalAt(skin) * lift;
  });
}

Image Burn() {
  return Image(128, 256, [](Vec2 uv) {
    const float pore = Smooth(0.22f, 0.08f, CellAt(uv * Vec2(9, 9 * kAspect)).distance);
    return WithAlpha(Mix(Rgb(0xff5f6d), Rgb(0xe0304c), pore), Smooth(-0.04f, 0.2f, Depth(uv)) * (0.72f + 0.28f * pore));
  });
}

/// Each sheet's +z runs down the shin, and its +y points away from the skin.
Model Sheets() {
  Model model({Glossy("Wax"), Matte("Burn").Textured(Burn(), Alpha::Blend)});
  const Shape leg = WorkingLeg();
  const Vec3 down = glm::normalize(kAnkle - kWorkingKnee);
  const Quat turn = LookRotation(down, kForward);
  for (size_t position = 0; position < std::size(kSpans); ++position) {
    const Vec2 span = kSpans[position];
    const float scale = (span.y - span.x) / -down.y / (kBottomZ - kTopZ);
    const Vec3 origin = ShinAxisAt(span.y) - down * kTopZ * scale;
    Mesh sheet = OnShin(leg, span, 0.0011f).Move(-origin).Rotate(glm::inverse(turn)).Scale(1 / scale);
    model.Add(fmt::format("Wax{}", position), sheet.Material("Wax")).At(origin).Turned(turn).Scaled(scale);
    model.Add(fmt::format("Burn{}", position), OnShin(leg, span, 0.0005f).Material("Burn"));
  }
  return model;
}

Image Hairs(int width, int height) {
  Canvas canvas(width, height, kBlack);
  Dice dice(5);
  constexpr float kPitch = 0.095f;
  for (float y = kPitch; y < kAspect; y += kPitch) {
    for (float x = kPitch / 2; x < 1; x += kPitch) {
      const Vec2 root{x + dice.Between(-0.05f, 0.05f), y + dice.Between(-0.05f, 0.05f)};
      const float curl = dice.Between(-0.045f, 0.045f) + 0.05f * (x - 0.5f);
      const float length = dice.Between(0.06f, 0.11f);
      const Vec2 tip = root + Vec2(curl, -length);
      const Vec2 stretch{1, kAspect};
      if (std::min(Depth(root / stretch), Depth(tip / stretch)) < 0.035f || dice.Below(6) == 0) continue;
      const Vec2 bend = root + Vec2(-0.25f * curl, -0.55f * length);
      const Vec2 half_width{0.0046f, 0};
      canvas.Fill(Contour()
                      .MoveTo(root - half_width)
                      .CurveTo(bend - half_width, bend - half_width, tip)
                      .CurveTo(bend + half_width, bend + half_width, root + half_width)
                      .Close(),
                  kWhite);
      canvas.Fill(Contour::Circle(root, 0.005f), kWhite);
    }
  }
  return canvas.ToImage();
}

/// Red: hairs. Green: the dashed outline. Blue: how thick the wax lies.
Image Markings() {
  constexpr int kWidth = 384;
  return Hairs(kWidth, kWidth * kAspect).Change([](Vec2 uv, Color hair) {
    const float depth = Depth(uv);
    const Vec2 place = (uv - 0.5f) * Vec2(1, kAspect);
    // Round an outline this long, the way is measured along the sides and by the angle at the ends.
    const float straight = glm::clamp(place.y, -1.05f, 1.05f);
    const float way = straight + 0.42f * glm::atan(place.y - straight, glm::abs(place.x));
    const float dash = Smooth(-0.45f, -0.15f, glm::sin(way * 46)) * Smooth(0.016f, 0.010f, glm::abs(depth - 0.016f));
    const float bevel = glm::sqrt(1 - glm::pow(1 - glm::clamp(depth / 0.11f, 0.f, 1.f), 2.f));
    const float streaks = Noise(place * Vec2(5, 2.2f) + 0.6f * Noise(place * 2.5f, 2), 9);
    return Color(hair.r, dash, bevel * (0.8f + 0.2f * streaks), 1);
  });
}

struct Flavour {
  const char* name;
  Color deep;
  Color light;
  Color flecks;
  /// The share of the cells that hold a fleck.
  float glitter;
};

constexpr Flavour kFlavours[] = {
    {"Classic", Rgb(0x6fa8f5), Rgb(0x9fd0ff), Rgb(0xe6f4ff), 0.1f},
    {"Rose", Rgb(0xf5418f), Rgb(0xff86bd), Rgb(0xffe9f4), 0.3f},
    {"Honey", Rgb(0xf08c0c), Rgb(0xffc431), Rgb(0xfff3b0), 0.22f},
    {"Aloe", Rgb(0x2fbf8a), Rgb(0x86e8a8), Rgb(0xeafff0), 0.16f},
    {"Galaxy", Rgb(0x4a35c9), Rgb(0xc45cf0), Rgb(0xfff0b8), 0.55f},
};

Image Marbled(const Flavour& flavour) {
  return Image(256, 768, [&](Vec2 uv) {
    const Vec2 place = uv * Vec2(1, kAspect);
    const float swirl = FractalNoise(place * Vec2(2.6f, 1.1f) + 0.7f * Noise(place * 1.8f, 3), 2, 1);
    const NoiseCell cell = CellAt(place * 22.f);
    const float radius = cell.pick < flavour.glitter ? 0.1f + 0.14f * cell.pick / flavour.glitter : 0;
    const float fleck = radius > 0 ? Smooth(radius + 0.05f, radius - 0.05f, cell.distance) : 0;
    return Mix(Mix(flavour.deep, flavour.light, Smooth(-0.55f, 0.6f, swirl)), flavour.flecks, 0.85f * fleck);
  });
}

Image SoreMark() {
  Canvas canvas(128, 128);
  canvas.Fill(Contour::Circle(Vec2(0.5f), 0.5f),
              Ink::Radial(Vec2(0.5f), 0.5f, {Rgb(0xff4d63, 0.85f), Rgb(0xff5f70, 0.55f), Rgb(0xff7080, 0)}));
  canvas.Fill(Contour::Circle(Vec2(0.5f), 0.19f), Ink::Radial({0.45f, 0.57f}, 0.26f, {Rgb(0xff5468), Rgb(0xd41f42)}));
  canvas.Fill(Contour::Circle({0.44f, 0.57f}, 0.05f), Rgb(0xffffff, 0.8f));
  return canvas.ToImage();
}

}  // namespace

void AddWax(Workshop& workshop) {
  workshop.Add("Models/Spa/WaxSheets", Sheets);
  workshop.Add("Spa/WaxMarkings", Markings);
  workshop.Add("Spa/WaxArea",
               [] { return Image(256, 256, [](Vec2 uv) { return WithAlpha(kWhite, Depth(uv) > 0 ? 1 : 0); }); });
  for (const Flavour& flavour : kFlavours) {
    workshop.Add(fmt::format("Spa/Wax{}", flavour.name), [&flavour] { return Marbled(flavour); });
  }
  workshop.Add("Spa/SoreMark", SoreMark);
}

}  // namespace art
