/*
 * Renders a model to a picture on the CPU. Framed poses it and scales it so that x and y count
 * samples and z grows away from the viewer; the steps after it rely on that space. A ShadowMap is
 * drawn from the lamp's side first, then the sorted triangles are rasterised against a depth
 * buffer and shaded sample by sample. Last, the samples are reduced to the shot's size and may get
 * a drop shadow. Rasterise serves both the shadow map and the picture.
 */
#include "kit/snapshot.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace art {
namespace {

// Nine samples make a pixel: a shot 256 wide is drawn 768 wide.
constexpr int kSamplesPerSide = 3;
constexpr float kFar = 1e30f;
constexpr Vec3 kToViewer{0, 0, -1};
const Vec3 kToLight = glm::normalize(Vec3(-0.38f, 0.55f, -0.75f));

// The material is borrowed from the model, which must outlive the triangle.
struct Triangle {
  glm::uvec3 corners;
  const Material* material;
};

template <class T>
T Interpolate(const std::vector<T>& values, const Triangle& triangle, Vec3 shares) {
  return values[triangle.corners.x] * shares.x + values[triangle.corners.y] * shares.y +
         values[triangle.corners.z] * shares.z;
}

/// Calls `visit(pixel index, share of each corner)` for every pixel centre that the triangle covers.
template <class Visit>
void Rasterise(const std::vector<Vec3>& points, const Triangle& triangle, glm::ivec2 size, Visit visit) {
  const Vec2 a = points[triangle.corners.x], b = points[triangle.corners.y], c = points[triangle.corners.z];
  // Twice the signed area. Doubles keep rounding small in long, thin triangles.
  const auto area = [](glm::dvec2 from, glm::dvec2 to, glm::dvec2 tip) {
    return (to.x - from.x) * (tip.y - from.y) - (to.y - from.y) * (tip.x - from.x);
  };
  const double whole = area(a, b, c);
  if (whole == 0) return;
  // Pixel centres lie at one half, so a span from 2.3 to 5.2 covers pixels 2 to 4. Clamping to the
  // picture leaves an empty range for a triangle wholly outside.
  const glm::ivec2 low = glm::max(glm::ceil(glm::min(a, glm::min(b, c)) - 0.5f), 0.f);
  const glm::ivec2 high = glm::min(glm::floor(glm::max(a, glm::max(b, c)) - 0.5f), Vec2(size - 1));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 center(x + 0.5f, y + 0.5f);
      // Dividing by the signed whole makes the shares positive inside for either winding, so back
      // faces are visited too.
      const Vec3 shares = glm::dvec3(area(b, c, center), area(c, a, center), area(a, b, center)) / whole;
      if (shares.x >= 0 && shares.y >= 0 && shares.z >= 0) visit(y * size.x + x, shares);
    }
  }
}

/// What a mirror sees: a bright ceiling, a dim horizon, a blushing floor and two soft lamps.
Vec3 Studio(Vec3 direction) {
  Vec3 seen = glm::mix(Vec3(0.36f, 0.32f, 0.42f), Vec3(0.98f, 0.97f, 1), Smooth(-0.12f, 0.3f, direction.y));
  seen = glm::mix(seen, Vec3(0.86f, 0.72f, 0.74f), Smooth(-0.25f, -0.85f, direction.y));
  // The lamps are added on top, so the result can exceed 1.
  seen += 0.5f * Smooth(0.72f, 0.9f, glm::dot(direction, kToLight));
  seen += 0.4f * Smooth(0.78f, 0.92f, direction.x) - 0.3f * Bell(direction.x, 0.45f, 0.18f);
  return seen;
}

