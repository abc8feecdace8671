/*
 * Keeps a material's look in a shared state that is copied only when it is written while someone
 * else holds it. Copies and snapshots therefore cost a pointer, and a snapshot never sees a later
 * change. Every setter reaches the state through `Edit` and returns the material for chaining,
 * while getters read the state directly and supply a fallback for slots that were never written.
 */
#include "engine/render/material.h"

namespace engine {
namespace {

float UsualSmoothness(Shading shading) {
  switch (shading) {
    case Shading::Cloth:
      return 0.1f;
    case Shading::Metal:
      return 0.78f;
    case Shading::Eye:
    case Shading::Gem:
    case Shading::Glass:
      return 0.95f;
    default:
      return 0.45f;
  }
}

}  // namespace

// The result points into `slots`, so adding a slot may invalidate it.
const MaterialState::Slot* MaterialState::Find(std::string_view slot) const {
  const auto found = std::ranges::find(slots, slot, &Slot::name);
  return found == slots.end() ? nullptr : &*found;
}

MaterialPtr Material::Create(std::string name, Shading shading, const Color& color) {
  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  // Smoothness is written once, from the shading given here; a later `SetShading` leaves it as it
  // is.
  material->SetShading(shading).SetColor(color).SetFloat("_Smoothness", UsualSmoothness(shading));
  if (color.a < 1.0f) material->SetBlend(Blend::Alpha);
  return material;
}

MaterialPtr Material::CreateUnlit(std::string name, TexturePtr texture, const Color& color) {
  MaterialPtr material = Create(std::move(name), Shading::Unlit, color);
  material->SetTexture(std::move(texture)).SetBlend(Blend::Alpha).SetDoubleSided(true);
  return material;
}

MaterialPtr Material::Copy() const { return std::make_shared<Material>(*this); }

// A count above one means that a snapshot or another material shares the state, so this material
// moves to its own copy first. Writing to `state_` by any other route would change their look too.
MaterialState& Material::Edit() {
  if (state_.use_count() > 1) state_ = std::make_shared<MaterialState>(*state_);
  return *state_;
}

// A new slot starts untiled, so that setting only a texture shows it at a tiling of one. The
// reference lasts only until another slot is added or the state is copied.
MaterialState::Slot& Material::EditSlot(std::string_view slot) {
  std::vector<MaterialState::Slot>& slots = Edit().slots;
  const auto found = std::ranges::find(slots, slot, &MaterialState::Slot::name);
  return found != slots.end() ? *found : slots.emplace_back(MaterialState::Slot{std::string(slot), kUntiled, nullptr});
}

Material& Material::SetSurface(std::string surface) {
  Edit().surface = std::move(surface);
  return *this;
}

Material& Material::SetShading(Shading shading) {
  Edit().shading = shading;
  return *this;
}

Material& Material::SetBlend(Blend blend) {
  Edit().blend = blend;
  return *this;
}

Material& Material::SetDoubleSided(bool double_sided) {
  Edit().double_sided = double_sided;
  return *this;
}

Material& Material::SetDepthTest(bool test) {
  Edit().depth_test = test;
  return *this;
}

Material& Material::SetAlwaysWritesDepth(bool writes) {
  Edit().always_writes_depth = writes;
  return *this;
}

Material& Material::SetDecal(bool decal) {
  Edit().decal = decal;
  return *this;
}

Material& Material::SetShownBy(std::string slot) {
  Edit().shown_by = std::move(slot);
  return *this;
}

// The number sits in x, where `GetFloat` reads it.
Material& Material::SetFloat(std::string_view slot, float value) { return SetColor(slot, {value, 0.0f, 0.0f, 0.0f}); }

Material& Material::SetColor(std::string_view slot, const Color& color) {
  EditSlot(slot).value = color;
  return *this;
}

Material& Material::SetTexture(std::string_view slot, TexturePtr texture) {
  EditSlot(slot).texture = std::move(texture);
  return *this;
}

// Tiling and offset share one vector, so the half that is not being set is read back first. With a
// tiling of (2, 2), an offset of (0.5, 0) stores (2, 2, 0.5, 0).
Material& Material::SetTextureOffset(std::string_view slot, Vec2 offset) {
  return SetVector(slot, {GetTextureTiling(slot), offset});
}

Material& Material::SetTextureTiling(std::string_view slot, Vec2 tiling) {
  return SetVector(slot, {tiling, GetTextureOffset(slot)});
}

// The fallback differs from that of `GetVector` because an unset colour must leave a product
// unchanged.
Color Material::GetColor(std::string_view slot) const { return state_->ValueOr(slot, kWhite); }

Vec4 Material::GetVector(std::string_view slot) const { return state_->ValueOr(slot, Vec4(0.0f)); }

TexturePtr Material::GetTexture(std::string_view slot) const {
  const MaterialState::Slot* found = state_->Find(slot);
  return found ? found->texture : nullptr;
}

Vec2 Material::GetTextureOffset(std::string_view slot) const {
  const Vec4 placement = state_->ValueOr(slot, kUntiled);
  return {placement.z, placement.w};
}

// Converting to `Vec2` keeps xy, the tiling.
Vec2 Material::GetTextureTiling(std::string_view slot) const { return state_->ValueOr(slot, kUntiled); }

}  // namespace engine
