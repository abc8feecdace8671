// The strips for the upper lip and the nose, and the hair that the first takes away. A strip faces +z, as she does.

#include <fmt/format.h>

#include "heads/face_plan.h"
#include "kit/canvas.h"
#include "kit/noise.h"
#include "kit/snapshot.h"
#include "kit/solids.h"
#include "skin_care/fitting.h"
#include "skin_care/skin_care.h"

namespace art {
namespace {

using Depth = std::function<float(Vec2)>;

/// A band across the face with round ends, in head units. The ramps run from its middle (0) to an end (1).
struct Band {
  float half_width;
  Ramp middle;
  Ramp half_height;

  /// u runs from the screen's left to its right.
  Vec2 Point(Vec2 uv) const {
    // At u = 0 this is +1, since her +x is on the screen's left. The cosine also crowds the points
    // towards the ends, where the outline bends most.
    const float across = glm::cos(uv.x * kPi);
    const float out = glm::abs(across);
    // The tenth power keeps the band near its full height until close to the end: at 0.8 of the
    // way out it still has 0.94 of it. The floor of 0.004 leaves 0.06 at the very end, so that the
    // edge doesn't shrink to a point.
    const float rounding = glm::sqrt(glm::max(1 - glm::pow(out, 10.f), 0.004f));
    return {across * half_width, middle(out) + (2 * uv.y - 1) * half_height(out) * rounding};
  }

  /// Pictures are twice as wide as high, and a little wider than the band.
  Vec2 Uv(Vec2 point) const {
    // The picture reaches 1.2 half widths to either side. On the lip band it is 0.84 wide, so the
    // end at x = 0.35 gets u = 0.5 - 0.35 / 0.84 = 0.08. The minus turns +x to the screen's left,
    // and the 2 makes up for a picture half as high as wide.
    const float width = 2.4f * half_width;
    return 0.5f + (point - Vec2(0, middle(0.3f))) * Vec2(-1, 2) / width;
  }
  /// The same on a canvas.
  Vec2 OnCanvas(Vec2 point) const { return Uv(point) * Vec2(1, 0.5f); }

  // One loop of 96 points: along the bottom from u = 0 to 1, then back along the top. The half
  // steps keep clear of both ends, so no point comes twice. `inset` must stay below the least half
  // height, or top and bottom would cross.
  std::vector<Vec2> Edge(float inset = 0) const {
    constexpr int kSteps = 48;
    std::vector<Vec2> edge;
    for (int i = 0; i < 2 * kSteps; ++i) {
      const bool is_top = i >= kSteps;
      const float u = (i % kSteps + 0.5f) / kSteps;
      const Vec2 center = Point({is_top ? 1 - u : u, 0.5f});
      const float height = Point({is_top ? 1 - u : u, is_top ? 1 : 0}).y - center.y;
      // The height already includes the rounding, so the inset narrows with it towards the ends.
      const float shrink = 1 - inset / half_height(glm::abs(center.x) / half_width);
      edge.emplace_back(center.x * (1 - inset / half_width), center.y + height * shrink);
    }
    return edge;
  }

  Contour EdgeOnCanvas(float inset) const {
    std::vector<Vec2> points = Edge(inset);
    for (Vec2& point : points) point = OnCanvas(point);
    return Contour::Polygon(points);
  }

  Path Outline(const Depth& depth) const {
    Path path;
    for (const Vec2 point : Edge()) path.emplace_back(point, depth(point));
    return path;
  }

