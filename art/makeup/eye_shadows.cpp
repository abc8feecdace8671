// Eye shadows, whole and in layers, and the smears that the remover wipes off.
#include <fmt/format.h>

#include "kit/noise.h"
#include "kit/shape.h"
#include "makeup/eye_paint.h"
#include "makeup/makeup.h"

namespace art {
namespace {

// A shadow is a row of a table: the shape of the lid, colours as hex codes and an amount of
// glitter. Wash, Depth and Light each turn it into one picture. Whole lays the three on one
// another for the finished designs, and AddEyeShadows saves them apart for the layered ones. The
// rows are filled by position, so a new field belongs at the end, with a default.
struct Shadow {
  // A function and not a finished outline, so that Wash can tell which lid it has by comparing
  // pointers.
  Outline (*area)();
  /// From the nose to the temple.
  std::vector<unsigned> wash;
  /// Deepens the outer corner and the crease.
  unsigned depth;
  /// Brightens the middle of the lid.
  unsigned light;
  /// Under the lower lashes.
  unsigned under;
  // Rows may leave it out. Light adds 0.25 to it, so the middle of the lid glitters even at 0.
  float glitter = 0;
};

// Keeps the order of the codes, which is the order of the colours across the lid.
std::vector<Color> Colors(const std::vector<unsigned>& codes) {
  std::vector<Color> colors;
  colors.reserve(codes.size());
  for (const unsigned code : codes) colors.push_back(Rgb(code));
  return colors;
}

Image Wash(const Shadow& shadow) {
  // The last argument hangs on the function itself: CatLid gets 0.04 and any other area 0.11, even
  // one that returns the same outline as CatLid.
  return Powder(shadow.area(), Colors(shadow.wash), 0.9f, shadow.area == CatLid ? 0.04f : 0.11f);
}

/// A V that lies on its side in the outer corner, and goes on under the eye.
Image Depth(const Shadow& shadow) {
  // The points run from under the eye out to the temple, up to (0.91, 0.73), and back along the
  // crease to (0.36, 0.72). The last two cut the notch of the V, which opens to the nose.
  const Outline corner = Spline(Outline{{0.5f, 0.29f},
                                        {0.74f, 0.41f},
                                        {0.86f, 0.55f},
                                        {0.91f, 0.73f},
                                        {0.72f, 0.77f},
                                        {0.47f, 0.78f},
                                        {0.36f, 0.72f},
                                        {0.52f, 0.65f},
                                        {0.57f, 0.5f}},
                                4, true);
  const Color deep = Rgb(shadow.depth);
  // The powder under the eye ends in the colour of the corner, so the two join without a seam. The
  // corner goes on last and covers the join.
  return Powder(UnderEye(0.085f), {Lighter(Rgb(shadow.under), 0.3f), Rgb(shadow.under), Rgb(shadow.under), deep}, 0.85f,
                0.09f)
      .Overlay(Powder(corner, {deep}, 0.8f, 0.11f));
}

/// Shimmer from the inner corner over the middle of the lid.
Image Light(const Shadow& shadow) {
  const Outline inner = Spline(Outline{{0.1f, 0.38f},
                                       {0.2f, 0.32f},
                                       {0.4f, 0.3f},
                                       {0.56f, 0.38f},
                                       {0.58f, 0.58f},
                                       {0.44f, 0.71f},
                                       {0.26f, 0.65f},
                                       {0.13f, 0.52f}},
                               4, true);
  Image light = Powder(inner, {Rgb(shadow.light)}, 0.6f, 0.14f);
  // A design with a glitter of 0.7 gets 0.95 here, and one with none gets 0.25.
  return Glitter(light, Lighter(Rgb(shadow.light), 0.75f), 0.25f + shadow.glitter);
}

/// The painter is content with 42.5 % of a design's pixels. A sheer glow round the eye makes that about all of the
/// shadow.
Image Whole(const Shadow& shadow) {
  // The order counts: the depth darkens the wash, and the light goes over both, so that its
  // shimmer isn't dulled where the shapes overlap.
  Image design = Wash(shadow).Overlay(Depth(shadow)).Overlay(Light(shadow));
  // Glitter works on the picture it is given, so the result can be dropped. This pass covers the
  // whole design, on top of what Light has already put on the lid.
  Glitter(design, Lighter(Rgb(shadow.light), 0.6f), shadow.glitter);
  const Color glow = Lighter(Rgb(shadow.light), 0.5f);
  return design.Change([&](Vec2 uv, Color color) {
    // Folds the picture into one quarter and measures from its middle, with 1 at 0.484, close to
    // the edge at 0.5.
    const Vec2 from_middle = glm::abs(uv - 0.5f) / 0.484f;
    // The power of 3.5 gives a square with very round corners, which fills more of the picture
    // than a circle would. The glow ends where the sum is 1.05: 0.49 from the middle along an
    // axis, but only 0.40 each way along a diagonal. It is thus gone before the picture's edge.
    const float reach = glm::pow(from_middle.x, 3.5f) + glm::pow(from_middle.y, 3.5f);
    return Over(color, WithAlpha(glow, 0.07f * Smooth(1.05f, 0.2f, reach)));
  });
}

/// Yesterday's make-up, rubbed about. Only its alpha is used, and the faint rim need not be wiped.
Image Smear(int seed, Vec2 rub, int drips) {
  // The seed also picks the lid: smears 1 and 3 are winged, smear 2 is round.
  const Outline lid = seed % 2 == 0 ? RoundLid() : WingedLid();
  return Image(kDesignSide, kDesignSide, [&](Vec2 uv) {
    const Vec2 across(-rub.y, rub.x);
    // Stretches the noise along the rub: 3 units that way against 17 across it, so a streak is
    // nearly six times as long as it is wide. Nothing normalizes the rub, so it must come in with
    // a length of about 1.
    const float streak = FractalNoise(Vec2(glm::dot(uv, rub) * 3, glm::dot(uv, across) * 17), 3, seed);
    // Shifts the place by the streak, which frays the edges in the direction of the rub.
    const Vec2 place = uv + rub * streak * 0.09f;
    // Fades in from 0.03 to 0.15 inside the lid's outline. Looking 0.03 higher up moves the whole
    // shape down by as much.
    const float on_lid = Smooth(-0.03f, -0.15f, sdf::Figure(place + Vec2(0, 0.03f), lid));
    float amount = glm::max(on_lid, Smooth(0.25f, 0.75f, Bell(place, {0.5f, 0.32f}, {0.29f, 0.13f})));
    // Made anew for each pixel on purpose: with the same seed, each pixel draws the same numbers
    // and so sees the same drips. Dice shared between pixels would scatter them. Each drip takes
    // two draws, its place and then its lower end, and another draw in between would change the
    // drips.
    Dice dice(seed);
    for (int drip = 0; drip < drips; ++drip) {
      // Three drips start near 0.36, 0.51 and 0.66, each up to 0.03 to either side.
      const float x = 0.36f + 0.15f * static_cast<float>(drip) + dice.Between(-0.03f, 0.03f);
      const float wobble = 0.012f * Noise(Vec2(x * 9, uv.y * 9), seed);
      // The limb widens from 0.006 at the top to 0.014 at the bottom, as a drop hangs. The wobble
      // changes with the height and so bends it.
      const float away =
          sdf::Limb({uv.x + wobble, uv.y, 0}, {x, 0.3f, 0}, {x + 0.02f, dice.Between(0.1f, 0.17f), 0}, 0.006f, 0.014f);
      // The larger of the two, not the sum, so a drip doesn't show as a denser stripe where it
      // leaves the smear.
      amount = glm::max(amount, Smooth(0.008f, -0.006f, away));
    }
    const float haze = 0.08f * Smooth(1, 0.6f, glm::length((uv - Vec2(0.51f, 0.48f)) / Vec2(0.44f, 0.43f)));
    return WithAlpha(kWhite, glm::max(haze, amount * (0.72f + 0.4f * streak)));
  });
}

/// A plain oval round any smear.
Image SmearArea(const Image&) {
  // The smear itself isn't looked at. The parameter is there because AddLayers wants a function of
  // a layer.
  return Canvas(kDesignSide, kDesignSide).Fill(Contour::Ellipse({0.52f, 0.48f}, {0.41f, 0.37f}), kWhite).ToImage();
}

// clang-format off
const std::vector<Shadow> kShadows = {
    {WingedLid, {0xffc2dc, 0xff6fb0, 0xc04ad8}, 0x7a2a9c, 0xffe2f0, 0xf06ab0, 0.15f},    // Orchid
    {WingedLid, {0xffe066, 0xff9040, 0xf0407c}, 0x9c2470, 0xffee9a, 0xff6a5c},           // Sunset
    {WingedLid, {0x9ff5dc, 0x2fc8c8, 0x3a78e0}, 0x22409c, 0xd8fff4, 0x2fb8d0, 0.2f},     // Lagoon
    {RoundLid, {0xffe0b0, 0xe8a458, 0xb0683c}, 0x5c3024, 0xffe9a8, 0x9a5a34, 0.3f},      // Bronze
    {CatLid, {0xe4d0ff, 0xa87cf5, 0x7448dc}, 0x40248c, 0xf2e8ff, 0x9a70ee},              // Lavender
    {WingedLid, {0xeaf58a, 0x62cf6e, 0x14957a}, 0x0e5548, 0xfff2a0, 0x2aa874, 0.15f},    // Emerald
    {RoundLid, {0xffd8c0, 0xff9a86, 0xf5647a}, 0xb83a5c, 0xffecd0, 0xff8a7c},            // Peach
    {WingedLid, {0xc8c4d8, 0x7c7690, 0x443c58}, 0x201a2c, 0xeeeaf8, 0x4a4260, 0.3f},     // Smoke
    {CatLid, {0xffb8e0, 0xc0a0ff, 0x62c8ff}, 0x5a6ae8, 0xfff0fa, 0x62d8e8, 0.25f},       // Candy floss
    {WingedLid, {0xf5b8a0, 0xd8506a, 0x961e4c}, 0x521030, 0xffd49a, 0xb0305a, 0.1f},     // Cranberry
    {CatLid, {0xd8f0ff, 0x78b8ff, 0x3a68e8}, 0x22309a, 0xf4fbff, 0x5a9af5, 0.35f},       // Ice
    {WingedLid, {0xffe45c, 0x6fdc78, 0x40b4f5, 0xb060f0}, 0xd83c9c, 0xfff4b0, 0xff6a8c}, // Rainbow
};
// The glitter of these is 0.6 or 0.7, where the ordinary shadows stop at 0.35.
const std::vector<Shadow> kVipShadows = {
    {CatLid, {0xfff0b0, 0xffc83c, 0xd88a1c}, 0x3a2218, 0xfff2b0, 0xd89a28, 0.7f},        // Gold leaf
    {WingedLid, {0x7ad8ff, 0x6a48e0, 0xc03cc8}, 0x1c1450, 0xb8a8ff, 0x5a3cd0, 0.7f},     // Galaxy
    {WingedLid, {0xffd84c, 0x20c0a0, 0x2060d8}, 0x50208c, 0xffe680, 0x18b0a8, 0.6f},     // Peacock
    {CatLid, {0xffdcd0, 0xf59a9c, 0xd0506c}, 0x6a1c3c, 0xffe8d0, 0xe07888, 0.7f},        // Rose gold
};
// These don't go through Whole, so they get no glow, and their glitter shows in the Light layer
// alone.
const std::vector<Shadow> kLayeredShadows = {
    {WingedLid, {0xffb0d4, 0xff74b4, 0xf0509c}, 0x6a2498, 0xffe6a8, 0xa040c8, 0.3f},     // Fuchsia
    {WingedLid, {0x8cf0d8, 0x38d0d0, 0x30a8e0}, 0x3a2c9c, 0xf0fff8, 0x7a50dc, 0.3f},     // Mermaid
    {RoundLid, {0xffc070, 0xff9444, 0xff7048}, 0xa81c58, 0xffec70, 0xe0386c, 0.2f},      // Mango
    {CatLid, {0xd8c0ff, 0xb48cff, 0x9a6cf5}, 0x24246c, 0xe0f4ff, 0x3c68e0, 0.5f},        // Twilight
    {WingedLid, {0xd0e878, 0x84cc60, 0x48b068}, 0x124c44, 0xffdc68, 0x1c8068, 0.3f},     // Forest
    {CatLid, {0xf0c4a0, 0xdc9868, 0xc87850}, 0x40201c, 0xffe08c, 0x6a3428, 0.5f},        // Caramel
};
// clang-format on

void AddWhole(Workshop& workshop, const std::string& folder, const std::vector<Shadow>& shadows) {
  for (size_t i = 0; i < shadows.size(); ++i) {
    // The recipe holds a reference to the list, which must therefore outlive the workshop; the
    // constants above do. Files are numbered by row from 01, so a row put in the middle renames
    // those after it.
    workshop.Add(fmt::format("MakeUp/{}/{:02}", folder, i + 1), [&shadows, i] { return Whole(shadows[i]); });
  }
}

void AddLayers(Workshop& workshop, const std::string& folder, std::function<std::vector<Image>()> paint,
               Image (*outlined)(const Image&)) {
  // Copies all it needs, as the arguments are gone when the recipe runs. The layers are painted
  // only then.
  workshop.Add(folder, [folder, paint, outlined](Output& output) {
    int number = 0;
    for (const Image& layer : paint()) {
      // Counts up here, and the guide below uses the same number.
      output.Save(fmt::format("{}/{}", folder, ++number), layer);
      output.Save(fmt::format("{}/Guides/{}", folder, number), GuideLine(outlined(layer)));
    }
  });
}

}  // namespace

void AddEyeShadows(Workshop& workshop) {
  AddWhole(workshop, "Shadows", kShadows);
  AddWhole(workshop, "VipShadows", kVipShadows);
  for (size_t i = 0; i < kLayeredShadows.size(); ++i) {
    AddLayers(
        workshop, fmt::format("MakeUp/Layered/{:02}", i + 1),
        [i] {
          std::vector<Image> layers{Wash(kLayeredShadows[i]), Depth(kLayeredShadows[i]), Light(kLayeredShadows[i])};
          // Tidied before AddLayers sees them, so that the guide is drawn round the picture as it
          // is saved.
          for (Image& layer : layers) Tidy(layer);
          return layers;
        },
        [](const Image& layer) { return layer; });
  }
  AddLayers(
      workshop, "MakeUp/Smears/01",
      [] {
        return std::vector{Smear(1, {0.94f, 0.34f}, 0)};
      },
      SmearArea);
  AddLayers(
      workshop, "MakeUp/Smears/02",
      [] {
        // Rubbed almost straight down, with three drips.
        return std::vector{Smear(2, {0.2f, -0.98f}, 3)};
      },
      SmearArea);
  AddLayers(
      workshop, "MakeUp/Smears/03",
      [] {
        return std::vector{Smear(3, {0.87f, -0.5f}, 2)};
      },
      SmearArea);
}

}  // namespace art
