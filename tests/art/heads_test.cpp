/*
 * Checks the generated heads by casting rays at them: what of the face shows from the front,
 * whether the piercing spots lie on the skin and clear of the hair, and whether the eye collider
 * matches the closed lids. `PointsShowing` turns visibility into a count, which the tests compare
 * with a threshold or with zero. Shapes such as the blink are applied to a mesh before the rays
 * are cast.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "heads/face_plan.h"
#include "heads/hair_styles.h"
#include "heads/head.h"
#include "heads/head_anchors.h"
#include "kit/ray_caster.h"

namespace art {
namespace {

// Works on its own copy of the mesh and drops just the other sub-meshes, so the caller's face
// stays whole.
Mesh OnlyMaterial(Mesh mesh, const std::string& material) {
  std::erase_if(mesh.sub_meshes, [&](const SubMesh& sub_mesh) { return sub_mesh.material != material; });
  return mesh;
}

/// How many points of a grid over the face show the material, seen from the front.
int PointsShowing(const Mesh& face, const std::string& material) {
  const RayCaster all(face);
  const RayCaster wanted(OnlyMaterial(face, material));
  int count = 0;
  // The grid has 128 rows of 47 points, about 6000 in all, against which the thresholds in the
  // tests are to be read.
  for (float y = -0.9f; y < 0.5f; y += 0.011f) {
    for (float x = -0.7f; x < 0.7f; x += 0.03f) {
      const Vec3 from = ToBoneSpace(Vec3(x, y, 2));
      const auto hit = wanted.Cast(from, -kForward);
      // A hit counts if nothing lies before it. The second ray stops a hair short, so that the
      // material does not count as hiding itself.
      count += hit && !all.Cast(from, -kForward, hit->distance - 1e-6f);
    }
  }
  return count;
}

// The name must be among the looks, as the result of the search is dereferenced unchecked.
const HeadLook& LookNamed(const std::string& name) { return *std::ranges::find(HeadLooks(), name, &HeadLook::name); }

TEST(Heads, FacesBlinkOpenTheirMouthsAndCarryTheirPiercingSpotsOnTheSkin) {
  // The widest eyes, and the biggest nose and jaw.
  for (const char* name : {"Poppy", "Marcus"}) {
    SCOPED_TRACE(name);
    Model head = Head(LookNamed(name));
    const Mesh& face = head.Find("Face").mesh;
    EXPECT_GT(PointsShowing(face, "Eye"), 200);
    // `Mesh(face)` gives each shape a fresh copy, so the shapes do not add up from one check to
    // the next.
    EXPECT_EQ(PointsShowing(Mesh(face).ApplyShape("Face.Blink"), "Eye"), 0);
    EXPECT_EQ(PointsShowing(face, "Mouth"), 0);
    EXPECT_GT(PointsShowing(Mesh(face).ApplyShape("Face.Jaw_Open"), "Mouth"), 100);
    EXPECT_EQ(PointsShowing(Mesh(face).ApplyShape("Face.Eb_Hidden"), "Brow"), 0);

    const RayCaster caster(face);
    for (const Node& group : head.Find("PiercingSpots").children) {
      for (const Node& spot : group.children) {
        const Vec3 outward = spot.rotation * kForward;
        // The ray starts 0.01 outside the spot and looks back in, so a distance of 0.01 means that
        // the spot is on the skin. At 0.012 it would float 0.002 above; at 0.008 it would be sunk
        // as deep. A ray that misses makes `value` throw, which fails the test.
        EXPECT_NEAR(caster.Cast(spot.position + outward * 0.01f, -outward).value().distance, 0.01f, 0.002f)
            << spot.name;
      }
    }
  }
}

TEST(Heads, NoHairStyleHidesAPiercingSpot) {
  Model anchors;
  AddHeadAnchors(anchors, Skull());
  for (const HeadLook& look : HeadLooks()) {
    const RayCaster hair(Hair(look.hair, look.hair_color).Flattened());
    for (const Node& group : anchors.Find("PiercingSpots").children) {
      for (const Node& spot : group.children) {
        // Dropping y makes the line of sight level: the camera faces the spot from the side to
        // which it points, neither from above nor from below.
        const Vec3 to_camera = glm::normalize(spot.rotation * kForward * Vec3(1, 0, 1));
        EXPECT_FALSE(hair.Cast(spot.position, to_camera)) << look.hair << " hides " << spot.name;
      }
    }
  }
}

TEST(Heads, TheColliderAndTheShutLidsAgreeOnTheEyeLayout) {
  for (const HeadLook& look : {HeadLooks().front(), HeadLooks().back()}) {
    const RayCaster lids(Head(look).Find("Face").mesh.ApplyShape("Face.Blink"));
    const RayCaster collider(HeadSurfaces(look).Find("EyeLayout").mesh);
    for (Vec2 uv : {Vec2(0.2f, 0.5f), Vec2(0.45f, 0.4f), Vec2(0.6f, 0.65f), Vec2(0.85f, 0.6f), Vec2(0.5f, 0.12f)}) {
      for (float side : {-1.f, 1.f}) {
        // Both eyes share one layout. The side changes the sign of x alone, so the mirrored point
        // must give the same uv.
        const Vec3 from = ToBoneSpace(Vec3(kEyeLayout.Point(uv) * Vec2(side, 1), 2));
        EXPECT_LT(glm::distance(lids.Cast(from, -kForward).value().uv, uv), 0.015f) << look.name;
        EXPECT_LT(glm::distance(collider.Cast(from, -kForward).value().uv, uv), 0.015f) << look.name;
      }
    }
  }
}

}  // namespace
}  // namespace art
