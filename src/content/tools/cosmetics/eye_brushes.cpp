// The steps that only brush the eye: shadow in one go and in layers, liner, and the remover.

#include "character/character_controls.h"
#include "content/shown_while.h"
#include "content/tools/cosmetics/cosmetic_tools.h"
#include "content/tools/cosmetics/eye_stage.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/hud/round_scroller.h"
#include "tools/cosmetics/eye_liner.h"
#include "tools/cosmetics/eye_make_up_splitted.h"
#include "tools/cosmetics/eye_makeup_remover.h"

namespace salon {
namespace {

constexpr ToolView kLayerView{.focus = kPresentedEye, .size = 0.86f, .held_size = 0.8f};
// A fifth of the default in BrushSetup. Stamps lie half the lag apart, so this gives 0.005 where
// the default gives 0.025.
constexpr float kFineLag = 0.01f;

// Turns each numbered folder below `root` into one design: its layers, the guides from its
// "Guides" folder, and one powder colour for each layer. The order of the file names is the order
// of the layers.
std::vector<EyeMakeupSplittedData> LoadLayeredDesigns(std::string_view root) {
  std::vector<EyeMakeupSplittedData> designs;
  for (const std::string& folder : DesignFolders(root)) {
    const std::vector<TexturePtr> layers = LoadTextures(folder);
    designs.push_back({layers, LoadTextures(folder + "/Guides"), PowderColors(layers)});
  }
  return designs;
}

/// A star that flashes at the tip of a finished wing.
Ref<Node> AddWingGlint(Ref<Node> parent, Vec3 place) {
  // With a burst of one and no speed, a single star turns on the spot. It plays whenever its node
  // is enabled, so showing the hidden node is what sets off the flash.
  const ParticleEffect glint{.play_on_enable = true,
                             .burst = 1,
                             .speed = 0,
                             .lifetime = 0.5f,
                             .size = 0.25f,
                             .end_size = 0.2f,
                             .grow_in = 0.3f,
                             .spin = 120,
                             .shape = ParticleShape::Sparkle,
                             .on_top = true};
  return AddParticles(parent, "WingGlint", glint)->Owner()->At(place)->Hidden();
}

}  // namespace

void BuildEyeMakeUp(const ToolScene& scene) {
  // She moves less far aside for this step.
  const ToolView view{.focus = kPresentedEye + kRight * 0.09f, .size = 0.9f, .held_size = 0.8f};
  const Step step = AddStep(scene, ToolType::Tool1_EyeMakeup, "EyeMakeUp", view);
  const Ref<EyeMakeUp> tool = step.AddTool<EyeMakeUp>("ShadowBrush", BrushPlaces(view));
  // Faint stamps lie so close together that they add up to a stroke with soft sides.
  FitBrush(scene, *tool, {.stamp = {.color = WithAlpha(kWhite, 0.22f), .size = 0.13f}, .lag = kFineLag});
  // FitBrush has to run before this, since it creates both `m_brushModel`, which holds the model,
  // and the stroke's tip, from which the powder hangs.
  UseBristlesOf(*tool, AddHeldModel(tool->m_brushModel, "ShadowBrush"));
  tool->makeupDustParticle = AddPowder(tool->m_Stroke.tip);
  tool->makeupDustParticle->start_color = Rgb(0xffc8e4);

  const MaterialPtr guide = OverlayMaterial("guide-overlay", "guide", "_MainTex");
  // The guide reads the very mask that the strokes paint, so it can follow the player's progress
  // without being told of each stamp.
  guide->SetTexture("_Mask", tool->m_Stroke.rig->Mask());
  // Each customer passed in gets an overlay of her own, while the tool keeps a single reference,
  // to the overlay added last. The material is shared by them all, so its textures need setting
  // only once.
  scene.FitCustomers([tool, guide](CharacterControls& customer) {
    tool->m_FaceGuide = AddOverlay(customer.faceCollider, "ShadowGuide", guide);
  });
  scene.art->EyeMakeUps = LoadTextures("MakeUp/Shadows");
  scene.art->VIPEyeMakeUps = LoadTextures("MakeUp/VipShadows");
}

void BuildEyeLiner(const ToolScene& scene) {
  const ToolView view{.focus = kPresentedEye + Vec3{0.02f, -0.07f, 0}, .size = 0.8f, .held_size = 0.76f};
  const Step step = AddStep<EyeLinerProcedure>(scene, ToolType::Tool2_EyeLiner, "EyeLiner", view);
  ToolPlaces places = BrushPlaces(view);
  // The start lies 0.5 * 0.8 = 0.4 below the focus by default; this lifts it to 0.28 below. The
  // reach and the look target stay as BrushPlaces set them.
  places.start.y += 0.12f;
  const Ref<EyeLiner> tool = step.AddTool<EyeLiner>("LinerPen", places);
  // The wheel's choice reaches the tool through this signal, which is why the step needs its own
  // kind of procedure and the tool has to exist first.
  step.procedure.As<EyeLinerProcedure>()->OnDesignChosen.Add(tool, &EyeLiner::OnEyeLinerChanged);
  FitBrush(scene, *tool, {.stamp = {.size = 0.09f}, .lag = kFineLag});
  AddHeldModel(tool->m_brushModel, "LinerPen");
  AddHandleSkins(scene, *tool, "Eyeliner", "LinerPen");
  tool->masksPerSide = {AddWingGlint(tool->Owner(), kPresentedEye + Vec3{0.33f, 0.12f, 0}),
                        AddWingGlint(tool->Owner(), kPresentedEye + Vec3{-1.2f, 0.14f, 0})};

  tool->m_HeadOverlayMaterial = OverlayMaterial("LinerGhost", "liner_ghost", "_EyeLiner");
  tool->m_HeadOverlayMaterial->SetTexture("_Mask", tool->m_Stroke.rig->Mask());
  scene.FitCustomers([tool](CharacterControls& customer) {
    tool->m_HeadOverlayObject = AddOverlay(customer.faceCollider, "LinerGhost", tool->m_HeadOverlayMaterial)->Owner();
  });
  // The three folders are read in the order of their file names, so a design keeps one index
  // across the lists only while its files sort alike in each.
  scene.art->EyeLiners = LoadTextures("MakeUp/Liners");
  scene.art->EyeLinerMasks = LoadTextures("MakeUp/Liners/Guides");
  scene.art->EyeLinerThumbnails = LoadSprites("MakeUp/Liners/Cards");

  // The wheel does not start at the line that she wishes for, so its ring waits until the two agree.
  ShowWhile(step.panel->Find("Wheel/Chosen"), [tool, art = scene.art, wheel = scene.hud->eyelinerRoundScroller] {
    return tool->m_Stroke.rig->Target() == art->EyeLiners.at(wheel->CurrentIndex());
  });
}

void BuildLayeredEyeMakeUp(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool15_EyeMakeupSplit, "EyeMakeUpSplitted", kLayerView);
  const Ref<EyeMakeUpSplitted> tool = step.AddTool<EyeMakeUpSplitted>("LayerBrush", BrushPlaces(kLayerView));
  FitBrush(scene, *tool, {.stamp = {.color = WithAlpha(kWhite, 0.6f), .size = 0.17f}});
  FitStandingBrush(*tool, "LayerBrush");
  // FitStandingBrush has set `m_brushMesh` by now, which the lookup needs. The indices are stored
  // in the order Flat, Angled, Pointed, so a variation's place in the list selects its shape.
  for (const char* shape : {"Flat", "Angled", "Pointed"}) {
    tool->m_brushVariationBlends.push_back(tool->m_brushMesh->BlendShapeIndex(shape));
  }
  AddHandleSkins(scene, *tool, "Blending brush", "LayerBrush");
  scene.art->EyeMakeupSplitted = LoadLayeredDesigns("MakeUp/Layered");
}

