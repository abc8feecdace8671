// The influencers' portraits, in the order of their ids.

#include <algorithm>

#include "heads/glasses.h"
#include "heads/hair_styles.h"
#include "heads/head.h"
#include "kit/canvas.h"
#include "kit/shape.h"
#include "kit/snapshot.h"
#include "kit/solids.h"
#include "people/skin_tones.h"
#include "prizes/prizes.h"

namespace art {
namespace {

// The backdrop and the likeness are laid over each other, so both are made at this size.
constexpr int kSide = 384;

/// A customer's features, restyled.
struct Influencer {
  // The name of an entry in HeadLooks, from which everything not listed here is taken.
  const char* features;
  // An index into kSkinTones, from 0 to 3.
  int skin_tone;
  int iris;
  const char* hair;
  Color hair_color;
  // An empty string for none. It must not be null, as its first character is read.
  const char* glasses;
  Color top;
  Color backdrop;
};

// The position is the id and goes into the file names, so an entry put in between renumbers those
// after it.
constexpr Influencer kInfluencers[] = {
    {"Poppy", 0, 4, "Ponytail", Rgb(0xff5f5a), "", Rgb(0xffd23f), Rgb(0x56dcc8)},
    {"Yuna", 1, 3, "Waves", Rgb(0x8a4a2a), "", Rgb(0xfff4f8), Rgb(0xff9a76)},
    {"Priya", 2, 5, "Braids", Rgb(0x9b5cf0), "Round", Rgb(0x35cdb8), Rgb(0xffcf4a)},
    {"Amara", 3, 3, "Puff", Rgb(0x6b3420), "", Rgb(0xffb01f), Rgb(0xff7fb8)},
    {"Kenji", 2, 1, "Quiff", Rgb(0xe8e4f2), "Square", Rgb(0x3d3a8c), Rgb(0x6cc0ff)},
    {"Chloe", 0, 0, "Bob", Rgb(0x6fc8ff), "", Rgb(0xf8559a), Rgb(0xa883ff)},
};

/// Neck and shoulders, in the head bone's space.
Model Bust(const Influencer& star, bool is_man) {
  const float neck = is_man ? 0.038f : 0.031f;
  // Half the width of the shoulders, from the middle to the end of the limb.
  const float reach = is_man ? 0.135f : 0.11f;
  Shape body = Shape::Limb({-reach, -0.135f, -0.005f}, {reach, -0.135f, -0.005f}, 0.048f, 0.048f);
  body.Add(Shape::Egg({0, -0.19f, 0}, {reach + 0.02f, 0.11f, 0.075f}), 0.02f);
  // The cloth is the body's surface pushed out by 0.005.
  Mesh top = body.ToMesh(1500).Inflate(0.005f).Material("Top");
  top.Add(Torus(neck + 0.014f, 0.009f).Rotate(18, 0, 0).Move({0, -0.076f, 0.003f}).Material("Top"));
  // The neck runs on up into the head, and its tint darkens towards the top for the shade under
  // the chin.
  top.Add(Capsule({0, -0.1f, 0}, {0, 0.02f, 0}, neck, 24)
              .Tint([](Vec3 point) { return Mix(kWhite, Rgb(0xe0b0a8), Smooth(-0.1f, 0.02f, point.y)); })
              .Material("Neck"));
  return {"Bust", top, {Cloth("Top", star.top), {"Neck", kSkinTones.at(star.skin_tone), Shading::Skin}}};
}

Image Likeness(const Influencer& star, float yaw) {
  // Copies the look, so the customer's own stays as it is. The name must exist, because the search
  // result is used without a check.
  HeadLook look = *std::ranges::find(HeadLooks(), star.features, &HeadLook::name);
  look.skin_tone = star.skin_tone;
  look.iris = star.iris;
  look.hair_color = Darker(star.hair_color, 0.35f);
  Model model = Head(look);
  // The expression is worked into the mesh before the picture is taken.
  model.Find("Face").mesh.ApplyShape("Face.Smile", 0.8f).ApplyShape("Face.Eb_Up", 0.25f);
  model.Attach(Hair(star.hair, star.hair_color), model.root).Attach(Bust(star, look.is_man), model.root);
  if (*star.glasses) model.Attach(Glasses(star.glasses), model.root);
  // The half turn brings the face round to the camera, and the head tilts by a third of its yaw:
  // -14 gives about -4.7. The fixed frame keeps all portraits at one scale, whatever the hair.
  return Snapshot(model, {.width = kSide,
                          .height = kSide,
                          .yaw = 180 + yaw,
                          .roll = yaw / 3,
                          .frame = Bounds{{-0.14f, -0.11f, 0}, {0.14f, 0.235f, 0.01f}},
                          .margin = 0,
                          .shadow = 0.25f});
}

Image Spotlight(Color color) {
  Canvas canvas(kSide, kSide);
  canvas.Fill(Contour::Rectangle({0, 0}, {1, 1}), Ink::Radial({0.5f, 0.55f}, 0.7f, {Lighter(color, 0.7f), color}));
  // The z of each entry is the star's size.
  for (const Vec3 star :
       {Vec3(0.11f, 0.84f, 0.07f), {0.9f, 0.72f, 0.05f}, {0.09f, 0.3f, 0.04f}, {0.88f, 0.28f, 0.06f}}) {
    canvas.Fill(Contour::Star(Vec2(star), star.z, 0.3f * star.z, 4), WithAlpha(kWhite, 0.9f));
  }
  return canvas.ToImage();
}

/// Most of the colour is kept back until she is hired.
Image Faded(Image portrait) {
  return portrait.Change([](Vec2, Color color) {
    // The weights add up to 1, so white gives a light of 1.
    const float light = glm::dot(Vec3(color), Vec3(0.3f, 0.55f, 0.15f));
    // Brightness picks a tone between deep violet and pale pink, and 30% of the real colour is
    // mixed back in. A mid grey of 0.5 goes 0.575 of the way to the pink.
    return Mix(Mix(Rgb(0x4a2490), Rgb(0xfff0ff), 1.15f * light), color, 0.3f);
  });
}

}  // namespace

void AddInfluencers(Workshop& workshop) {
  for (size_t id = 0; id < std::size(kInfluencers); ++id) {
    // One job saves both pictures, so the head is rendered once and the locked one matches the
    // hired one. Even ids turn one way and odd ids the other.
    workshop.Add("Influencer " + std::to_string(id), [id](Output& output) {
      const Influencer& star = kInfluencers[id];
      const Image portrait = Spotlight(star.backdrop).Overlay(Likeness(star, id % 2 == 0 ? -14 : 12));
      output.Save("Icons/Influencers/Hired" + std::to_string(id), portrait);
      output.Save("Icons/Influencers/Locked" + std::to_string(id), Faded(portrait));
    });
  }
}

}  // namespace art
