#pragma once

#include <optional>

#include "kit/model.h"

namespace art {

/// How a model poses for its picture.
struct Shot {
  int width = 256;
  int height = 256;
  /// Turns the model before a camera that looks along +z. A figure faces it at a yaw of 180; a negative pitch shows
  /// the top; a roll leans a long tool into the corners.
  float yaw = 0;
  float pitch = 0;
  float roll = 0;
  /// The part of the model's space to frame; without it, everything.
  std::optional<Bounds> frame;
  /// Room left on each side, as a share of the picture.
  float margin = 0.07f;
  /// Opacity of a soft shadow dropped behind the model.
  float shadow = 0;
  /// The model holds the pose it has at `time` of this clip.
  Clip clip;
  float time = 0;
};

/// Draws a model in soft studio light on a transparent background, for icons and portraits.
Image Snapshot(const Model& model, const Shot& shot = {});

}  // namespace art
