/*
 * Draws effects that cover a camera's whole view: backdrops in the background stage, before the
 * scene, and the vignette in the overlay stage. Each `Draw` returns at once for other stages, as
 * it may be called for any of them.
 */
#include "engine/render/screen_effects.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

void Backdrop::Draw(DrawList& list, DrawStage stage) {
  if (stage != DrawStage::Background) return;
  // Judged by the two colours alone; the picture's alpha is not looked at.
  const bool opaque = top.a >= 1.0f && bottom.a >= 1.0f;
  const MaterialPtr material = Material::CreateUnlit("Backdrop");
  if (opaque) material->SetBlend(Blend::Opaque);
  list.FillView(bottom, top, {.texture = picture, .material = material}, opaque);
}

void BlurBackdrop::Draw(DrawList& list, DrawStage stage) {
  if (stage != DrawStage::Background) return;
  // Made once, at the first draw, and then updated below, so later changes of size or veil still
  // reach it.
  if (!material_) material_ = CreateBlurMaterial(size, frozen);
  // A size below 1, such as 0.5, is blended over what is there instead of replacing it.
  const bool opaque = size >= 1.0f;
  material_->SetFloat("_Size", size).SetFloat("_Frozen", frozen).SetColor("_Veil", veil);
  material_->SetBlend(opaque ? Blend::Opaque : Blend::Alpha);
  list.FillView(kWhite, kWhite, {.material = material_}, opaque);
}

MaterialPtr CreateBlurMaterial(float size, bool frozen) {
  MaterialPtr material = Material::CreateUnlit("Blur");
  material->SetSurface("blur").SetFloat("_Size", size).SetFloat("_Frozen", frozen);
  return material;
}

// A ring, so that the clear middle of the picture costs nothing.
void Vignette::Draw(DrawList& list, DrawStage stage) {
  if (stage != DrawStage::Overlay) return;
  constexpr int kSegments = 24;
  constexpr float kClearRadius = 0.95f;
  constexpr float kFullRadius = 1.45f;
  // Strength scales the alpha, so the shade rises from nothing at the inner radius to the full
  // colour at the outer.
  const auto vertex = [&](int segment, float radius, float strength) {
    const float angle = 2.0f * kPi * static_cast<float>(segment) / kSegments;
    return FlatVertex{.position = list.PointInView(Vec2(std::cos(angle), std::sin(angle)) * radius),
                      .color = ToColor32(WithAlpha(color, color.a * strength))};
  };
  // Each quad spans 15 degrees. The last one ends at segment 24, a full turn, which closes the
  // ring.
  for (int segment = 0; segment < kSegments; ++segment) {
    list.AddQuad({vertex(segment, kClearRadius, 0), vertex(segment, kFullRadius, 1),
                  vertex(segment + 1, kFullRadius, 1), vertex(segment + 1, kClearRadius, 0)},
                 {.depth_test = false});
  }
}

// Replaces the test by layer: the camera must sit on the same node, whatever its mask.
bool Vignette::IsSeenBy(const Camera& camera) const { return camera.Owner() == Owner(); }

}  // namespace engine
