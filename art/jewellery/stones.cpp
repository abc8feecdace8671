/*
 * Provides the materials, figures and basic forms from which the jewellery is modelled. Cut stones
 * and domes both come from Tiers, which stacks shrinking copies of a figure; they differ in the
 * profile, the stagger and the shading. Rims and plates follow the figure itself, and bezels and
 * chips combine these forms into set stones. The forms name their materials by string, and
 * JewelleryMaterials has to supply each name.
 */
#include "jewellery/stones.h"

#include <algorithm>

namespace art {
namespace {

// The sum is twice the signed area, negative for a clockwise figure. Tiers relies on this order
// for triangles that face outwards, so callers may list points either way round.
Outline Anticlockwise(Outline figure) {
  float area = 0;
  for (size_t i = 0; i < figure.size(); ++i) {
    const Vec2 next = figure[(i + 1) % figure.size()];
    area += figure[i].x * next.y - figure[i].y * next.x;
  }
  if (area < 0) std::ranges::reverse(figure);
  return figure;
}

/// Copies of a figure, each at a (scale, height), joined into one skin. `staggered` sets the corners of every other
/// copy between those of its neighbours, which makes triangular facets.
Mesh Tiers(const Outline& given, const Outline& tiers, bool staggered) {
  const Outline figure = Anticlockwise(given);
  const auto count = static_cast<uint32_t>(figure.size());
  Mesh mesh;
  for (uint32_t tier = 0; tier < tiers.size(); ++tier) {
    for (uint32_t i = 0; i < count; ++i) {
      // Each staggered tier advances by half a corner: for i = 0 the tiers stand at corners 0,
      // 0.5, 1 and 1.5. Vertex i thus stays between i and i + 1 of the tier below, as the
      // triangles expect.
      const uint32_t corner = i + (staggered ? tier / 2 : 0);
      const Vec2 point =
          glm::mix(figure[corner % count], figure[(corner + 1) % count], staggered && tier % 2 ? 0.5f : 0);
      // Copies shrink towards the origin, which is why the whole figure must be visible from
      // there.
      mesh.AddVertex({point * tiers[tier].x, tiers[tier].y});
    }
  }
  // Joins each tier to the next without closing the back or the top. Ten corners and four tiers
  // give 3 * 20 = 60 triangles.
  for (uint32_t first = 0; first + count < mesh.VertexCount(); first += count) {
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t next = (i + 1) % count;
      mesh.AddTriangle(first + i, first + next, first + count + i);
      mesh.AddTriangle(first + next, first + count + next, first + count + i);
    }
  }
  return mesh;
}

/// Lit a little from within, so that it is bright even when it is small.
Material Stone(std::string name, Color color) {
  Material stone = Jewel(std::move(name), color);
  stone.emissive = Color(Vec3(stone.color) * 0.16f, 1);
  return stone;
}

}  // namespace

std::vector<Material> JewelleryMaterials() {
  Material pearl = Glossy("Pearl", Rgb(0xfff1ec));
  pearl.emissive = Rgb(0x140c12);
  return {Metal("Gold", Rgb(0xffd45e)),     Metal("RoseGold", Rgb(0xffb48c)), Metal("Silver", Rgb(0xeef2fa)),
          Metal("Gunmetal", Rgb(0x857da0)), Stone("Diamond", Rgb(0xe4f4ff)),  Stone("Ruby", Rgb(0xf5204f)),
          Stone("Sapphire", Rgb(0x3a7bff)), Stone("Emerald", Rgb(0x16d98a)),  Stone("Amethyst", Rgb(0xb64cff)),
          Stone("Aqua", Rgb(0x4fe6f2)),     Stone("Rose", Rgb(0xff79c4)),     pearl,
          Glossy("Onyx", Rgb(0x261c30)),    Glossy("White", Rgb(0xffffff)),   Glossy("Pink", Rgb(0xff86bd)),
          Glossy("Berry", Rgb(0xff3d63)),   Glossy("Mint", Rgb(0x56e0a8)),    Glossy("Lemon", Rgb(0xffe14a)),
          Glossy("Sky", Rgb(0x7fd4ff)),     Glossy("Acid", Rgb(0xc4ff2e))};
}

Outline RoundFigure(int corners) { return EllipseOutline({1, 1}, corners); }

Outline StarFigure() { return StarOutline(5, 1.1f, 0.56f); }

Outline HeartFigure(int points) { return HeartOutline(2, points); }