  Mesh Sheet(const Fitting& fitting, const Depth& depth) const {
    // The grid is the same for any depth, so vertices match one to one between sheets. That is
    // what lets one sheet be a blend shape of another.
    Mesh sheet = Surface(72, 12, [&](Vec2 uv) {
      const Vec2 point = Point(uv);
      return fitting.ToStrip({point, depth(point)});
    });
    // The surface's own uvs are the parameters of Point, so they lead back to the flat place and
    // from there into the picture. Depth plays no part, so the print doesn't slide as the strip
    // bends.
    for (Vec2& uv : sheet.uvs) uv = Uv(Point(uv));
    // u runs towards -x, which leaves the surface facing backwards until it is flipped.
    return sheet.Flip();
  }
};

const Band kLipBand{0.35f, {{0, -0.482f}, {0.3f, -0.478f}, {1, -0.525f}}, {{0, 0.062f}, {0.5f, 0.066f}, {1, 0.075f}}};
const Band kNoseBand{0.25f,
                     {{0, -0.285f}, {0.08f, -0.286f}, {0.5f, -0.308f}, {1, -0.35f}},
                     {{0, 0.125f}, {0.08f, 0.124f}, {0.5f, 0.11f}, {1, 0.078f}}};

constexpr int kPictureWidth = 512;

/// Two arrowheads that point the way to pull.
void DrawChevrons(Canvas& canvas, Vec2 center, float size, Color color) {
  // The arrowheads are set along a slope of 0.25, which is 14 degrees, the same as their own turn,
  // so they follow each other in one line.
  for (const float shift : {-0.55f, 0.55f}) {
    canvas.Placed(center + Vec2(shift * size, 0.25f * shift * size), 14, size, [&] {
      canvas.Stroke(Contour::Line({{-0.35f, 0.7f}, {0.35f, 0}, {-0.35f, -0.7f}}), color, 0.36f);
    });
  }
}

/// Gives a picture the grain of pressed paper.
Image Fibrous(Image picture) {
  return picture.Change([](Vec2 uv, Color color) {
    // One noise is fine across and the other fine upwards, so fibres seem to lie both ways.
    return Darker(color, 0.025f + 0.02f * (Noise(uv * Vec2(170, 30)) + Noise(uv * Vec2(50, 110), 3)));
  });
}

struct Paper {
  std::vector<Color> ground;
  Color trim;
  Color print;
  // A plain function pointer, so a shape that needs more than a centre and a radius must be
  // wrapped, as the two stars below are.
  Contour (*motif)(Vec2 center, float radius);
};

Contour StarMotif(Vec2 center, float radius) { return Contour::Star(center, 1.25f * radius, 0.6f * radius); }
Contour SparkleMotif(Vec2 center, float radius) { return Contour::Star(center, 1.4f * radius, 0.45f * radius, 4); }

const Paper kLipPapers[] = {
    {{Rgb(0xb48cf5), Rgb(0xc9a8ff)}, kWhite, Rgb(0xf3eaff), Contour::Heart},
    {{Rgb(0x36d0a8), Rgb(0x6fe3d0)}, kWhite, Rgb(0xfff6b8), Contour::Circle},
    {{Rgb(0x4a3fb0), Rgb(0x8a4fd8), Rgb(0xe060b8)}, Rgb(0xffe08a), Rgb(0xffe08a), StarMotif},
    {{Rgb(0xf2a929), Rgb(0xffe28a), Rgb(0xf2b233)}, Rgb(0xfffbe6), kWhite, SparkleMotif},
};
const Paper kNosePaper{{Rgb(0x5fd3d0), Rgb(0x8be6d8)}, kWhite, Rgb(0xffffff, 0.75f), Contour::Circle};

/// The printed side. Motifs of that radius stand in `rows` staggered rows.
Image Print(const Band& band, const Paper& paper, int rows, float radius) {
  constexpr int kColumns = 7;
  // The trim covers the whole picture, so it shows as the rim and also fills the margin outside
  // the band.
  Canvas canvas(kPictureWidth, kPictureWidth / 2, paper.trim);
  const float rim = 0.028f * band.half_width;
  canvas.Fill(band.EdgeOnCanvas(rim), Ink::Linear({0, 0}, {1, 0.3f}, paper.ground));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Odd rows move half a step. The last motif of such a row is at 0.56 - 1.3 * 6.5 / 6 =
      // -0.85, still within what acos accepts.
      const float across = glm::mix(0.56f, -0.74f, (column + 0.5f * (row % 2)) / (kColumns - 1));
      // acos undoes the cosine in Point, so `across` is a true share of the half width. Three rows
      // stand at 0.25, 0.5 and 0.75 of the height.
      const Vec2 place = band.Point({glm::acos(across) / kPi, (row + 1.f) / (rows + 1)});
      canvas.Fill(paper.motif(band.OnCanvas(place), radius), paper.print);
    }
  }
  // u = 0.21 is 0.79 of the way out, beyond the first motif at 0.56, so the arrowheads have that
  // end to themselves.
  DrawChevrons(canvas, band.OnCanvas(band.Point({0.21f, 0.5f})), 0.036f, paper.trim);
  return Fibrous(canvas.ToImage());
}

