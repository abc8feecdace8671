/*
 * Declares tweens that bring one property of a material, sprite, camera or skinned mesh to the
 * value `to`. Those for materials find their property by the name of its slot.
 */
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/tween.h"

/// The first argument of each is the tween's target.
namespace engine::tween {

Tween Tint(Ref<Material> material, Color to, float seconds, std::string slot = "_Color");
/// Only the colour's alpha.
Tween Fade(Ref<Material> material, float to, float seconds, std::string slot = "_Color");
// Unlike its neighbours it has no default slot, so the caller must name one.
Tween Float(Ref<Material> material, float to, float seconds, std::string slot);
Tween TextureOffset(Ref<Material> material, Vec2 to, float seconds, std::string slot = "_MainTex");

Tween Tint(Ref<SpriteRenderer> sprite, Color to, float seconds);
Tween Fade(Ref<SpriteRenderer> sprite, float to, float seconds);

Tween FieldOfView(Ref<Camera> camera, float to, float seconds);
Tween OrthographicSize(Ref<Camera> camera, float to, float seconds);

// `shape` is the index of the blend shape.
Tween BlendWeight(Ref<SkinnedMeshRenderer> renderer, int shape, float to, float seconds);

}  // namespace engine::tween
