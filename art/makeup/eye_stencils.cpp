// The stencilled designs. Each picture is both the hole in a stencil and what is painted through it.
#include <fmt/format.h>

#include "kit/noise.h"
#include "makeup/eye_paint.h"
#include "makeup/makeup.h"

namespace art {
namespace {

using Step = std::function<void(Canvas&)>;
/// A place and a radius.
using Spot = Vec3;

/// Round the outer corner, where they show whether the eye is open or shut.
constexpr Spot kCornerSpots[] = {{0.82f, 0.66f, 0.075f},
                                 {0.84f, 0.38f, 0.062f},
                                 {0.73f, 0.22f, 0.055f},
                                 {0.57f, 0.15f, 0.042f},
                                 {0.62f, 0.74f, 0.05f}};

// The ink is fixed to the picture and not to the shape, so shapes filled with it share one run of
// colour from the nose to the temple, which climbs a little on the way.
Ink Across(std::vector<Color> colors) { return Ink::Linear({0.15f, 0.45f}, {0.9f, 0.65f}, std::move(colors)); }

Step Lid(std::vector<Color> colors) {
  // Holds its own copy of the colours, since the step is run long after this function has
  // returned.
  return [colors](Canvas& canvas) { canvas.Fill(Contour::Polygon(CatLid()), Across(colors)); };
}

/// Draws a motif of radius 1 at each of the corner's spots.
Step Scatter(Step motif) {
  return [motif](Canvas& canvas) {
    float tilt = 0;
    for (const Spot& spot : kCornerSpots) {
      // Starts at 0, so the tilts go -18, 14, -18, 14, -18, and neighbours never lean the same
      // way.
      tilt = tilt < 0 ? 14 : -18;
      // The third number of the spot is the scale: a motif of radius 1 comes out with a radius of
      // 0.075 at the first spot and 0.042 at the fourth.
      canvas.Placed(spot, tilt, spot.z, [&] { motif(canvas); });
    }
  };
}

void ButterflyWings(Canvas& canvas) {
  // One ink for both wings, so the colours run on from the upper to the lower.
  const Ink ink = Across({Rgb(0x70e8f0), Rgb(0x5890f8), Rgb(0xa050e8), Rgb(0xe848b8)});
  canvas.Fill(Contour::Polygon(LidArea({{0.86f, 0.5f},
                                        {0.9f, 0.58f},
                                        {0.88f, 0.64f},
                                        {0.92f, 0.73f},
                                        {0.86f, 0.8f},
                                        {0.66f, 0.8f},
                                        {0.42f, 0.73f},
                                        {0.23f, 0.56f}})),
              ink);
  // The lower wing, which lies below the outer corner of the eye.
  canvas.Fill(Contour::Blob({{0.45f, 0.26f},
                             {0.66f, 0.34f},
                             {0.8f, 0.43f},
                             {0.88f, 0.35f},
                             {0.83f, 0.27f},
                             {0.8f, 0.17f},
                             {0.68f, 0.14f},
                             {0.56f, 0.18f}}),
              ink);
}

void ButterflyMarks(Canvas& canvas) {
  constexpr Color kEdge = Rgb(0x2c1858);
  // The points do double duty: they bend the dark line and carry the white dots. A point added to
  // smooth the curve also adds a dot. The dots are about half as wide as the line, so a dark rim
  // stays on both sides.
  const auto border = [&](const Outline& line) {
    canvas.Stroke(Contour::Curve(line), kEdge, 0.062f);
    for (const Vec2& point : line) canvas.Fill(Contour::Circle(point, 0.016f), kWhite);
  };
  border(
      {{0.6f, 0.77f}, {0.7f, 0.785f}, {0.8f, 0.785f}, {0.88f, 0.74f}, {0.86f, 0.65f}, {0.87f, 0.57f}, {0.82f, 0.5f}});
  border({{0.85f, 0.36f}, {0.805f, 0.28f}, {0.77f, 0.19f}, {0.68f, 0.16f}, {0.59f, 0.185f}});
}

void Rainbow(Canvas& canvas) {
  canvas.Clipped(Contour::Polygon(LidArea({{0.87f, 0.5f}, {0.92f, 0.6f}, {0.8f, 0.9f}, {0.2f, 0.9f}, {0.1f, 0.5f}})),
                 [&] {
                   // Each ellipse is painted over the one before, and what is left of that is its
                   // band, 0.048 wide at the sides and 0.052 at the top. The order must go from
                   // large to small. The sixth and last has shrunk to 0.17 both ways and stays
                   // whole.
                   Vec2 radii(0.41f, 0.43f);
                   for (const unsigned band : {0xff5878, 0xffa040, 0xffe450, 0x58d880, 0x48b0f8, 0xa878f0}) {
                     canvas.Fill(Contour::Ellipse({0.51f, 0.39f}, radii), Rgb(band));
                     radii -= Vec2(0.048f, 0.052f);
                   }
                 });
}

void Cloud(Canvas& canvas) {
  for (const Spot puff : {Spot(0.74f, 0.33f, 0.05f), Spot(0.8f, 0.38f, 0.062f), Spot(0.87f, 0.43f, 0.05f),
                          Spot(0.85f, 0.33f, 0.05f), Spot(0.79f, 0.29f, 0.045f)}) {
    // The ink is given in the picture's coordinates, so the puffs are shaded together as one
    // cloud, white above and bluish below, and don't show as separate balls.
    canvas.Fill(Contour::Circle(puff, puff.z), Ink::Linear({0.8f, 0.4f}, {0.82f, 0.24f}, {kWhite, Rgb(0xcfe6ff)}));
  }
  for (const Spot drop : {Spot(0.64f, 0.19f, 0.04f), Spot(0.52f, 0.15f, 0.03f)}) {
    // Four points with a narrow waist make a sparkle; the first reaches 0.048 and draws in to
    // 0.018.
    canvas.Fill(Contour::Star(drop, drop.z * 1.2f, drop.z * 0.45f, 4), Rgb(0xffe450));
  }
}

void LeopardSpots(Canvas& canvas) {
  // A fixed seed, so the spots are turned the same way on every run.
  Dice dice(5);
  for (const Spot spot : {Spot(0.3f, 0.56f, 0.035f), Spot(0.43f, 0.69f, 0.045f), Spot(0.47f, 0.48f, 0.048f),
                          Spot(0.59f, 0.6f, 0.045f), Spot(0.68f, 0.72f, 0.042f), Spot(0.73f, 0.56f, 0.042f),
                          Spot(0.84f, 0.69f, 0.036f), Spot(0.84f, 0.38f, 0.036f), Spot(0.75f, 0.25f, 0.03f)}) {
    // Inside, a spot has a radius of about 1, and the widths of the strokes go by that too. The
    // two dark strokes don't meet, which leaves the ring open in two places.
    canvas.Placed(spot, dice.Between(0, 360), spot.z, [&] {
      canvas.Fill(Contour::Ellipse({0, 0}, {1, 0.8f}), Rgb(0xc0641c));
      canvas.Stroke(Contour::Curve({{-0.9f, 0.3f}, {-0.3f, 0.8f}, {0.6f, 0.65f}}), Rgb(0x301810), 0.5f);
      canvas.Stroke(Contour::Curve({{1, -0.05f}, {0.4f, -0.75f}, {-0.6f, -0.6f}}), Rgb(0x301810), 0.42f);
    });
  }
}

void Scales(Canvas& canvas) {
  constexpr float kPitch = 0.11f;
  canvas.Clipped(Contour::Polygon(CatLid()), [&] {
    // From the top down, so each row covers the lower part of the one above it and its own upper
    // edges show. The tenth row lies at 0.82 - 9 * 0.062 = 0.262.
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 9; ++column) {
        // Every other row is shifted by half a pitch, so that a scale sits between two of the row
        // above.
        const Vec2 center = Vec2(0.1f + kPitch * (column + 0.5f * (row % 2)), 0.82f - 0.062f * row);
        const Color color = Shade({Rgb(0x58f0c0), Rgb(0x20b8d8), Rgb(0x8868f0)}, Outwards(center));
        // The radius of 0.066 is more than half the pitch, 0.055, so neighbours overlap and leave
        // no gaps. The coloured circle on top is smaller by 0.009, and that is the pale rim.
        canvas.Fill(Contour::Circle(center, kPitch * 0.6f), Rgb(0xeafffa));
        canvas.Fill(Contour::Circle(center, kPitch * 0.52f),
                    Ink::Linear(center, center + Vec2(0, 0.06f), {Darker(color, 0.2f), Lighter(color, 0.25f)}));
      }
    }
  });
}

