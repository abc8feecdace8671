#pragma once

#include "engine/render/render_texture.h"

namespace engine {

/// Colour work on a photo, applied in the order of the fields. The defaults change nothing.
struct PhotoAdjustments {
  float hue = 0.0f;         ///< Degrees around the colour wheel.
  float saturation = 0.0f;  ///< -1 (grey) to 1 (doubled).
  float lightness = 0.0f;   ///< -1 (black) to 1 (white).

  float brightness = 0.0f;  ///< Added; -1 to 1.
  float contrast = 0.0f;    ///< -1 (flat) to 1 (doubled).

  /// N squares of N x N side by side: red along x, green along y, blue from square to square.
  TexturePtr lookup_table = nullptr;

  float input_black = 0.0f;
  float input_white = 1.0f;
  float gamma = 1.0f;  ///< Above 1 lightens the middle tones.
  float output_black = 0.0f;
  float output_white = 1.0f;

  Color overlay{0.0f};     ///< Blended in overlay mode, as strongly as its alpha says.
  float greyscale = 0.0f;  ///< 0 to 1.

  /// A small picture that is strewn along the edges, about `scatter_cells` to a side.
  TexturePtr scatter = nullptr;
  float scatter_cells = 7.0f;
};

/// Draws `source` into `destination` with the adjustments. Cheap enough to call every frame.
void AdjustPhoto(const TexturePtr& source, const PhotoAdjustments& adjustments, RenderTexture& destination);

}  // namespace engine
