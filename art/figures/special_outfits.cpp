/*
 * Builds seven complete outfits by pairing padded body forms with patterns that say where there is
 * cloth, then adding trimmings and materials. Forms come first, since belts, buttons, collars and
 * the like are laid on the same form that the cloth is cut from. Garments name their material by
 * string, so each name must occur in the material list of the same outfit. Tops reach below the
 * upper edge of the skirt or trousers, which leaves no gap at the waist.
 */
#include "figures/fabrics.h"
#include "figures/outfits.h"
#include "kit/solids.h"

namespace art {
namespace {

std::vector<Material> Glamorous(Material fabric, Color jewels, int shoes) {
  return {fabric,
          Glossy("Shoes").Textured(ShoeFabric(shoes)),
          Gold("Gold"),
          Jewel("Jewel", jewels),
          Cloth("Blouse", Rgb(0xfffaf5)),
          Glossy("Satin", Rgb(0x2e2440))};
}

// The rings are placed in the arm's own space, just above the wrist at 0.425. They are 0.011 apart
// and 0.0056 thick, so they do not touch. Turning before shifting matches FromArmSpace, and the
// mirroring then puts them on the left arm alone.
Mesh Bangles() {
  Mesh bangles;
  for (float depth : {0.388f, 0.399f}) bangles.Add(Torus(0.021f, 0.0028f, 16, 5).Move({0, -depth, 0}));
  return bangles.Rotate(kArmSlant).Move(kShoulder).MirrorX().Material("Gold");
}

Garment Belt(const Shape& form, float y) {
  // The padding lifts the belt off the garment beneath. The box only spares meshing the rest of
  // the form: its cut faces lie well outside the 0.018 high band, so the pattern trims them away.
  const Shape waist = Shape(form).Inflate(0.004f).Intersect(Shape::Box({0, y, 0}, {0.26f, 0.1f, 0.26f}));
  return {.form = waist,
          .pattern = BandPattern(y - 0.009f, y + 0.009f),
          .material = "Gold",
          .triangles = 200,
          .hem_radius = 0.002f,
          .lined = false};
}

/// Strapless, with an arch over each breast.
float Sweetheart(Vec3 point) {
  // The second factor fades the arches out towards z = 0, which leaves the back edge level at
  // 1.068.
  const float arch = 0.03f * Bell(glm::abs(point.x), 0.048f, 0.036f) * Smooth(0, 0.04f, point.z);
  return BandPattern(0.91f, 1.068f + arch)(point);
}

Outfit Dress(const std::string& name, Field bodice_pattern, const Shape& skirt_form, float hem_y, int fabric,
             Color jewels) {
  // The skirt starts at 0.935, so a bodice pattern has to reach lower than that; both callers use
  // 0.91. The belt, from 0.921 to 0.939, hides the skirt's upper edge.
  const Garment bodice{TopForm(Sex::Woman, 0.004f), bodice_pattern, "Frock", 1800, 0.0026f, "Gold"};
  const Garment skirt{skirt_form, BandPattern(hem_y, 0.935f), "Frock", 1800, 0.003f, "Gold", Hang::Skirt};
  return {name,
          Sex::Woman,
          {bodice, Belt(skirt_form, 0.93f)},
          {skirt},
          Necklace(Sex::Woman, 1.15f, 9, 0.0075f).Add(Bangles()),
          ShoeStyle::Sandals,
          Glamorous(Plastic("Frock").Textured(FrockFabric(fabric)), jewels, kGoldShoes)};
}

Outfit VipJumpsuit() {
  const Shape legs = TrousersForm(Sex::Woman, 0.007f, 0.056f);
  // Top and trousers share one material and overlap only from 0.928 to 0.935, where the belt
  // covers the seam, so they look like a single piece.
  const Garment top{TopForm(Sex::Woman, 0.004f),
                    TopPattern({1.085f, 1.15f, 0.06f, 1.1f}, 0, 0.928f),
                    "ShirtPant",
                    2000,
                    0.0026f,
                    "Gold"};
  const Garment trousers{legs, BandPattern(0.15f, 0.935f), "ShirtPant", 2400, 0.003f, "Gold"};
  return {"VipJumpsuit",
          Sex::Woman,
          {top, Belt(legs, 0.93f)},
          {trousers},
          Necklace(Sex::Woman, 1.14f, 3, 0.008f).Add(Bangles()),
          ShoeStyle::Sandals,
          Glamorous(Plastic("ShirtPant").Textured(JumpsuitFabric(1)), Rgb(0xbff4ff), kGoldShoes)};
}

/// A jacket with satin lapels, over a blouse or shirt.
std::vector<Garment> Jacket(Sex sex, const Neckline& shirt_neck) {
  constexpr Neckline kOpening{0.965f, 1.21f, 0.058f, 1};
  const Shape form = TopForm(sex, 0.011f);
  // Sideways distance from the edge of the V, negative inside it. The V's half width grows evenly
  // from 0 at 0.965 to 0.058 at 1.21, so halfway up, at 1.0875, it is 0.029.
  const auto from_opening = [=](Vec3 point) {
    return glm::abs(point.x) - kOpening.half_width * (point.y - kOpening.front) / (kOpening.back - kOpening.front);
  };
  const auto lapels = [=](Vec3 point) {
    const float from_edge = from_opening(point);
    // The lapel broadens to 0.034 at a height of 1.12, then loses 0.012 just above, which makes
    // the notch.
    const float width = 0.034f * Smooth(0.9f, 1.12f, point.y) - 0.012f * Smooth(1.125f, 1.145f, point.y);
    return std::max({kOpening(point) - 0.012f, 0.97f - point.y, from_edge - width, -point.z - 0.025f});
  };
  // The shirt runs 0.012 past the edge of the V, so that its raw border stays hidden under the
  // jacket.
  const auto shirt_front = [=](Vec3 point) {
    return std::max({shirt_neck(point), from_opening(point) - 0.012f, glm::abs(point.x) - 0.075f, 0.93f - point.y});
  };
  const Shape chest = Shape::Box({0, 1.09f, 0}, {0.24f, 0.36f, 0.28f});
  // Callers rely on this order: 0 is the jacket, 1 the lapels, 2 the shirt. The shirt has less
  // ease than the jacket and so lies beneath it, while the lapels are padded a further 0.004 to
  // lie on top.
  return {{form, TopPattern(kOpening, 0.4f, 0.8f), "Suit", 2200},
          {.form = Shape(form).Inflate(0.004f).Intersect(chest),
           .pattern = lapels,
           .material = "Satin",
           .triangles = 500,
           .hem_radius = 0.0018f,
           .hem_material = "Gold",
           .lined = false},
          {.form = TopForm(sex, 0.004f).Intersect(chest),
           .pattern = shirt_front,
           .material = "Blouse",
           .triangles = 400,
           .hem_radius = 0,
           .lined = false}};
}

Outfit VipSuit() {
  const Shape pencil = SkirtForm(0.7f, 0.35f, 0);
  const Garment skirt{pencil, BandPattern(0.35f, 0.83f), "Suit", 1400, 0.003f, "", Hang::Skirt};
  std::vector<Garment> jacket = Jacket(Sex::Woman, {1.105f, 1.16f, 0.07f});
  // The jacket's skirt stands out over the hips.
  jacket[0].form.Add(Shape(pencil).Inflate(0.005f).CutPlane({0, 0.75f, 0}, -kUp).CutPlane({0, 0.92f, 0}, kUp, 0.02f),
                     0.004f);
  // Buttons are set on the form, so this must follow the widening above, or those at the lower end
  // could sink into the cloth. Gold is applied before the necklace is added, and so only to the
  // buttons.
  Mesh finery = Buttons(jacket[0].form, 0.95f, 0.88f, 2).Material("Gold").Add(Necklace(Sex::Woman, 1.155f, 3, 0.006f));
  return {"VipSuit",
          Sex::Woman,
          jacket,
          {skirt},
          finery,
          ShoeStyle::Flats,
          Glamorous(Cloth("Suit").Textured(SuitFabric(1)), Rgb(0xffffff), kGoldShoes)};
}

Outfit VipMan(const std::string& name, int fabric) {
  const std::vector<Garment> jacket = Jacket(Sex::Man, {1.195f, 1.22f, 0.045f});
  const Garment trousers{TrousersForm(Sex::Man, 0.004f, 0.043f), BandPattern(0.14f, 0.86f), "Suit", 1600};
  // These fasten the jacket below its opening, which ends at 0.965. The next ones and the bow sit
  // on the shirt's form instead, inside the V.
  Mesh finery = Buttons(jacket[0].form, 0.95f, 0.89f, 2).Material("Gold");
  finery.Add(Buttons(jacket[2].form, 1.14f, 1.04f, 3).Material("Satin"));
  finery.Add(Bow(jacket[2].form, 1.18f, 0.066f).Material("Satin"));
  return {name,
          Sex::Man,
          jacket,
          {trousers},
          finery,
          ShoeStyle::Loafers,
          Glamorous(Plastic("Suit").Textured(SuitFabric(fabric)), kWhite, kDarkShoes)};
}

Outfit Receptionist() {
  constexpr Neckline kOpenNeck{1.135f, 1.205f, 0.046f, 1.1f};
  const Shape form = TopForm(Sex::Woman, 0.0085f);
  const Garment tunic{form, TopPattern(kOpenNeck, 0.11f, 0.79f), "Uniform"};
  const Garment trousers{TrousersForm(Sex::Woman, 0.004f, 0.03f), BandPattern(0.14f, 0.86f), "Trousers"};
  // A ray shot backwards from in front of the chest finds the spot for the badge, on her left
  // since +x is her right. The badge is turned to the surface normal while still at the origin,
  // and only then moved there.
  const Vec3 breast = form.Hit({-0.055f, 1.105f, 0.3f}, -kForward);
  Mesh finery =
      RoundedBox({0.036f, 0.014f, 0.004f}, 0.002f, 1).Rotate(LookRotation(form.NormalAt(breast))).Move(breast);
  // Here the material is set after adding, so badge and buttons both turn gold.
  finery.Add(Buttons(form, 1.11f, 0.86f, 6)).Material("Gold");
  return {"Receptionist",
          Sex::Woman,
          {tunic, Collar(form, kOpenNeck, "Trousers")},
          {trousers},
          finery,
          ShoeStyle::Flats,
          {Cloth("Uniform").Textured(UniformFabric()), Cloth("Trousers", Rgb(0xfff7f2)),
           Plastic("Shoes").Textured(ShoeFabric(3)), Gold("Gold")}};
}

}  // namespace

std::vector<Outfit> SpecialOutfits() {
  // A roundness of 4 keeps the neckline almost flat and then steep, which leaves straps. Halfway
  // out, at x = 0.036, it has risen by only 0.5^4, a sixteenth of the way to the shoulder.
  const Field straps = TopPattern({1.1f, 1.09f, 0.072f, 4}, 0, 0.91f);
  // The hem height is given twice, to the form and to the dress, and the two must agree: the form
  // ends only 0.03 below its own hem.
  return {Dress("VipGown", Sweetheart, SkirtForm(0.4f, 0.13f, 0.055f), 0.13f, 1, Rgb(0xffffff)),
          Dress("VipParty", straps, SkirtForm(0.82f, 0.32f, 0.058f), 0.32f, 2, Rgb(0xff7fc0)),
          VipJumpsuit(),
          VipSuit(),
          VipMan("VipManTuxedo", 2),
          VipMan("VipManVelvet", 3),
          Receptionist()};
}

}  // namespace art
