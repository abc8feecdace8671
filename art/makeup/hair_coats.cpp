// Hair for the colour spray. A style's own texture coordinates repeat on every lock, so here it gets a map of the head
// as seen from the crown, in which each place has a spot of its own.
#include "heads/face_plan.h"
#include "heads/hair_styles.h"
#include "heads/head_look.h"
#include "kit/canvas.h"
#include "kit/noise.h"
#include "kit/uv.h"
#include "makeup/makeup.h"

namespace art {
namespace {

constexpr int kSide = 256;

/// The distance from the picture's middle is the angle down from the crown.
Vec2 FromCrown(Vec3 point) {
  const Vec3 bearing = Direction(point - kHeadOrigin);
  const Vec3 around = Direction({bearing.x, 0, bearing.z}, kForward);
  return 0.5f + Vec2(around.x, around.z) * (0.5f * glm::acos(glm::clamp(bearing.y, -1.f, 1.f)) / kPi);
}

/// Grey strands that run down from the crown. Its alpha is the hair that faces outwards, which a spray can reach.
Image Strands(const Mesh& hair) {
  Canvas area(kSide, kSide);
  const std::vector<uint32_t>& corners = hair.sub_meshes.at(0).indices;
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 outwards = Direction(hair.positions[corners[i]] - kHeadOrigin);
    if (glm::dot(hair.normals[corners[i]], outwards) < 0.3f) continue;
    area.Fill(Contour::Polygon({hair.uvs[corners[i]], hair.uvs[corners[i + 1]], hair.uvs[corners[i + 2]]}), kWhite);
  }
  Image strands = area.ToImage();
  return strands.Change([](Vec2 uv, Color color) {
    const Vec2 out = uv - 0.5f;
    const float strand = Noise(Vec3(out / glm::max(glm::length(out), 0.01f) * 22.f, glm::length(out) * 6));
    return Color(Vec3(0.84f + 0.1f * strand), color.a > 0.5f);
  });
}

}  // namespace

void AddHairCoats(Workshop& workshop) {
  for (const HeadLook& look : HeadLooks()) {
    workshop.Add("Models/MakeUp/Hair/" + look.hair, [&look](Output& output) {
      Model model = Hair(look.hair, kWhite);
      Mesh& hair = MapUvs(model.Find("Hair").mesh, FromCrown);
      for (Material& material : model.materials) {
        if (material.name == "Hair") material.texture = Strands(hair);
      }
      output.Save("Models/MakeUp/Hair/" + look.hair, model);
    });
  }
}

}  // namespace art
