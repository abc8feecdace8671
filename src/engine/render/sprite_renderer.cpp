/*
 * Turns a visible sprite into one world-space quad, in the transparent stage only.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list, DrawStage stage) {
  if (stage != DrawStage::Transparent || !sprite || color.a <= 0.0f) return;
  const Mat4& world = Owner()->WorldMatrix();
  const Vec2 size = sprite->WorldSize();
  const Vec3 right = Vec3(world[0]) * size.x;
  const Vec3 up = Vec3(world[1]) * size.y;
  // The node's position is where the pivot lands, so the corner steps back from it: pivot 0.25 on
  // a width of 4 starts 1 along minus `right`.
  const Vec3 corner = Vec3(world[3]) - right * sprite->pivot.x - up * sprite->pivot.y;
  list.AddQuad(corner, right, up, {sprite->UvMin(), sprite->UvMax()}, ToColor32(color),
               {.texture = sprite->texture, .material = material});
}

}  // namespace engine
