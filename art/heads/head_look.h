#pragma once

#include <string>
#include <vector>

#include "kit/color.h"

namespace art {

/// What makes one face differ from the next. Sizes are factors on the common face unless they say otherwise.
struct HeadLook {
  std::string name;
  bool is_man = false;
  /// The tone, iris, hair and glasses that the look is shown with; the game may choose others.
  int skin_tone = 0;
  int iris = 0;
  std::string hair;
  Color hair_color = kWhite;
  std::string glasses;

  /// 0 is a soft oval, below it a heart, 1 a square jaw.
  float jaw = 0;
  /// Head units added below the chin.
  float chin_drop = 0;
  float cheeks = 1;

  float nose_width = 1;
  float nose_length = 1;
  float nose_bridge = 1;

  float upper_lid = 1;
  float lower_lid = 1;
  /// Above 0 the open eye is tallest towards the temple, below it towards the nose.
  float eye_slant = 0;
  float lid_crease = 1;
  /// 0 leaves only a fine line.
  float lashes = 1;

  float brow_thickness = 1;
  /// 0 is straight.
  float brow_arch = 1;

  float mouth_width = 1;
  float upper_lip = 1;
  float lower_lip = 1;
  /// Laid over the bare lips by its alpha.
  Color lipstick = Rgb(0xe8607a, 0.7f);

  int freckles = 0;
  bool has_beauty_spot = false;
};

const std::vector<HeadLook>& HeadLooks();

}  // namespace art