/// `lit` is the share of the lamp that reaches the point.
Color Shade(const Material& material, Color albedo, Vec3 normal, float lit) {
  if (material.shading == Shading::Unlit) return albedo;
  const Vec3 base = albedo;
  const float gloss = 1 - material.roughness;
  // Grows from 0 where the surface faces the viewer to 1 at the silhouette; halfway, at normal.z =
  // -0.5, it is 0.125.
  const float rim = std::pow(1 - std::max(-normal.z, 0.f), 3.f);
  // A point in full shadow keeps 0.45 of its daylight, so shadows do not go flat.
  const float daylight = Smooth(-0.45f, 0.95f, glm::dot(normal, kToLight)) * glm::mix(0.45f, 1.f, lit);
  const float toward_highlight = std::max(glm::dot(normal, glm::normalize(kToLight + kToViewer)), 0.f);
  // Gloss narrows and strengthens the highlight: at 0.5 the exponent is 25.5 and the strength
  // 0.25, and at 0 there is no highlight.
  const float highlight = std::pow(toward_highlight, 8 + 140 * gloss * gloss * gloss) * gloss * gloss * lit;
  const Vec3 mirrored = Studio(glm::reflect(-kToViewer, normal));
  const Vec3 shadow = material.shading == Shading::Skin ? Vec3(0.82f, 0.56f, 0.52f) : Vec3(0.64f, 0.58f, 0.7f);

  Vec3 color = base * glm::mix(shadow, Vec3(1.04f, 1.02f, 1), daylight) + rim * Vec3(0.16f, 0.13f, 0.16f);
  float alpha = albedo.a;
  switch (material.shading) {
    case Shading::Metal:
      // Dim reflections deepen the metal's colour. For base 0.5, a reflection of 1 gives 0.5, and
      // one of 0.4 gives 0.5 to the power 1.6, times 0.4, or 0.13. The cap keeps the exponent from
      // falling below 1 where a lamp is mirrored.
      color = glm::mix(color, glm::pow(base, 2.f - glm::min(mirrored, 1.f)) * mirrored, gloss) + highlight * 0.7f;
      break;
    case Shading::Gem:
      // Replaces the colour, so daylight and rim do not count for gems. Swapping the normal's axes
      // gives an invented direction that changes sharply from facet to facet, for sparkle.
      color = base * (0.25f + 0.8f * Studio(glm::reflect(normal, Vec3(normal.y, normal.z, normal.x)))) +
              0.3f * mirrored * mirrored * mirrored * glm::mix(base, Vec3(1), 0.6f) + highlight;
      break;
    case Shading::Glass:
      color = glm::mix(color, mirrored, 0.25f) + highlight;
      // Rims and highlights make glass more opaque, so its outline shows: alpha 0.2 with a rim of
      // 0.5 becomes 0.5.
      alpha = std::min(1.f, alpha + 0.6f * rim + highlight);
      break;
    default:
      color += highlight * 0.65f + (mirrored - 0.6f) * 0.14f * gloss * gloss;
  }
  return {glm::min(color + Vec3(material.emissive), 1.f), alpha};
}

/// The model as the lamp sees it.
class ShadowMap {
 public:
  ShadowMap(const Mesh& mesh, const std::vector<Triangle>& triangles) {
    const Quat to_lamp = glm::inverse(LookRotation(-kToLight));
    std::vector<Vec3> points;
    Bounds bounds;
    for (Vec3 position : mesh.positions) bounds.Include(points.emplace_back(to_lamp * position));
    const float scale = kSize / std::max(bounds.Size().x, bounds.Size().y);
    // Must match the steps applied to `points` below: turn, shift by the minimum, then scale.
    // LitShare uses this matrix to find its place among the depths. As z is scaled too, depths are
    // in texels.
    to_map_ = glm::translate(glm::scale(Mat4(1), Vec3(scale)), -bounds.min) * glm::mat4_cast(to_lamp);
    for (Vec3& point : points) point = (point - bounds.min) * scale;
    for (const Triangle& triangle : triangles) {
      // See-through and cutout materials cast no shadow, though they can receive one.
      if (triangle.material->Blends() || triangle.material->alpha == Alpha::Cutout) continue;
      Rasterise(points, triangle, {kSize, kSize}, [&](int pixel, Vec3 shares) {
        depths_[pixel] = std::min(depths_[pixel], Interpolate(points, triangle, shares).z);
      });
    }
  }

  float LitShare(Vec3 position, Vec3 normal) const {
    constexpr int kTaps = 14;
    constexpr float kSoftness = 9;
    constexpr float kGoldenAngle = 2.39996f;
    // Lifts the point 6.3 texels off its surface, so that it does not shade itself. The 0 leaves
    // the matrix's shift out of the normal.
    const Vec3 point = Vec3(to_map_ * Vec4(position, 1)) + Direction(to_map_ * Vec4(normal, 0)) * kSoftness * 0.7f;
    // Each sample turns the spiral of taps differently, and averaging the samples smooths the grain.
    const float turn = position.x * 1.7f + position.y * 4.1f;
    const Vec2 step(std::cos(kGoldenAngle), std::sin(kGoldenAngle));
    Vec2 heading(std::cos(turn), std::sin(turn));
    float lit = 0;
    for (int tap = 0; tap < kTaps; ++tap) {
      // Turns the heading by the golden angle without calling sine and cosine for each tap.
      heading = {heading.x * step.x - heading.y * step.y, heading.x * step.y + heading.y * step.x};
      // The square root spreads the taps evenly over the disc, from 1.7 texels out for the first
      // to 8.8 for the last.
      const Vec2 spot = Vec2(point) + heading * kSoftness * std::sqrt((tap + 0.5f) / kTaps);
      const glm::ivec2 texel = glm::clamp(glm::ivec2(spot), 0, kSize - 1);
      // Light fades with the depth of the point behind the nearest caster. Texels that nothing
      // covers hold kFar and count as lit.
      lit += Smooth(kSoftness, 0, point.z - depths_[texel.y * kSize + texel.x]);
    }
    return lit / kTaps;
  }

 private:
  static constexpr int kSize = 512;
  Mat4 to_map_;
  std::vector<float> depths_ = std::vector<float>(kSize * kSize, kFar);
};

