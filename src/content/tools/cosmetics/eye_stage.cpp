/*
 * Holds the shared groundwork of the eye make-up tools. A builder gets the brush's places from
 * BrushPlaces, adds its tool, and calls FitBrush, which creates the nodes that the later helpers
 * hang things from. Then come the model, through AddHeldModel and UseBristlesOf or through
 * FitStandingBrush, and extras such as powder and handle skins. The overlay functions lay a second
 * skin over the face, and the loaders at the end turn numbered folders of pictures into designs.
 */
#include "content/tools/cosmetics/eye_stage.h"

#include "content/character/customer_content.h"
#include "content/tools/painting_builder.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "foundation/tags.h"

namespace salon {
namespace {

/// Between the lid and the brush's tip.
constexpr float kClearance = 0.3f;
/// The width of the eye's pictures, in the world.
constexpr float kEyeAreaSize = 0.82f;

}  // namespace

// Start and reach grow with the view, so they cover the same part of the screen at any size. For a
// size of 0.86 the brush may move 0.48 sideways and 0.60 up or down, and starts 0.43 below the
// middle, inside that reach. The look target is a fixed offset.
ToolPlaces BrushPlaces(const ToolView& view) {
  const Vec3 middle = view.focus - kForward * kClearance;
  const Vec3 reach = Vec3{0.56f, 0.7f, 0} * view.size;
  return {.start = middle + Vec3{0.1f, -0.5f, 0} * view.size,
          .reach = {middle - reach, middle + reach},
          .look = middle + Vec3{0, 1, 4}};
}

Ref<Node> AddHeldModel(Ref<Node> holder, std::string_view name, Vec3 holder_angles, float holder_scale) {
  constexpr Vec3 kHeld{38, 0, -140};
  const Ref<Node> model = AddToolModel(holder, fmt::format("Models/MakeUp/{}", name))->Scaled(1 / holder_scale);
  // The holder's rotation times this one gives `kHeld`, because the inverse cancels the holder's
  // part; the order of the product matters. The scale 1 / `holder_scale` cancels in the same way,
  // so `holder_scale` must not be 0.
  model->SetLocalRotation(glm::inverse(Euler(holder_angles)) * Euler(kHeld));
  return model;
}

// Needs `m_Tool` to exist. The tip is made before the ring and the trail, which are attached to
// it.
void FitBrush(const ToolScene& scene, MakeUpBrush& tool, const BrushSetup& setup) {
  tool.m_MakeUpMaterial = CustomerMaterials().eyes;
  tool.m_brushModel = tool.m_Tool->AddChild("Brush");
  tool.m_Stroke.style = {.tag = tags::kHead, .lag = setup.lag};
  tool.m_Stroke.tip = tool.m_Tool->AddChild("Tip");
  tool.m_Stroke.rig =
      AddMaskRig(tool, {.pool = scene.game->m_toolBurshObjectPool, .stamp = setup.stamp, .clear = setup.clear});
  // A stamp's size is a share of the eye pictures' width, so 0.18 becomes a ring of 0.18 * 0.82 =
  // 0.148 in the world.
  tool.Circle = AddAimRing(tool.m_Stroke.tip, setup.stamp.size * kEyeAreaSize);
  AddGoldenTrail(tool, tool.m_Stroke.tip);
}

// The model needs a skinned mesh with a blend shape called "Pressed", which is the one that
// spreads the bristles.
void UseBristlesOf(MakeUpBrush& tool, Ref<Node> model) {
  tool.m_brushMesh = model->GetInChildren<SkinnedMeshRenderer>();
  tool.m_pressedBlend = tool.m_brushMesh->BlendShapeIndex("Pressed");
}

void FitStandingBrush(LayeredMakeUp& tool, std::string_view model) {
  constexpr Vec3 kAbove{0, 4, 2};
  // The model is posed for the lean that the brush soon takes, a little short of upright.
  UseBristlesOf(tool, AddHeldModel(tool.m_brushModel, model, {-72, 0, 0}, LayeredMakeUp::kDefaultScale));
  // Replaces the look target from BrushPlaces, which lies mostly ahead, with one that lies mostly
  // above, so that the brush stands up. It is reckoned from the start point's local position, so
  // both nodes have to share a parent.
  tool.m_LookTarget->At(tool.m_StartPoint->LocalPosition() + kAbove);
  tool.makeupDustParticle = AddPowder(tool.m_Stroke.tip);
}

// About eight puffs are alive at a time: 14 a second, each lasting 0.55 seconds on average. The
// glints hang below the puffs' node, so moving or hiding the returned system's node takes them
// along.
Ref<ParticleSystem> AddPowder(Ref<Node> tip) {
  const Ref<ParticleSystem> puffs = AddParticles(tip, "Powder",
                                                 {.loop = true,
                                                  .rate = 14,
                                                  .radius = 0.03f,
                                                  .speed = {0.03f, 0.12f},
                                                  .gravity = {0, -0.15f, 0},
                                                  .lifetime = {0.4f, 0.7f},
                                                  .size = {0.035f, 0.06f},
                                                  .end_size = 2,
                                                  .fade_in = 0.15f,
                                                  .fade_out = 0.8f,
                                                  .rotation = {0, 360},
                                                  .shape = ParticleShape::Puff,
                                                  .colors = {WithAlpha(kWhite, 0.3f)}});
  AddParticles(puffs->Owner(), "Glints",
               {.loop = true,
                .rate = 22,
                .radius = 0.045f,
                .speed = {0.03f, 0.18f},
                .gravity = {0, -0.4f, 0},
                .lifetime = {0.4f, 0.9f},
                .size = {0.012f, 0.032f},
                .end_size = 0.3f,
                .spin = {-150, 150},
                .shape = ParticleShape::Sparkle,
                .colors = {kWhite, Rgb(0xfff0b8)}});
  return puffs;
}

// `model` is the key to everything: "LayerBrush" leads to the model, the folder of skins and the
// folder of icons of that name. The model must have a material called "Handle".
void AddHandleSkins(const ToolScene& scene, AbstractTool& tool, std::string name, std::string_view model) {
  AddTextureSkins(scene, tool,
                  {.name = std::move(name),
                   .model = fmt::format("Models/MakeUp/{}", model),
                   .material = "Handle",
                   .textures = fmt::format("MakeUp/Skins/{}", model),
                   .icons = fmt::format("Icons/MakeUp/{}", model)});
}

// Covers the first mesh renderer found below `model`. Depth is still written while the model is
// see-through, so its near side keeps hiding its far side as it fades.
std::vector<MaterialPtr> MakeFadeable(Ref<Node> model) {
  const std::vector<MaterialPtr>& materials = model->GetInChildren<MeshRenderer>()->OwnMaterials();
  for (const MaterialPtr& material : materials)
    material->SetSurface("see_through").SetBlend(Blend::Alpha).SetAlwaysWritesDepth(true);
  return materials;
}

MaterialPtr OverlayMaterial(std::string name, std::string surface, std::string shown_by) {
  const MaterialPtr material = Material::CreateUnlit(std::move(name));
  material->SetSurface(std::move(surface)).SetDoubleSided(false).SetDecal(true).SetShownBy(std::move(shown_by));
  return material;
}

// The overlay becomes a sibling of the collider and takes over its mesh but not its local
// transform, so the two coincide only if the collider sits untransformed below its parent.
Ref<MeshRenderer> AddOverlay(Ref<Node> collider, std::string name, MaterialPtr material) {
  const Ref<Node> node = collider->Parent()->AddChild(std::move(name))->Hidden();
  return AddMesh(node, collider->Get<MeshCollider>()->GetMesh(), std::move(material));
}

std::vector<TexturePtr> LoadTextures(const std::string& folder) {
  std::vector<TexturePtr> textures;
  for (const std::string& path : ListAssets(folder, ".png")) {
    textures.push_back(LoadTexture(path));
    // The skin round the eye runs a little beyond its pictures.
    textures.back()->wrap = Texture::Wrap::Clamp;
  }
  return textures;
}

// Counts up from "01" and stops at the first folder without pictures. With 01, 02 and 04 present
// it returns two folders and does not look at 04, so the numbering must have no gaps.
std::vector<std::string> DesignFolders(std::string_view folder) {
  std::vector<std::string> folders;
  for (;;) {
    std::string next = fmt::format("{}/{:02}", folder, folders.size() + 1);
    if (ListAssets(next, ".png").empty()) return folders;
    folders.push_back(std::move(next));
  }
}

std::vector<Color> PowderColors(const std::vector<TexturePtr>& layers) {
  // An odd stride shares no factor with a width that is a power of two, so the samples shift
  // sideways from row to row and do not keep to the same columns.
  constexpr size_t kStride = 13;
  std::vector<Color> colors;
  for (const TexturePtr& layer : layers) {
    Color sum{0};
    for (size_t i = 0; i < layer->PixelCount(); i += kStride) {
      const Color pixel = ToColor(layer->Pixels()[i]);
      // Weighs each colour by its alpha, while the sum's own alpha adds up the weights. Opaque red
      // and blue at 0.25 sum to (1, 0, 0.25, 1.25), and the division below makes that (0.8, 0,
      // 0.2, 1). At least one sampled pixel must have some paint.
      sum += WithAlpha(pixel, 1) * pixel.a;
    }
    colors.push_back(sum / sum.a);
  }
  return colors;
}

}  // namespace salon
