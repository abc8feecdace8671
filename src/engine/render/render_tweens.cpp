/*
 * Builds tweens out of pairs of functions handed to `Property`, one that reads the current value
 * and one that writes the next. The functions capture by value, so they hold their own copy of the
 * reference, slot name or shape index and can run after the call that made them has returned.
 */
#include "engine/render/render_tweens.h"

namespace engine::tween {
namespace {

// For values that are plain public members, which need no setter to be called when they change.
template <class Target, class Value>
Tween Field(Ref<Target> target, Value Target::*field, Value to, float seconds) {
  return Property(
      target, [=] { return (*target).*field; }, [=](Value value) { (*target).*field = value; }, to, seconds);
}

}  // namespace

Tween Tint(Ref<Material> material, Color to, float seconds, std::string slot) {
  return Property(
      material, [=] { return material->GetColor(slot); }, [=](Color color) { material->SetColor(slot, color); }, to,
      seconds);
}

// The colour is read again at each step and only its alpha replaced, so red, green and blue set by
// other code in the meantime survive.
Tween Fade(Ref<Material> material, float to, float seconds, std::string slot) {
  return Property(
      material, [=] { return material->GetColor(slot).a; },
      [=](float alpha) { material->SetColor(slot, WithAlpha(material->GetColor(slot), alpha)); }, to, seconds);
}

Tween Float(Ref<Material> material, float to, float seconds, std::string slot) {
  return Property(
      material, [=] { return material->GetFloat(slot); }, [=](float value) { material->SetFloat(slot, value); }, to,
      seconds);
}

Tween TextureOffset(Ref<Material> material, Vec2 to, float seconds, std::string slot) {
  return Property(
      material, [=] { return material->GetTextureOffset(slot); },
      [=](Vec2 offset) { material->SetTextureOffset(slot, offset); }, to, seconds);
}

Tween Tint(Ref<SpriteRenderer> sprite, Color to, float seconds) {
  return Field(sprite, &SpriteRenderer::color, to, seconds);
}

// Writes the alpha in place, so the sprite's other channels may change while it runs.
Tween Fade(Ref<SpriteRenderer> sprite, float to, float seconds) {
  return Property(
      sprite, [=] { return sprite->color.a; }, [=](float alpha) { sprite->color.a = alpha; }, to, seconds);
}

Tween FieldOfView(Ref<Camera> camera, float to, float seconds) {
  return Field(camera, &Camera::field_of_view, to, seconds);
}

Tween OrthographicSize(Ref<Camera> camera, float to, float seconds) {
  return Field(camera, &Camera::orthographic_size, to, seconds);
}

// Each tween drives the one shape whose index it captured; others on the same renderer are left
// alone.
Tween BlendWeight(Ref<SkinnedMeshRenderer> renderer, int shape, float to, float seconds) {
  return Property(
      renderer, [=] { return renderer->BlendWeight(shape); },
      [=](float weight) { renderer->SetBlendWeight(shape, weight); }, to, seconds);
}

}  // namespace engine::tween
