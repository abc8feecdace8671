#pragma once

#include "heads/face_net.h"

namespace art {

/// The common net stretched over one skull. Its meshes are the +x half, in head units, and have the same vertices in
/// every pose.
class FaceSkin {
 public:
  explicit FaceSkin(const Skull& skull);

  /// One vertex for each knot of the net, with no texture coordinates.
  Mesh Posed(const FacePose& pose) const;

 private:
  void EvenOut();

  const Skull& skull_;
  std::vector<Vec3> rest_;
};

}  // namespace art
