#include "heads/hair_styles.h"

#include <algorithm>
#include <stdexcept>

#include "heads/face_plan.h"
#include "heads/hair_dresser.h"
#include "kit/solids.h"

namespace art {
namespace {

/// A guide written as (around, up, height) for each point; `side` -1 mirrors it.
Path Guide(float side, const Path& places) {
  Path guide;
  for (Vec3 place : places) guide.push_back(OverScalp(side * place.x, place.y, place.z));
  return guide;
}

/// Hair that falls from a parting across the forehead, and is tucked away behind the ear. `parting` is in degrees
/// towards `side`, so the fuller half of a side parting has a negative one.
void Curtain(HairDresser& dresser, float side, float parting, float volume) {
  const float dip = parting < 0 ? 4 : 0;
  dresser.Comb({Guide(side, {{parting, 36, 0},
                             {parting * 0.4f + 17, 35 - dip, 0.07f},
                             {43, 23 - dip, 0.07f},
                             {67, 7, 0.06f},
                             {94, 3, 0.05f},
                             {122, 0, 0}}),
                Guide(side, {{parting * 1.2f, 50, 0.02f},
                             {parting * 0.4f + 24, 48, 0.07f + volume},
                             {54, 35, 0.06f + volume},
                             {78, 21, 0.05f + volume},
                             {103, 15, 0.07f},
                             {128, 12, 0}}),
                Guide(side, {{parting * 2, 68, 0.03f},
                             {parting * 0.4f + 44, 65, 0.06f + volume},
                             {76, 50, 0.06f + volume},
                             {98, 37, 0.04f + volume},
                             {118, 30, 0.07f},
                             {138, 26, 0}})},
               {.locks = 5, .steps = 14, .width = {{0, 1.3f}, {0.3f, 1.55f}, {0.85f, 1.4f}, {1, 0.6f}}});
}

/// A loose wisp in front of the ear.
void Wisp(HairDresser& dresser, float side) {
  dresser.Lock(Guide(side, {{60, 20, 0.03f}, {66, 2, 0.07f}, {67, -18, 0.05f}, {63, -32, 0.07f}, {65, -42, 0.13f}}),
               {{0, 0.05f}, {0.3f, 0.045f}, {0.7f, 0.025f}, {1, 0}});
}

Mesh Bun() {
  HairDresser dresser;
  const Vec3 tie = OverScalp(180, 72, 0.04f);
  dresser.Gather(70, 290, tie, 14, 0.03f);
  dresser.Gather(-70, 70, tie, 7, 0.03f);
  Curtain(dresser, 1, -18, 0.08f);
  Curtain(dresser, -1, 18, 0.06f);
  const Vec3 axis = glm::normalize(Vec3(0, 1, -0.32f));
  dresser.Bun(tie + axis * 0.36f, axis, 0.45f, 8);
  dresser.Band(tie + axis * 0.1f, axis, 0.3f, 0.07f);
  return dresser.Finish();
}

/// Hair that falls from the crown behind the ears. `fall_at` gives the three hanging points for an angle round.
void Mane(HairDresser& dresser, float side, const std::function<Path(float)>& fall_at, const Combing& combing) {
  std::vector<Path> guides;
  for (float share : {0.f, 0.33f, 0.67f, 1.f}) {
    const float around = glm::mix(112.f, 182.f, share);
    Path guide = Guide(1, {{180 * Smooth(0, 0.2f, share), glm::mix(80.f, 66.f, share), 0.03f},
                           {glm::mix(92.f, 182.f, share), glm::mix(55.f, 44.f, share), 0.12f},
                           {glm::mix(106.f, 182.f, share), 20, 0.13f},
                           {around + 4 * (1 - share), -10, 0.14f}});
    for (Vec3 point : fall_at(around)) guide.push_back(point);
    guides.push_back(side > 0 ? guide : MirroredX(guide));
  }
  dresser.Comb(guides, combing);
}

/// A point of hanging hair, on an oval round the neck.
Vec3 Hanging(float around, float y, float radius) {
  return Euler(0, around, 0) * kForward * radius + Vec3(0, y, -0.08f);
}

Mesh Waves() {
  HairDresser dresser;
  for (float side : {1.f, -1.f}) {
    const auto fall = [](float around) {
      return Path{Hanging(around, -0.5f, 1), Hanging(around + 3, -0.85f, 0.9f), Hanging(around - 3, -1.2f, 1.08f),
                  Hanging(around + 5, -1.55f, 0.95f), Hanging(around, -1.9f, 1.06f)};
    };
    Mane(dresser, side, fall, {.locks = 7, .steps = 24, .roundness = 0.6f, .raggedness = 0.08f});
    Curtain(dresser, side, side * 20, 0.11f);
    for (float inward : {0.f, 0.2f, 0.38f}) {
      const auto at = [&](float x, float y) { return Vec3(side * (x - inward), y, -0.3f - 0.6f * inward); };
      dresser.Lock(
          {at(0.7f, 0), at(0.8f, -0.5f), at(0.7f, -0.85f), at(0.86f, -1.2f), at(0.76f, -1.5f), at(0.84f, -1.75f)},
          {{0, 0.12f}, {0.5f, 0.19f}, {0.8f, 0.15f}, {1, 0}}, 0.9f, 18);
    }
  }
  return dresser.Finish();
}

Mesh Bob() {
  HairDresser dresser;
  for (float side : {1.f, -1.f}) {
    const auto fall = [](float around) {
      return Path{Hanging(around, -0.45f, 1.04f), Hanging(around - 6, -0.8f, 0.96f),
                  Hanging(around - 10, -1.0f, 0.68f)};
    };
    Mane(dresser, side, fall, {.locks = 7, .steps = 18, .width = {{0, 1.5f}, {0.85f, 1.6f}, {1, 0.7f}}});
    dresser.Comb(
        {Guide(side, {{20, 78, 0.03f}, {38, 56, 0.13f}, {50, 32, 0.12f}, {64, 8, 0.08f}, {68, -22, 0.04f}}),
         Guide(side, {{90, 84, 0.03f}, {70, 58, 0.13f}, {74, 34, 0.13f}, {84, 13, 0.11f}, {100, 2, 0.07f}}),
         Guide(side, {{150, 80, 0.03f}, {104, 56, 0.13f}, {102, 32, 0.14f}, {112, 10, 0.13f}, {122, -12, 0.1f}})},
        {.locks = 5});
    for (float inward : {0.f, 0.22f}) {
      const auto at = [&](float x, float y, float z) { return Vec3(side * (x - inward), y, z - inward); };
      dresser.Lock({at(0.7f, 0, -0.4f), at(0.8f, -0.5f, -0.32f), at(0.72f, -0.84f, -0.2f), at(0.52f, -0.98f, -0.02f)},
                   {{0, 0.12f}, {0.5f, 0.2f}, {0.8f, 0.15f}, {1, 0}}, 0.8f);
    }
  }
  std::vector<Path> fringe;
  for (float around : {-50.f, -25.f, 0.f, 25.f, 50.f}) {
    fringe.push_back(
        Guide(1, {{around, 82, 0.03f}, {around * 0.9f, 60, 0.12f}, {around * 0.95f, 38, 0.12f}, {around, 18, 0.04f}}));
  }
  dresser.Comb(
      fringe,
      {.locks = 8, .steps = 12, .width = {{0, 1.6f}, {0.75f, 1.5f}, {0.93f, 1.1f}, {1, 0.45f}}, .raggedness = 0.025f});
  return dresser.Finish();
}

/// Hair parted down the middle and drawn to a tie on each side.
void PartAndGather(HairDresser& dresser, float side, Vec3 tie_place) {
  std::vector<Path> guides;
  for (float up : {58.f, 85.f, 112.f, 140.f, 170.f, 200.f, 228.f}) {
    const Vec3 root = OverScalp(0, up, 0.02f);
    const Vec3 tie = OverScalp(side * tie_place.x, tie_place.y, tie_place.z);
    guides.push_back(Trace(4, [&](float along) {
      return LiftedOverScalp(glm::mix(root, tie, along), 0.025f + 0.075f * glm::sin(along * 2.8f));
    }));
  }
  dresser.Comb(guides, {.locks = 9, .steps = 10, .width = {{0, 1.3f}, {1, 2}}});
}

Mesh Braids() {
  HairDresser dresser;
  for (float side : {1.f, -1.f}) {
    PartAndGather(dresser, side, {122, -28, 0.05f});
    Curtain(dresser, side, 0, 0.07f);
    const auto at = [side](float x, float y, float z) { return Vec3(side * x, y, z); };
    dresser.Braid(
        {at(0.66f, -0.15f, -0.5f), at(0.72f, -0.7f, -0.25f), at(0.72f, -1.2f, 0.22f), at(0.72f, -1.75f, 0.6f)},
        {{0, 0.2f}, {1, 0.135f}}, 10);
    const Vec3 tie = at(0.72f, -1.75f, 0.6f);
    dresser.Band(tie, {0, -1, 0.4f}, 0.08f, 0.05f);
    dresser.Tail({tie, at(0.73f, -1.95f, 0.69f), at(0.79f, -2.2f, 0.76f)}, {{0, 0.07f}, {0.4f, 0.15f}, {1, 0.08f}}, 3,
                 40);
  }
  return dresser.Finish();
}

/// Calls `visit` with `count` directions spread evenly over a ball.
void ForEachDirection(int count, const std::function<void(Vec3)>& visit) {
  constexpr float kGoldenDegrees = 137.5078f;
  for (int i = 0; i < count; ++i) {
    const float y = 1 - (2 * i + 1.f) / count;
    visit(Euler(0, kGoldenDegrees * i, 0) * Vec3(0, y, Arch(y, 0.5f)));
  }
}

Mesh Puff() {
  constexpr Vec3 kCenter{0, 1.12f, -0.38f};
  constexpr Vec3 kRadii{0.86f, 0.62f, 0.72f};
  HairDresser dresser;
  const Vec3 tie = OverScalp(180, 70, 0.02f);
  dresser.Gather(-180, 180, tie, 20, 0);
  dresser.Add(Ellipsoid(kRadii, 12).Move(kCenter).Tint(Rgb(0xb0b0b0)));
  ForEachDirection(150, [&](Vec3 direction) {
    if (direction.y > -0.8f) dresser.Curl(kCenter + direction * kRadii, direction, 0.16f);
  });
  dresser.Band({0, 0.8f, -0.24f}, {0, 1, -0.5f}, 0.66f, 0.085f);
  return dresser.Finish();
}

Mesh Ponytail() {
  HairDresser dresser;
  const Vec3 tie = OverScalp(180, 58, 0.04f);
  dresser.Gather(-66, 66, tie, 8, 0.1f);
  dresser.Gather(66, 294, tie, 14, 0.03f);
  dresser.Comb({Guide(-1, {{-26, 35, 0}, {-2, 33, 0.09f}, {28, 25, 0.09f}, {52, 12, 0.08f}, {68, -14, 0.06f}}),
                Guide(-1, {{-32, 46, 0.05f}, {0, 47, 0.2f}, {36, 38, 0.19f}, {61, 22, 0.14f}, {75, -2, 0.08f}}),
                Guide(-1, {{-40, 58, 0.08f}, {4, 62, 0.2f}, {50, 52, 0.19f}, {74, 34, 0.14f}, {88, 12, 0.07f}})},
               {.locks = 4, .roundness = 0.55f});
  Wisp(dresser, 1);
  const Vec3 axis = glm::normalize(Vec3(0.1f, 1, -0.55f));
  dresser.Band(tie + axis * 0.14f, axis, 0.19f, 0.085f);
  dresser.Tail({tie,
                tie + axis * 0.42f,
                {0.35f, 1.35f, -1.2f},
                {0.72f, 0.6f, -1.35f},
                {0.8f, -0.3f, -1.05f},
                {0.82f, -0.95f, -0.85f},
                {1.05f, -1.4f, -0.85f}},
               {{0, 0.15f}, {0.08f, 0.2f}, {0.35f, 0.42f}, {0.7f, 0.33f}, {1, 0.1f}}, 8, 110);
  return dresser.Finish();
}

Mesh TwinBuns() {
  HairDresser dresser;
  for (float side : {1.f, -1.f}) {
    constexpr Vec3 kTie{108, 50, 0.04f};
    const Vec3 tie = OverScalp(side * kTie.x, kTie.y, kTie.z);
    const Vec3 axis = glm::normalize(Vec3(side * 0.62f, 0.78f, -0.15f));
    PartAndGather(dresser, side, kTie);
    dresser.Gather(side * 66, side * 170, tie, 6, 0.02f);
    Curtain(dresser, side, 0, 0.05f);
    Wisp(dresser, side);
    dresser.Bun(tie + axis * 0.34f, axis, 0.38f, 7);
    dresser.Band(tie + axis * 0.12f, axis, 0.25f, 0.06f);
  }
  return dresser.Finish();
}

Mesh Chignon() {
  HairDresser dresser;
  for (float side : {1.f, -1.f}) {
    PartAndGather(dresser, side, {150, -30, 0.05f});
    Curtain(dresser, side, -side * 24, 0.13f);
  }
  Wisp(dresser, -1);
  const Vec3 axis = glm::normalize(Vec3(0.75f, -0.45f, -0.6f));
  const Vec3 tie = OverScalp(135, -36, 0.03f);
  dresser.Bun(tie + axis * 0.26f, axis, 0.44f, 8);
  dresser.Band(tie + axis * 0.04f, axis, 0.32f, 0.06f);
  return dresser.Finish();
}

/// Short hair over the ears and at the back, brushed down and backwards.
void ShortSides(HairDresser& dresser) {
  for (float side : {1.f, -1.f}) {
    dresser.Comb({Guide(side, {{74, -8, 0}, {80, 4, 0.04f}, {98, 5, 0.04f}, {118, -14, 0.02f}}),
                  Guide(side, {{60, 14, 0}, {80, 19, 0.06f}, {104, 16, 0.06f}, {130, 2, 0.03f}}),
                  Guide(side, {{44, 30, 0}, {72, 38, 0.08f}, {106, 36, 0.08f}, {138, 22, 0.04f}})},
                 {.locks = 5, .steps = 9, .roundness = 0.35f});
  }
  std::vector<Path> back;
  for (float around : {112.f, 146.f, 180.f, 214.f, 248.f}) {
    back.push_back(Guide(1, {{around, 62, 0.04f},
                             {around, 28, 0.08f},
                             {around, -8, 0.06f},
                             {glm::mix(around, 180.f, 0.25f), Hairline(glm::mix(around, 180.f, 0.25f)), 0.02f}}));
  }
  dresser.Comb(back, {.locks = 9, .steps = 10, .roundness = 0.3f, .raggedness = 0.06f});
}

Mesh Quiff() {
  HairDresser dresser(0.04f);
  ShortSides(dresser);
  dresser.Comb({Guide(1, {{-44, 28, -0.01f}, {-44, 38, 0.13f}, {-58, 50, 0.14f}, {-100, 54, 0.1f}, {-140, 42, 0.06f}}),
                Guide(1, {{-15, 36, -0.01f}, {-10, 44, 0.19f}, {-8, 62, 0.2f}, {-110, 80, 0.14f}, {-168, 54, 0.07f}}),
                Guide(1, {{15, 36, -0.01f}, {20, 44, 0.19f}, {36, 60, 0.2f}, {110, 72, 0.14f}, {164, 52, 0.07f}}),
                Guide(1, {{44, 28, -0.01f}, {50, 36, 0.13f}, {68, 44, 0.14f}, {104, 48, 0.1f}, {138, 40, 0.06f}})},
               {.locks = 8, .roundness = 0.6f});
  for (float around : {-30.f, -16.f, -2.f, 12.f, 26.f}) {
    const float height = 0.36f - 0.0001f * around * around;
    dresser.Lock(Guide(1, {{around, Hairline(around) + 3, -0.02f},
                           {around + 2, 40, 0.17f},
                           {around + 12, 50, height},
                           {around * 1.2f + 36, 61, height + 0.06f}}),
                 {{0, 0.1f}, {0.35f, 0.16f}, {0.7f, 0.125f}, {1, 0}}, 0.7f);
  }
  return dresser.Finish();
}

Mesh Curls() {
  HairDresser dresser(0.035f);
  ForEachDirection(420, [&](Vec3 direction) {
    const float around = glm::degrees(glm::atan(direction.x, direction.z));
    const float up = glm::degrees(glm::asin(direction.y));
    if (up < glm::max(Hairline(around) + 6, 14.f)) return;
    dresser.Curl(OverScalp(around, up, 0.17f * Smooth(15, 62, up) * Smooth(0, 22, up - Hairline(around))), direction,
                 0.125f);
  });
  dresser.Add(Surface(20, 6, [](Vec2 uv) {
    return OverScalp(360 * uv.x, glm::mix(40.f, 90.f, uv.y), 0.15f * Smooth(0, 0.45f, uv.y));
  }));
  return dresser.Finish();
}

Mesh Swept() {
  HairDresser dresser(0.04f);
  ShortSides(dresser);
  dresser.Comb({Guide(1, {{-30, 35, 0}, {-20, 37, 0.12f}, {-4, 31, 0.13f}, {12, 19, 0.06f}}),
                Guide(1, {{-38, 48, 0.03f}, {-10, 52, 0.19f}, {24, 39, 0.18f}, {46, 17, 0.07f}}),
                Guide(1, {{-66, 62, 0.04f}, {0, 72, 0.19f}, {56, 52, 0.18f}, {74, 20, 0.11f}}),
                Guide(1, {{-120, 62, 0.04f}, {170, 82, 0.17f}, {108, 56, 0.16f}, {108, 24, 0.11f}}),
                Guide(1, {{-160, 56, 0.04f}, {176, 56, 0.13f}, {152, 42, 0.13f}, {144, 18, 0.09f}})},
               {.locks = 11,
                .width = {{0, 1.5f}, {0.6f, 1.5f}, {0.85f, 0.9f}, {1, 0}},
                .roundness = 0.55f,
                .raggedness = 0.08f});
  dresser.Comb({Guide(-1, {{31, 35, 0}, {42, 33, 0.1f}, {54, 22, 0.1f}, {62, 8, 0.05f}}),
                Guide(-1, {{60, 60, 0.04f}, {72, 50, 0.14f}, {80, 35, 0.14f}, {88, 17, 0.1f}}),
                Guide(-1, {{158, 57, 0.04f}, {142, 46, 0.12f}, {134, 32, 0.12f}, {134, 14, 0.09f}})},
               {.locks = 7, .steps = 9, .roundness = 0.5f, .raggedness = 0.1f});
  return dresser.Finish();
}

struct HairStyle {
  const char* name;
  Mesh (*dress)();
  Color ribbon = kWhite;
};

constexpr HairStyle kStyles[] = {{"Bun", Bun, Rgb(0xff8fb4)},
                                 {"Waves", Waves},
                                 {"Bob", Bob},
                                 {"Braids", Braids, Rgb(0x6fd6c0)},
                                 {"Puff", Puff, Rgb(0xffc44d)},
                                 {"Ponytail", Ponytail, Rgb(0xb48cf2)},
                                 {"TwinBuns", TwinBuns, Rgb(0x7fdcd0)},
                                 {"Chignon", Chignon, Rgb(0xfff0e0)},
                                 {"Quiff", Quiff},
                                 {"Curls", Curls},
                                 {"Swept", Swept}};

/// Fine strands along v, darker at the roots.
const Texture& StrandsPicture() {
  static const Texture kPicture("Hair/Strands", Image(256, 256, [](Vec2 uv) {
                                  const float strands = TilingNoise(uv, {26, 1}, 2);
                                  return Color(
                                      Vec3(glm::min(0.86f + 0.08f * Smooth(0, 0.45f, uv.y) + 0.1f * strands, 1.f)), 1);
                                }));
  return kPicture;
}

}  // namespace

Model Hair(const std::string& style, Color color) {
  const auto found = std::ranges::find(kStyles, style, &HairStyle::name);
  if (found == std::end(kStyles)) throw std::invalid_argument("no hair style " + style);
  return {"Hair",
          ToBoneSpace(found->dress()),
          {{"Hair", color, Shading::Hair, 0.42f, StrandsPicture()}, Cloth("Ribbon", found->ribbon)}};
}

}  // namespace art
