// The stickers. What is drawn is the hole; it stays on the part of the nail that every shape has.

#include "kit/solids.h"
#include "kit/uv.h"
#include "nails/nails.h"

namespace art {
namespace {

using Drawing = std::function<void(Canvas&)>;

// Runs the drawing twice, the second time with x negated. The callback multiplies its points by
// `mirror`, so a point at {0.1, 0.19} also lands at {-0.1, 0.19}, and one with x = 0 falls on the
// same spot both times.
void BothSides(const std::function<void(Vec2 mirror)>& draw) {
  draw({1, 1});
  draw({-1, 1});
}

// Takes its points by value because it mirrors them in place.
Contour Blob(std::vector<Vec2> points, Vec2 mirror) {
  for (Vec2& point : points) point *= mirror;
  return Contour::Blob(points);
}

void Heart(Canvas& canvas) { canvas.Fill(Contour::Heart({0, 0}, 0.28f), kWhite); }

void Petals(Canvas& canvas) {
  canvas.Placed({0, 0}, 0, 0.33f, [&] { DrawPetals(canvas, 6, kWhite); });
}

void FlowerHeart(Canvas& canvas) {
  canvas.Fill(Contour::Circle({0, 0}, 0.1f), kWhite);
  // The dot is drawn straight above the centre and the turned frame swings it round: 30, 90, 150
  // and so on to 330 degrees, so none ends up at the very top or bottom.
  for (int dot = 0; dot < 6; ++dot) {
    canvas.Placed({0, 0}, 30 + 60.f * dot, 1, [&] { canvas.Fill(Contour::Circle({0, 0.335f}, 0.028f), kWhite); });
  }
}

void Moon(Canvas& canvas) {
  // The erasing has to follow the fill. The bite's centre is about 0.153 away from the disc's, so
  // it breaks through the rim at the upper right and leaves a crescent about 0.21 thick at the
  // lower left.
  canvas.Fill(Contour::Circle({-0.02f, -0.03f}, 0.29f), kWhite).Erase(Contour::Circle({0.11f, 0.05f}, 0.235f));
}

void Stars(Canvas& canvas) {
  // Each Vec3 packs a place (x, y) and an outer radius (z).
  for (const Vec3 star :
       {Vec3{0.13f, 0.04f, 0.13f}, {0.14f, 0.31f, 0.07f}, {-0.13f, 0.35f, 0.055f}, {0.16f, -0.36f, 0.06f}}) {
    canvas.Fill(Contour::Star(star, star.z, star.z * 0.47f), kWhite);
  }
}

Drawing Chevrons(std::vector<float> heights, float width) {
  return [=](Canvas& canvas) {
    for (const float y : heights)
      canvas.Stroke(Contour::Line({{-0.44f, y + 0.14f}, {0, y - 0.14f}, {0.44f, y + 0.14f}}), kWhite, width);
  };
}

void Wings(Canvas& canvas) {
  BothSides([&](Vec2 side) {
    canvas.Fill(Blob({{0.02f, 0}, {0.1f, 0.19f}, {0.28f, 0.27f}, {0.34f, 0.13f}, {0.23f, -0.01f}}, side), kWhite);
    canvas.Fill(Blob({{0.02f, -0.03f}, {0.2f, -0.04f}, {0.28f, -0.16f}, {0.18f, -0.28f}, {0.06f, -0.2f}}, side),
                kWhite);
  });
}

void ButterflyBody(Canvas& canvas) {
  canvas.Fill(Contour::Ellipse({0, -0.04f}, {0.042f, 0.17f}), kWhite).Fill(Contour::Circle({0, 0.15f}, 0.048f), kWhite);
  BothSides([&](Vec2 side) {
    canvas.Stroke(Contour::Curve({{0, 0.16f}, Vec2(0.035f, 0.27f) * side, Vec2(0.095f, 0.33f) * side}), kWhite, 0.02f);
    // The spots lie inside the upper and lower outlines that Wings draws round the same centre, so
    // they have to move if those outlines change.
    canvas.Fill(Contour::Circle(Vec2(0.225f, 0.15f) * side, 0.055f), kWhite);
    canvas.Fill(Contour::Circle(Vec2(0.17f, -0.16f) * side, 0.04f), kWhite);
  });
}

void Berries(Canvas& canvas) {
  canvas.Fill(Contour::Circle({-0.16f, -0.14f}, 0.145f), kWhite).Fill(Contour::Circle({0.155f, -0.2f}, 0.145f), kWhite);
}

void Stalks(Canvas& canvas) {
  // The lower ends reach about 0.02 into the circles of Berries, and both stalks meet at {0.03,
  // 0.3}, where the leaf starts too.
  canvas.Stroke(Contour::Curve({{-0.14f, -0.02f}, {-0.08f, 0.16f}, {0.03f, 0.3f}}), kWhite, 0.034f)
      .Stroke(Contour::Curve({{0.14f, -0.08f}, {0.1f, 0.12f}, {0.03f, 0.3f}}), kWhite, 0.034f)
      .Fill(Contour{}
                .MoveTo({0.02f, 0.3f})
                .CurveTo({0.14f, 0.42f}, {0.26f, 0.34f}, {0.31f, 0.19f})
                .CurveTo({0.2f, 0.15f}, {0.08f, 0.18f}, {0.02f, 0.3f}),
            kWhite);
}

void Twinkles(Canvas& canvas) {
  for (const Vec3 star : {Vec3{-0.2f, -0.1f, 0.075f}, {0.115f, -0.16f, 0.075f}, {-0.22f, 0.24f, 0.1f}}) {
    canvas.Fill(Contour::Star(star, star.z, star.z * 0.36f, 4), kWhite);
  }
}

/// Squared vinyl, like a cutting mat.
Image StickerSheet() {
  return Design(Rgb(0xb9a2f2), [](Canvas& canvas) {
    for (float at = 0; at < kDesignHeight; at += 0.1f) {
      canvas.Stroke(Contour::Line({{0, at}, {1, at}}), Rgb(0xefe8ff), 0.007f);
      canvas.Stroke(Contour::Line({{at, 0}, {at, kDesignHeight}}), Rgb(0xefe8ff), 0.007f);
    }
  });
}

/// Covers the nail's whole picture; the game cuts it to the nail's outline.
Model Sticker() {
  Mesh sheet = Surface(20, 24, [](Vec2 uv) { return NailSurface(NailGround(uv)) + kUp * 0.0003f; }).Flip();
  // The shape keeps the flat sheet as it is and stores where each point goes when lifted.
  sheet.AddShape("Lifted", [](Vec3 point) {
    // It peels from the corner at the tip, on the side that it leaves by.
    const float peeled = glm::max(0.f, 0.012f + 0.6f * point.x + 0.5f * point.z);
    // Squaring lets the bend start without a crease. Where `peeled` is 0 the sheet only rises by
    // 0.004; at the origin it is 0.012, which lifts the point by about 0.0077 and draws it back a
    // little from the corner.
    return point + kUp * (0.004f + 26 * peeled * peeled) - Vec3(0.6f, 0, 0.5f) * (9 * peeled * peeled);
  });
  // The peeled corner shows its underside, so both faces must be drawn.
  return {"Sticker", sheet, {Plastic("Sticker").TwoSided()}};
}

}  // namespace

void AddStencils(Workshop& workshop) {
  const std::pair<std::string, Drawing> holes[] = {
      {"Heart", Heart},
      {"Petals", Petals},
      {"FlowerHeart", FlowerHeart},
      {"Moon", Moon},
      {"Stars", Stars},
      {"WideChevrons", Chevrons({0.17f, -0.19f}, 0.11f)},
      {"ThinChevron", Chevrons({-0.01f}, 0.075f)},
      {"Wings", Wings},
      {"ButterflyBody", ButterflyBody},
      {"Berries", Berries},
      {"Stalks", Stalks},
      {"Twinkles", Twinkles},
  };
  for (const auto& [name, draw] : holes) {
    // The job needs its own copy of the drawing, since `holes` is gone once this function returns.
    workshop.Add("Nails/Stencils/" + name, [draw = draw] {
      // The ground is white with zero alpha and the drawings use only white, so the shape is
      // carried by alpha alone. Placed puts their {0, 0} at the centre of the design.
      return Design(Rgb(0xffffff, 0),
                    [&](Canvas& canvas) { canvas.Placed(kDesignCenter, 0, 1, [&] { draw(canvas); }); });
    });
  }
  workshop.Add("Nails/StickerSheet", StickerSheet);
  workshop.Add("Models/Nails/Sticker", Sticker);
}

}  // namespace art
