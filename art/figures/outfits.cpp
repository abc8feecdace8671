/*
 * Puts together the everyday outfits as data: tops, bottoms, finery, a shoe style and materials. A
 * garment is a form cut out by a pattern, and it names its material by a string that has to be
 * among the outfit's materials. Buttons, bows and collars are given the form of the garment they
 * belong to, so that they follow its surface. Fabric numbers must exist in their tables, or
 * building the list throws.
 */
#include "figures/outfits.h"

#include "figures/fabrics.h"
#include "kit/solids.h"

namespace art {
namespace {

constexpr Neckline kCrewNeck{1.163f, 1.192f, 0.056f};
constexpr Neckline kMansCrewNeck{1.172f, 1.2f, 0.058f};
constexpr Neckline kScoopNeck{1.118f, 1.165f, 0.074f, 2.4f};
constexpr float kWaistY = 0.885f;
constexpr float kLongSleeve = 0.405f;

// Sends a ray back from z = 0.3, which must therefore lie in front of the form.
Vec3 OnFront(const Shape& form, float x, float y) { return form.Hit({x, y, 0.3f}, -kForward); }

std::vector<Material> EverydayMaterials(int shirt, int trousers, int shoes) {
  // Gold is included even for outfits without a necklace, since the phone in the hand has a part
  // made of it.
  return {Cloth("Shirt").Textured(ShirtFabric(shirt)), Cloth("Pants").Textured(TrouserFabric(trousers)),
          Plastic("Shoes").Textured(ShoeFabric(shoes)), Gold("Gold")};
}

Garment Trousers(Sex sex, float cuff_y, float cuff_radius) {
  // The waist, at 0.885, is above the hems of the tops worn with trousers, 0.81 to 0.835, so they
  // overlap and leave no gap.
  return {TrousersForm(sex, 0.004f, cuff_radius), BandPattern(cuff_y, kWaistY), "Pants", 1900, 0.0055f};
}

Outfit WomanTee() {
  const Garment tee{TopForm(Sex::Woman, 0.009f), TopPattern(kCrewNeck, 0.1f, 0.835f), "Shirt"};
  return {"WomanTee",
          Sex::Woman,
          {tee},
          {Trousers(Sex::Woman, 0.3f, 0.03f)},
          {},
          ShoeStyle::Trainers,
          EverydayMaterials(1, 1, 1)};
}

Outfit WomanVest() {
  const Garment vest{TopForm(Sex::Woman, 0.008f), TopPattern({1.108f, 1.13f, 0.066f, 3}, 0, 0.835f), "Shirt"};
  return {"WomanVest",
          Sex::Woman,
          {vest},
          {Trousers(Sex::Woman, 0.6f, 0.05f)},
          Necklace(Sex::Woman, 1.145f, 1, 0.006f),
          ShoeStyle::Sandals,
          EverydayMaterials(3, 3, 2)};
}

Outfit WomanBlouse() {
  const Shape puff = Shape::Egg({0, -0.042f, 0}, {0.041f, 0.058f, 0.045f}).Rotate(kArmSlant).Move(kShoulder);
  // The puff is added to one shoulder, and Symmetric then gives the other its twin.
  const Shape form = TopForm(Sex::Woman, 0.005f).Add(puff, 0.008f).Symmetric();
  const Garment blouse{form, TopPattern(kScoopNeck, 0.098f, 0.91f), "Shirt"};
  const Garment skirt{
      SkirtForm(0.8f, 0.33f, 0.04f), BandPattern(0.33f, 0.935f), "Pants", 1800, 0.004f, "", Hang::Skirt};
  // The accent swatch of shirt 4 dyes the bow 0xf2708f, the same colour as the skirt, which uses
  // trouser fabric 10.
  Mesh bow = Bow(form, kScoopNeck.front - 0.003f, 0.05f);
  return {"WomanBlouse",
          Sex::Woman,
          {blouse},
          {skirt},
          Dye(bow, "Shirt", kAccentSwatch),
          ShoeStyle::Flats,
          EverydayMaterials(4, 10, 3)};
}

Outfit WomanJumper() {
  const Garment jumper{TopForm(Sex::Woman, 0.0105f), TopPattern({1.115f, 1.185f, 0.066f, 1.2f}, kLongSleeve, 0.82f),
                       "Shirt", 3200, 0.0045f};
  return {"WomanJumper",
          Sex::Woman,
          {jumper},
          {Trousers(Sex::Woman, 0.17f, 0.028f)},
          Necklace(Sex::Woman, 1.158f, 1, 0.004f),
          ShoeStyle::Flats,
          EverydayMaterials(8, 4, 4)};
}

Outfit ManTee() {
  const Garment tee{TopForm(Sex::Man, 0.009f), TopPattern(kMansCrewNeck, 0.13f, 0.81f), "Shirt"};
  return {"ManTee",
          Sex::Man,
          {tee},
          {Trousers(Sex::Man, 0.48f, 0.056f)},
          {},
          ShoeStyle::Sandals,
          EverydayMaterials(6, 7, 5)};
}

Outfit ManPolo() {
  constexpr Neckline kOpenNeck{1.15f, 1.21f, 0.05f, 1.1f};
  const Shape form = TopForm(Sex::Man, 0.008f);
  const Garment polo{form, TopPattern(kOpenNeck, 0.12f, 0.82f), "Shirt"};
  Mesh buttons = Buttons(form, 1.135f, 1.11f, 2);
  return {"ManPolo",
          Sex::Man,
          {polo, Collar(form, kOpenNeck, "Shirt")},
          {Trousers(Sex::Man, 0.29f, 0.045f)},
          Dye(buttons, "Shirt", kAccentSwatch),
          ShoeStyle::Trainers,
          EverydayMaterials(9, 13, 1)};
}

Outfit ManJumper() {
  const Garment jumper{TopForm(Sex::Man, 0.011f), TopPattern(kMansCrewNeck, kLongSleeve, 0.81f), "Shirt", 3200,
                       0.0055f};
  return {"ManJumper",
          Sex::Man,
          {jumper},
          {Trousers(Sex::Man, 0.15f, 0.043f)},
          {},
          ShoeStyle::Trainers,
          EverydayMaterials(11, 1, 6)};
}

}  // namespace

Mesh Buttons(const Shape& form, float from_y, float to_y, int count) {
  Mesh buttons;
  for (int i = 0; i < count; ++i) {
    // The inner max saves a single button from a division by zero and puts it at from_y. Two
    // buttons get the shares 0 and 1, the two ends.
    const float y = glm::mix(from_y, to_y, i / glm::max(count - 1.f, 1.f));
    buttons.Add(Ellipsoid({0.0052f, 0.0052f, 0.003f}, 8).Move(OnFront(form, 0, y)));
  }
  return buttons;
}

Mesh Bow(const Shape& form, float y, float width) {
  Mesh loop = Ellipsoid({0.26f, 0.2f, 0.1f}, 10).Deform([](Vec3 point) {
    // The height is scaled by 0.33 at the knot and 1.37 at the far end, so the loop flares. The
    // shift leaves it 0.01 clear of the middle, ready for its mirror image.
    return Vec3(point.x + 0.27f, point.y * (0.85f + 2 * point.x), point.z);
  });
  loop.AddMirrored().Add(Sphere(0.1f, 8).Move({0, 0, 0.03f}));
  const Vec3 spot = OnFront(form, 0, y);
  // Adding kForward turns the bow half way from the slope of the chest to straight ahead.
  return loop.Scale(width).Rotate(LookRotation(form.NormalAt(spot) + kForward)).Move(spot + kForward * 0.005f);
}

Mesh Necklace(Sex sex, float drop_y, int beads, float bead_radius) {
  const Shape skin = Trunk(sex).Inflate(0.0016f);
  Path chain = Trace(36, [&](float turn) {
    const float frontness = 0.5f - 0.5f * glm::cos(2 * kPi * turn);
    // Squaring keeps the chain high round the neck: a quarter of the way round, frontness is 0.5
    // but only a quarter of the drop is reached.
    const float y = glm::mix(1.21f, drop_y, glm::pow(frontness, 2.f));
    return skin.Project({0.046f * glm::sin(2 * kPi * turn), y, glm::mix(-0.05f, 0.045f, frontness)});
  });
  Mesh necklace;
  for (int bead = 0; bead < beads; ++bead) {
    // Counts from the middle: three beads get -1, 0 and 1 and hang at 0.467, 0.5 and 0.533 of the
    // chain, the outer two smaller.
    const float from_middle = bead - (beads - 1) / 2.f;
    const Vec3 spot = PointAlong(chain, 0.5f + from_middle * 0.033f);
    const float radius = bead_radius / (1 + 0.16f * glm::abs(from_middle));
    const Quat outward = LookRotation(skin.NormalAt(spot));
    const Vec3 hung = spot + outward * Vec3(0, -radius * 0.7f, 0.001f);
    necklace.Add(Ellipsoid({radius, radius * 1.3f, radius * 0.4f}, 8).Rotate(outward).Move(hung).Material("Gold"));
    // Gems need a material named Jewel. EverydayMaterials has none, so the necklaces of these
    // outfits keep to one bead.
    if (beads > 1)
      necklace.Add(Gem(radius * 0.8f, 6)
                       .Rotate(90, 0, 0)
                       .Scale({1, 1.3f, 1})
                       .Move({0, 0, radius * 0.35f})
                       .Rotate(outward)
                       .Move(hung)
                       .Material("Jewel"));
  }
  // The last point repeats the first, and a closed sweep joins the ends itself. It is dropped only
  // now, because the beads were placed by their share of the full loop.
  chain.pop_back();
  return necklace.Add(Sweep(chain, {.radius = 0.0011f, .sides = 4, .closed = true}).Material("Gold"));
}

Garment Collar(const Shape& form, const Neckline& neckline, const std::string& material) {
  const auto pattern = [neckline](Vec3 point) {
    // Makes the points of the collar: its lower edge is 0.004 above the front of the neckline in
    // the middle and 0.0185 below it at x = 0.05.
    const float points = neckline.front + 0.004f - 0.45f * glm::abs(point.x) - point.y;
    const float outer =
        glm::length(Vec2(point.x, glm::min(point.z + 0.012f, 0.f))) - 0.066f + 0.3f * glm::max(1.19f - point.y, 0.f);
    // The largest value decides, so a point belongs to the collar only where all four are
    // negative.
    return std::max({neckline(point) - 0.004f, points, outer,
                     0.7f * (1.175f - point.y) - glm::abs(point.x) - glm::min(point.z, 0.f) * 3});
  };
  // A copy is inflated, which lays the collar over the shirt and leaves the caller's form as it
  // was.
  const Shape raised = Shape(form).Inflate(0.005f).Intersect(Shape::Box({0, 1.19f, 0}, {0.2f, 0.16f, 0.24f}));
  // As it is not lined, CoverOf passes over the collar, and no skin is cut away because of it.
  return {.form = raised,
          .pattern = pattern,
          .material = material,
          .triangles = 400,
          .hem_radius = 0.0022f,
          .lined = false};
}

std::vector<Outfit> EverydayOutfits() {
  return {WomanTee(), ManTee(), WomanVest(), ManPolo(), WomanBlouse(), ManJumper(), WomanJumper()};
}

}  // namespace art