void BuildMakeUpRemover(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool17_EyeMakeupRemovar, "EyeMakeUpRemover", kLayerView);
  const Ref<EyeMakeupRemover> tool = step.AddTool<EyeMakeupRemover>("CleansingPad", BrushPlaces(kLayerView));
  // The mask works the other way round from the other brushes': it starts white and the pad stamps
  // black, so a stroke takes away where theirs add.
  FitBrush(scene, *tool, {.stamp = {.color = kBlack, .size = 0.18f}, .clear = kWhite});
  // The angles and scale are the pose in which the pad's holder is expected, and AddHeldModel
  // cancels them out. FitStandingBrush is not used, as it assumes a lean of -72 degrees and moves
  // the look target.
  const Ref<Node> pad = AddHeldModel(tool->m_brushModel, "CleansingPad", {-15, 0, 0}, LayeredMakeUp::kDefaultScale);
  UseBristlesOf(*tool, pad);
  // Looks in the mesh that UseBristlesOf has just stored, so the two lines cannot change places.
  tool->_tipMaterial = tool->m_brushMesh->FindMaterial("Cotton");
  tool->_audioSource = tool->Owner()->Add<AudioSource>();
  tool->_audioSource->clip = Load<AudioClip>("MakeUp/Wipe");
  // A rate of 40 over 0.1 seconds makes about four bubbles a cycle, and the upward gravity lets
  // them rise from the pad.
  tool->makeupDustParticle = AddParticles(tool->m_Stroke.tip, "Foam",
                                          {.duration = 0.1f,
                                           .rate = 40,
                                           .radius = 0.1f,
                                           .speed = {0.02f, 0.1f},
                                           .gravity = {0, 0.1f, 0},
                                           .lifetime = {0.5f, 1},
                                           .size = {0.015f, 0.05f},
                                           .grow_in = 0.2f,
                                           .shape = ParticleShape::Bubble});

  const MaterialPtr silhouette = OverlayMaterial("SmearSilhouette", "plain", "_MainTex");
  scene.FitCustomers([tool, silhouette](CharacterControls& customer) {
    tool->_skin = AddOverlay(customer.faceCollider, "SmearSilhouette", silhouette);
  });
  // Smears share the loader of the layered designs, so their folders are laid out alike: numbered,
  // with the layers inside and the guides in "Guides".
  scene.art->CleaningData = LoadLayeredDesigns("MakeUp/Smears");
}

}  // namespace salon
