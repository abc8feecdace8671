#pragma once

#include "heads/face_plan.h"
#include "kit/material.h"

namespace art {

/// The side of the eyeball's picture, in head units.
inline constexpr float kEyeballPictureSize = 0.6f;
inline constexpr int kIrisCount = 6;

/// The pictures that all heads share. Each is painted once, and carries the path that it is saved under.
/// The two skin pictures agree wherever they overlap, so no seam shows round the eyes.
const Texture& WholeFacePicture(bool is_man, int skin_tone);
const Texture& EyeAreaPicture(bool is_man, int skin_tone);
const Texture& EyeballPicture(int iris);
/// White, to be tinted; its alpha is the outline of the lips.
const Texture& LipsPicture();

}  // namespace art
