/*
 * Turns meshes into finished pieces of the salon, and pieces into model nodes or icons. The finish
 * functions only write a material's name and a tint on a mesh; AddMaterials later looks the names
 * up and gives the model what is worn. A piece keeps its body apart from its bright mesh, because
 * Install bakes occlusion into the body and derives the shadow from it, then merges both. IconOf
 * skips that step and prefers the piece's sample. The shape helpers at the end serve the pieces'
 * builders.
 */
#include "salon/piece.h"

#include <algorithm>

#include "kit/occlusion.h"
#include "kit/snapshot.h"

namespace art::salon {
namespace {

// The names must match those that the finish functions write, as AddMaterials compares nothing
// else.
const std::vector<Material>& Finishes() {
  const auto glow = [](Vec2 uv) { return WithAlpha(kWhite, glm::pow(Smooth(0.5f, 0, glm::length(uv - 0.5f)), 2.f)); };
  // A glow of its own keeps flat brass from mirroring only the dark behind the camera.
  Material brass = Metal("Brass", Rgb(0xe8bc62));
  brass.emissive = Rgb(0x48341a);
  static const std::vector<Material> finishes{
      Matte("Chalk"),
      Plastic("Lacquer"),
      Cloth("Velvet"),
      Matte("Thin").TwoSided(),
      brass,
      Unlit("Unshaded"),
      Unlit("Halo").Textured({"Salon/Glow", Image(64, 64, glow)}, Alpha::Blend)};
  return finishes;
}

/// Gives the model those of the finishes and of the piece's own materials that `mesh` wears.
void AddMaterials(Model& model, const Mesh& mesh, const Piece& piece) {
  for (const auto* choice : {&Finishes(), &piece.materials}) {
    for (const Material& material : *choice) {
      const bool worn = std::ranges::count(mesh.sub_meshes, material.name, &SubMesh::material) > 0;
      // Pieces in one model share finishes, so a name is added once. The first material of a name
      // wins, and a second one that differs would be left out.
      if (worn && std::ranges::count(model.materials, material.name, &Material::name) == 0) {
        model.materials.push_back(material);
      }
    }
  }
}

void AddShadow(Piece& piece, const std::string& name, Mount mount) {
  constexpr int kPixels = 64;
  const bool on_floor = mount == Mount::Floor;
  const float spread = on_floor ? 0.26f : 0.1f;
  // The sheet is larger than the piece by the spread, which gives the shadow room to fade out.
  const Bounds box = piece.body.GetBounds().Grown(spread);
  const Vec3 size = box.Size();
  const Vec3 center = box.Center();
  const auto sheet = [&](float lift) {
    return on_floor ? Lying(Sheet({size.x, size.z}), lift).Move({center.x, 0, center.z})
                    : Sheet({size.x, size.y}).Move({center.x, center.y, -lift});
  };

  const Occlusion shading{.reach = on_floor ? 0.7f : 0.25f, .strength = 1, .rays = 24, .surroundings = piece.body};
  // Light is measured on a sheet 0.03 behind the surface, so that parts which touch the floor or
  // wall stand clear of it and still shade it.
  Image shadow = OcclusionPicture(sheet(-0.03f), kPixels, shading);
  shadow.Change([&](Vec2 uv, Color light) {
    // This is the distance to the nearest edge in units of the spread. The fade is complete at
    // 0.9, just outside the piece's own bounds.
    const Vec2 inside = glm::min(uv, 1.f - uv) * Vec2(size.x, on_floor ? size.z : size.y) / spread;
    const float fade = Smooth(0, 0.9f, inside.x) * Smooth(0, 0.9f, inside.y);
    // The root strengthens faint shade, and the last factor clears what is weaker than 0.12. Away
    // from the edges a light of 0.75 gives 0.5 * 0.5 = 0.25.
    return WithAlpha(kShade, 0.5f * fade * glm::sqrt(1 - light.r) * Smooth(0, 0.12f, 1 - light.r));
  });
  // A wall's shadows fall a little to the right and down, away from the light.
  const Mesh decal = on_floor ? sheet(0.003f) : sheet(0.004f).Move({0.008f, -0.014f, 0});
  // The material is named after the piece, so pieces in one model need different names to keep
  // their own shadows.
  piece.AddBright(piece.Wearing(decal, Unlit(name + "Shadow").Textured(shadow, Alpha::Blend)));
}

}  // namespace

Mesh Chalk(Mesh mesh, Color color) { return mesh.Material("Chalk").Tint(color); }
Mesh Lacquer(Mesh mesh, Color color) { return mesh.Material("Lacquer").Tint(color); }
Mesh Velvet(Mesh mesh, Color color) { return mesh.Material("Velvet").Tint(color); }
Mesh Thin(Mesh mesh, Color color) { return mesh.Material("Thin").Tint(color); }
// Takes no tint, as the colour is the material's own.
Mesh Brass(Mesh mesh) { return mesh.Material("Brass"); }
Mesh Unshaded(Mesh mesh, Color color) { return mesh.Material("Unshaded").Tint(color); }
Mesh Halo(Vec3 center, float radius, Color color) {
  // The glow is clear beyond 0.45 of its width from the middle.
  return RoundSheet(2 * radius, 0.48f).Move(center).Material("Halo").Tint(color);
}

Piece& Piece::Add(const Mesh& mesh) {
  body.Add(mesh);
  return *this;
}

Piece& Piece::AddBright(const Mesh& mesh) {
  bright.Add(mesh);
  return *this;
}

Piece& Piece::AddPicture(Mesh mesh, Image picture, Alpha alpha) {
  // Wearing appends one material each time, so the count gives a new name within the piece.
  const std::string name = "Picture" + std::to_string(materials.size());
  return AddBright(Wearing(std::move(mesh), Unlit(name).Textured(std::move(picture), alpha)));
}

Mesh Piece::Wearing(Mesh mesh, Material material) {
  // The name is read before the material is moved away.
  mesh.Material(material.name);
  materials.push_back(std::move(material));
  return mesh;
}

Node& Install(Model& model, const std::string& name, Piece piece, Vec3 place, Mount mount) {
  // Several pieces of one model each count their pictures from 0.
  for (Material& material : piece.materials) {
    if (!material.name.starts_with("Picture")) continue;
    for (SubMesh& part : piece.bright.sub_meshes) {
      // Parts are renamed before the material, whose old name is needed to find them. Only the
      // bright mesh is searched, since AddPicture puts its pictures there.
      if (part.material == material.name) part.material = name + material.name;
    }
    material.name = name + material.name;
  }
  if (piece.body.VertexCount() > 0) {
    // This floor only takes light from the piece's lower parts during the baking and never enters
    // the model.
    const Mesh floor = mount == Mount::Floor ? Lying(Sheet(Vec2(4)), kFloorLevel) : Mesh{};
    BakeOcclusion(piece.body, {.reach = 0.16f, .strength = 0.2f, .rays = 16, .surroundings = floor});
    // The shadow joins the bright mesh, so this must come before the merge.
    if (mount != Mount::Free) AddShadow(piece, name, mount);
  }
  const Mesh whole = Merge({piece.body, piece.bright});
  AddMaterials(model, whole, piece);
  return model.Add(name, whole).At(place);
}

Image IconOf(Piece piece, Mount mount) {
  Mesh shown = piece.sample.VertexCount() > 0 ? piece.sample : Merge({piece.body, piece.bright});
  // A halo is far wider than its lamp's globe, and would shrink the piece within the icon.
  std::erase_if(shown.sub_meshes, [](const SubMesh& part) { return part.material == "Halo"; });
  Model model;
  AddMaterials(model, shown.Compact(), piece);
  const Vec3 size = shown.GetBounds().Size();
  // A height under a tenth of the depth means a floor or a rug, which is shown straight on and
  // from steeply above. A picture on a wall has little depth and doesn't qualify.
  const bool lies_flat = size.y < 0.1f * size.z;
  model.Add("Piece", shown);
  const float pitch = lies_flat ? -52 : mount == Mount::Floor ? -14 : -4;
  return Snapshot(model, {.yaw = lies_flat ? 0.f : -16.f, .pitch = pitch, .margin = 0.05f, .shadow = 0.25f});
}

Mesh Block(Vec3 size, Vec3 center, float radius) {
  return RoundedBox(size, radius, radius > 0.025f ? 2 : 1).Move(center);
}

Mesh Drum(float radius, float height, Vec3 foot, int sides) {
  // Thin rods get no bevel. Otherwise the limit of 0.4 of the height keeps the bevels at both ends
  // from meeting on a flat drum.
  const float bevel = radius < 0.035f ? 0 : glm::min(0.012f, height * 0.4f);
  return Cylinder(radius, height, bevel, sides).Move(foot + kUp * height / 2.f);
}

Mesh Ball(float radius, Vec3 center, int sides) { return Sphere(radius, sides).Move(center); }

Mesh Turned(const Outline& profile, int sides) { return Lathe(Spline(profile, 2), sides); }

Mesh Wire(const Path& points, float radius) {
  // Two points make a straight wire and need no spline. Very thin wires get four sides, as their
  // roundness can't be seen.
  return Sweep(points.size() > 2 ? Spline(points, 4) : points, {.radius = radius, .sides = radius < 0.007f ? 4 : 8});
}

Mesh Beading(const Outline& figure, float radius, int sides) {
  return Sweep(ToPath(figure), {.radius = radius, .sides = sides, .up = kForward, .closed = true});
}

// The figure's y becomes z, and its front, towards negative z, faces up. The height is added after
// the turn.
Mesh Lying(Mesh mesh, float height) { return mesh.Rotate(90, 0, 0).Move(kUp * height); }

Outline ArchOutline(float width, float height) {
  const float radius = width / 2;
  // A quarter of the radius limits the corners of narrow arches. The three arcs run anticlockwise
  // from the bottom right, and the straight sides arise between them, so the height must be at
  // least the radius plus the corner.
  const float corner = glm::min(0.02f, radius / 4);
  Outline outline = Arc({radius - corner, corner}, corner, -90, 0, 2);
  for (const Vec2& point : Arc({0, height - radius}, radius, 0, 180, 20)) outline.push_back(point);
  for (const Vec2& point : Arc({corner - radius, corner}, corner, 180, 270, 2)) outline.push_back(point);
  return outline;
}

Outline ScallopOutline(float radius, int count, float depth) {
  constexpr int kStepsPerBulge = 6;
  Outline outline;
  for (int i = 0; i < count * kStepsPerBulge; ++i) {
    const float angle = 2 * kPi * i / (count * kStepsPerBulge);
    // The absolute sine has `count` humps in a full turn, odd counts included. A radius of 0.085
    // and a depth of 0.05 give 0.035 in the notches and 0.085 on the bulges.
    const float reach = radius - depth + depth * glm::abs(glm::sin(angle * count / 2));
    outline.emplace_back(reach * glm::sin(-angle), reach * glm::cos(angle));
  }
  return outline;
}

}  // namespace art::salon
