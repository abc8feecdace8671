#pragma once

#include "heads/head_look.h"

namespace art {

/// How much of each blend shape a face shows, from 0 to 1. All zero is the rest pose: eyes open, lips together.
struct FacePose {
  float blink = 0;
  float eyes_wide = 0;
  float brows_up = 0;
  float brows_down = 0;
  float pout = 0;
  float laugh = 0;
  float disgust = 0;
  float jaw_open = 0;
  float smile = 0;
  float sad = 0;
  float brows_hidden = 0;
  float lips_pressed = 0;
  float lips_full = 0;
};

/// Which side of the eye's or the mouth's opening something is on.
enum class Side { Lower = -1, Upper = 1 };

inline float Sign(Side side) { return static_cast<float>(side); }

/// The edge of a lid in the front view, from the inner corner (0) to the outer (1).
Vec2 LidEdge(const HeadLook& look, const FacePose& pose, Side side, float along);

/// Where the pose takes a point of the +x half of the face. The lips touch, so the point alone cannot tell which it is
/// on.
Vec3 Emote(const HeadLook& look, const FacePose& pose, Vec3 point, Side side_of_mouth);

/// Where the pose takes a point fixed to the jaw bone.
Vec3 SwingJaw(const FacePose& pose, Vec3 point);

}  // namespace art
