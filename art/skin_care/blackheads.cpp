// Blackheads and their tweezer, in world units; and the patch of each nose that they grow on.

#include <fmt/format.h>

#include "heads/face_plan.h"
#include "heads/skull.h"
#include "kit/canvas.h"
#include "kit/snapshot.h"
#include "kit/solids.h"
#include "kit/uv.h"
#include "skin_care/skin_care.h"

namespace art {
namespace {

constexpr Color kDark = Rgb(0x35231c);
constexpr Color kSebum = Rgb(0xf6e0a0);

/// A dark cap on a pale plug, which is sunk in the skin below y = 0.
Mesh Plug(float radius, float length) {
  const Outline profile = Spline(Outline{{0, -length},
                                         {0.55f * radius, -0.85f * length},
                                         {0.95f * radius, -0.3f * length},
                                         {radius, 0.2f * radius},
                                         {0.7f * radius, 0.8f * radius},
                                         {0, 1.05f * radius}});
  return Lathe(profile, 14).Material("Plug").Tint([=](Vec3 point) {
    return Mix(kSebum, kDark, Smooth(0.3f * radius, 0.7f * radius, point.y));
  });
}

/// A flush on the skin round the pore, which fades outwards.
Mesh Flush(float radius, float strength) {
  const Outline profile = {{radius, 0.001f}, {0.7f * radius, 0.003f}, {0.4f * radius, 0.005f}, {0, 0.006f}};
  return Lathe(profile, 16).Material("Flush").Tint([=](Vec3 point) {
    return WithAlpha(kWhite, strength * Smooth(radius, 0.3f * radius, glm::length(Vec2(point.x, point.z))));
  });
}

Model Blackheads() {
  Model model({Glossy("Plug"), {"Flush", Rgb(0xd8483c, 0.99f), Shading::Skin}});
  model.Add("Major1", Plug(0.019f, 0.07f).Add(Flush(0.044f, 0.6f)));
  model.Add("Major2", Plug(0.0165f, 0.065f).Add(Flush(0.04f, 0.6f)));
  // One small blackhead brings a few specks along, which lie nearly in its own plane.
  const std::vector<Vec3> specks[] = {{{0.019f, 0, 0.008f}, {-0.01f, 0, -0.017f}},
                                      {{-0.018f, 0, 0.011f}, {0.004f, 0, 0.021f}, {0.014f, 0, -0.014f}}};
  for (int number = 1; const std::vector<Vec3>& places : specks) {
    const auto dot = [](float radius) { return Ellipsoid({radius, 0.7f * radius, radius}, 10).Tint(kDark); };
    Mesh cluster = dot(0.0058f);
    for (const Vec3& place : places) cluster.Add(dot(0.0036f).Move(place));
    model.Add(fmt::format("Small{}", number++), cluster.Material("Plug").Add(Flush(0.015f, 0.3f)));
  }
  return model;
}

/// Evenly spaced vertices on the front of each nose, all under the strip.
Model Noses() {
  Model model({Matte("Nose")});
  for (const HeadLook& look : HeadLooks()) {
    const Skull skull(look);
    Mesh nose = Surface(10, 9, [&](Vec2 uv) {
      const float half_width = glm::mix(0.055f + 0.03f * look.nose_width, 0.05f, uv.y);
      return skull.Front({(2 * uv.x - 1) * half_width, glm::mix(-0.33f, -0.2f, uv.y)});
    });
    // They lean towards the player, so that a plug on the nose's flank is not seen from the side.
    for (size_t i = 0; i < nose.VertexCount(); ++i) {
      nose.normals[i] = Direction(skull.NormalAt(nose.positions[i]) + 0.9f * kForward);
    }
    model.Add(look.name, ToBoneSpace(nose));
  }
  return model;
}

constexpr float kTweezerLength = 0.62f;

/// The sleeves' picture; v runs from the tips to the hinge.
Image Sleeve(int skin) {
  const std::vector<Color> grounds[] = {{Rgb(0x9d72f0), Rgb(0xc4a2ff)},
                                        {Rgb(0xff5f9e), Rgb(0xffa0c4)},
                                        {Rgb(0x3fc5f0), Rgb(0x5fe0a8), Rgb(0xffe066), Rgb(0xff7fb0)},
                                        {Rgb(0xe89a1c), Rgb(0xffe08a), Rgb(0xf0ae2e)}};
  constexpr float kLength = 8;
  Canvas canvas(64, 512);
  canvas.Fill(Contour::Rectangle({0, 0}, {1, kLength}), Ink::Linear({0, 0}, {0, kLength}, grounds[skin]));
  for (float y = 1.2f; y < kLength - 0.6f; y += 0.85f) {
    const Vec2 center{0.5f, y};
    const Contour marks[] = {Contour::Circle(center, 0.13f), Contour::Heart(center, 0.24f),
                             Contour::Star(center, 0.3f, 0.14f), Contour::Star(center, 0.34f, 0.1f, 4)};
    canvas.Fill(marks[skin], kWhite);
  }
  return canvas.ToImage();
}

/// The right arm, about the hinge: sprung steel that ends in a hooked point, in a soft sleeve.
Mesh Arm() {
  const Path spine = Spline(
      Path{{0.024f, 0, 0}, {0.04f, -0.035f, 0}, {0.05f, -0.12f, 0}, {0.044f, -0.3f, 0}, {0.012f, -kTweezerLength, 0}},
      8);
  Mesh arm = Tube(spine, {{0, 0.0035f}, {0.08f, 0.008f}, {0.25f, 0.013f}, {1, 0.013f}}, 12).Material("Steel");
  const Path grip = Trace(24, [&](float along) { return PointAlong(spine, glm::mix(0.27f, 0.86f, along)); });
  Mesh sleeve = Tube(grip, {{0, 0.017f}, {0.25f, 0.024f}, {1, 0.017f}}, 14).Material("Sleeve");
  MapUvs(sleeve, [&](Vec3 point) {
    const float along = (point.y - grip.front().y) / (grip.back().y - grip.front().y);
    return Vec2(0.5f + (point.x - PointAlong(grip, glm::clamp(along, 0.f, 1.f)).x) / 0.048f,
                glm::mix(0.03f, 0.97f, along));
  });
  return arm.Add(sleeve).Move({0, kTweezerLength, 0});
}

/// The tips are at the origin and the hinge is below them.
Model Tweezer(Texture sleeve) {
  Model model({Metal("Steel"), Glossy("Sleeve").Textured(std::move(sleeve))});
  Node& hinge = model.Add("Hinge", RoundedBox({0.062f, 0.1f, 0.036f}, 0.017f, 4).Material("Steel"));
  hinge.At({0, -kTweezerLength, 0});
  hinge.Add("RightArm", Arm());
  hinge.Add("LeftArm", Arm().MirrorX());
  return model;
}

void SaveTweezer(Output& output) {
  for (int skin = 0; skin < 4; ++skin) {
    const Texture sleeve{fmt::format("SkinCare/Tweezer{}", skin), Sleeve(skin)};
    const Model model = Tweezer(sleeve);
    output.Save(sleeve);
    output.Save(fmt::format("Icons/SkinCare/Tweezer{}", skin), Snapshot(model, {.roll = 40}));
    if (skin == 0) output.Save("Models/SkinCare/Tweezer", model);
  }
}

}  // namespace

void AddBlackheads(Workshop& workshop) {
  workshop.Add("Tweezer", SaveTweezer);
  workshop.Add("Models/SkinCare/Blackheads", Blackheads);
  workshop.Add("Models/SkinCare/Noses", Noses);
  workshop.Add("SkinCare/Plug", [] {
    return Snapshot(Model("Plug", Plug(0.017f, 0.06f), {Glossy("Plug")}), {.width = 96, .height = 96});
  });
}

}  // namespace art
