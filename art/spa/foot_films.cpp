// Dirt and dead skin on the foot, and the pad that scrubs it.

#include <fmt/format.h>

#include "kit/anatomy.h"
#include "kit/canvas.h"
#include "kit/noise.h"
#include "kit/ray_caster.h"
#include "kit/snapshot.h"
#include "kit/solids.h"
#include "kit/trim.h"
#include "kit/uv.h"
#include "leg/leg_shape.h"
#include "spa/spa.h"

namespace art {
namespace {

constexpr int kPictureSide = 512;

/// A film's picture is the foot as its tool's camera sees it, so that stamps look round and none of it is hidden.
struct View {
  float pitch;
  Vec3 center;
  /// The picture's side in metres.
  float span;

  Quat Turn() const { return Euler(pitch, 180, 0); }
  Vec2 UvOf(Vec3 point) const { return 0.5f + Vec2(glm::inverse(Turn()) * (point - center)) / span; }
  std::optional<RayHit> Look(const RayCaster& foot, Vec2 uv) const {
    return foot.Cast(center + Turn() * Vec3((uv - 0.5f) * span, -1), Turn() * kForward);
  }
  /// Paints what is seen of the foot, and a little beyond its outline.
  Image Paint(const RayCaster& foot, const std::function<Color(Vec2 uv, Vec3 point)>& color_at) const {
    return Image(kPictureSide, kPictureSide, [&](Vec2 uv) {
      constexpr float kBeyond = 2.0f / kPictureSide;
      for (const Vec2 shift : {Vec2(0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1)}) {
        if (const auto hit = Look(foot, uv + shift * kBeyond)) return color_at(uv, hit->position);
      }
      return kClear;
    });
  }
};

constexpr View kScrubView{38, {0.003f, 0.04f, 0.076f}, 0.18f};
constexpr View kFishView{58, {0.003f, 0.04f, 0.08f}, 0.17f};

struct Grime {
  Color film;
  Color patch;
  Color crust;
  Color specks;
};

constexpr Grime kGrimes[] = {
    {Rgb(0xb59b78), Rgb(0x66503a), Rgb(0x623e22), Rgb(0x3a2414)},  // Mud.
    {Rgb(0xa9a874), Rgb(0x66703f), Rgb(0x679a36), Rgb(0x3c5a22)},  // Moss.
    {Rgb(0x96909a), Rgb(0x57505e), Rgb(0x4f485a), Rgb(0x2c2733)},  // Soot.
};

Color GrimeAt(const Grime& grime, int seed, Vec2 uv, Vec3 point) {
  const float reach = Smooth(0.094f, 0.078f, point.y + 0.012f * Noise(uv * 9.f, seed));
  const float smear = FractalNoise(uv * Vec2(9, 5), 4, seed) + 0.5f * Smooth(0.035f, 0.005f, point.y);
  Color color =
      WithAlpha(Mix(grime.film, grime.patch, Smooth(-0.2f, 0.6f, smear)), 0.46f + 0.24f * Smooth(-0.4f, 0.6f, smear));
  color = Darker(color, 0.1f * Smooth(0.1f, 0.7f, Noise(uv * 170.f, seed)));

  // Splashes of three sizes, with ragged rims, run together where they meet.
  float splash = -1;
  for (const float cells : {6.5f, 15.f, 38.f}) {
    const Vec2 ragged{Noise(uv * cells * 3.2f, seed), Noise(uv * cells * 3.2f, seed + 1)};
    const NoiseCell cell = CellAt(uv * cells + 0.13f * ragged, seed);
    splash = -sdf::Union(-splash, (cell.distance - 0.8f * (cell.pick - 0.5f)) / cells, 0.008f);
  }
  const float lump = Smooth(-0.004f, 0.016f, splash);
  color = Over(WithAlpha(Mix(grime.specks, grime.crust, lump), Smooth(-0.002f, 0.002f, splash) * (0.5f + 0.5f * lump)),
               color);
  return WithAlpha(color, color.a * reach);
}

/// 0 where the dead skin has ended, below the ankle.
float DeadSkinReach(Vec3 point) { return Smooth(0.072f, 0.058f, point.y) * Smooth(-0.004f, 0.012f, point.z); }

Color FlakesAt(Vec2 uv, Vec3 point) {
  const NoiseCell flake = CellAt(uv * Vec2(30, 42) + 0.4f * Noise(uv * 48.f));
  const float crack = Smooth(0.13f, 0.02f, flake.edge) * Smooth(-0.6f, 0.3f, Noise(uv * 20.f, 5));
  const Color horn = Mix(Rgb(0xe3c788), Rgb(0xfaf0d4), 0.3f + 0.5f * flake.pick + 0.6f * Noise(uv * 8.f, 3));
  return WithAlpha(Mix(horn, Rgb(0xb08250), 0.75f * crack), (0.9f - 0.25f * crack) * DeadSkinReach(point));
}

/// An even net over the dead skin, of which each vertex is one fish's bite.
Mesh Bites(const RayCaster& foot) {
  constexpr int kKnots = 46;
  Mesh net;
  std::vector<bool> on_skin;
  for (int knot = 0; knot < kKnots * kKnots; ++knot) {
    const int row = knot / kKnots;
    const Vec2 uv = Vec2(knot % kKnots + 0.5f * (row % 2), row) / float{kKnots};
    const auto hit = kFishView.Look(foot, uv);
    net.AddVertex(hit ? hit->position : Vec3(0), uv);
    on_skin.push_back(hit && DeadSkinReach(hit->position) > 0.05f);
  }
  const auto join = [&](uint32_t a, uint32_t b, uint32_t c) {
    if (on_skin[a] && on_skin[b] && on_skin[c]) net.AddTriangle(a, b, c);
  };
  for (uint32_t knot = 0; knot + kKnots + 1 < net.VertexCount(); ++knot) {
    join(knot, knot + kKnots, knot + 1);
    join(knot + 1, knot + kKnots, knot + kKnots + 1);
  }
  return net.Compact();
}

Mesh Mapped(Mesh mesh, const View& view) {
  Trim(mesh, [&](Vec3 point) { return view.UvOf(point).y - 0.995f; });
  return MapUvs(mesh, [&](Vec3 point) { return view.UvOf(point); });
}

void MakeFilms(Output& output) {
  const auto below_calf = [](Vec3 point) { return point.y < 0.135f; };
  Mesh foot = WorkingLegMesh(kLegTriangles).KeepWhere(below_calf);
  const RayCaster caster(foot);
  ShadeClefts(foot, WorkingLeg(), 0.006f, 0.3f).Inflate(0.00005f);

  Model model({Matte("Film")});
  model.Add("DeadSkin", Mapped(foot, kFishView));
  // A little fat, so that the pad works right up to the foot's outline and between the toes.
  model.Add("DirtCollider",
            Mapped(WorkingLeg().Inflate(0.007f).ToMesh(1500, 0.005f).KeepWhere(below_calf), kScrubView));
  model.Add("Bites", Bites(caster));
  output.Save("Models/Spa/FootFilms", model);

  for (int pattern = 0; pattern < std::ssize(kGrimes); ++pattern) {
    const auto grime_at = [pattern](Vec2 uv, Vec3 point) { return GrimeAt(kGrimes[pattern], 7 * pattern, uv, point); };
    output.Save(fmt::format("Spa/Dirt{}", pattern + 1), kScrubView.Paint(caster, grime_at));
  }
  output.Save("Spa/DeadSkin", kFishView.Paint(caster, FlakesAt));
}

/// Round bubbles of all sizes. Red: how readily each forms. Green: the light on it.
Image Suds() {
  Canvas canvas(2 * kPictureSide, 2 * kPictureSide, kBlack);
  // Those on top form first, so that lather ends in whole bubbles.
  constexpr int kBubbles = 7000;
  Dice dice(2);
  for (int bubble = 0; bubble < kBubbles; ++bubble) {
    const Vec2 center{dice.Between(0, 1), dice.Between(0, 1)};
    const float radius = 0.006f + 0.011f * glm::pow(dice.Between(0, 1), 3.f);
    const float rank = (static_cast<float>(bubble) + 1) / kBubbles;
    const Ink dome = Ink::Radial(center + Vec2(-0.3f, 0.3f) * radius, 1.3f * radius,
                                 {Color(rank, 1, 0, 1), Color(rank, 0.8f, 0, 1), Color(rank, 0, 0, 1)});
    canvas.Fill(Contour::Circle(center, radius), dome);
  }
  return canvas.ToImage();
}

Image Pores(Color sponge, Color hole) {
  return {256, 256, [=](Vec2 uv) {
            const NoiseCell pore = CellAt(uv * 13.f);
            return Mix(sponge, hole, Smooth(0.34f * pore.pick + 0.08f, 0.34f * pore.pick - 0.03f, pore.distance));
          }};
}

/// A sponge under a soft grip. It rubs with its underside, which is at the origin.
Model ScrubPad(const Texture& pores) {
  Model model({Matte("Sponge").Textured(pores), Glossy("Grip", Rgb(0xff7fb2)), Plastic("Trim", Rgb(0xfffaf5)),
               Glossy("Foam", Rgb(0xf6fbff))});

  Mesh pad = Shape::Cylinder({0, 0.048f, 0}, 0.135f, 0.096f, 0.036f)
                 .Scale({1.45f, 1, 1})
                 .Displace([](Vec3 point) { return 0.003f * Noise(point * 38.f); }, 0.003f)
                 .ToMesh(1500);
  MapBox(pad, 0.3f).Material("Sponge");
  const Outline cushion = Spline(Outline{{0, 0}, {0.118f, 0}, {0.124f, 0.022f}, {0.095f, 0.05f}, {0, 0.062f}});
  pad.Add(Lathe(cushion, 40).Scale({1.48f, 1, 1}).Move({0, 0.1f, 0}).Material("Grip"));
  pad.Add(Torus(0.122f, 0.012f, 48).Scale({1.47f, 1, 1}).Move({0, 0.099f, 0}).Material("Trim"));
  pad.Add(Extrude(HeartOutline(0.115f), 0.026f, 0.011f).Rotate(90, 0, 0).Move({0, 0.162f, 0}).Material("Trim"));

  Dice dice(3);
  for (int bubble = 0; bubble < 30; ++bubble) {
    const float degrees = (bubble % 2 == 0 ? 245 : 115) + dice.Between(-38, 38);
    const Vec3 place = Euler(0, degrees, 0) * kForward * Vec3(0.195f, 1, 0.135f) + kUp * dice.Between(0, 0.035f);
    pad.Add(Sphere(dice.Between(0.011f, 0.027f), 10).Move(place).Material("Foam"));
  }
  pad.AddShape("Scrub_BS", [](Vec3 point) {
    const float bulge = 1 + 0.12f * Smooth(0.11f, 0.03f, point.y);
    return Vec3(point.x * bulge, point.y - 0.4f * glm::clamp(point.y, 0.f, 0.09f), point.z * bulge);
  });
  model.Add("Pad", pad);
  return model;
}

/// With the sponges that the skin offer has for it.
void MakeScrubPad(Output& output) {
  const std::array<Texture, 3> sponges{{{"Spa/Sponge0", Pores(Rgb(0xffe066), Rgb(0xeba52c))},
                                        {"Spa/Sponge1", Pores(Rgb(0xff4466), Rgb(0xffe9a8))},
                                        {"Spa/Sponge2", Pores(Rgb(0x35c4f0), Rgb(0xe6fcff))}}};
  output.Save("Models/Spa/ScrubPad", ScrubPad(sponges[0]));
  for (const Texture& sponge : sponges) {
    output.Save(sponge);
    output.Save("Icons/" + sponge.path,
                Snapshot(ScrubPad(sponge), {.width = 384, .height = 384, .pitch = -26, .roll = 14}));
  }
}

}  // namespace

void AddFootFilms(Workshop& workshop) {
  workshop.Add("Foot films", MakeFilms);
  workshop.Add("Spa/Suds", Suds);
  workshop.Add("Scrub pad", MakeScrubPad);
}

}  // namespace art
