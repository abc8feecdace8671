// The registry of nail art. Levels name shapes, polishes and stencil sets by their places in these lists.

#include "content/tools/nails/nail_content.h"
#include "engine/assets/model.h"

namespace salon {
namespace {

// Each word is the label on a shape's card and also the tail of its model, bare picture and icon
// paths. NailModelPath reads the same array, so an index names the same shape there and in
// NailMesh. The first shape's model also lends its Crust and Overgrown materials to the customers'
// nails.
constexpr const char* kShapes[] = {"Square", "Round", "Almond", "Coffin", "Stiletto", "Lipstick"};

struct Polish {
  std::string_view name;
  /// On the brush.
  uint32_t color;
};

/// The fifth is never the old polish that the cleaner takes off, where white would hardly show.
constexpr Polish kPolishes[] = {
    {"Cherry", 0xf5284b},      {"Bubblegum", 0xff74b8},   {"Mint", 0x3fe0be},        {"Violet", 0xa266f7},
    {"Snow", 0xffffff},        {"Sunshine", 0xffdd45},    {"PinkGlitter", 0xf04aa4}, {"Polka", 0xff7a69},
    {"BlueGlitter", 0x2f8bff}, {"Galaxy", 0x6a35d0},      {"Daisies", 0x7cc4ff},     {"Mermaid", 0x6aa8f0},
    {"Nude", 0xe8b49e},        {"GoldGlitter", 0xffcb45}, {"Midnight", 0x3b3380},    {"Hearts", 0xffd0e3},
};

// `hole` is a picture under Nails/Stencils, while `polish` must be spelt exactly as a name in
// kPolishes, because AddStencils finds the colour by that name.
struct Sticker {
  const char* hole;
  std::string_view polish;
};

std::vector<std::vector<Sticker>> StencilSets() {
  return {
      {{"Heart", "Snow"}},
      {{"Petals", "Snow"}, {"FlowerHeart", "Sunshine"}},
      {{"Moon", "GoldGlitter"}, {"Stars", "Snow"}},
      {{"WideChevrons", "Snow"}, {"ThinChevron", "GoldGlitter"}},
      {{"Wings", "Violet"}, {"ButterflyBody", "GoldGlitter"}},
      {{"Berries", "Cherry"}, {"Stalks", "Mint"}, {"Twinkles", "Snow"}},
  };
}

/// Tools set the nail up as their pictures arrive. Known from the start, they arrive at once, and so in a fixed order.
ResourcesTexture2D Preloaded(const std::string& path) {
  if (!LoadTexture(path)) throw Fault{fmt::format("there is no picture {}", path)};
  return path;
}

std::vector<MeshPtr> MeshesUnder(const Model& model, std::string_view group) {
  std::vector<MeshPtr> meshes;
  for (const Model::Part& part : model.parts) {
    // A part without a parent has a negative index here, so the sign is checked before the index
    // is used. Just direct children count, and an unknown group gives an empty list.
    if (part.parent >= 0 && model.parts[part.parent].name == group) meshes.push_back(part.mesh);
  }
  return meshes;
}

void AddShapes(NailLevelsRefs& art) {
  // The copy into std::string lets the paths below be joined with +, which two plain character
  // pointers do not allow.
  for (const std::string name : kShapes) {
    const auto model = LoadModel("Models/Nails/" + name);
    art.NailMesh.push_back({.NailBaseMesh = model->MeshNamed("Plate"),
                            .NailTipsMesh = MeshesUnder(*model, "Tips"),
                            .NailFilerMesh = model->MeshNamed("FilerEdge"),
                            .baseNailTextureRef = Preloaded("Nails/Bare/" + name),
                            .NailCrustMeshes = MeshesUnder(*model, "Crusts")});
    art.NailShapesList.push_back({"Icons/Nails/Shapes/" + name, name});
  }
}

void AddPolishes(NailLevelsRefs& art) {
  for (const Polish& polish : kPolishes) {
    art.NailPolishSplitTextures.push_back({Preloaded(fmt::format("Nails/Polishes/{}", polish.name)), Rgb(polish.color),
                                           fmt::format("Icons/Nails/Polishes/{}", polish.name)});
    art.NailColors.push_back(Rgb(polish.color));
  }
}

void AddStencils(NailLevelsRefs& art) {
  for (const std::vector<Sticker>& stickers : StencilSets()) {
    StencilSetData& set = art.StencilsSets.emplace_back();
    for (const Sticker& sticker : stickers) {
      set.StencilTextureRefs.push_back(Preloaded(fmt::format("Nails/Stencils/{}", sticker.hole)));
      // What is stored is the place in kPolishes, which is also the place in
      // NailPolishSplitTextures and NailColors: Mint gives 2 and GoldGlitter 13. A sticker's
      // polish has to be in the list, since a miss would yield 16, one past the last index.
      set.NailPolishColors.push_back(
          static_cast<int>(std::ranges::find(kPolishes, sticker.polish, &Polish::name) - kPolishes));
    }
  }
  art.NailStencilBaseTexture = LoadTexture("Nails/StickerSheet");
}

}  // namespace

// The index must be 0 to 5; 2 gives Models/Nails/Almond.
std::string NailModelPath(int shape) { return fmt::format("Models/Nails/{}", std::span{kShapes}[shape]); }

void ProvideNailArt() {
  constexpr char kFlatNormal[] = "Nails/FlatNormal";
  // One pixel is enough, as the normal is the same all over: 128, 128, 255 points straight out of
  // the surface. It is provided before the registry, whose making loads it by this path.
  Provide<Texture>(kFlatNormal, [] { return Texture::Create(1, 1, Color32{128, 128, 255, 255}); });
  Provide<NailLevelsRefs>(NailLevelsRefs::kPath, [=] {
    const auto art = std::make_shared<NailLevelsRefs>();
    AddShapes(*art);
    AddPolishes(*art);
    AddStencils(*art);
    for (const std::string& path : ListAssets("Nails/Rough", ".png")) art->RoughMarksRef.push_back(Preloaded(path));
    art->DefaultNailNormalMapRef = Preloaded(kFlatNormal);
    art->BlackMaskForReveal = Texture::Create(1, 1, Color32{0, 0, 0, 255});
    return art;
  });
}

}  // namespace salon
