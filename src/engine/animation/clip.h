#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Node;

/// One animated property of one node. Between keys it is blended linearly.
struct Track {
  enum class Property { Position, Rotation, Scale, Custom };

  /// A node below the animator's, as `Node::Find` takes it; empty for the animator's own.
  std::string node;
  Property property = Property::Position;
  std::vector<float> times;  ///< Seconds, ascending.
  std::vector<Vec4> values;  ///< Local. A rotation is a quaternion as (x, y, z, w).
  /// For `Custom`, such as a widget's alpha: writes the value.
  void (*write)(Node& node, Vec4 value) = nullptr;
};

/// Calls `OnClipEvent(name)` on the components of the animator's node.
struct ClipEvent {
  float time;
  std::string name;
};

struct Clip {
  std::string name;
  float seconds = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
};

}  // namespace engine
