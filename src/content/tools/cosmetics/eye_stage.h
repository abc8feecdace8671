#pragma once

// What the builders of the make-up tools share.

#include "content/tools/tool_builder.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "tools/cosmetics/layered_make_up.h"

namespace salon {

/// The middle of her left eye's make-up, in the world, once she has turned 15 degrees and moved 0.6 aside.
inline constexpr Vec3 kPresentedEye{-0.24f, -1.5f, -0.6f};

/// A brush starts under the view's focus and may reach all of the view, just in front of the face.
ToolPlaces BrushPlaces(const ToolView& view);

/// A tool's model under `holder`, with its handle pointing down to the right and towards the player when `holder` has
/// the local pose given.
Ref<Node> AddHeldModel(Ref<Node> holder, std::string_view name, Vec3 holder_angles = Vec3{0}, float holder_scale = 1);

struct BrushSetup {
  StampStyle stamp;
  /// The stroke lays its stamps half this far apart.
  float lag = 0.05f;
  Color clear = kBlack;
};
/// Gives the tool its stroke on the eye area, its ring, its trail and an empty `m_brushModel`.
void FitBrush(const ToolScene& scene, MakeUpBrush& tool, const BrushSetup& setup);
/// Makes `model` the brush whose bristles spread.
void UseBristlesOf(MakeUpBrush& tool, Ref<Node> model);
/// For a brush that the rules stand up and scale: its model, its powder, and a look target high above.
void FitStandingBrush(LayeredMakeUp& tool, std::string_view model);
/// Puffs and glints at the tip, in the system's start colour.
Ref<ParticleSystem> AddPowder(Ref<Node> tip);
/// The four handles that gifts unlock.
void AddHandleSkins(const ToolScene& scene, AbstractTool& tool, std::string name, std::string_view model);

/// Lets `SetTransparent` fade the model, which gets materials of its own. Returns them.
std::vector<MaterialPtr> MakeFadeable(Ref<Node> model);

/// An unlit material of that surface, which lies on the skin and shows nothing where the picture in `shown_by` is
/// clear.
MaterialPtr OverlayMaterial(std::string name, std::string surface, std::string shown_by);
/// A hidden second skin in the shape of one of the face's colliders.
Ref<MeshRenderer> AddOverlay(Ref<Node> collider, std::string name, MaterialPtr material);

/// The pictures directly inside a folder, in the order of their names.
std::vector<TexturePtr> LoadTextures(const std::string& folder);
/// "01", "02", ... below `folder`, for as long as they hold pictures.
std::vector<std::string> DesignFolders(std::string_view folder);
/// The powder of each picture: its mean colour.
std::vector<Color> PowderColors(const std::vector<TexturePtr>& layers);

}  // namespace salon