/// The posed model with x and y in samples.
Mesh Framed(const Model& model, const Shot& shot, Vec2 size) {
  Mesh mesh = model.Flattened(shot.clip, shot.time);
  // The rightmost turn applies first: yaw, then pitch, then roll.
  const Quat turn = Euler(0, 0, shot.roll) * Euler(shot.pitch, 0, 0) * Euler(0, shot.yaw, 0);
  mesh.Rotate(turn);
  Bounds seen = mesh.GetBounds();
  if (shot.frame) {
    // The ellipsoid in the frame, so that turning does not widen the view.
    const glm::mat3 axes = glm::transpose(glm::mat3_cast(turn));
    Vec3 reach;
    // After the transpose, axes[axis] is a row of the rotation, and its length times the half
    // sizes is the ellipsoid's reach. A cube of half size 1 keeps a reach of 1 at any angle, where
    // its corners would reach 1.41 at 45 degrees.
    for (int axis = 0; axis < 3; ++axis) reach[axis] = glm::length(axes[axis] * shot.frame->Size() / 2.f);
    seen = {turn * shot.frame->Center() - reach, turn * shot.frame->Center() + reach};
  }
  const Vec2 fit = size * (1 - 2 * shot.margin) / Vec2(seen.Size());
  // The smaller fit serves both axes, so the model is not stretched. Centring has to come before
  // scaling, which works from the origin.
  return mesh.Move(-seen.Center()).Scale(std::min(fit.x, fit.y)).Move({size / 2.f, 0});
}

Image WithDropShadow(const Image& picture, float opacity) {
  constexpr Color kShadow = Rgb(0x4a2350);
  const int drop = std::max(1, picture.Height() / 50);
  Image shadow(picture.Width(), picture.Height());
  for (int y = drop; y < picture.Height(); ++y) {
    // Rows count upwards with the model's y, so a lower row moves the shadow down.
    for (int x = 0; x < picture.Width(); ++x) shadow.At(x, y - drop) = WithAlpha(kShadow, picture.At(x, y).a * opacity);
  }
  return shadow.Blurred(drop * 2.f).Overlay(picture);
}

}  // namespace

Image Snapshot(const Model& model, const Shot& shot) {
  const glm::ivec2 size = glm::ivec2(shot.width, shot.height) * kSamplesPerSide;
  const Mesh mesh = Framed(model, shot, size);
  std::vector<Triangle> triangles;
  for (const SubMesh& part : mesh.sub_meshes) {
    const Material* material = &model.MaterialNamed(part.material);
    for (size_t i = 0; i < part.indices.size(); i += 3) {
      triangles.push_back({{part.indices[i], part.indices[i + 1], part.indices[i + 2]}, material});
    }
  }
  const ShadowMap shadows(mesh, triangles);
  // Solid triangles nearest first, so that few samples are shaded twice; then the blended ones farthest first.
  std::ranges::stable_sort(triangles, {}, [&](const Triangle& triangle) {
    const bool blends = triangle.material->Blends();
    // Shares of 1 add up the corners' z, which sorts like their mean; -1 reverses the order.
    // Blended sums of 3 and 9 become -3 and -9, so the farther goes first. False sorts before
    // true, which puts solids ahead.
    return std::pair(blends, Interpolate(mesh.positions, triangle, Vec3(blends ? -1 : 1)).z);
  });

  Image samples(size.x, size.y);
  std::vector<float> depths(size.x * size.y, kFar);
  for (const Triangle& triangle : triangles) {
    const Material& material = *triangle.material;
    const auto corner = [&](int index) { return mesh.positions[triangle.corners[index]]; };
    // The viewer looks along +z, so a front face has a cross product that points to -z.
    const bool facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z < 0;
    if (!facing && !material.double_sided) continue;
    Rasterise(mesh.positions, triangle, size, [&](int pixel, Vec3 shares) {
      const Vec3 position = Interpolate(mesh.positions, triangle, shares);
      if (position.z > depths[pixel]) return;
      const Vec2 uv = Interpolate(mesh.uvs, triangle, shares);
      Color albedo = material.color;
      if (!mesh.colors.empty()) albedo *= Interpolate(mesh.colors, triangle, shares);
      if (material.texture.image) albedo *= material.texture.image->Sample(uv);
      if (material.occlusion.image) albedo *= material.occlusion.image->Sample(uv);
      // This comes before the depth is written, so that what lies behind a hole still shows.
      if (material.alpha == Alpha::Cutout && albedo.a < 0.5f) return;
      if (!material.Blends()) {
        albedo.a = 1;
        // Blended triangles leave the depth alone: solids hide them, but they do not hide one
        // another.
        depths[pixel] = position.z;
      }
      // The back of a double-sided triangle is lit as if it were a front.
      const Vec3 normal = Direction(Interpolate(mesh.normals, triangle, shares)) * (facing ? 1.f : -1.f);
      Color& sample = samples.At(pixel % size.x, pixel / size.x);
      sample = Over(Shade(material, albedo, normal, shadows.LitShare(position, normal)), sample);
    });
  }
  const Image picture = samples.Resized(shot.width, shot.height);
  return shot.shadow > 0 ? WithDropShadow(picture, shot.shadow) : picture;
}

}  // namespace art
