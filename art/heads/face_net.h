#pragma once

#include <array>
#include <vector>

#include "heads/face_pose.h"
#include "heads/skull.h"
#include "kit/mesh.h"

namespace art {

/// The vertices and triangles of the +x half of every face. Rings run round the eye and the mouth, so that these open
/// cleanly; evenly scattered points cover the rest.
struct FaceNet {
  enum class Region { Plain, Eye, Mouth };

  struct Knot {
    Region region = Region::Plain;
    /// Of a plain knot, on the common skull.
    Vec3 position{0};
    /// Ring 0 is the edge of the opening; those below 0 are inside the head.
    int ring = 0;
    /// Along the opening: from the inner corner of the eye or the middle of the mouth (0) to the outer corner (1).
    float along = 0;
    Side side = Side::Upper;
  };

  std::vector<Knot> knots;
  std::vector<std::array<uint32_t, 3>> triangles;
};

const FaceNet& CommonFaceNet();

/// The ring that follows the outline of the lips.
inline constexpr int kLipOutlineRing = 5;

/// Where a knot of the eye's or the mouth's rings lies, before the pose's muscles move it.
Vec3 RingPoint(const Skull& skull, const FacePose& pose, const FaceNet::Knot& knot);

}  // namespace art
