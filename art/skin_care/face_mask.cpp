// The face mask: its creams, their tube, and the pimples that it clears. Pictures of the face have the whole-face
// layout.

#include <fmt/format.h>

#include <algorithm>

#include "heads/face_plan.h"
#include "kit/canvas.h"
#include "kit/noise.h"
#include "kit/shape.h"
#include "kit/solids.h"
#include "kit/uv.h"
#include "skin_care/skin_care.h"

namespace art {
namespace {

// The name goes into the paths of the cream's mask and tube pictures, and is also printed on the
// label.
struct Cream {
  std::string name;
  Color color;
  Color fleck;
  /// Of the tube's lettering and ends.
  Color deep;
  int petals;
};

// CreamTube wears the label of the first cream, so a new first entry changes the model.
const Cream kCreams[] = {{"Mint", Rgb(0x86dfb4), Rgb(0x3fae80), Rgb(0x1f9a72), 4},
                         {"Berry", Rgb(0xc09af2), Rgb(0x8a58d0), Rgb(0x7a48c8), 5},
                         {"Ocean", Rgb(0x7fcdf5), Rgb(0xffffff), Rgb(0x2f86d8), 6},
                         {"Gold", Rgb(0xeea516), Rgb(0xfff8d8), Rgb(0xb87410), 8},
                         {"Pearl", Rgb(0xf4eefc), Rgb(0xf7a8d4), Rgb(0xd0569c), 7}};

/// The distance to the mask's edge in head units, negative inside. It spares the eyes and the mouth.
float MaskDistance(Vec2 place) {
  // Built once, on the first call, since MaskDistance runs for each pixel of a mask.
  static const Outline kFace = Spline(Outline{{0, 0.57f},
                                              {0.36f, 0.53f},
                                              {0.63f, 0.36f},
                                              {0.73f, 0},
                                              {0.68f, -0.38f},
                                              {0.5f, -0.66f},
                                              {0.23f, -0.86f},
                                              {0, -0.9f},
                                              {-0.23f, -0.86f},
                                              {-0.5f, -0.66f},
                                              {-0.68f, -0.38f},
                                              {-0.73f, 0},
                                              {-0.63f, 0.36f},
                                              {-0.36f, 0.53f}},
                                      5, true);
  // Folding the face onto its right half lets one eye hole serve for both eyes. It starts at x =
  // 0.385 - 0.285 = 0.1, so a bridge 0.2 wide stays over the nose.
  place.x = glm::abs(place.x);
  // The egg is a solid cut at z = 0, where it is a flat ellipse with these radii.
  const auto hole = [place](Vec2 center, Vec2 radii) { return sdf::Egg({place, 0}, {center, 0}, {radii, 1}); };
  const float holes = glm::min(hole({0.385f, -0.03f}, {0.285f, 0.225f}), hole({0, -0.605f}, {0.3f, 0.14f}));
  return sdf::Subtract(sdf::Figure(place, kFace), holes, 0.04f);
}

/// Alpha is the cream's thickness.
Image Mask(const Cream& cream) {
  return {256, 256, [&](Vec2 uv) {
            // The noise shifts the distance a little, so that the edge looks spread by hand.
            const float distance = MaskDistance(kWholeFaceLayout.Point(uv)) + 0.007f * Noise(uv * 16.f);
            const NoiseCell cell = CellAt(uv * 34.f);
            // Only cells with a pick below 0.3 hold a fleck; for the others the comparison gives
            // 0.
            const float fleck = Smooth(0.2f, 0.08f, cell.distance) * (cell.pick < 0.3f);
            const Color color = Lighter(cream.color, 0.08f + 0.1f * Noise(uv * Vec2(9, 14), 2));
            // The cream begins 0.008 outside the edge and is at its thickest from 0.045 inside.
            // Pimples counts on that second depth.
            return WithAlpha(Mix(color, cream.fleck, 0.75f * fleck), Smooth(0.008f, -0.045f, distance));
          }};
}

/// Red is how dry the cream is. The picture slides a whole width across the face, and its edges hold.
Image Dryness() {
  return {128, 64, [](Vec2 uv) {
            // The noise depends on v alone, so the front is a wavy line near u = 0.12. With noise
            // between -1 and 1, red is full up to at least 0.12 - 0.025 - 0.08 = 0.015, so the
            // left edge is wholly dry and the right one wholly wet.
            const float front = 0.12f + 0.025f * FractalNoise(Vec2(uv.y * 7, 0), 2);
            return Color(Vec3(Smooth(front + 0.08f, front - 0.08f, uv.x)), 1);
          }};
}

Image Pimples(int pattern) {
  constexpr int kSide = 512;
  // Cheeks, forehead and chin: the skin round the eyes has a picture of its own.
  const std::pair<Vec2, Vec2> patches[] = {{{0.34f, -0.58f}, {0.58f, -0.42f}},
                                           {{-0.58f, -0.58f}, {-0.34f, -0.42f}},
                                           {{-0.36f, 0.42f}, {0.36f, 0.5f}},
                                           {{-0.36f, -0.84f}, {0.36f, -0.68f}}};
  Canvas canvas(kSide, kSide);
  // The seed follows from the pattern, so a pattern comes out the same each time. Any added or
  // dropped draw moves the pimples after it.
  Dice dice(20 + pattern);
  std::vector<Vec2> places;
  // Pattern 1 asks for 13 pimples and pattern 4 for 19. The limit on tries ends the loop when the
  // patches are too crowded, and then there are fewer.
  for (int tries = 0; tries < 200 && std::ssize(places) < 11 + 2 * pattern; ++tries) {
    // The tries take the patches in turn, and a failed try also uses up its patch's turn.
    const auto& [low, high] = patches[tries % 4];
    const Vec2 place{dice.Between(low.x, high.x), dice.Between(low.y, high.y)};
    const auto crowds = [place](Vec2 other) { return glm::distance(place, other) < 0.1f; };
    // A pimple must lie 0.045 or more inside the mask, where the cream is thickest, or it would
    // show through the thin edge. It also keeps 0.1 from the others.
    if (MaskDistance(place) > -0.045f || std::ranges::any_of(places, crowds)) continue;
    places.push_back(place);

    canvas.Placed(kWholeFaceLayout.Uv(place), 0, dice.Between(0.01f, 0.016f), [&] {
      // Both ends of the fade are the same red, so the halo doesn't turn dark as it clears.
      canvas.Fill(Contour::Circle({0, 0}, 2.2f), Ink::Radial({0, 0}, 2.2f, {Rgb(0xc03c3c, 0.5f), Rgb(0xc03c3c, 0)}));
      canvas.Fill(Contour::Circle({0, 0}, 1),
                  Ink::Radial({-0.3f, 0.35f}, 1.4f, {Rgb(0xf08878, 0.7f), Rgb(0x9c2c30, 0.75f)}));
      canvas.Fill(Contour::Circle({-0.15f, 0.2f}, 0.36f), Rgb(0xffecc4, 0.8f));
    });
  }
  return canvas.ToImage();
}

// The tube is in world units. It stands on its nozzle above the origin, with its label towards -z.
constexpr float kNozzleY = 0.13f;
constexpr float kShoulderY = 0.27f;
constexpr float kCrimpY = 0.98f;
constexpr float kTubeRadius = 0.125f;
constexpr float kCrimpHalfWidth = 0.185f;

Image Label(const Cream& cream) {
  // A canvas measures in its own widths, so this one is 1 wide and 2 high.
  Canvas canvas(256, 512, cream.deep);
  canvas.Fill(Contour::Rectangle({0, 0.16f}, {1, 1.8f}),
              Ink::Linear({0, 0}, {0, 2}, {cream.color, Lighter(cream.color, 0.4f)}));
  canvas.Fill(Contour::Rectangle({0.2f, 0.55f}, {0.8f, 1.58f}, 0.16f), Rgb(0xfffdf8));
  for (int petal = 0; petal < cream.petals; ++petal) {
    canvas.Placed({0.5f, 1.24f}, 360.f * petal / cream.petals, 1, [&] {
      // More petals are narrower, so that they still fit round the middle: 4 have a half width of
      // 0.085, and 8 of 0.0475.
      canvas.Fill(Contour::Ellipse({0, 0.125f}, {0.3f / cream.petals + 0.01f, 0.095f}), cream.deep);
    });
  }
  canvas.Fill(Contour::Circle({0.5f, 1.24f}, 0.055f), Rgb(0xffe07a));
  canvas.Text(cream.name, {0.5f, 0.87f}, 0.17f, cream.deep).Text("mask", {0.5f, 0.7f}, 0.13f, Rgb(0x5a3668));
  return canvas.ToImage();
}

Mesh TubeBody() {
  // The section goes from a circle at the shoulder to a wide, flat crimp. Squaring v keeps the
  // tube round for longer near the shoulder. The seam at u = 0 is at +z, behind the label.
  Mesh body = Surface(32, 16, [](Vec2 uv) {
    const float half_width = glm::mix(kTubeRadius, kCrimpHalfWidth - 0.005f, uv.y);
    const float half_depth = glm::mix(kTubeRadius, 0.008f, uv.y * uv.y);
    const float angle = 2 * kPi * uv.x;
    return Vec3(half_width * glm::sin(angle), glm::mix(kShoulderY, kCrimpY, uv.y), half_depth * glm::cos(angle));
  });
  body.Add(RoundedBox({2 * kCrimpHalfWidth, 0.07f, 0.026f}, 0.012f).Move({0, kCrimpY + 0.01f, 0}));
  // The limit lies between two steps, so rounding can't drop or add a rib: they run from -0.15 to
  // 0.15.
  for (float x = -0.15f; x < 0.16f; x += 0.03f) {
    body.Add(Capsule({x, kCrimpY - 0.008f, -0.01f}, {x, kCrimpY + 0.03f, -0.01f}, 0.007f, 6));
  }
  body.Add(
      Lathe(Spline(Outline{{0.04f, kShoulderY - 0.05f}, {0.1f, kShoulderY - 0.028f}, {kTubeRadius, kShoulderY}}), 32));
  // The label is projected straight along z. The collar's foot, at y = 0.22, would get v = -0.025;
  // the clamp holds it at 0.01, in the dark band at the label's end.
  MapUvs(body, [](Vec3 point) {
    return Vec2(0.5f + point.x / 0.4f, glm::clamp((point.y - kShoulderY + 0.03f) / 0.8f, 0.01f, 0.99f));
  });
  return body.Material("Label");
}

/// A rope of cream from the nozzle to a dollop at the origin, which follows a bone.
Mesh Strand() {
  Mesh strand = Shape::Limb({0, kNozzleY + 0.01f, 0}, {0, 0.02f, 0}, 0.026f, 0.04f)
                    .Add(Shape::Egg({0, 0, 0}, {0.075f, 0.06f, 0.055f}), 0.04f)
                    .ToMesh(700);
  // It takes the colour of the mask's cheek.
  MapUvs(strand, [](Vec3 point) { return kWholeFaceLayout.Uv(Vec2(0.48f, -0.44f) + 0.4f * Vec2(point)); });
  // Each vertex needs one entry, in the order of the positions. Index 0 is the nozzle and 1 the
  // cream's bone, as in CreamTube's list, and the weights add up to 1. The top stays on the
  // nozzle, and all below y = 0.03 goes with the bone, so the rope stretches between them.
  for (const Vec3& point : strand.positions) {
    const float loose = Smooth(kNozzleY, 0.03f, point.y);
    strand.weights.push_back({{0, 1, 0, 0}, {1 - loose, loose, 0, 0}});
  }
  return strand.Material("Cream");
}

Model CreamTube() {
  Model model({Glossy("Label").Textured(Texture("SkinCare/Tube" + kCreams[0].name)), Glossy("Cap", Rgb(0xfffdf8)),
               Glossy("Cream")});
  Mesh cap = Cone(0.075f, 0.09f, 0.15f, 0.02f).Move({0, kShoulderY - 0.11f, 0});
  cap.Add(Capsule({0.074f, 0.11f, 0}, {0.086f, 0.21f, 0}, 0.007f, 6).RepeatAround(18));
  Mesh nozzle = Cone(0.032f, 0.045f, 0.11f, 0.01f).Move({0, kNozzleY + 0.05f, 0});
  for (const float y : {0.18f, 0.205f}) nozzle.Add(Torus(0.042f, 0.007f, 20, 6).Move({0, y, 0}));
  // Closed and Open each hold a whole tube, so one is shown in place of the other.
  model.Add("Closed", TubeBody().Add(cap.Material("Cap")));
  model.Add("Open", TubeBody().Add(nozzle.Material("Cap")));
  model.Add("Cream", Strand());
  // The cream's bone is a child of the nozzle, so it goes along when the nozzle moves.
  model.Add("Nozzle").Add("CreamBone");
  model.bones = {"Nozzle", "CreamBone"};
  return model;
}

}  // namespace

void AddFaceMask(Workshop& workshop) {
  workshop.Add("Models/SkinCare/CreamTube", CreamTube);
  workshop.Add("SkinCare/Dryness", Dryness);
  for (const Cream& cream : kCreams) {
    // The reference is to an element of kCreams, which lives as long as the program, so the job
    // may run after this function has returned. The pattern below is a loop variable, and is
    // copied instead.
    workshop.Add("SkinCare/Mask" + cream.name, [&cream] { return Mask(cream); });
    workshop.Add("SkinCare/Tube" + cream.name, [&cream] { return Label(cream); });
  }
  for (int pattern = 1; pattern <= 4; ++pattern) {
    workshop.Add(fmt::format("SkinCare/Pimples{}", pattern), [pattern] { return Pimples(pattern); });
  }
}

}  // namespace art
