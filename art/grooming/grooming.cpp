/*
 * Paints the patterned skins, sweeps hairs as tapering tubes and starts the run that outputs the
 * grooming art. One workshop collects the entries from the Add functions and then takes the
 * command line. For a skinned tool, one model is built and its shell is repainted in a loop, so
 * pictures and icons depend on the texture set just before them.
 */
#include "grooming/grooming.h"

#include <fmt/format.h>

#include <algorithm>

#include "kit/noise.h"
#include "kit/shape.h"
#include "kit/solids.h"

namespace art {
namespace {

constexpr int kSkinCount = 4;

/// Skin 0 is plain; then come hearts, leopard spots and a starry sky. They are laid on from the front, a unit long.
Color SkinColor(int skin, Color plain, Vec2 uv) {
  constexpr float kMotifsPerUnit = 9;
  static const Outline kHeart = HeartOutline(0.62f, 24);
  static const Outline kStar = StarOutline(5, 0.3f, 0.13f);
  Vec2 grid = uv * kMotifsPerUnit;
  // Staggers the rows: row 3 shifts by 1.5 cells, which fract reduces to half a cell.
  grid.x += 0.5f * glm::floor(grid.y);
  const auto inside = [&](const Outline& motif) {
    return Smooth(0.02f, -0.02f, sdf::Figure(glm::fract(grid) - 0.5f, motif));
  };
  switch (skin) {
    case 1:
      return Mix(Rgb(0xf5437f), Rgb(0xfff2f6), inside(kHeart));
    case 2: {
      const float spot = CellAt(uv * 13.f).distance + 0.13f * Noise(uv * 42.f);
      // From outside in: ground colour above 0.42, a dark ring between about 0.37 and 0.22, and an
      // orange core below 0.17.
      return Mix(Mix(Rgb(0xffc766), Rgb(0x4a2a1e), Smooth(0.42f, 0.37f, spot)), Rgb(0xdd8a34),
                 Smooth(0.22f, 0.17f, spot));
    }
    case 3:
      return Mix(Mix(Rgb(0x2a2a86), Rgb(0x9a48e0), Smooth(-0.5f, 0.7f, FractalNoise(uv * 4.f))), Rgb(0xffe27a),
                 inside(kStar));
    default:
      return Lighter(plain, 0.3f * glm::sin(kPi * uv.y));
  }
}

}  // namespace

Mesh Strand(const Path& path, float radius, int sides) {
  return Sweep(
      path,
      {.radius = {{0, 0.75f * radius}, {0.2f, radius}, {0.7f, 0.6f * radius}, {1, 0}}, .sides = sides, .up = kForward});
}

void AddSkinnedTool(Workshop& workshop, const std::string& name, std::function<Model()> recipe, Color plain,
                    Shot shot) {
  workshop.Add(name, [=](Output& output) {
    Model model = recipe();
    // The recipe must supply a material named "Shell". The reference points into the model, so
    // each snapshot wears the latest skin.
    Material& shell = *std::ranges::find(model.materials, "Shell", &Material::name);
    for (int skin = 0; skin < kSkinCount; ++skin) {
      shell.texture = {fmt::format("Grooming/{}{}", name, skin),
                       Image(256, 256, [&](Vec2 uv) { return SkinColor(skin, plain, uv); })};
      output.Save(shell.texture);
      output.Save(fmt::format("Icons/Grooming/{}{}", name, skin), Snapshot(model, shot));
      // The skins differ only in texture, so the mesh is saved once, wearing skin 0.
      if (skin == 0) output.Save("Models/Grooming/" + name, model);
    }
  });
}

}  // namespace art

int main(int argc, char** argv) {
  art::Workshop workshop;
  art::AddEarSection(workshop);
  art::AddMachines(workshop);
  art::AddTweezers(workshop);
  art::AddBeards(workshop);
  art::AddBrows(workshop);
  art::AddHairs(workshop);
  return workshop.Run(argc, argv);
}
