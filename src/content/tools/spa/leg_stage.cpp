/*
 * Holds the geometry and the effects that the builders of the leg tools have in common. InView
 * turns a point of the screen into a point of the world at a chosen depth, and PlacesInView uses
 * it to lay out a tool's path. The film functions hang thin meshes on the customer's leg, and
 * AddFootGleam sets sparkles over her foot.
 */
#include "content/tools/spa/leg_stage.h"

#include "character/character_controls.h"
#include "engine/assets/model.h"

namespace salon {

// Sends a ray from the offset point along the camera's direction to the plane at `z`. With
// kShinView, no offset and z = -4.45, the distance is -0.6 / cos 12, about -0.61, so the point
// lies on the camera's side of the focus, at y = -8.87. The view must not look straight down, as
// its ray would then never cross the plane.
Vec3 InView(const ToolView& view, Vec2 offset, float z) {
  const Quat turn = Euler(view.angles);
  const Ray sight{view.focus + turn * Vec3{offset, 0}, turn * kForward};
  return sight.At((z - sight.origin.z) / sight.direction.z);
}

ToolPlaces PlacesInView(const ToolView& view, Vec2 start, const Rect& reach, float z) {
  // A tool that turns towards a point straight ahead would roll over, so it looks high above the work.
  constexpr Vec3 kLookOffset{0, 6, 30};
  // Both corners of the reach get the same z, so the drag box is flat and the tool keeps its
  // depth. The away point is measured in view sizes: at size 2.05 it is 2.67 to the right and 1.23
  // down.
  return {.start = InView(view, start, z),
          .start_angles = view.angles,
          .reach = {InView(view, reach.min, z), InView(view, reach.max, z)},
          .away = InView(view, Vec2{1.3f, -0.6f} * view.size, z),
          .look = view.focus + kLookOffset};
}

MeshPtr FootFilmMesh(std::string_view part) { return LoadModel("Models/Spa/FootFilms")->MeshNamed(part); }

Ref<MeshRenderer> AddFootFilm(const CharacterControls& customer, std::string_view part, MaterialPtr material) {
  constexpr int kUnderWaterAndWax = -2;
  // The node gets no place or turn of its own, so the mesh has to be modelled in the leg's space.
  const Ref<Node> node = customer.m_dummyLeg->AddChild(std::string{part})->Hidden();
  const Ref<MeshRenderer> film = AddMesh(node, FootFilmMesh(part), std::move(material));
  // Also below the burns of the waxing step, which use -1.
  film->sorting_order = kUnderWaterAndWax;
  return film;
}

MaterialPtr FilmMaterial(std::string name) {
  const MaterialPtr material = Material::Create(std::move(name));
  material->SetSurface("film").SetBlend(Blend::Alpha).SetDecal(true).SetFloat("_Smoothness", 0.4f);
  // The film shows only where its design does, which on the foot ends below the ankle.
  material->SetShownBy("_Details1Texture");
  return material;
}

Ref<ParticleSystem> AddFootGleam(Ref<Node> parent) {
  // The burst of 9 and half a second at 24 per second give about 21 sparkles.
  const Ref<ParticleSystem> gleam = AddParticles(parent, "Gleam",
                                                 {.duration = 0.5f,
                                                  .burst = 9,
                                                  .rate = 24,
                                                  .box = {0.7f, 0.7f, 1.1f},
                                                  .speed = 0.05f,
                                                  .lifetime = {0.35f, 0.55f},
                                                  .size = {0.12f, 0.3f},
                                                  .end_size = 0,
                                                  .grow_in = 0.3f,
                                                  .spin = {-70, 70},
                                                  .shape = ParticleShape::Sparkle,
                                                  .colors = {kWhite, Rgb(0xfff3b8)},
                                                  .on_top = true});
  // A world position given as a local one, so `parent` has to stand unturned and unscaled at the
  // origin, as a tool's own node does.
  gleam->Owner()->At(kLegOrigin + Vec3{0, 0.45f, -0.8f});
  return gleam;
}

}  // namespace salon
