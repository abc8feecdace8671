#pragma once

#include "foundation/prelude.h"

namespace salon {

/// Lets a camera look about a little as the device is tilted. Angles are degrees.
class TiltPan {
 public:
  /// The camera's local angles when the device is held still.
  Vec3 restingAngles{0};

  /// Call it once a frame. It eases a resting yaw outside `yawRange` (least, most) back into it.
  void Turn(Ref<Node> camera, Vec2 yawRange, bool mayPitch);
  void ForgetTilt();

 private:
  void Sample(Vec3 acceleration);

  Vec3 lastAccelration{0};
  Vec3 totalAccelration{0};
  Vec3 currentAccelration{0};
};

}  // namespace salon
