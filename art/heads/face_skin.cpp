#include "heads/face_skin.h"

#include <set>

#include "heads/face_plan.h"

namespace art {

using Region = FaceNet::Region;

FaceSkin::FaceSkin(const Skull& skull) : skull_(skull) {
  constexpr Vec3 kCenter{0, -0.2f, 0.1f};
  for (const FaceNet::Knot& knot : CommonFaceNet().knots) {
    if (knot.region != Region::Plain) {
      rest_.push_back(RingPoint(skull, {}, knot));
      continue;
    }
    // In the middle of the face a knot keeps its place in the front view; elsewhere it keeps its bearing.
    const Vec3 bearing = glm::normalize(knot.position - kCenter);
    const Vec3 outward = glm::normalize(glm::mix(bearing, kForward, Smooth(0.65f, 0.9f, bearing.z)));
    rest_.push_back(skull.Exit(knot.position - outward * 0.35f, outward));
  }
  EvenOut();
}

/// Slides the plain knots over the skin towards the middle of their neighbours.
void FaceSkin::EvenOut() {
  constexpr int kRounds = 6;
  const FaceNet& net = CommonFaceNet();
  std::vector<std::set<uint32_t>> neighbours(rest_.size());
  for (const auto& triangle : net.triangles) {
    for (int i = 0; i < 3; ++i) neighbours[triangle[i]].insert({triangle[(i + 1) % 3], triangle[(i + 2) % 3]});
  }
  for (int round = 0; round < kRounds; ++round) {
    for (size_t i = 0; i < rest_.size(); ++i) {
      if (net.knots[i].region != Region::Plain) continue;
      const bool on_middle = rest_[i].x == 0;
      Vec4 sum(0);
      for (uint32_t other : neighbours[i]) {
        if (!on_middle || rest_[other].x == 0) sum += Vec4(rest_[other], 1);
      }
      const Vec3 point = glm::mix(rest_[i], Vec3(sum) / sum.w, 0.5f);
      const Vec3 normal = skull_.NormalAt(point);
      rest_[i] = skull_.Exit(point - normal * 0.03f, normal);
    }
  }
}

Mesh FaceSkin::Posed(const FacePose& pose) const {
  const FaceNet& net = CommonFaceNet();
  Mesh resting;
  resting.positions = resting.normals = rest_;
  resting.uvs.resize(rest_.size());
  for (const auto& triangle : net.triangles) resting.AddTriangle(triangle[0], triangle[1], triangle[2]);

  Mesh mesh = resting;
  for (size_t i = 0; i < rest_.size(); ++i) {
    const FaceNet::Knot& knot = net.knots[i];
    const Vec3 point = knot.region == Region::Eye ? RingPoint(skull_, pose, knot) : rest_[i];
    const Side side = knot.region == Region::Mouth ? knot.side : (point.y > LipLine(1) ? Side::Upper : Side::Lower);
    mesh.positions[i] = Emote(skull_.Look(), pose, point, side);
  }

  // Normals from uneven triangles are a little noisy. The skull knows the true ones at rest, and a pose adds its
  // change.
  resting.SmoothNormals();
  mesh.SmoothNormals();
  for (size_t i = 0; i < rest_.size(); ++i) {
    Vec3& normal = mesh.normals[i];
    if (net.knots[i].region == Region::Plain) normal += skull_.NormalAt(rest_[i]) - resting.normals[i];
    if (rest_[i].x == 0) normal.x = 0;
    normal = Direction(normal);
  }
  return mesh;
}

}  // namespace art
