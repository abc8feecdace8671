/*
 * Paints the white particle pictures in code, each when first asked for, and keeps them in a map
 * for the run. On a miss, ShapeTexture asks Coverage for the alpha at each pixel's centre, in a
 * square from -1 to 1. Crisp shapes are signed distances, negative within the outline, that Inside
 * turns into alpha; soft ones add up Glow falloffs.
 */
#include <map>

#include "engine/core/run_global.h"
#include "engine/particles/particle_effect.h"

namespace engine {
namespace {

constexpr int kSide = 96;
/// The width of a crisp edge, where the picture spans -1 to 1.
constexpr float kEdge = 3.0f / kSide;

struct PaintedShapes {
  std::map<ParticleShape, TexturePtr> textures;
};
RunGlobal<PaintedShapes> painted;

// The edges run from high to low, so the result falls from 1 at -kEdge to 0 at kEdge. That band is
// 0.0625 wide, or three pixels of 2/96.
float Inside(float distance) { return glm::smoothstep(kEdge, -kEdge, distance); }

float Glow(float radius) {
  const float falloff = std::max(0.0f, 1.0f - radius * radius);
  return falloff * falloff * falloff;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 span = to - from;
  return glm::distance(point, from + span * Clamp01(glm::dot(point - from, span) / glm::dot(span, span)));
}

float StarDistance(Vec2 point) {
  constexpr float kHalfPoint = kPi / 5.0f;
  constexpr float kRounding = 0.13f;
  // Folds all five points onto half of one, 0 to 36 degrees from +y, so a single side needs
  // testing. A point at 80 degrees becomes 116, wraps to 44 and ends at 8.
  const float angle = std::abs(Repeat(std::atan2(point.x, point.y) + kHalfPoint, 2.0f * kHalfPoint) - kHalfPoint);
  const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
  const Vec2 tip{0.0f, 0.8f};
  const Vec2 notch = Vec2(std::sin(kHalfPoint), std::cos(kHalfPoint)) * 0.38f;
  const Vec2 side = notch - tip;
  const bool outside = side.x * (folded.y - tip.y) - side.y * folded.x > 0.0f;
  return (outside ? DistanceToSegment(folded, tip, notch) : 0.0f) - kRounding;
}

/// Two rounded bars that meet at the bottom.
float HeartDistance(Vec2 point) {
  constexpr float kLobe = 0.5f;
  const Vec2 mirrored{std::abs(point.x), point.y + 0.2f};
  // Turned by 45 degrees, the right half is a bar along x, with a round end centred at kLobe. The
  // bar's square corner becomes the heart's tip, near y = -0.91.
  const Vec2 turned = Vec2(mirrored.x + mirrored.y, mirrored.y - mirrored.x) * std::sqrt(0.5f);
  if (turned.x > kLobe) return glm::distance(turned, {kLobe, 0.0f}) - kLobe;
  return std::max(-turned.x, std::abs(turned.y)) - kLobe;
}

float Coverage(ParticleShape shape, Vec2 point) {
  const float radius = glm::length(point);
  const Vec2 away = glm::abs(point);
  switch (shape) {
    case ParticleShape::Glow:
      return Glow(radius);
    case ParticleShape::Disc:
      return Inside(radius - 0.94f);
    case ParticleShape::Square:
      return Inside(glm::length(glm::max(away - 0.74f, 0.0f)) - 0.2f);
    case ParticleShape::Sparkle:
      // The sum of roots is small along the axes and grows fast beside them, which leaves four
      // thin points: (0.5, 0) gives 0.71, but (0.5, 0.5) gives 1.41.
      return glm::smoothstep(1.0f, 0.88f, std::sqrt(away.x) + std::sqrt(away.y)) + 0.55f * Glow(radius * 1.4f);
    case ParticleShape::Star:
      return Inside(StarDistance(point));
    case ParticleShape::Heart:
      return Inside(HeartDistance(point));
    case ParticleShape::Ring:
      return Inside(std::abs(radius - 0.86f) - 0.08f);
    case ParticleShape::Bubble:
      return Inside(radius - 0.94f) * (0.14f + 0.9f * std::pow(radius, 7.0f)) +
             Glow(glm::distance(point, {-0.36f, 0.42f}) * 3.4f) * 1.4f;
    case ParticleShape::Puff: {
      float density = Glow(radius * 1.15f);
      for (const Vec2 lump : {Vec2(0.36f, 0.14f), Vec2(-0.3f, 0.26f), Vec2(-0.2f, -0.34f), Vec2(0.24f, -0.3f)}) {
        density += 0.7f * Glow(glm::distance(point, lump) * 1.75f);
      }
      // Overlapping lumps can add up to more than 1; the exponential levels them off below it.
      return 1.0f - std::exp(-1.6f * density);
    }
  }
  return 0.0f;
}

}  // namespace

TexturePtr ShapeTexture(ParticleShape shape) {
  TexturePtr& texture = painted.textures[shape];
  if (texture) return texture;
  std::vector<Color32> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      pixels.push_back(ToColor32(WithAlpha(kWhite, Coverage(shape, (Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f))));
    }
  }
  texture = Texture::Create(kSide, kSide, std::move(pixels));
  texture->mipmaps = true;
  return texture;
}

}  // namespace engine
