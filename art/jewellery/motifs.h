#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/mesh.h"

namespace art {

/// One of the seven looks of the catalogue. Its ornaments have a radius of about 1.
struct Style {
  std::string name;
  std::string metal;
  std::array<Mesh (*)(), 4> motifs;
  /// What is set along a hoop: it sits on the wire at the origin, with +y pointing away from the hoop's middle.
  Mesh (*trim)(int number);
  /// How many of them a hoop carries.
  int trim_count;
};

/// In the catalogue's order.
const std::vector<Style>& Styles();

}  // namespace art
