// The tools, as the player sees them from above: each works at its origin and reaches back along -z. The file lies
// across, with its working edge through the origin.

#include <fmt/format.h>

#include "kit/noise.h"
#include "kit/snapshot.h"
#include "kit/solids.h"
#include "nails/nails.h"

namespace art {
namespace {

/// Every tool with skins comes in these four looks.
enum Look { kClassic, kSweetheart, kMinty, kRoyal, kLookCount };

// Indexed by the look, so the colours must stay in the order of the enum. A new look needs an
// entry here and in the lists of Bit and Pad; kLookCount itself is not a look.
Color BodyColor(Look look) { return Rgb(std::array{0xa98be8u, 0xff6fa5u, 0x45d6b5u, 0x5b3fb5u}[look]); }

// The materials that the parts refer to by name. The royal look puts gold under the name "Metal",
// so most parts need not know about it. A tool with a texture of its own adds that material
// afterwards.
Model InLook(Look look) {
  return Model({Glossy("Body", BodyColor(look)), look == kRoyal ? Gold("Metal") : Metal("Metal"),
                Glossy("Trim", Rgb(0xfffaf4)), Glossy("Pollen", Rgb(0xffd23f)), Jewel("Gem", Rgb(0xff8fd0))});
}

/// A figure lying on the ground, upright for the player.
Mesh Lying(const Outline& outline, float thickness, float bevel) {
  // The quarter turn about x lays the figure flat, so its thickness now runs up and down.
  return Extrude(outline, thickness, bevel).Rotate(90, 0, 0);
}

// The radius swings between 0.66 and 1 times the one given. With five petals it is full at 0 and
// 72 degrees, and at 36 the cosine of 90 degrees brings it down to 0.66. The root keeps the petals
// broad and the notches sharp. The angle is taken from the y axis, so one petal points straight
// up.
Outline Flower(float radius, int petals) {
  Outline outline;
  for (const Vec2 point : EllipseOutline(Vec2(1), petals * 10)) {
    outline.push_back(point * radius *
                      (0.66f + 0.34f * glm::sqrt(glm::abs(glm::cos(petals * glm::atan(point.x, point.y) / 2)))));
  }
  return outline;
}

/// The ornament by which a look is known.
Mesh Charm(Look look, float radius) {
  // Each part gets its material before it is added to another, because Material names all that the
  // mesh holds at that moment. The charm is built round the origin, and the tools move it to its
  // place.
  switch (look) {
    case kSweetheart:
      return Lying(HeartOutline(2 * radius), radius * 0.5f, radius * 0.2f).Material("Trim");
    case kMinty:
      return Lying(Flower(radius * 1.1f, 5), radius * 0.4f, radius * 0.12f)
          .Material("Trim")
          .Add(Sphere(radius * 0.38f, 12).Move({0, radius * 0.15f, 0}).Material("Pollen"));
    case kRoyal:
      return Gem(radius * 0.85f)
          .Move({0, radius * 0.15f, 0})
          .Material("Gem")
          .Add(Torus(radius * 0.9f, radius * 0.16f, 20, 8).Material("Metal"));
    // The classic look, a plain flattened button.
    default:
      return Ellipsoid(Vec3(0.6f, 0.25f, 0.6f) * radius, 14).Material("Trim");
  }
}

/// A turned part from its profile of (radius, distance back from the origin).
Mesh Turned(const Outline& profile, const std::string& material) {
  // The turn takes the lathe's axis to -z. A negative distance in the profile therefore lies in
  // front of the origin.
  return Lathe(profile, 22).Rotate(-90, 0, 0).Material(material);
}

/// A flat bar with soft edges. `half_width` and `thickness` go by the share of its length; the latter is a share of the
/// width.
Mesh Bar(const Path& spine, const Ramp& half_width, const Ramp& thickness) {
  Outline section;
  // Between a circle and a rectangle: the power pushes the diagonal out from 0.71 to 0.81 and
  // leaves the four ends of the axes at 1. The sign is taken apart, as a negative number has no
  // such power.
  for (const Vec2 point : EllipseOutline(Vec2(1), 24))
    section.push_back(glm::sign(point) * glm::pow(glm::abs(point), Vec2(0.62f)));
  return Sweep(Resample(Spline(spine), 44), {.radius = half_width, .flatten = thickness, .section = section});
}

Model Clipper(Look look) {
  Model model = InLook(look);
  // The upper jaw, from the cutting edge at the origin back to the tail.
  Mesh jaw = Bar({{0, 0.004f, 0}, {0, 0.022f, -0.018f}, {0, 0.028f, -0.07f}, {0, 0.016f, -0.24f}, {0, 0.006f, -0.4f}},
                 {{0, 0.066f}, {0.1f, 0.068f}, {0.3f, 0.05f}, {0.9f, 0.042f}, {0.97f, 0.03f}, {1, 0.008f}},
                 {{0, 0.02f}, {0.08f, 0.16f}, {0.4f, 0.22f}});
  // Hollows the cutting edge to fit a fingertip: the corners, at 0.066 from the middle, move
  // forward by about 0.011 and the middle not at all. The bend dies out 0.08 behind the edge.
  jaw.Deform([](Vec3 point) { return point + kForward * (2.6f * point.x * point.x * Smooth(-0.08f, 0, point.z)); });
  // The lower jaw is the upper one mirrored, a little wider and further forward. It's made from a
  // copy, because Scale and Move change the mesh they are called on.
  Mesh frame = Merge({jaw, Mesh(jaw).Scale({1.04f, -1, 1}).Move({0, -0.016f, 0.004f})});
  frame.Add(Cylinder(0.015f, 0.11f, 0.005f).Move({0, 0.012f, -0.058f}));
  frame.Add(Torus(0.014f, 0.005f, 18, 8).Move({0, 0.016f, -0.365f}));
  model.Add("Frame", frame.Material("Metal"));

  // Built round its own origin and set straight above the pin of the frame, which is also at
  // -0.058, so a turn of this part swings it about the pin.
  Mesh lever = Bar({{0, 0, 0.022f}, {0, 0.002f, -0.03f}, {0, 0.04f, -0.13f}, {0, 0.085f, -0.28f}},
                   {{0, 0.012f},
                    {0.04f, 0.03f},
                    {0.15f, 0.033f},
                    {0.35f, 0.026f},
                    {0.78f, 0.05f},
                    {0.93f, 0.04f},
                    {0.985f, 0.02f},
                    {1, 0.004f}},
                   0.26f);
  lever.Material("Body").Add(Charm(look, 0.027f).Rotate(16, 0, 0).Move({0, 0.081f, -0.22f}));
  for (const float back : {0.1f, 0.125f, 0.15f}) {
    // The height follows the slope of the lever: 0.035, 0.0445 and 0.054 for the three dots. If
    // the lever's spine changes, this must too.
    lever.Add(Sphere(0.0055f, 10).Move({0, 0.38f * back - 0.003f, -back}).Material("Trim"));
  }
  model.Add("Lever", lever).At({0, 0.048f, -0.058f});
  return model;
}

Image Emery(Look look) {
  return Image(512, 96, [look](Vec2 uv) {
    // The board is about 6.4 times as long as it is wide. Counted in widths, the stripes, dots and
    // grains keep their shape on it and aren't stretched.
    const Vec2 at = uv * Vec2(6.4f, 1);
    Color color = Mix(BodyColor(look), Lighter(BodyColor(look), 0.4f), Bell(uv.x, 0.5f, 0.3f));
    // Slanting stripes, with soft edges where the sine passes 0.
    if (look == kSweetheart) color = Lighter(color, 0.55f * Smooth(-0.1f, 0.1f, glm::sin((at.x + at.y * 0.6f) * 11)));
    if (look == kMinty)
      color = Lighter(color,
                      0.8f * Smooth(0.24f, 0.2f, glm::length(glm::fract(Vec2(at.x + at.y, at.x - at.y) * 2.f) - 0.5f)));
    // One value for each grain, with 42 grains across the board. It both darkens the grain and
    // decides below whether it sparkles.
    const float grit = CellAt(at * 42.f).pick;
    // Only grains above 0.78 sparkle. The range ends at 1.15, so even a grain of 1 keeps some of
    // its colour.
    return Mix(Darker(color, 0.16f * grit), look == kRoyal ? Rgb(0xffdf8a) : kWhite, Smooth(0.78f, 1.15f, grit));
  });
}

Model File(Look look) {
  constexpr Vec2 kBoard{0.5f, 0.078f};
  Model model = InLook(look);
  model.materials.push_back(Matte("Emery").Textured(Emery(look)));
  Mesh board =
      Lying(RectOutline(kBoard, kBoard.y * 0.49f, 8), 0.014f, 0.005f).Material(look == kRoyal ? "Metal" : "Trim");
  // Smaller by 0.012 each way and thicker by 0.004 than the board, so the grit stands proud of it
  // and leaves a rim of 0.006 all round.
  board.Add(Lying(RectOutline(kBoard - 0.012f, kBoard.y * 0.42f, 8), 0.018f, 0.002f).Material("Emery"));
  for (const float end : {-1.f, 1.f}) board.Add(Charm(look, 0.022f).Move({end * 0.208f, 0.011f, 0}));
  // Moved first and tilted second: the long edge is brought to the origin, and the tilt then turns
  // the board about that edge. The other way round, the edge would leave the origin.
  model.Add("Board", board.Move({0, 0, -kBoard.y / 2}).Rotate(14, 0, 0));
  return model;
}

Mesh Bit(Look look) {
  // One profile for each look, in the order of the enum. All start in front of the origin, so the
  // tool's working point lies inside the bit and not at its tip.
  const Outline profiles[] = {
      RoundCorners(Outline{{0, -0.016f}, {0.02f, -0.016f}, {0.02f, 0.04f}, {0, 0.04f}}, 0.006f),
      Spline(Outline{{0, -0.022f}, {0.013f, -0.008f}, {0.023f, 0.022f}, {0.014f, 0.04f}, {0, 0.043f}}, 4),
      Arc({0, 0.008f}, 0.025f, -90, 90),
      RoundCorners(Outline{{0, -0.018f}, {0.013f, -0.018f}, {0.025f, 0.04f}, {0, 0.04f}}, 0.007f)};
  return Turned(profiles[look], "Grit");
}

Model Buffer(Look look) {
  Model model = InLook(look);
  const Image flutes(128, 64, [look](Vec2 uv) {
    // Slanting flutes. The 5 must stay a whole number, or the stripes won't meet where the left
    // and right edges of the picture join round the bit.
    const Color color = Mix(Lighter(BodyColor(look), 0.7f), BodyColor(look),
                            Smooth(-0.3f, 0.3f, glm::sin((uv.x * 5 + uv.y * 1.5f) * 2 * kPi)));
    return Darker(color, 0.2f * CellAt(uv * Vec2(60, 30)).pick);
  });
  model.materials.push_back(Matte("Grit").Textured(flutes));
  // The shank starts at 0.03, inside the bit, and ends at 0.09, inside the pen, which begins at
  // 0.075. No gap shows at either end. The bit is a part of its own, so it can turn without the
  // pen.
  model.Add("Bit", Bit(look).Add(Turned({{0.006f, 0.03f}, {0.006f, 0.09f}}, "Metal")));

  Mesh pen =
      Turned(RoundCorners(Outline{{0, 0.075f}, {0.014f, 0.075f}, {0.03f, 0.135f}, {0, 0.135f}}, 0.005f), "Metal");
  pen.Add(Turned(Spline(Outline{{0.028f, 0.13f},
                                {0.037f, 0.145f},
                                {0.033f, 0.19f},
                                {0.043f, 0.27f},
                                {0.043f, 0.38f},
                                {0.03f, 0.45f},
                                {0, 0.465f}},
                        5),
                 "Body"));
  // Three rings round the waist of the pen, where it is thinnest and the fingers hold it.
  for (const float back : {0.165f, 0.183f, 0.201f}) {
    pen.Add(Torus(0.033f, 0.0042f, 24, 8).Rotate(90, 0, 0).Move({0, 0, -back}).Material("Trim"));
  }
  pen.Add(Torus(0.041f, 0.006f, 24, 8).Rotate(90, 0, 0).Move({0, 0, -0.385f}).Material("Metal"));
  // The height of 0.043 is the pen's own radius at that place, so the charm sits on its surface.
  model.Add("Pen", pen.Add(Charm(look, 0.025f).Move({0, 0.043f, -0.29f})));
  return model;
}

/// A soft, slightly lumpy cushion.
Mesh Pad(Look look) {
  const Outline figures[] = {EllipseOutline(Vec2(0.04f), 40), HeartOutline(0.094f), Flower(0.048f, 6),
                             RoundCorners(StarOutline(5, 0.06f, 0.033f), 0.014f, 4, true)};
  // Raised by half its thickness, so the cushion rests on the ground and doesn't sink into it.
  return Lying(figures[look], 0.03f, 0.011f).Move({0, 0.015f, 0}).Material("Sponge");
}

Model Cleaner(Look look) {
  Model model = InLook(look);
  const Color dye = look == kRoyal ? Rgb(0xffdf7a) : Lighter(BodyColor(look), look == kClassic ? 0.9f : 0.55f);
  const Image pores(128, 128, [dye](Vec2 uv) {
    const NoiseCell pore = CellAt(uv * 13.f);
    // The pores differ in size: they are dark up to 0.1 from the middle and fade out between 0.2
    // and 0.4, by the cell's own value. The dye times itself gives a deeper shade of the same
    // colour, since a channel at 1 stays and one at 0.5 drops to 0.25.
    return Mix(dye, dye * dye * Rgb(0xeee6f2), Smooth(0.2f + 0.2f * pore.pick, 0.1f, pore.distance));
  });
  model.materials.push_back(Cloth("Sponge").Textured(pores));
  model.Add("Head", Pad(look));

  // Starts at 0.03, the top of the cushion, where the small ellipsoid covers the joint.
  const Path spine = Spline(Path{{0, 0.03f, 0}, {0, 0.055f, -0.015f}, {0, 0.08f, -0.08f}, {0, 0.1f, -0.15f}});
  Mesh wand = Tube(spine, 0.0075f).Add(Ellipsoid({0.017f, 0.008f, 0.017f}).Move({0, 0.032f, 0})).Material("Metal");
  Mesh grip = Turned(
      Spline(Outline{{0, 0}, {0.014f, 0.006f}, {0.017f, 0.05f}, {0.029f, 0.16f}, {0.022f, 0.235f}, {0, 0.255f}}, 5),
      "Body");
  grip.Add(Torus(0.014f, 0.005f, 20, 8).Rotate(90, 0, 0).Move({0, 0, -0.012f}).Material("Metal"));
  grip.Add(Charm(look, 0.019f).Move({0, 0.029f, -0.165f}));
  // Turned and moved last, so that the ring and the charm go along with the grip. The 15 degrees
  // carry on the slope of the wand, whose end reaches 0.02 into the grip.
  model.Add("Wand", wand.Add(grip.Rotate(15, 0, 0).Move({0, 0.094f, -0.13f})));
  return model;
}

/// The game colours the material "Polish". "Head" bends where the bristles begin.
Model Brush() {
  constexpr float kBristles = 0.085f;
  // The noise changes only across the picture, so it makes streaks and not specks. The base stays
  // near white, so that the game's colour comes through.
  const Image hairs(128, 8, [](Vec2 uv) { return Darker(kWhite, 0.1f + 0.16f * Noise(Vec2(uv.x * 46, 0.5f))); });
  Model model({Glossy("Polish", Rgb(0xf5284b)).Textured(hairs), Glossy("Stem", Rgb(0xf6f0ff)), Gold("Gold"),
               Glossy("Cap", Rgb(0x5a3668)), Jewel("Gem", Rgb(0xff8fd0))});
  // The tuft droops more and more towards its tip. It is 0.012 longer than the distance from its
  // root to the origin, so the tip reaches past the working point and slightly below it.
  const Path tuft = Trace(24, [](float t) { return Vec3(0, -0.012f * t * t, (kBristles + 0.012f) * t); });
  // Round at the root and flat at the tip, and widest at four fifths of the length.
  Mesh bristles = Sweep(tuft, {.radius = {{0, 0.009f}, {0.35f, 0.019f}, {0.8f, 0.027f}, {0.94f, 0.02f}, {1, 0.004f}},
                               .flatten = {{0, 1}, {0.4f, 0.62f}, {1, 0.3f}},
                               .sides = 18});
  // Placed by its root and built forward from there, so a turn of this part bends the brush where
  // the bristles begin.
  model.Add("Head", bristles.Material("Polish")).At({0, 0.008f, -kBristles});

  Mesh handle = Turned({{0, 0.078f}, {0.0095f, 0.08f}, {0.0085f, 0.19f}}, "Stem");
  // Polish that has run up the stem. It's slightly thicker than the stem at the front and thinner
  // at its back end, where it vanishes into it. As it bears the name "Polish", it changes colour
  // with the bristles.
  handle.Add(
      Turned(Spline(Outline{{0.009f, 0.076f}, {0.0115f, 0.09f}, {0.0105f, 0.11f}, {0.008f, 0.125f}}, 3), "Polish"));
  handle.Add(Turned(RoundCorners(Outline{{0, 0.18f}, {0.042f, 0.18f}, {0.042f, 0.21f}, {0, 0.21f}}, 0.007f), "Gold"));
  handle.Add(Turned(RoundCorners(Outline{{0.039f, 0.205f}, {0.029f, 0.39f}, {0, 0.39f}}, 0.014f), "Cap"));
  handle.Add(Torus(0.03f, 0.004f, 24, 8).Rotate(90, 0, 0).Move({0, 0, -0.362f}).Material("Gold"));
  handle.Add(Lying(HeartOutline(0.034f), 0.008f, 0.003f).Move({0, 0.035f, -0.28f}).Material("Gold"));
  // Lifts the handle by the same 0.008 as the head, so the two stay in line.
  model.Add("Handle", handle.Move({0, 0.008f, 0}));
  return model;
}

}  // namespace

void AddNailTools(Workshop& workshop) {
  struct Tool {
    const char* name;
    Model (*recipe)(Look);
    /// Lays it across its icon.
    float roll;
  };
  for (const Tool tool :
       {Tool{"Clipper", Clipper, 40}, {"File", File, 42}, {"Buffer", Buffer, 42}, {"Cleaner", Cleaner, 42}}) {
    for (int look = 0; look < kLookCount; ++look) {
      const std::string name = fmt::format("{}{}", tool.name, look);
      // Takes copies, since the loops are over when the recipe runs. The names go from Clipper0 to
      // Cleaner3, with the number of the look at the end.
      workshop.Add(name, [=](Output& output) {
        const Model model = tool.recipe(static_cast<Look>(look));
        output.Save("Models/Nails/" + name, model);
        // The turns apply from right to left: the tool is stood up, swung by 18 degrees to show
        // its side, and then rolled across the icon. Only the icon sees this pose, as the model
        // has already been saved in its own.
        const Model posed("Tool", model.Flattened().Rotate(Euler(0, 0, tool.roll) * Euler(0, 18, 0) * Euler(-90, 0, 0)),
                          model.materials);
        output.Save("Icons/Nails/" + name, Snapshot(posed, {.width = 192, .height = 192, .margin = 0.04f}));
      });
    }
  }
  // The brush has no looks and no icon. Its recipe returns the model, so the name given here is
  // the whole path.
  workshop.Add("Models/Nails/Brush", Brush);
}

}  // namespace art