void Pearl(Canvas& canvas) {
  // The shine sits up and to the left of the middle. The last colour is reached at 0.85 from
  // there, just inside the far rim, which is 0.92 away.
  canvas.Fill(Contour::Circle({0, 0}, 0.62f),
              Ink::Radial({-0.2f, 0.22f}, 0.85f, {kWhite, Rgb(0xfff0f6), Rgb(0xb8a0dc)}));
}

void Daisy(Canvas& canvas) {
  constexpr int kPetals = 7;
  for (int petal = 0; petal < kPetals; ++petal) {
    canvas.Placed({0, 0}, 360.f * petal / kPetals, 1, [&] {
      // A petal reaches from 0.15 to 1.15. The inner ends overlap, and the yellow middle of 0.36
      // must come last to hide them.
      canvas.Fill(Contour::Ellipse({0, 0.65f}, {0.27f, 0.5f}), kWhite);
    });
  }
  canvas.Fill(Contour::Circle({0, 0}, 0.36f), Rgb(0xffb820));
}

/// Tongues that rise from the lashes and lean to the temple.
Step Flames(float height, std::vector<Color> colors) {
  return [height, colors](Canvas& canvas) {
    // The gradient shrinks with the flame: it ends at 0.8 for a height of 1 and at 0.63 for 0.62,
    // so low flames still show all their colours.
    const Ink ink = Ink::Linear({0.45f, 0.3f}, {0.6f, 0.35f + 0.45f * height}, colors);
    // Each holds the place of its foot along the lashes, then the tip it has at a height of 1.
    for (const Vec3 tongue :
         {Vec3(0.14f, 0.27f, 0.67f), Vec3(0.36f, 0.47f, 0.82f), Vec3(0.6f, 0.72f, 0.83f), Vec3(0.83f, 0.93f, 0.74f)}) {
      // A foot is 0.31 wide, but the next one starts only 0.22 to 0.24 further on, so the feet run
      // together into one fire.
      const Vec2 left = OverLashes(tongue.x - 0.14f);
      const Vec2 right = OverLashes(tongue.x + 0.17f);
      // Scales the way from foot to tip and not the tip itself, so a lower flame keeps its foot
      // and its lean and fits inside the taller one.
      const Vec2 rise = (Vec2(tongue.y, tongue.z) - OverLashes(tongue.x)) * height;
      const Vec2 tip = OverLashes(tongue.x) + rise;
      canvas.Fill(Contour()
                      .MoveTo(left)
                      .CurveTo(left + rise * 0.55f - Vec2(0.09f, 0), tip - rise * 0.3f - Vec2(0.02f, 0), tip)
                      .CurveTo(tip - rise * 0.35f + Vec2(0.03f, 0), right + rise * 0.4f + Vec2(0.04f, 0), right)
                      .LineTo(OverLashes(tongue.x, -0.006f))
                      .Close(),
                  ink);
    }
  };
}

