/*
 * Checks the modelling kit by measuring what it builds. Two helpers walk a mesh's flat index list
 * three entries at a time, one for signed volume and one for triangles that disagree with their
 * normals, and the table of solids goes through both. The other tests read meshes directly: a
 * joined one by its bounds, materials, colours and bones, and a few front faces by what a ray
 * reports when it strikes them.
 */
#include <gtest/gtest.h>

#include "kit/ray_caster.h"
#include "kit/shape.h"
#include "kit/skinning.h"
#include "kit/solids.h"

namespace art {
namespace {

/// Right only for a closed mesh with its outside out. Measured from an odd point, so that holes show.
float Volume(const Mesh& mesh) {
  // Sums the signed tetrahedra between the measuring point and the triangles, where a triple
  // product is six times a volume. On a closed mesh the parts outside the solid cancel, so the
  // point does not matter. A missing face whose plane runs through the point would leave the sum
  // unchanged, which is likelier at the origin than at (3, 4, 5).
  const std::vector<uint32_t> indices = mesh.Indices();
  const auto corner = [&](size_t i) { return mesh.positions[indices[i]] - Vec3(3, 4, 5); };
  float volume = 0;
  for (size_t i = 0; i < indices.size(); i += 3)
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
  return volume / 6;
}

int TrianglesAgainstTheirNormals(const Mesh& mesh) {
  const std::vector<uint32_t> indices = mesh.Indices();
  int count = 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 origin = mesh.positions[indices[i]];
    const Vec3 face = glm::cross(mesh.positions[indices[i + 1]] - origin, mesh.positions[indices[i + 2]] - origin);
    const Vec3 normal = mesh.normals[indices[i]] + mesh.normals[indices[i + 1]] + mesh.normals[indices[i + 2]];
    // The comparison is negated so that a NaN counts as a mismatch too. Between unit vectors 0.5
    // is the cosine of 60 degrees.
    count += !(glm::dot(Direction(face), Direction(normal)) > 0.5f);
  }
  return count;
}

TEST(Modelling, SolidsAreClosedAndFaceOutwards) {
  // The area is 2 * 2 - 1 * 1 = 3, so an extrusion of depth 1 has volume 3 although the outline is
  // concave and runs clockwise.
  const Outline clockwise_l = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const struct {
    const char* name;
    Mesh mesh;
    float volume;
  } cases[] = {
      {"sphere", Sphere(1, 48), 4 * kPi / 3},
      {"mirrored egg", Ellipsoid({1, 2, 3}, 48).MirrorX(), 8 * kPi},
      {"bevelled cylinder", Cylinder(1, 2, 0.05f, 48), 2 * kPi},
      {"cone listed from the top", Lathe({{0, 3}, {1, 0}, {0, 0}}, 48), kPi},
      {"torus", Torus(2, 1, 48, 32), 4 * kPi * kPi},
      {"box", RoundedBox({1, 2, 3}, 0), 6},
      {"box rounded to a ball", RoundedBox({2, 2, 2}, 1, 8), 4 * kPi / 3},
      {"concave extrusion", Extrude(clockwise_l, 1, 0.05f), 3},
      {"heart", Extrude(HeartOutline(1), 1, 0.02f), 0.6f},
      {"square bar", Sweep({{0, 0, 0}, {0, 3, 0}}, {.section = RectOutline({1, 2})}), 6},
      {"closed sweep", Sweep(ToPath(EllipseOutline({2, 2}, 48)), {.sides = 32, .closed = true}), 4 * kPi * kPi},
      {"capsule", Capsule({0, 0, 0}, {2, 0, 0}, 1, 48), 10 * kPi / 3},
      {"gem", Gem(1), 1.57f},
      {"sheared and divided", Subdivide(Sphere(1, 48).Deform([](Vec3 p) { return p + kRight * p.y; })), 4 * kPi / 3},
      {"halved shape", Shape::Ball({}, 1).CutPlane({}, kUp, 0.1f).ToMesh(0), 2 * kPi / 3},
      {"simplified pair", Shape::Ball({}, 1).Add(Shape::Ball({3, 0, 0}, 1), 0.2f).ToMesh(3000), 8 * kPi / 3},
  };
  for (const auto& solid : cases) {
    // An inside-out solid gives a negative volume and fails here. The 3% covers bevels and facets:
    // a 48-sided polygon inscribed in a circle fills about 99.7% of it.
    EXPECT_NEAR(Volume(solid.mesh), solid.volume, solid.volume * 0.03f) << solid.name;
    EXPECT_EQ(TrianglesAgainstTheirNormals(solid.mesh), 0) << solid.name;
  }
}

TEST(Modelling, JoinedMeshesKeepTheirOwnShapesColoursAndBones) {
  Mesh jaw = Sphere(1).Move({5, 0, 0}).Material("Jaw").Tint(Rgb(0xff0000));
  BindRigid(jaw, 3).AddShape("Open", [](Vec3 point) { return point + kRight; });
  Mesh tool = Sphere(1).Material("Grip").Add(jaw.MirrorX());

  tool.ApplyShape("Open");
  // The jaw spans x from 4 to 6 and its shape moves it by +1. Mirrored, it spans -6 to -4 and the
  // shape must move it by -1, hence -7; the grip still reaches 1.
  EXPECT_NEAR(tool.GetBounds().min.x, -7, 1e-3f);
  EXPECT_NEAR(tool.GetBounds().max.x, 1, 1e-3f);
  // The grip was never tinted, so beside a tinted mesh its vertices have to read white.
  EXPECT_EQ(tool.colors.front(), Color(1));

  // The bounds between -7 and -5 belong to the jaw, so the grip and its sub-mesh go, and the first
  // vertex left carries the jaw's colour and bone.
  tool.KeepWhere([](Vec3 center) { return center.x < -2; });
  ASSERT_EQ(tool.sub_meshes.size(), 1u);
  EXPECT_EQ(tool.sub_meshes[0].material, "Jaw");
  EXPECT_EQ(tool.colors.front(), Rgb(0xff0000));
  EXPECT_EQ(tool.weights.front().bones[0], 3);
}

TEST(Modelling, RaysFindTheNearestSurfaceAndPicturesReadUnmirrored) {
  for (const Mesh& mesh :
       {Sheet({2, 2}).Move({0, 0, -1}), RoundedBox({2, 2, 2}, 0.1f), Extrude(RectOutline({2, 2}), 2)}) {
    const RayCaster caster(mesh);
    const auto hit = caster.Cast({0.5f, -0.5f, -5}, kForward);
    ASSERT_TRUE(hit);
    // The near face lies at z = -1, which is 4 from the start at z = -5; that is also why a cast
    // limited to 3 finds nothing.
    EXPECT_NEAR(hit->distance, 4, 1e-4f);
    EXPECT_LT(glm::distance(hit->normal, -kForward), 1e-4f);
    // On a face from -1 to 1, x = 0.5 gives u = (0.5 + 1) / 2 = 0.75 and y = -0.5 gives v = 0.25.
    // A mirrored picture would give u = 0.25.
    EXPECT_LT(glm::distance(hit->uv, {0.75f, 0.25f}), 1e-4f);
    EXPECT_FALSE(caster.Cast({0.5f, -0.5f, -5}, kForward, 3));
  }
}

}  // namespace
}  // namespace art