/// Hairs that grow down and away from the nose, between it and the lip. `to_canvas` takes head units.
void DrawLipHair(Canvas& canvas, const std::function<Vec2(Vec2)>& to_canvas, int count, float length, int seed) {
  // The canvas length of one head unit. The hair's points go through `to_canvas`, but the radius
  // of its root is a bare length and needs this factor.
  const float unit = glm::distance(to_canvas({0, 0}), to_canvas({1, 0}));
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    const float side = i % 2 == 0 ? 1 : -1;
    // Hairs alternate between the sides, so each side gets every second i. A jitter of up to 2
    // fills that step, and the hairs spread evenly without standing in a row.
    const float out = glm::mix(0.05f, 0.74f, (i + dice.Between(0, 2)) / count);
    const Vec2 root = kLipBand.Point({glm::acos(side * out) / kPi, dice.Between(0.42f, 0.86f)});
    // The hairs slant by about 15 degrees near the middle and 58 at the outer end, give or take
    // 14.
    const float slant = glm::radians(12 + 62 * out + dice.Between(-14, 14));
    const Vec2 way{side * glm::sin(slant), -glm::cos(slant)};
    const Vec2 across{-way.y, way.x};
    const Vec2 tip = root + way * length * dice.Between(0.65f, 1.1f);
    // `across` times `side` points outwards on both halves, so the hairs bow in mirror image.
    const Vec2 bow = (root + tip) / 2.f + across * side * dice.Between(0.001f, 0.007f);
    const Vec2 girth = across * dice.Between(0.0017f, 0.0026f);
    const Color color = Mix(Rgb(0x24140f, 0.92f), Rgb(0x4a2c1e, 0.8f), dice.Between(0, 1));
    Contour hair;
    // The outline goes down one side and back up the other. The girth is left out at the tip, so
    // the hair tapers to a point, and the circle rounds off its root.
    hair.MoveTo(to_canvas(root + girth)).CurveTo(to_canvas(bow + girth), to_canvas(bow + girth), to_canvas(tip));
    hair.CurveTo(to_canvas(bow - girth), to_canvas(bow - girth), to_canvas(root - girth)).Close();
    canvas.Fill(hair, color).Fill(Contour::Circle(to_canvas(root), glm::length(girth) * unit), color);
  }
}

Image FaceHair(int count, float length, int seed) {
  constexpr int kSide = 1024;
  Canvas canvas(kSide, kSide);
  const auto to_canvas = [](Vec2 place) { return kWholeFaceLayout.Uv(place); };
  // Seventeen faint discs overlap into one soft shadow under the hair. The outermost are at 8 *
  // 0.085 = 0.68 of the half width.
  for (int i = -8; i <= 8; ++i) {
    const Vec2 center = to_canvas(kLipBand.Point({glm::acos(i * 0.085f) / kPi, 0.5f}));
    const Color shadow = Rgb(0x3c241c, 0.1f);
    canvas.Fill(Contour::Circle(center, 0.028f), Ink::Radial(center, 0.028f, {shadow, WithAlpha(shadow, 0)}));
  }
  DrawLipHair(canvas, to_canvas, count, length, seed);
  return canvas.ToImage();
}

Image LipUnderside() {
  Canvas canvas(kPictureWidth, kPictureWidth / 2, Rgb(0xfffaf0));
  canvas.Fill(kLipBand.EdgeOnCanvas(0.012f), Rgb(0xffd98a));
  DrawLipHair(
      canvas, [](Vec2 place) { return kLipBand.OnCanvas(place); }, 110, 0.045f, 1);
  return canvas.ToImage();
}

Image NoseUnderside() {
  Canvas canvas(kPictureWidth, kPictureWidth / 2, Rgb(0xfffbe8));
  Dice dice(4);
  for (int i = 0; i < 70; ++i) {
    const Vec2 pore = kNoseBand.OnCanvas(kNoseBand.Point({dice.Between(0.24f, 0.76f), dice.Between(0.12f, 0.88f)}));
    const Vec2 end = pore + Vec2(dice.Between(0.006f, 0.018f), dice.Between(-0.006f, 0.006f));
    const float girth = dice.Between(0.008f, 0.014f);
    canvas.Stroke(Contour::Line({pore, end}), Rgb(0xe8c878), girth);
    // The dot comes after the streak, so that it covers the streak's end. It is 1.1 times as wide.
    canvas.Fill(Contour::Circle(pore, girth * 0.55f), Rgb(0x3a2a22));
  }
  return Fibrous(canvas.ToImage());
}

Material PaperMaterial(Texture print) { return Matte("Strip").Textured(std::move(print)).TwoSided(); }

void SaveLipStrip(Output& output) {
  const std::vector<Skull> women = SkullsWhere([](const HeadLook& look) { return !look.is_man; });
  // It stands off the skin by as much as the fullest lip does.
  const Depth fitted = [&](Vec2 place) { return Foremost(women, {place.x, -0.49f}) + 0.045f; };
  // `fitted` ignores the height of the place, so the strip bends only from side to side. The
  // origin is on its middle, which puts that at zero in the strip's own space.
  const Fitting fitting{{0, -0.49f, fitted({0, 0})}, kLipBand.half_width};
  Mesh strip = kLipBand.Sheet(fitting, fitted);
  strip.AddShape("Flat", kLipBand.Sheet(fitting, [&](Vec2) { return fitting.origin.z; }));

  // The skins share one mesh and differ only in their print, so each saves a picture and an icon,
  // and the first alone saves the model.
  for (int skin = 0; const Paper& paper : kLipPapers) {
    const Texture print{fmt::format("SkinCare/LipStrip{}", skin), Print(kLipBand, paper, 1, 0.027f)};
    const Model model = fitting.Worn("Strip", strip, {PaperMaterial(print)});
    output.Save(print);
    output.Save(fmt::format("Icons/SkinCare/LipStrip{}", skin), Snapshot(model, {.yaw = 180, .roll = 30}));
    if (skin++ == 0) output.Save("Models/SkinCare/LipStrip", model);
  }
  output.Save("Models/SkinCare/LipStripPlace", fitting.Place(kLipBand.Outline(fitted), 0.012f));
}

