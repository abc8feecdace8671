// The hand shower, and the foam that it rinses off.

#include "kit/solids.h"
#include "spa/spa.h"

namespace art {
namespace {

/// It sprays down from the origin.
Mesh Rose() {
  Mesh rose = Lathe(Spline(Outline{{0.13f, 0.01f}, {0.155f, 0.03f}, {0.13f, 0.075f}, {0.07f, 0.11f}, {0, 0.12f}}), 40);
  rose.Material("Body").Add(Torus(0.145f, 0.018f, 40).Move({0, 0.01f, 0}).Material("Chrome"));
  rose.Add(Ellipsoid({0.14f, 0.018f, 0.14f}, 32).Material("Plate"));
  for (const auto& [radius, count] : {std::pair{0.0f, 1}, {0.04f, 6}, {0.076f, 12}, {0.11f, 18}}) {
    const float depth = -0.017f + 0.6f * radius * radius;
    rose.Add(Sphere(0.0095f, 8).Move({radius, depth, 0}).RepeatAround(count).Material("Nozzle"));
  }
  return rose;
}

/// From the back of the rose along +x, to the hose's nut.
Mesh Handle() {
  const Path spine = Spline(Path{{0.04f, 0.065f, 0}, {0.18f, 0.085f, 0}, {0.33f, 0.05f, 0}, {0.52f, -0.04f, 0}});
  Mesh handle = Tube(spine, {{0, 0.05f}, {0.3f, 0.036f}, {0.75f, 0.048f}, {1, 0.036f}}, 20).Material("Body");
  const auto band = [&](float from, float to, float radius) {
    handle.Add(
        Sweep({PointAlong(spine, from), PointAlong(spine, to)}, {.radius = radius, .sides = 20}).Material("Chrome"));
  };
  band(0.33f, 0.38f, 0.041f);
  band(0.93f, 1, 0.042f);
  return handle.Add(
      Ellipsoid({0.04f, 0.02f, 0.012f}).Rotate(0, 0, -20).Move({0.34f, 0.046f, -0.041f}).Material("Plate"));
}

/// A ribbed hose that hangs from `start`, where it leaves along `way`, to below the screen.
Mesh Hose(Vec3 start, Vec3 way) {
  constexpr int kRibs = 110;
  const Path line = Resample(Spline(Path{start, start + way * 0.15f, start + Vec3{0.13f, -0.6f, 0},
                                         start + Vec3{0.08f, -1.4f, 0}, start + Vec3{0.3f, -2.6f, 0}}),
                             kRibs);
  Mesh hose;
  for (int rib = 0; rib < kRibs; ++rib) {
    hose.Add(Sweep({line[rib], glm::mix(line[rib], line[rib + 1], 0.5f), line[rib + 1]},
                   {.radius = {{0, 0.021f}, {0.5f, 0.027f}, {1, 0.021f}}, .up = kForward}));
  }
  return hose.Material("Chrome");
}

/// Posed as it is held: the rose sprays to the lower left, and shows some of its face.
Model Shower() {
  const Quat held = Euler(0, 0, -40) * Euler(30, 0, 0);
  Mesh shower = Rose().Add(Handle()).Rotate(held);
  shower.Add(Hose(held * Vec3{0.52f, -0.04f, 0}, held * Vec3{0.9f, -0.43f, 0}));
  return {"Shower",
          shower,
          {Glossy("Body", Rgb(0x4cc3f0)), Metal("Chrome"), Glossy("Plate"), Plastic("Nozzle", Rgb(0x2f86d6))}};
}

/// A clump about one and a half units across, with a clear bubble on it.
Model Foam() {
  struct Ball {
    Vec3 center;
    float radius;
    Color tint;
  };
  const Ball kBalls[] = {{{0, 0, 0.1f}, 0.5f, kWhite},
                         {{0.45f, 0.25f, 0}, 0.33f, Rgb(0xf1f9ff)},
                         {{-0.42f, 0.33f, 0.1f}, 0.3f, Rgb(0xfff2fb)},
                         {{-0.3f, -0.45f, -0.05f}, 0.34f, kWhite},
                         {{0.38f, -0.42f, 0.1f}, 0.24f, Rgb(0xf6f2ff)},
                         {{-0.05f, 0.28f, -0.35f}, 0.18f, kWhite}};
  Mesh foam;
  for (const Ball& ball : kBalls) {
    foam.Add(Sphere(ball.radius, ball.radius > 0.25f ? 12 : 8).Rotate(90, 0, 0).Move(ball.center).Tint(ball.tint));
  }
  foam.Material("Lather").Add(Sphere(0.23f, 14).Rotate(90, 0, 0).Move({0.3f, -0.15f, -0.5f}).Material("Bubble"));
  Material lather = Glossy("Lather", Rgb(0x98a0a0));
  lather.emissive = Rgb(0x62626c);
  Material bubble = Glass("Bubble", Rgb(0x9fdcff, 0.25f));
  bubble.emissive = Rgb(0x403050);
  return {"Foam", foam, {lather, bubble}};
}

}  // namespace

void AddShower(Workshop& workshop) {
  workshop.Add("Models/Spa/Shower", Shower);
  workshop.Add("Models/Spa/Foam", Foam);
}

}  // namespace art
