// The customers and the receptionist from the neck down: a model for each outfit, and the clips that they share.

#include <glm/gtc/matrix_transform.hpp>

#include "figures/clips.h"
#include "figures/fabrics.h"
#include "figures/outfits.h"
#include "kit/canvas.h"
#include "kit/skinning.h"
#include "kit/solids.h"
#include "kit/trim.h"
#include "kit/uv.h"
#include "kit/workshop.h"
#include "leg/leg_shape.h"
#include "people/distant.h"
#include "people/skin_tones.h"

namespace art {
namespace {

/// Skin runs on this far under the edge of a garment.
constexpr float kTuckUnder = 0.022f;
/// Below this a seated figure gives way to the blanket and the working leg.
constexpr float kLapY = 0.77f;
/// Puts the working leg's thigh where the seated figure's right thigh is.
constexpr Vec3 kWorkingLegPlace{0.03f, 0, 0.4f};

/// Negative where the skin is well hidden.
Field CoverOf(const std::vector<Garment>& garments) {
  // The field holds its own copy of the garments, so it can outlive the caller's list. With none
  // of them lined the result is 1.022 everywhere, and all skin counts as bare.
  return [garments](Vec3 point) {
    float cover = 1;
    for (const Garment& garment : garments) {
      // The smallest pattern wins, so one lined garment is enough to hide a point. Where its
      // pattern is -0.01 the sum is 0.012 and the skin still counts as bare; at -0.03 it is
      // -0.008, and hidden.
      if (garment.lined) cover = glm::min(cover, garment.pattern(point));
    }
    return cover + kTuckUnder;
  };
}

Field Outside(Field field) {
  // Trim keeps the negative side of a field, so changing the sign swaps what is kept with what is
  // cut.
  return [field](Vec3 point) { return -field(point); };
}

Mesh SewAll(const std::vector<Garment>& garments) {
  Mesh sewn;
  for (const Garment& garment : garments) sewn.Add(Sew(garment));
  return sewn;
}

/// Lies over the lap and hangs to the floor behind the working leg. It is modelled seated, and moves with the hips.
Mesh Blanket() {
  const auto folds = [](Vec3 point) {
    // The folds are full below 0.15 and gone above 0.45, which leaves the lap smooth.
    return 0.009f * glm::sin(point.x * 85 + 1.3f * glm::sin(point.x * 31)) * Smooth(0.45f, 0.15f, point.y);
  };
  const Outline drape = {{-0.165f, 0.005f}, {0.165f, 0.005f}, {0.115f, 0.45f}, {-0.115f, 0.45f}};
  Shape blanket = Shape::Limb({0.062f, 0.41f, -0.03f}, {0.055f, 0.41f, 0.18f}, 0.082f, 0.06f).Symmetric();
  blanket.Add(Shape::Box({0, 0.41f, 0.1f}, {0.2f, 0.115f, 0.27f}, 0.045f), 0.02f)
      .Add(Shape::Slab(RoundCorners(drape, 0.05f, 5, true), 0.05f, 0.022f).Move({0, 0, 0.208f}).Displace(folds, 0.009f),
           0.03f);
  // Shades the hollows: the deepest, at -0.009, is darkened by 0.06 + 0.081 = 0.141.
  Mesh mesh = blanket.ToMesh(1400, 0.007f).Tint([&](Vec3 point) { return Darker(kWhite, 0.06f - 9 * folds(point)); });
  // Height minus depth lets v run on where the cloth turns from the hanging front to the top of
  // the lap. The picture is twice as tall as wide, so v has half the scale of u and the flowers
  // stay round.
  MapUvs(mesh, [](Vec3 point) { return Vec2(0.5f, 0) + Vec2(point.x, point.y + 0.23f - point.z) * Vec2(3.6f, 1.8f); });
  // Seated poses add kSeatedShift to the body. Taking it off here brings the blanket back to where
  // it was modelled once the figure sits.
  return BindRigid(mesh.Move(-kSeatedShift).Material("Blanket"), static_cast<int>(TrunkBone::Hips));
}

/// Daisies and hearts above a scalloped hem. It is twice as tall as wide.
Image BlanketPrint() {
  constexpr int kColumns = 6;
  constexpr float kPitch = 1.0f / kColumns;
  constexpr Color kRose = Rgb(0xffb4d3);
  Canvas canvas(768, 1536);
  canvas.Fill(Contour::Rectangle({0, 0}, {1, 2}), Ink::Linear({0, 0}, {0, 2}, {Rgb(0xb9a8f7), Rgb(0xa9c4fb)}));
  const auto daisy = [&] {
    for (int petal = 0; petal < 6; ++petal) {
      canvas.Placed({0, 0}, 60.f * static_cast<float>(petal), 1, [&] {
        canvas.Fill(Contour::Ellipse({0.58f, 0}, {0.42f, 0.27f}), WithAlpha(kWhite, 0.72f));
      });
    }
    canvas.Fill(Contour::Circle({0, 0}, 0.27f), Rgb(0xffe38f));
  };
  // Row 3 is the first clear of the hem: it lies at (1.5 + 0.3) / 6 = 0.3, while the scallops
  // reach 0.19 + 0.045 = 0.235.
  for (int row = 3; row < 4 * kColumns; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      const Vec2 place = Vec2(column + 0.5f * (row % 2), 0.5f * row + 0.3f) * kPitch;
      // The turn depends on the row alone, so the halves of the daisies cut off at x = 0 and x = 1
      // match when the picture repeats.
      if (row % 2 == 0) canvas.Placed(place, 23.f * static_cast<float>(row), 0.032f, daisy);
      if (row % 2 == 1) canvas.Fill(Contour::Heart(place, 0.014f), WithAlpha(kRose, 0.9f));
    }
  }
  // White goes down first; the rose on top ends 0.018 lower and leaves a white rim.
  for (const auto& [color, height] : {std::pair{kWhite, 0.19f}, {kRose, 0.172f}}) {
    for (int scallop = 0; scallop <= 2 * kColumns; ++scallop) {
      canvas.Fill(Contour::Circle({0.5f * kPitch * static_cast<float>(scallop), height}, 0.27f * kPitch), color);
    }
    canvas.Fill(Contour::Rectangle({0, 0}, {1, height}), color);
  }
  return canvas.ToImage();
}

/// A wrap, and the shoulders and arms that the top it replaces would have hidden.
Mesh Towel(const Outfit& outfit) {
  constexpr float kTopY = 1.085f;
  Mesh skin = BareSkin(outfit.sex);
  const Field wrap = BandPattern(0.79f, kTopY);
  // The first cut keeps just the skin that the tops hide, which Body lacks. The second drops what
  // lies deeper than kTuckUnder beneath the wrap. Body ends at the same line under the edges of
  // the tops, so the two skins meet there.
  Trim(Trim(skin, CoverOf(outfit.tops)), [&](Vec3 point) { return -wrap(point) - kTuckUnder; });
  return BindToSkeleton(skin).Add(Sew({TopForm(outfit.sex, 0.014f), wrap, "Towel", 900, 0.006f}));
}

Image PhoneScreen() {
  Canvas canvas(64, 128);
  canvas.Fill(Contour::Rectangle({0, 0}, {1, 2}), Ink::Linear({0, 0}, {0, 2}, {Rgb(0xc9b3ff), Rgb(0xffd6e6)}));
  canvas.Fill(Contour::Rectangle({0.12f, 0.8f}, {0.88f, 1.75f}, 0.1f), kWhite);
  canvas.Fill(Contour::Heart({0.5f, 1.27f}, 0.24f), Rgb(0xff6f9c));
  // `y` sets the length too: the line at 0.55 ends at x = 0.85, the lower one at 0.63.
  for (float y : {0.55f, 0.33f}) canvas.Stroke(Contour::Line({{0.18f, y}, {0.3f + y, y}}), kWhite, 0.1f);
  return canvas.ToImage();
}

void AddPhone(Model& model) {
  Mesh phone = Extrude(RectOutline({0.052f, 0.102f}, 0.009f, 3), 0.007f, 0.002f, 1).Material("PhoneCase");
  // Just past half the case's thickness of 0.007, so that screen and case do not share a plane and
  // flicker.
  phone.Add(Fill(RectOutline({0.046f, 0.094f}, 0.006f, 3)).Move({0, 0, -0.0038f}).Material("PhoneScreen"));
  phone.Add(Cylinder(0.005f, 0.002f, 0, 8).Rotate(90, 0, 0).Move({0.014f, 0.038f, 0.004f}).Material("Gold"));
  model.Find(NameOf(kRightSide, LimbBone::Hand))
      .Add("Phone", phone)
      .At(kArmSlant * Vec3(-0.024f, -0.082f, 0.03f))
      .Turned(kArmSlant * LookRotation({1, -0.3f, 0}, {0, -0.3f, 1}));
  // "Gold" is not added here, so the outfit's own materials must include it.
  model.materials.push_back(Glossy("PhoneCase", Rgb(0xff8fb8)));
  model.materials.push_back(Unlit("PhoneScreen").Textured({"Textures/Figures/PhoneScreen", PhoneScreen()}));
}

void AddAnchors(Model& model, Sex sex) {
  const Mat4 foot = FootPlacement(sex);
  const auto from = [&](Side side, LimbBone bone) {
    // Works from right to left: place the foot, measure from the joint, then mirror. JointOf takes
    // no side, so the mirroring has to come last.
    return glm::translate(glm::scale(Mat4(1), OnSide(side, Vec3(1))), -JointOf(bone)) * foot;
  };
  for (Side side : {kRightSide, kLeftSide}) {
    AddNailAnchors(model.Find(NameOf(side, LimbBone::Toes)), side == kRightSide ? "RightNail" : "LeftNail",
                   from(side, LimbBone::Toes));
  }
  const Vec3 anklet(0, kAnkletCenter.y, -0.006f);
  model.Find(NameOf(kRightSide, LimbBone::Shin)).Add("Anklet").At(from(kRightSide, LimbBone::Shin) * Vec4(anklet, 1));
  model.Find(NameOf(kRightSide, LimbBone::Toes))
      .Add("ToeRing")
      .At(from(kRightSide, LimbBone::Toes) * Vec4(kToeRingCenter, 1))
      .Turned(90, 0, 0);
  model.Add("WorkingLegPlace").At(kWorkingLegPlace);
}

Model Figure(const Outfit& outfit) {
  Model model = Skeleton();
  model.materials = outfit.materials;
  model.materials.push_back({.name = "Skin", .color = kSkinTones[0], .shading = Shading::Skin});
  model.materials.push_back(Cloth("Towel", Rgb(0xfff1f4)));
  model.materials.push_back(Cloth("Blanket").Textured({"Textures/Figures/Blanket", BlanketPrint()}));
  model.materials.push_back(Matte("LegHair", Rgb(0x7a5842)));

  std::vector<Garment> garments = outfit.tops;
  garments.insert(garments.end(), outfit.bottoms.begin(), outfit.bottoms.end());
  Mesh skin = BareSkin(outfit.sex);
  Trim(skin, Outside(CoverOf(garments)));
  // Takes the skin after it is cut to the garments, so that hair is planted only on what is left
  // of it.
  Mesh hair = LegHair(skin, {kLegX, 0.11f, 0}, {kLegX, 0.36f, -0.01f}, 50).AddMirrored().Material("LegHair");
  Mesh body = BindToSkeleton(skin).Add(SewAll(outfit.bottoms));
  // Has to come before the next cut, which changes `body` in place to make UpperBody.
  model.Add("Body", body);
  // The -1 keeps the arms whole even where they hang below kLapY. Nearer the middle, what is lower
  // goes: at y = 0.5 the field is 0.27, and positive means cut.
  Trim(body, [](Vec3 point) { return glm::abs(point.x) > 0.25f ? -1 : kLapY - point.y; });
  model.Add("UpperBody", body.Add(Blanket()));

  Mesh finery = outfit.finery;
  // The bottoms are already part of Body, so the tops can give way to the towel on their own.
  model.Add("Cloths", SewAll(outfit.tops).Add(BindToSkeleton(finery)));
  model.Add("Towel", Towel(outfit));
  model.Add("Shoes", Shoes(outfit.shoes, outfit.sex));
  model.Add("LegHair", BindToSkeleton(hair));
  AddPhone(model);
  AddAnchors(model, outfit.sex);
  return model;
}

Model Clips(Sex sex) {
  // Starts from the same Skeleton() as Figure, so that one set of clips fits the bones of each
  // outfit.
  Model model = Skeleton();
  model.clips = FigureClips(sex);
  return model;
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  art::Workshop workshop;
  for (const auto& outfits : {art::EverydayOutfits(), art::SpecialOutfits()}) {
    for (const art::Outfit& outfit : outfits) {
      // The recipe copies the outfit, because the lists are gone by the time Run is called.
      workshop.Add(outfit.name, [outfit](art::Output& output) {
        art::SaveWithDistantCopy(output, "Models/Figures/" + outfit.name, art::Figure(outfit),
                                 {{"Body", 0.42f}, {"Cloths", 0.7f}, {"Shoes", 0.5f}});
      });
    }
  }
  workshop.Add("Models/Figures/WomanClips", [] { return art::Clips(art::Sex::Woman); });
  workshop.Add("Models/Figures/ManClips", [] { return art::Clips(art::Sex::Man); });
  art::AddFabrics(workshop);
  return workshop.Run(argc, argv);
}
