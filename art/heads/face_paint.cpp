/*
 * Paints the faces' pictures pixel by pixel from formulas. Each pixel's uv becomes a place on the
 * face or the iris, and soft marks are stacked there, set out by the same lip and lid curves that
 * place the geometry, so that paint and shape line up. The accessors at the end hold
 * function-local statics: the first call paints a whole set, later calls only look one up, and the
 * references stay valid for the rest of the run.
 */
#include "heads/face_paint.h"

#include <fmt/format.h>

#include <array>

#include "kit/noise.h"
#include "people/skin_tones.h"

namespace art {
namespace {

/// How far inside the lips' outline a place is, in head units; negative outside.
float InsideLips(Vec2 place) {
  // The least of three distances: to the top edge, the bottom edge and the corner. Past the corner
  // both heights fall to about 0, so without the third term the line where the lips meet would
  // count as an edge and a faint streak would run on over the cheek. At across = 1.2 that term is
  // -0.04.
  const float across = glm::abs(place.x) / (kMouthHalfWidth + 0.008f);
  const float above = place.y - LipLine(across);
  return glm::min(glm::min(UpperLipHeight(across) - above, LowerLipHeight(across) + above), (1 - across) * 0.2f);
}

/// 1 on the line where the lips meet, which deepens into the corners.
float OnLipLine(Vec2 place, float width) {
  const float across = glm::abs(place.x) / kMouthHalfWidth;
  return Bell(place.y, LipLine(across), width) * Smooth(1.1f, 0.98f, across);
}

/// Every mark multiplies the tone, so that it suits light and deep skin alike.
Color SkinColor(Vec2 place, bool is_man, Color tone) {
  place.x = glm::abs(place.x);
  Color color = tone;
  const auto glaze = [&color](unsigned hex, float amount) { color *= Mix(kWhite, Rgb(hex), amount); };
  const float rosy = is_man ? 0.4f : 1;

  if (is_man) {
    // The beard's upper edge lies near -0.46 in the middle, dips around x = 0.42 and climbs by
    // 0.14 towards the side. The tint is full from 0.08 below it and gone 0.06 above it.
    const float beard_line = -0.46f + 0.14f * Smooth(0.5f, 0.85f, place.x) - 0.08f * Bell(place.x, 0.42f, 0.14f);
    glaze(0xf0eaea,
          Smooth(0.06f, -0.08f, place.y - beard_line) * Smooth(1, 0.8f, place.x) * Smooth(-1.09f, -0.98f, place.y));
  }
  // The game's light is soft and frontal, so some of the modelling is painted in.
  glaze(0xecc4b8, 0.8f * Smooth(0.62f, 1.02f, glm::length((place - Vec2(0, -0.08f)) / Vec2(0.86f, 0.9f))) *
                      Smooth(-0.3f, 0.3f, place.y) * Smooth(1, 0.88f, glm::max(place.x, place.y + 0.1f)));
  glaze(0xe9bfb2, 0.55f * Bell(place, {0.105f, -0.12f}, {0.055f, 0.2f}));
  glaze(0xdfa596, 0.55f * Bell(place, {0.135f, kNoseTipY - 0.025f}, {0.025f, 0.045f}));
  color = Lighter(color, 0.16f * Bell(place, {0, kNoseTipY + 0.025f}, {0.035f, 0.03f}) +
                             0.06f * Bell(place, {0, -0.2f}, {0.03f, 0.12f}));
  glaze(0xffb4c0, 0.75f * rosy * Bell(place, {0.47f, -0.39f}, {0.19f, 0.125f}));
  glaze(0xffc8c4, 0.55f * Bell(place, {0, kNoseTipY - 0.01f}, {0.11f, 0.07f}));
  glaze(0xd99a8c, 0.55f * Bell(place, {0, kNoseTipY - 0.072f}, {0.1f, 0.028f}));
  glaze(0xa85c50, 0.75f * Bell(place, {0.058f, kNoseTipY - 0.062f}, {0.026f, 0.013f}));

  // The lids: a wash that deepens towards the lashes and the outer corner.
  const float along = (place.x - kInnerEyeCorner.x) / (kOuterEyeCorner.x - kInnerEyeCorner.x);
  // `along` stays unclamped so that the fades can run past both corners, but the lid line needs
  // the clamp, or it would go on sloping beyond the eye.
  const float above_lashes = place.y - ShutLidLine(glm::clamp(along, 0.f, 1.f)).y;
  const float beside_eye = Smooth(-0.2f, 0.15f, along) * Smooth(1.25f, 0.9f, along);
  glaze(0xe9b9b4,
        (is_man ? 0.4f : 0.65f) * Bell(place, {0.42f, 0.0f}, {0.24f, 0.15f}) * Smooth(-0.04f, 0.02f, above_lashes));
  glaze(0xd99c94, 0.7f * beside_eye * Bell(above_lashes, 0.f, 0.018f));

  glaze(is_man ? 0xf6c6c4 : 0xf7a9b4, Smooth(-0.005f, 0.008f, InsideLips(place)));
  glaze(0x9c4a4c, 0.8f * OnLipLine(place, 0.007f));
  glaze(0xe2b0a4, 0.45f * Bell(place, {0, kMouthY - 0.125f}, {0.11f, 0.025f}));
  glaze(0xd9a094, 0.6f * Bell(place, {kMouthHalfWidth + 0.012f, LipLine(1) + 0.004f}, {0.02f, 0.022f}));
  return WithAlpha(color, 1);
}

// Women's tones come first, then men's; the accessors index by that order. SkinColor works in head
// units, so a layout changes only the sharpness: 512 pixels over 2 units give 256 a unit, 256 over
// 0.76 about 337.
std::vector<Texture> PaintSkins(const std::string& name, const FaceLayout& layout, int size) {
  std::vector<Texture> pictures;
  for (bool is_man : {false, true}) {
    for (size_t tone = 0; tone < kSkinTones.size(); ++tone) {
      pictures.emplace_back(
          fmt::format("Faces/{}/{}{}", is_man ? "Men" : "Women", name, tone),
          Image(size, size, [&](Vec2 uv) { return SkinColor(layout.Point(uv), is_man, kSkinTones[tone]); }));
    }
  }
  return pictures;
}

Color EyeballColor(Vec2 uv, Color deep, Color bright) {
  constexpr float kIrisRadius = 0.148f;
  constexpr float kSoft = 0.018f;
  // Scaled so that the iris has radius 1; the picture's edge is then at 0.5 * 0.6 / 0.148, about
  // 2.03.
  const Vec2 place = (uv - 0.5f) * kEyeballPictureSize / kIrisRadius;
  const float radius = glm::length(place);
  // Sampling round a circle of radius 9 makes the noise change fast round the iris and slowly
  // outwards, which gives radial streaks with no seam where the angle wraps. The floor of 0.01
  // prevents a division by zero at the centre.
  const float fibres = Noise(Vec3(place / glm::max(radius, 0.01f) * 9.f, radius * 1.5f));

  // Light enters at the top and glows in the bottom of the iris.
  Color iris = Mix(deep, bright, Smooth(0.6f, -0.75f, place.y) * Smooth(0.3f, 0.7f, radius) + 0.14f * fibres);
  iris = Lighter(iris, 0.3f * Bell(place, {0.12f, -0.66f}, {0.42f, 0.16f}));
  iris = Mix(iris, Darker(deep, 0.6f), Smooth(0.8f, 0.99f, radius));
  // The pupil goes on after the glow and the dark rim and covers them: solid within 0.452, gone by
  // 0.508.
  iris = Mix(iris, Rgb(0x140c14), Smooth(0.49f + kSoft, 0.47f - kSoft, radius));
  const Color white = Mix(Rgb(0xffffff), Rgb(0xf3dcdc), Smooth(1.2f, 1.9f, radius));
  const Color color = Mix(iris, white, Smooth(1 - kSoft, 1 + kSoft, radius));

  const auto spot = [&](Vec2 center, float size) {
    return Smooth(size + kSoft, size - kSoft, glm::distance(place, center));
  };
  return Lighter(color, spot({-0.34f, 0.3f}, 0.21f) + 0.75f * spot({0.4f, -0.34f}, 0.085f));
}

Color LipsColor(Vec2 uv) {
  const Vec2 place = kLipsLayout.Point(uv);
  const float is_upper = Smooth(-0.004f, 0.004f, place.y - LipLine(glm::abs(place.x) / kMouthHalfWidth));
  Color color = Mix(kWhite, Rgb(0xecdfe2), is_upper);
  color *= Mix(kWhite, Rgb(0xd9bcc0), OnLipLine(place, 0.025f) * 0.7f);
  color *= Mix(kWhite, Rgb(0x9c6468), OnLipLine(place, 0.006f));
  return WithAlpha(color, Smooth(-0.003f, 0.006f, InsideLips(place)));
}

}  // namespace

const Texture& WholeFacePicture(bool is_man, int skin_tone) {
  static const std::vector<Texture> kPictures = PaintSkins("Skin", kWholeFaceLayout, 512);
  // `skin_tone` must lie between 0 and kSkinTones.size() - 1: `at` throws only past the end of the
  // whole list, and a woman's tone above that range would land among the men's.
  return kPictures.at(is_man * kSkinTones.size() + skin_tone);
}

const Texture& EyeAreaPicture(bool is_man, int skin_tone) {
  static const std::vector<Texture> kPictures = PaintSkins("EyeArea", kEyeLayout, 256);
  return kPictures.at(is_man * kSkinTones.size() + skin_tone);
}

const Texture& EyeballPicture(int iris) {
  static const std::vector<Texture> kPictures = [] {
    // Blue, green, brown, amber, teal and violet.
    constexpr std::array<std::array<unsigned, 2>, kIrisCount> kIrises = {{{0x1d4a92, 0x62bdf2},
                                                                          {0x1c5a38, 0x7cd07a},
                                                                          {0x3a1c12, 0xa05e30},
                                                                          {0x5e3210, 0xdb9e3e},
                                                                          {0x14585e, 0x58d2c4},
                                                                          {0x45387c, 0xa99be0}}};
    std::vector<Texture> pictures;
    pictures.reserve(kIrises.size());
    for (const auto& colors : kIrises) {
      // The size is read before the picture goes in, so the names run from Eye0 to Eye5, in step
      // with `iris`.
      pictures.emplace_back(fmt::format("Faces/Eye{}", pictures.size()),
                            Image(256, 256, [&](Vec2 uv) { return EyeballColor(uv, Rgb(colors[0]), Rgb(colors[1])); }));
    }
    return pictures;
  }();
  return kPictures.at(iris);
}

const Texture& LipsPicture() {
  static const Texture kPicture("Faces/Lips", Image(256, 256, LipsColor));
  return kPicture;
}

}  // namespace art