/// Paper laid over these noses: it spans their creases, and clears the tallest blackhead.
Depth Draped(const std::vector<Skull>& skulls) {
  constexpr float kClearance = 0.03f;
  constexpr float kSag = 3.2f;
  constexpr float kPitch = 0.0125f;
  std::vector<Vec3> skin;
  // Only the half with x from 0 is sampled; the sum below mirrors each sample. A smaller pitch
  // would cost much more time, since each lookup goes through all of them.
  for (float x = 0; x < 0.33f; x += kPitch) {
    for (float y = -0.46f; y < -0.08f; y += kPitch) skin.emplace_back(x, y, Foremost(skulls, {x, y}));
  }
  // The samples are copied into the function, as it outlives this call.
  return [skin](Vec2 place) {
    // A soft maximum, so that the samples leave no facets.
    constexpr double kSharpness = 150;
    // Each sample holds up a dome that falls by 3.2 times the squared distance, or 0.032 at 0.1
    // away, and the paper rests on the highest. The sum needs doubles: a z of 0.6 already gives
    // e^90, more than a float can hold.
    double sum = 0;
    for (const Vec3& point : skin) {
      for (const float side : {-1.f, 1.f}) {
        const Vec2 apart = place - Vec2(side * point.x, point.y);
        sum += std::exp(kSharpness * (point.z - kSag * glm::dot(apart, apart)));
      }
    }
    // Neighbouring samples add up and lift the result above the true maximum. Dividing by 20 takes
    // off ln 20 / 150, about 0.02.
    return static_cast<float>(std::log(sum / 20) / kSharpness) + kClearance;
  };
}

void SaveNoseStrip(Output& output) {
  // In the order of the blend shapes. The roomy one suits anybody.
  const std::pair<const char*, Depth> fits[] = {
      {"Small", Draped(SkullsWhere([](const HeadLook& look) {
         return !look.is_man && look.nose_length <= 1 && look.nose_width <= 1;
       }))},
      {"Roomy", Draped(SkullsWhere([](const HeadLook&) { return true; }))},
      {"Medium", Draped(SkullsWhere([](const HeadLook& look) { return !look.is_man; }))}};
  // The index must follow the table above. The origin and the guide both use this fit.
  const Depth& roomy = fits[1].second;
  // The view is close, so a small container keeps the strip under the finger.
  const Fitting fitting{{0, -0.29f, roomy({0, kNoseTipY})}, kNoseBand.half_width, 0.4f};

  // The strip itself is flat, and each fit is a blend shape on the same grid, added in the table's
  // order.
  Mesh strip = kNoseBand.Sheet(fitting, [&](Vec2) { return fitting.origin.z; });
  for (const auto& [name, depth] : fits) strip.AddShape(name, kNoseBand.Sheet(fitting, depth));
  output.Save("Models/SkinCare/NoseStrip",
              fitting.Worn("Strip", strip, {PaperMaterial(Print(kNoseBand, kNosePaper, 3, 0.013f))}));
  output.Save("Models/SkinCare/NoseStripPlace", fitting.Place(kNoseBand.Outline(roomy), 0.007f));
}

}  // namespace

void AddStrips(Workshop& workshop) {
  // These two jobs save several outputs themselves, so they have a title where the others have a
  // path.
  workshop.Add("Nose strip", SaveNoseStrip);
  workshop.Add("Lip strip", SaveLipStrip);
  workshop.Add("SkinCare/LipUnderside", LipUnderside);
  workshop.Add("SkinCare/NoseUnderside", NoseUnderside);
  workshop.Add("SkinCare/FaceHair1", [] { return FaceHair(90, 0.042f, 1); });
  workshop.Add("SkinCare/FaceHair2", [] { return FaceHair(150, 0.046f, 2); });
  // The third face has the most hairs but the shortest ones.
  workshop.Add("SkinCare/FaceHair3", [] { return FaceHair(210, 0.026f, 3); });
}

}  // namespace art
