/*
 * Measures how hemmed in the points of a surface are and stores the shade as vertex colours or as
 * a picture. LightMeter casts one fixed dome of rays, turned to each point's normal; BakeOcclusion
 * asks it per vertex and OcclusionPicture per pixel. PaintSurface first settles which triangle
 * owns each pixel and then calls the colour function once per owned pixel.
 */
#include "kit/occlusion.h"

#include <algorithm>

#include "kit/ray_caster.h"

namespace art {
namespace {

/// Tells how much light gets to a point of a mesh.
class LightMeter {
 public:
  // The default reach is measured on the mesh alone, so a wide floor among the surroundings does
  // not stretch it. At least one ray is needed, since At divides by their number.
  LightMeter(const Mesh& mesh, const Occlusion& occlusion)
      : caster_(Merge({mesh, occlusion.surroundings})),
        reach_(occlusion.reach > 0 ? occlusion.reach : glm::length(mesh.GetBounds().Size()) / 5),
        strength_(occlusion.strength) {
    // A sunflower spiral, lifted to the dome, spreads the rays evenly and favours the normal as light does.
    constexpr float kGoldenAngle = 2.39996f;
    for (int i = 0; i < occlusion.rays; ++i) {
      // The 0.92 keeps rays off the horizon: the height never falls below sqrt(0.08), about 0.28,
      // so a flat surface is not grazed.
      const float spread = glm::sqrt(0.92f * (i + 0.5f) / occlusion.rays);
      rays_.emplace_back(spread * glm::cos(i * kGoldenAngle), spread * glm::sin(i * kGoldenAngle),
                         glm::sqrt(1 - spread * spread));
    }
  }

  Color At(Vec3 position, Vec3 normal) const {
    const Quat frame = LookRotation(normal);
    float shade = 0;
    for (Vec3 ray : rays_) {
      // Starts a hundredth of the reach above the surface, or the ray could hit the triangle that
      // it leaves.
      const auto hit = caster_.Cast(position + normal * reach_ * 0.01f, frame * ray, reach_);
      if (hit) shade += Smooth(reach_, 0, hit->distance);
    }
    // With strength 0.6, a point whose rays are all fully blocked keeps 0.4 of its brightness.
    return {Vec3(1 - strength_ * shade / rays_.size()), 1};
  }

 private:
  RayCaster caster_;
  float reach_;
  float strength_;
  std::vector<Vec3> rays_;
};

}  // namespace

Mesh& BakeOcclusion(Mesh& mesh, const Occlusion& occlusion) {
  const LightMeter meter(mesh, occlusion);
  // Fills in white only where colours are lacking. Existing tints are multiplied, so baking twice
  // darkens twice.
  mesh.colors.resize(mesh.VertexCount(), kWhite);
  for (size_t i = 0; i < mesh.VertexCount(); ++i) mesh.colors[i] *= meter.At(mesh.positions[i], mesh.normals[i]);
  return mesh;
}

Image OcclusionPicture(const Mesh& mesh, int size, const Occlusion& occlusion) {
  const LightMeter meter(mesh, occlusion);
  const Image shade =
      PaintSurface(mesh, size, size, [&](Vec3 position, Vec3 normal) { return meter.At(position, normal); });
  return Image(size, size, kWhite).Overlay(shade).Blurred(1.5f);
}

Image PaintSurface(const Mesh& mesh, int width, int height, const std::function<Color(Vec3, Vec3)>& color_at) {
  constexpr float kMarginPixels = 4;
  const Vec2 size(width, height);
  // For each pixel, the triangle that covers it or, past the layout's edge, comes nearest.
  struct Cover {
    float outside_pixels = kMarginPixels;
    const uint32_t* corners = nullptr;
    Vec3 shares{0};
  };
  std::vector<Cover> covers(static_cast<size_t>(width) * height);
  // The covers point into this list, so it must stay unchanged until the picture is painted.
  const std::vector<uint32_t> indices = mesh.Indices();
  for (const uint32_t* corners = indices.data(); corners != indices.data() + indices.size(); corners += 3) {
    const Vec2 a = mesh.uvs[corners[0]] * size;
    const Vec2 b = mesh.uvs[corners[1]] * size;
    const Vec2 c = mesh.uvs[corners[2]] * size;
    const glm::mat2 sides(b - a, c - a);
    // A triangle without area in the layout has no inverse to find shares with.
    if (glm::abs(glm::determinant(sides)) < 1e-6f) continue;
    const glm::mat2 to_shares = glm::inverse(sides);
    const glm::ivec2 low(glm::max(glm::min(a, glm::min(b, c)) - kMarginPixels, 0.f));
    const glm::ivec2 high(glm::min(glm::max(a, glm::max(b, c)) + kMarginPixels, size - 1.f));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 pixel = Vec2(x, y) + 0.5f;
        const Vec2 along = to_shares * (pixel - a);
        // Past an edge a share turns negative. Clipping and rescaling pull the point back onto the
        // triangle: 1.2, -0.2, 0 becomes 1, 0, 0. The shares add up to 1 before clipping, so their
        // sum cannot reach 0 here.
        Vec3 shares = glm::max(Vec3(1 - along.x - along.y, along), 0.f);
        shares /= shares.x + shares.y + shares.z;
        const float outside = glm::distance(pixel, a * shares.x + b * shares.y + c * shares.z);
        Cover& cover = covers[static_cast<size_t>(y) * width + x];
        // A pixel inside a triangle is at distance 0 or nearly so, which beats a neighbour's
        // margin in whatever order they come.
        if (outside < cover.outside_pixels) cover = {outside, corners, shares};
      }
    }
  }

  Image picture(width, height);
  for (size_t i = 0; i < covers.size(); ++i) {
    const Cover& cover = covers[i];
    if (!cover.corners) continue;
    const auto blend = [&cover](const std::vector<Vec3>& list) {
      // The corners' values are the matrix's columns, so the product is their sum weighted by the
      // shares.
      return glm::mat3(list[cover.corners[0]], list[cover.corners[1]], list[cover.corners[2]]) * cover.shares;
    };
    picture.At(i % width, i / width) = color_at(blend(mesh.positions), Direction(blend(mesh.normals)));
  }
  return picture;
}

}  // namespace art
