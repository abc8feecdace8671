// A beard is saved as its roots: a tiny triangle for each tuft, whose first corner has the place, the skin's normal and
// (as u) the length.

#include <fmt/format.h>

#include <algorithm>

#include "grooming/grooming.h"
#include "heads/face_plan.h"
#include "heads/skull.h"
#include "kit/noise.h"

namespace art {
namespace {

/// The length of hair at a point of the +x half of the face, or 0.
using BeardStyle = float (*)(Vec3);

bool IsMoustache(Vec3 point) {
  const float above_lip = point.y + 0.47f + 1.3f * point.x * point.x * Smooth(0.1f, 0.3f, point.x);
  return point.x < 0.33f && glm::abs(above_lip) < 0.035f;
}

/// Whether a point lies below a cheek line that runs from the corner of the mouth to the ear, `drop` lower than usual.
bool IsOnJaw(Vec3 point, float drop) {
  const float cheek_line = -0.56f + 0.36f * Smooth(0.42f, 0.85f, point.x) - drop * Smooth(0.85f, 0.6f, point.x);
  const bool is_mouth = glm::length((Vec2(point) - Vec2(0, -0.56f)) / Vec2(0.3f, 0.165f)) < 1;
  return point.y < cheek_line && point.z > 0.1f && !is_mouth;
}

float Full(Vec3 point) {
  if (IsMoustache(point)) return 0.62f;
  return IsOnJaw(point, 0) ? glm::mix(0.7f, 1.25f, Smooth(-0.4f, -1, point.y)) : 0;
}

float Woodsman(Vec3 point) {
  if (IsMoustache(point)) return 0.7f;
  return IsOnJaw(point, -0.05f) ? 0.75f + 1.15f * Smooth(-0.55f, -1.05f, point.y) * Smooth(0.8f, 0.1f, point.x) : 0;
}

float Goatee(Vec3 point) {
  if (IsMoustache(point)) return 0.62f;
  if (point.x < 0.38f && IsOnJaw(point, 0)) return glm::mix(0.7f, 1.4f, Smooth(-0.7f, -1.05f, point.y));
  return IsOnJaw(point, 0.17f) ? 0.65f : 0;
}

Mesh Roots(const Skull& skull, BeardStyle length_at) {
  constexpr int kTries = 9000;
  constexpr float kSpacing = 0.043f;
  Dice dice(7);
  Path taken;
  Mesh roots;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const Vec3 direction{dice.Between(0, 1), dice.Between(-1, 0.3f), dice.Between(-0.3f, 1)};
    const Vec3 point = skull.Exit({0, -0.4f, 0.2f}, Direction(direction));
    const float length = length_at(point) * dice.Between(0.88f, 1.12f);
    const Vec3 normal = skull.NormalAt(point);
    // What faces the floor or the back could not be seen, let alone shaved.
    if (length == 0 || point.x < kSpacing / 6 || normal.z < -0.12f) continue;
    const float spacing = kSpacing * (IsMoustache(point) ? 0.62f : 1);
    if (std::ranges::any_of(taken, [&](Vec3 other) { return glm::distance(other, point) < spacing; })) continue;
    taken.push_back(point);
    for (const Vec3 side : {Vec3(1), Vec3(-1, 1, 1)}) {
      const auto corner = [&](Vec3 offset) {
        return roots.AddVertex(point * side + offset, {length, 0}, normal * side);
      };
      const uint32_t first = corner({});
      corner(kRight * 0.01f);
      corner(kUp * 0.01f);
      roots.AddTriangle(first, first + 1, first + 2);
    }
  }
  return ToBoneSpace(roots);
}

/// A unit tall and centred, hanging from its top. It is nearly round, for it may be turned any way. A `coarse` one has
/// the same locks with fewer steps and sides, for a beard seen from afar.
Mesh Tuft(int seed, bool coarse) {
  Dice dice(seed + 1);
  Mesh tuft;
  for (int lock = 0; lock < 3; ++lock) {
    const Vec3 out = Euler(0, 120.f * static_cast<float>(lock) + dice.Between(0, 60), 0) * kRight;
    const float length = lock == 0 ? 1 : dice.Between(0.7f, 0.9f);
    const Path path = Trace(coarse ? 2 : 4, [&](float share) {
      return Vec3(0, 0.55f - share * length, 0) + out * (0.06f + 0.16f * glm::sin(share * 2.2f));
    });
    tuft.Add(Strand(path, lock == 0 ? 0.15f : 0.11f, coarse ? 3 : 4));
  }
  const float shade = 1 - 0.06f * static_cast<float>(seed);
  return tuft.Tint(
      [shade](Vec3 point) { return Color(Vec3(shade * glm::mix(1.f, 0.68f, Smooth(-0.3f, 0.55f, point.y))), 1); });
}

}  // namespace

void AddBeards(Workshop& workshop) {
  for (const HeadLook& look : HeadLooks()) {
    if (!look.is_man) continue;
    workshop.Add("Models/Grooming/Beards/" + look.name, [look] {
      const Skull skull(look);
      Model model({Matte("Roots")});
      model.Add("Full", Roots(skull, Full));
      model.Add("Woodsman", Roots(skull, Woodsman));
      model.Add("Goatee", Roots(skull, Goatee));
      return model;
    });
  }
  workshop.Add("Models/Grooming/BeardTufts", [] {
    Model model({{"Beard", kWhite, Shading::Standard, 0.6f}});
    for (int seed = 0; seed < 4; ++seed) {
      model.Add(fmt::format("Tuft{}", seed), Tuft(seed, false));
      model.Add(fmt::format("Tuft{}Far", seed), Tuft(seed, true));
    }
    return model;
  });
}

}  // namespace art
