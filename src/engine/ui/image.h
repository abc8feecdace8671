#pragma once

#include <memory>
#include <span>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Material;

/// Two colours blended across a rectangle. They multiply the image's colour.
struct Gradient {
  Color from{1};
  Color to{1};
  /// From `from` towards `to`; downwards by default.
  Vec2 direction{0, -1};
};

/// A soft copy of an image's outline, drawn behind it. There is none while the colour is transparent.
struct DropShadow {
  Color color{0};
  Vec2 offset{0, -4};
  /// Width of the soft edge.
  float blur = 8;
};

/// How `Image::fill` uncovers the image. `Radial` runs clockwise from the top.
enum class FillMode { Whole, FromLeft, FromRight, FromBottom, FromTop, Radial };

/// A picture, or with no sprite a plain shape. Either can have round corners, a gradient, a rim and a shadow.
class Image : public Graphic {
 public:
  /// A sprite with a border is sliced: its corners keep their size.
  SpritePtr sprite;
  /// Fits the sprite inside the rectangle instead of stretching it, and draws nothing while there is none.
  bool keep_aspect = false;
  /// Draws with this material instead of the interface's own shader (blur, photo filters).
  std::shared_ptr<Material> material;

  FillMode fill_mode = FillMode::Whole;
  /// The share that is shown; limited to 0..1 when drawn.
  float fill = 1;

  /// Limited to half the shorter side, so a large radius gives a pill or a disc.
  float corner_radius = 0;
  /// Width of a soft edge inside the outline, for glows. At 0 the edge is just smoothed.
  float feather = 0;
  Gradient gradient;
  /// A band along the inside of the outline.
  float rim_width = 0;
  Color rim_color{1};
  DropShadow shadow;

  /// The pointer passes through pixels of the sprite that are less opaque than this.
  float min_hit_alpha = 0;

  /// Shows a whole texture, which may be a render texture.
  void SetTexture(TexturePtr texture);
  /// Gives the widget the sprite's own size. Pictures are made for the screen's pixels: two to a canvas unit.
  void SetNativeSize();
  /// Whether a point of the rectangle is opaque enough to be hit.
  bool IsSolidAt(Vec2 local_point, const Rect& rect) const;

  void Paint(Painter& painter, const Rect& rect) override;
};

/// Starts decoding the pictures of the images below `roots`, shown or not, on another thread, for a screen that shows
/// them soon, such as a transition's; those below one root come into view together (see `Texture::DecodeAhead`).
void DecodeImagesAhead(std::span<const Node* const> roots);

}  // namespace engine
