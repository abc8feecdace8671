/*
 * Finds how far the skin of several heads stands out, and turns shapes made in head units into
 * models that snap onto a face. A mesh passes through ToStrip first, and Worn then sets its size.
 * Place makes the matching target from the same fitting, so both must use one fitting.
 */
#include "skin_care/fitting.h"

#include "heads/face_plan.h"
#include "kit/solids.h"
#include "kit/uv.h"

namespace art {
namespace {

/// One dash along v.
Image Dash() {
  return {8, 64, [](Vec2 uv) { return WithAlpha(kWhite, Smooth(0.34f, 0.28f, glm::abs(uv.y - 0.5f))); }};
}

}  // namespace

std::vector<Skull> SkullsWhere(const std::function<bool(const HeadLook&)>& test) {
  std::vector<Skull> skulls;
  for (const HeadLook& look : HeadLooks()) {
    if (test(look)) skulls.emplace_back(look);
  }
  return skulls;
}

float Foremost(const std::vector<Skull>& skulls, Vec2 place) {
  // Starting from 0 means that no skulls, or only skin behind z = 0, give 0.
  float z = 0;
  for (const Skull& skull : skulls) z = glm::max(z, skull.Front(place).z);
  return z;
}

Model Fitting::Worn(const std::string& name, Mesh mesh, std::vector<Material> materials) const {
  Model model(std::move(materials));
  // This undoes the shrinking of ToStrip, turns head units to metres, and divides out the
  // container's scale, which applies again once the piece hangs there.
  model.Add(name, std::move(mesh)).Scaled(half_width * kMetresPerHeadUnit / kStripHalfWidth / container_scale);
  return model;
}

Model Fitting::Place(const Path& outline, float line_width) const {
  constexpr float kDashesPerWidth = 0.14f;
  float length = 0;
  for (size_t i = 1; i < outline.size(); ++i) length += glm::distance(outline[i - 1], outline[i]);
  Mesh guide = Sweep(outline, {.radius = line_width / 2, .sides = 6, .up = kForward, .closed = true});
  // A whole number of dashes lets the pattern meet itself where the loop closes.
  FitUvs(guide, {0, 0}, {1, glm::round(kDashesPerWidth * length / line_width)});

  Model model("Guide", ToBoneSpace(guide), {Unlit("Guide").Textured({"SkinCare/Dash", Dash()}, Alpha::Blend)});
  model.Add("Container").At(ToBoneSpace(origin)).Scaled(container_scale);
  return model;
}

}  // namespace art
