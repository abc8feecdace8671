// The lip filler's cup: a soft dome on a thick rim, with a heart to squeeze. It faces +z.

#include "heads/face_plan.h"
#include "kit/solids.h"
#include "skin_care/fitting.h"
#include "skin_care/skin_care.h"

namespace art {
namespace {

constexpr Vec2 kMiddle{0, -0.615f};
constexpr float kHalfWidth = 0.3f;
constexpr float kDomeHeight = 0.17f;
constexpr float kRimRadius = 0.026f;

/// The rim in the front view, a generous pair of lips; `turn` runs once round from 0 to 1.
Vec2 RimPoint(float turn) {
  const float across = glm::cos(2 * kPi * turn);
  const float up = glm::sin(2 * kPi * turn);
  const float height = up > 0 ? 0.165f - 0.032f * Bell(across, 0.f, 0.2f) : 0.18f;
  return kMiddle + Vec2(across * kHalfWidth, up * height * (1 - 0.28f * across * across) + 0.03f * across * across);
}

void SaveCup(Output& output) {
  const std::vector<Skull> skulls = SkullsWhere([](const HeadLook&) { return true; });
  const float front = Foremost(skulls, {0, -0.55f}) + 0.05f;
  const auto on_face = [&](Vec2 place) { return Vec3(place, front - 1.1f * place.x * place.x); };
  const Fitting fitting{{kMiddle, front}, kHalfWidth + kRimRadius};

  Path rim = Trace(72, [&](float turn) { return on_face(RimPoint(turn)); });
  rim.pop_back();
  Mesh cup = Sweep(rim, {.radius = kRimRadius, .sides = 12, .up = kForward, .closed = true}).Material("Rim");
  const Vec3 top = on_face(kMiddle) + kForward * kDomeHeight;
  cup.Add(Extrude(HeartOutline(0.13f), 0.06f, 0.025f).Move(top + kForward * 0.02f).Material("Rim"));
  cup.Add(Surface(72, 14, [&](Vec2 uv) {
            const float rise = uv.y * kPi / 2;
            return on_face(glm::mix(kMiddle, RimPoint(uv.x), glm::cos(rise))) + kForward * kDomeHeight * glm::sin(rise);
          }).Material("Dome"));
  cup.Deform([&](Vec3 point) { return fitting.ToStrip(point); });

  Material dome = Glossy("Dome", Rgb(0xffd9f4));
  dome.emissive = Rgb(0x301c38);
  output.Save("Models/SkinCare/LipCup", fitting.Worn("Strip", cup, {Glossy("Rim", Rgb(0x9a5cf0)), dome}));
  output.Save("Models/SkinCare/LipCupPlace", fitting.Place(rim, 0.012f));
}

}  // namespace

void AddCup(Workshop& workshop) { workshop.Add("Lip cup", SaveCup); }

}  // namespace art
