#pragma once

#include <string>
#include <vector>

#include "figures/shoes.h"
#include "figures/tailor.h"

namespace art {

struct Outfit {
  std::string name;
  Sex sex;
  /// What stays on during a treatment, and what gives way to the blanket.
  std::vector<Garment> tops;
  std::vector<Garment> bottoms;
  /// Buttons, bows and jewellery, unbound.
  Mesh finery;
  ShoeStyle shoes;
  std::vector<Material> materials;
};

std::vector<Outfit> EverydayOutfits();
/// For the very important customers, and the receptionist's uniform.
std::vector<Outfit> SpecialOutfits();

/// Small things to put on a form, seen from the front.
Mesh Buttons(const Shape& form, float from_y, float to_y, int count);
Mesh Bow(const Shape& form, float y, float width);
Mesh Necklace(Sex sex, float drop_y, int beads, float bead_radius);

/// A turned-down collar round a top's form.
Garment Collar(const Shape& form, const Neckline& neckline, const std::string& material);

}  // namespace art