/// The first of the premium designs is the butterfly, and the others are the third, fifth, sixth and eighth.
std::vector<std::vector<Step>> Designs() {
  // Runs from 1 to -1 in the motif's own units, so it only suits a motif of radius 1 that Scatter
  // scales down.
  const auto upright = [](Color top, Color bottom) { return Ink::Linear({0, 1}, {0, -1}, {top, bottom}); };
  const Step heart = [=](Canvas& canvas) {
    canvas.Fill(Contour::Heart({0, 0}, 1), upright(Rgb(0xff4878), Rgb(0xd01050)));
  };
  const Step star = [=](Canvas& canvas) {
    canvas.Fill(Contour::Star({0, 0}, 1.15f, 0.52f), upright(Rgb(0xfff090), Rgb(0xffb820)));
  };
  // The place in the list gives the design its number. Within a design the first step is the
  // ground and the second goes on top.
  return {
      {ButterflyWings, ButterflyMarks},
      {Lid({Rgb(0xffd0e4), Rgb(0xff98c8), Rgb(0xff78b8)}), Scatter(heart)},
      {Rainbow, Cloud},
      {Lid({Rgb(0x7890f8), Rgb(0x4840c0), Rgb(0x281c78)}), Scatter(star)},
      {Lid({Rgb(0xffecb0), Rgb(0xffc858), Rgb(0xf0a038)}), LeopardSpots},
      {Scales, Scatter(Pearl)},
      {Lid({Rgb(0xfff080), Rgb(0xa0e070), Rgb(0x38c0a0)}), Scatter(Daisy)},
      {Flames(1, {Rgb(0xff9020), Rgb(0xf03830), Rgb(0xc81858)}), Flames(0.62f, {Rgb(0xfff6a8), Rgb(0xffc828)})},
  };
}

}  // namespace

void AddEyeStencils(Workshop& workshop) {
  int number = 0;
  for (const std::vector<Step>& steps : Designs()) {
    const std::string folder = fmt::format("MakeUp/Stencils/{:02}", ++number);
    // The list of designs is a temporary that ends with the loop, so the recipe takes copies of
    // the steps.
    workshop.Add(folder, [folder, steps](Output& output) {
      Image whole(kDesignSide, kDesignSide);
      for (size_t i = 0; i < steps.size(); ++i) {
        // A fresh canvas for each step, as each is a stencil of its own and must not hold the
        // paint of the one before.
        Canvas canvas(kDesignSide, kDesignSide);
        steps[i](canvas);
        Image step = canvas.ToImage();
        // Only the ground glitters, so the motifs stay plain against it.
        if (i == 0) Glitter(step, WithAlpha(kWhite, 0.7f), 0.15f);
        // Tidy changes the step itself, so the picture saved below is the tidied one, the same as
        // on the card.
        whole.Overlay(Tidy(step));
        output.Save(fmt::format("{}/{}", folder, i + 1), step);
      }
      output.Save(folder + "/Cards/1", EyeCard(whole));
    });
  }
}

}  // namespace art
