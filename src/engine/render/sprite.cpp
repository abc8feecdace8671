/*
 * Makes sprites that cover a whole texture, and turns a sprite's pixel rectangle into the 0..1
 * coordinates used for drawing.
 */
#include "engine/render/sprite.h"

#include "engine/assets/resources.h"

namespace engine {

SpritePtr Sprite::Create(TexturePtr texture, float pixels_per_unit) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(Sprite{.name = texture->name,
                                         .texture = texture,
                                         .size = {texture->Width(), texture->Height()},
                                         .pixels_per_unit = pixels_per_unit});
}

SpritePtr Sprite::FromAsset(std::string_view path) { return Create(LoadTexture(path)); }

Vec2 Sprite::UvMin() const { return origin / Vec2(texture->Width(), texture->Height()); }

// Needs a texture, as `UvMin` does: origin 64 and size 32 in one 128 wide end at 0.75.
Vec2 Sprite::UvMax() const { return (origin + size) / Vec2(texture->Width(), texture->Height()); }

}  // namespace engine
