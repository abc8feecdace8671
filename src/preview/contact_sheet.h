#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace preview {

/// What to draw. A sheet has a tile for each combination of weights, time and view, the view changing fastest.
struct SheetRequest {
  std::vector<std::string> models;    ///< "PATH", or "PATH@NODE" to hang it on a node of an earlier one.
  std::vector<std::string> views;     ///< "YAW" or "YAW:PITCH" of the camera; 0 looks at the model's +z side.
  std::string clip;                   ///< "NAME", or "PATH:NAME" for a clip of another file.
  std::vector<float> times;           ///< In lengths of the clip.
  std::vector<std::string> weights;   ///< Each "SHAPE=WEIGHT,..."; a shape may go by the end of its name.
  std::vector<std::string> colors;    ///< "MATERIAL=RRGGBB".
  std::vector<std::string> textures;  ///< "MATERIAL=PATH".
  std::vector<std::string> hidden;    ///< Nodes.
  std::string focus;                  ///< The node to frame.
  float half_height = 0;              ///< Of the view; 0 fits the focus, or everything.
  int width = 480;                    ///< Of a tile.
  int height = 640;
  int columns = 4;
};

/// Throws when the request names something that does not exist.
engine::TexturePtr DrawContactSheet(const SheetRequest& request);

}  // namespace preview
