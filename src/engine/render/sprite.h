#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A part of a texture, with what is needed to place it.
struct Sprite {
  /// The whole of `texture`, pivot at the centre. Empty for an empty texture.
  static SpritePtr Create(TexturePtr texture, float pixels_per_unit = 100.0f);
  /// The picture at an asset path, not cached (see `LoadSprite`).
  static SpritePtr FromAsset(std::string_view path);

  Vec2 UvMin() const;
  Vec2 UvMax() const;
  /// In world units, before the node's scale.
  Vec2 WorldSize() const { return size / pixels_per_unit; }

  std::string name;
  TexturePtr texture;
  Vec2 origin{0.0f};  ///< Bottom left corner in the texture, in pixels.
  Vec2 size{0.0f};    ///< In pixels.
  Vec2 pivot{0.5f};   ///< As a share of the size.
  Vec4 border{0.0f};  ///< Left, bottom, right and top pixels that a sliced image does not stretch.
  float pixels_per_unit = 100.0f;
};

}  // namespace engine
