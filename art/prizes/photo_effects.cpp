// What the photos are dressed with: the studio's backdrop and the filters' pictures.

#include "kit/canvas.h"
#include "kit/noise.h"
#include "kit/solids.h"
#include "prizes/prizes.h"

namespace art {
namespace {

/// To be tinted.
Image Backdrop() {
  Canvas canvas(512, 512);
  // The gradient is centred a little below the middle at 0.45, and reaches 0.75, so that its pink
  // end colour only tells near the corners.
  canvas.Fill(Contour::Rectangle({0, 0}, {1, 1}), Ink::Radial({0.5f, 0.45f}, 0.75f, {kWhite, Rgb(0xe6b8f0)}));
  Dice dice(5);
  for (int light = 0; light < 26; ++light) {
    // Braces fix the order of the two draws, x before y, so the same run of dice gives the same
    // layout.
    const Vec2 place{dice.Between(0, 1), dice.Between(0, 1)};
    canvas.Fill(Contour::Circle(place, dice.Between(0.02f, 0.08f)), WithAlpha(kWhite, 0.45f));
  }
  return canvas.ToImage().Blurred(2);
}

/// Light to be added to a photo, on black.
Image Twinkle() {
  Canvas canvas(768, 768, kBlack);
  const auto glow = [&](Vec2 place, float radius, Color color) {
    // The rim is the same colour at alpha 0, so a glow fades out without a visible edge.
    canvas.Fill(Contour::Circle(place, radius), Ink::Radial(place, radius, {color, WithAlpha(color, 0)}));
  };
  // The two corner glows reach 0.6 each and their centres are 1.41 apart, so orange and blue don't
  // mix.
  glow({0, 1}, 0.6f, Rgb(0xff9000, 0.25f));
  glow({1, 0}, 0.6f, Rgb(0x2050ff, 0.25f));
  Dice dice(8);
  constexpr int kStars = 34;
  for (int star = 0; star < kStars; ++star) {
    const float angle = 2 * kPi * static_cast<float>(star) / kStars;
    // The angles are even steps of about 10.6 degrees; only the distance is random. From 0.3
    // outwards, and with stars of at most 0.075, the middle of the photo stays free.
    const Vec2 place = 0.5f + Vec2(glm::cos(angle), glm::sin(angle)) * dice.Between(0.3f, 0.56f);
    const float radius = dice.Between(0.025f, 0.075f);
    glow(place, 0.7f * radius, Rgb(0xffd060, 0.2f));
    canvas.Fill(Contour::Star(place, radius, 0.17f * radius, 4), kWhite);
  }
  return canvas.ToImage();
}

Image Heart() {
  const Contour heart = Contour::Heart({0.5f, 0.5f}, 0.38f);
  return Canvas(128, 128)
      .Fill(heart, Ink::Linear({0.5f, 0.9f}, {0.5f, 0.1f}, {Rgb(0xff8fbb), Rgb(0xff2f7d)}))
      .Stroke(heart, kWhite, 0.06f)
      .ToImage();
}

/// A lookup table that makes shadows teal and leaves highlights warm.
Image CinemaColors() {
  constexpr int kSteps = 16;
  Image table(kSteps * kSteps, kSteps);
  for (int y = 0; y < table.Height(); ++y) {
    for (int x = 0; x < table.Width(); ++x) {
      // The table is 16 tiles side by side: red runs across a tile, green down it, and blue from
      // tile to tile. At x = 37, y = 5 the colour is 5/15, 5/15, 2/15.
      const Vec3 color = Vec3(x % kSteps, y, x / kSteps) / float{kSteps - 1};
      const float light = glm::dot(color, Vec3(0.3f, 0.55f, 0.15f));
      // A colour must be both redder than blue and light enough, as either factor at 0 makes the
      // product 0. With red 0.4 above blue and a light of 0.63 warmth is 1, and no teal is mixed
      // in.
      const float warmth = Smooth(0, 0.22f, color.r - color.b) * Smooth(0.2f, 0.6f, light);
      const Vec3 teal = light * Vec3(0.5f, 0.95f, 1) + Vec3(0, 0.04f, 0.08f);
      table.At(x, y) = {glm::mix(glm::mix(color, teal, 0.8f), color * Vec3(1, 0.96f, 0.84f), warmth), 1};
    }
  }
  return table;
}

}  // namespace

void AddPhotoEffects(Workshop& workshop) {
  workshop.Add("Models/Prizes/PhotoBackdrop", [] { return Model("Sheet", Sheet({1, 1}), {Unlit("Backdrop")}); });
  workshop.Add("Photo/Backdrop", Backdrop);
  workshop.Add("Photo/Twinkle", Twinkle);
  workshop.Add("Photo/Heart", Heart);
  workshop.Add("Photo/CinemaColors", CinemaColors);
}

}  // namespace art