Outline DropFigure(int points) {
  Outline figure;
  for (int i = 0; i < points; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
    // The power pinches the sides near angle 0, which makes the tip at y = 1.2; the round end is
    // at -1. Half the angle stays below pi, so its sine is never negative under the power.
    figure.emplace_back(0.92f * std::sin(angle) * std::pow(std::sin(angle / 2), 0.8f), 1.1f * std::cos(angle) + 0.1f);
  }
  return figure;
}

Outline Symmetric(Outline half) {
  // Walks back from the bottom to the top, so that the mirrored points continue the outline.
  // Points on the middle line are skipped, or they would appear twice.
  for (size_t i = half.size(); i-- > 0;) {
    if (half[i].x != 0) half.emplace_back(-half[i].x, half[i].y);
  }
  return half;
}

Outline Scaled(Outline figure, float factor) {
  for (Vec2& point : figure) point *= factor;
  return figure;
}

Mesh CutStone(const Outline& figure, const std::string& stone) {
  float radius = 0;
  // The mean distance to the points sets the height, so small and large figures are cut to the
  // same proportions. The last tier ends at 0.001, which closes the top almost to a point.
  for (const Vec2 point : figure) radius += glm::length(point) / static_cast<float>(figure.size());
  const Outline tiers{{1, 0}, {0.84f, 0.26f * radius}, {0.5f, 0.44f * radius}, {0.001f, 0.52f * radius}};
  return Tiers(figure, tiers, true).Facet().Material(stone);
}

Mesh Puff(const Outline& figure, float height, const std::string& material) {
  // Starting at -30 degrees tucks the edge under: the first tier has a scale of 0.87 and lies half
  // the height below 0. At 89.9 the top is as good as closed.
  Outline tiers = Arc({0, 0}, 1, -30, 89.9f, 6);
  for (Vec2& tier : tiers) tier.y *= height;
  return Tiers(figure, tiers, false).SmoothNormals().Material(material);
}

Mesh Plate(const Outline& figure, float thickness, const std::string& material) {
  return Extrude(figure, thickness, thickness * 0.35f, 2).Material(material);
}

Mesh Rim(const Outline& figure, float radius, const std::string& metal) {
  // Corners are rounded by the wire's own radius, so that it doesn't fold into itself at sharp
  // ones.
  const Path path = ToPath(RoundCorners(figure, radius, 2, true));
  return Sweep(path, {.radius = radius, .sides = 7, .up = kForward, .closed = true}).Material(metal);
}

Mesh Ball(Vec3 center, float radius, const std::string& material) {
  return Sphere(radius, radius > 0.4f ? 20 : 10).Move(center).Material(material);
}

Mesh Bezel(const Outline& figure, const std::string& stone, const std::string& metal) {
  // The plate also covers the back, which CutStone leaves open.
  return Merge({CutStone(figure, stone), Rim(figure, 0.11f, metal), Plate(figure, 0.1f, metal).Move({0, 0, -0.06f})});
}

Mesh Chip(Vec3 center, float radius, const std::string& stone, const std::string& metal) {
  const Mesh cup = Lathe({{0, -0.7f}, {1.15f, -0.3f}, {1.15f, 0}, {0, 0}}, 10).Rotate(90, 0, 0).Material(metal);
  // Scaled before it is moved, so that `center` stays in the caller's units. The cup is 1.15 times
  // as wide as the stone and shows as a rim around it.
  return CutStone(RoundFigure(7), stone).Add(cup).Scale(radius).Move(center);
}

Mesh Spike(Vec3 foot, Vec3 point, float radius, const std::string& metal) {
  const Outline profile{
      {0, 0}, {radius, 0}, {radius * 0.08f, glm::distance(foot, point)}, {0, glm::distance(foot, point)}};
  // The profile stands along y; the first turn lays it along z, which LookRotation then aims at
  // the point. The foot and the point must differ, as the direction comes from their difference.
  return Lathe(profile, 10).Rotate(90, 0, 0).Rotate(LookRotation(point - foot)).Move(foot).Material(metal);
}

Path Around(const Outline& figure, int count, float z) {
  Path path = ToPath(figure, z);
  // Repeating the first point includes the closing edge in the spacing. The last sample then falls
  // on the first again and is dropped. The figure must not be empty.
  path.push_back(path.front());
  path = Resample(path, count);
  path.pop_back();
  return path;
}

}  // namespace art
