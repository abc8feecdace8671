#pragma once

// What the builders of the leg tools share.

#include "content/tools/tool_builder.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"

namespace salon {

/// A seated customer's working leg stands here, with its toes towards the camera.
inline constexpr Vec3 kLegOrigin{-0.3f, -11.5f, -4};
/// From the knee to the toes, square to the shin.
inline constexpr ToolView kShinView{.focus = {-0.27f, -9.0f, -3.85f}, .size = 2.05f, .angles = {12, 0, 0}};
/// The same from farther off: the whole shin shows between the strip of steps and the tray.
inline constexpr ToolView kWideShinView{.focus = {-0.27f, -9.34f, -3.85f}, .size = 2.5f, .angles = kShinView.angles};

/// The point at that z which the view shows `offset` (in world units) from the middle of the screen.
Vec3 InView(const ToolView& view, Vec2 offset, float z);
/// Places for a tool that moves at that z, between two corners of the view.
ToolPlaces PlacesInView(const ToolView& view, Vec2 start, const Rect& reach, float z);

/// Lays a part of "Models/Spa/FootFilms" on her foot, hidden.
Ref<MeshRenderer> AddFootFilm(const CharacterControls& customer, std::string_view part, MaterialPtr material);
/// Shows "_Details1Texture" on a film, through "_Mask1".
MaterialPtr FilmMaterial(std::string name);
MeshPtr FootFilmMesh(std::string_view part);

/// Twinkles over the clean foot.
Ref<ParticleSystem> AddFootGleam(Ref<Node> parent);

}  // namespace salon
