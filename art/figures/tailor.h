#pragma once

#include <string>

#include "figures/physique.h"
#include "figures/skeleton.h"

/// A garment is a padded form of the body, of which a pattern keeps a part. Every edge gets a rolled hem.
namespace art {

/// Every fabric picture has two plain swatches along its bottom edge: for hems, and for buttons, soles and the like.
inline constexpr float kSwatchHeight = 0.05f;
inline constexpr Vec2 kHemSwatch{0.25f, kSwatchHeight / 2};
inline constexpr Vec2 kAccentSwatch{0.75f, kSwatchHeight / 2};
/// Where the middle of the chest is in a top's picture.
inline constexpr Vec2 kChestUv{0.5f, 0.8f};

struct Garment {
  Shape form;
  /// Negative where there is cloth.
  Field pattern;
  std::string material;
  int triangles = 2400;
  /// 0 leaves the edges raw.
  float hem_radius = 0.003f;
  /// If set, hems are of this material instead.
  std::string hem_material;
  Hang hang = Hang::Close;
  /// Hides the skin beneath, and closes cuffs and hems so that one cannot look inside.
  bool lined = true;
};

/// The garment with its hems and texture coordinates, bound to the skeleton. It must be the same left and right.
Mesh Sew(const Garment& garment);

/// A roll along each of the borders.
Mesh Hems(const std::vector<Path>& borders, float radius, float step);
/// Gives the whole mesh the colour of one swatch of a fabric.
Mesh& Dye(Mesh& mesh, const std::string& material, Vec2 swatch);

/// Forms. `ease` is the room between skin and cloth.
Shape TopForm(Sex sex, float ease);
/// The legs widen to `cuff_radius` at the ankle, but never cling less than `ease`.
Shape TrousersForm(Sex sex, float ease, float cuff_radius);
/// Fits down to `flare_y` and is `flare` wider at `hem_y`, where it falls in folds.
Shape SkirtForm(float flare_y, float hem_y, float flare);

struct Neckline {
  /// Heights at the middle.
  float front;
  float back;
  /// At the top of the shoulder.
  float half_width;
  /// 1 is a V, 2 a round neck, more a squarer one.
  float roundness = 2;

  /// Positive above the line.
  float operator()(Vec3 point) const;
};

/// Patterns. A sleeve's length is measured from the shoulder; 0 leaves the arm bare.
Field TopPattern(Neckline neckline, float sleeve, float hem_y);
/// The trunk and legs between two heights.
Field BandPattern(float low_y, float high_y);

}  // namespace art
