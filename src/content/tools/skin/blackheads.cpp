/*
 * Builds the step in which a tweezer pulls blackheads from the nose and a paper strip is laid on
 * it. BuildBlackheads creates the tool, then gives it a model with an animator, its particle
 * effects and the strip, which must exist before its hints are added. FitBlackheads makes the
 * blackhead models once and registers a callback, which gives each customer a hidden nose mesh,
 * the points for the blackheads and the place for the strip.
 */
#include "character/character_blackheads.h"
#include "character/character_controls.h"
#include "content/tools/painting_builder.h"
#include "content/tools/skin/face_stage.h"
#include "content/tools/skin/skin_tools.h"
#include "engine/animation/clip_builder.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "tools/care/blackheads_tweezer.h"

namespace salon {
namespace {

constexpr char kTweezerModel[] = "Models/SkinCare/Tweezer";
constexpr ToolView kNoseView{.focus = {0, -1.86f, -0.7f}, .size = 0.8f};
constexpr float kToolZ = -0.95f;

// At an animator speed of 0.05, for example, the 0.03 seconds of a wiggle last 0.6.
std::shared_ptr<const AnimatorGraph> TweezerGraph() {
  // The pull sets the animator's speed, which sinks to a few hundredths: at that pace this is a slow wiggle.
  constexpr float kWiggleSeconds = 0.03f;
  // The arms turn by opposite angles, so one number moves both: -0.6 holds them apart and 0.75
  // presses them together. The whole tweezer swings to the wiggle angle at half time and back
  // again, so the loop has no jump.
  const auto pose = [](float closing, float wiggle) {
    return ClipBuilder{kWiggleSeconds}
        .Looping()
        .Rotation("RightArm", {{0, {0, 0, closing}}})
        .Rotation("LeftArm", {{0, {0, 0, -closing}}})
        .Rotation("Tweezer", {{0, Vec3{0}}, {kWiggleSeconds / 2, {0, 0, wiggle}}, {kWiggleSeconds, Vec3{0}}})
        .Build();
  };
  const auto when_picking = [](std::string to, bool picking) {
    return Transition{.to = std::move(to), .when = "picking", .equals = picking ? 1.0f : 0.0f, .fade_seconds = 0};
  };
  AnimatorLayer layer;
  layer.states = {{.name = "Open", .clip = pose(-0.6f, 0), .transitions = {when_picking("Shut", true)}},
                  {.name = "Shut", .clip = pose(0.75f, 2), .transitions = {when_picking("Open", false)}}};
  return std::make_shared<AnimatorGraph>(AnimatorGraph{.layers = {layer}});
}

void AddTweezerModel(BlackheadsTweezer& tool) {
  // The handle points to the player's right hand. It is nearer than it seems, so that it never sinks into the nose.
  const Vec3 nearer = Euler(kNoseView.angles) * -kForward * 0.1f;
  const Ref<Node> held = tool.m_Tool->AddChild("Held")->At(nearer);
  held->SetLocalRotation(Euler(0, 0, 38) * Euler(32, 0, 0));
  const Ref<Node> model = AddToolModel(held, kTweezerModel);
  tool.m_Animator = held->Add<Animator>(TweezerGraph());
  for (const char* name : {"Steel", "Sleeve"}) {
    // A copy, so that fading this tool leaves the loaded model's own material as it is. The order
    // of the names matters: Sleeve must stay last, because back() below takes it as the material
    // that skins change.
    const MaterialPtr material = LoadModel(kTweezerModel)->MaterialNamed(name)->Copy();
    material->SetSurface("see_through").SetBlend(Blend::Alpha).SetAlwaysWritesDepth(true);
    ReplaceMaterial(model, name, material);
    tool.toolMaterials.push_back(material);
  }
  tool.m_SkinMaterial = tool.toolMaterials.back();

  // The trigger runs along the line of sight, so it meets what the tips seem to be on.
  tool.m_Tool->Add<Body>();
  // Turned with the view, so that the capsule's long axis, z, follows the line of sight, about
  // half a unit to either side of the tool.
  tool.m_Colliders = tool.m_Tool->AddChild("Colliders")->Turned(kNoseView.angles);
  tool.m_Colliders->Add<CapsuleCollider>(0.012f, 1.0f, 2)->trigger = true;
  AddAimRing(tool.m_Colliders, 0.075f)->SetActive(true);
}

void AddEffects(BlackheadsTweezer& tool) {
  // The bursts and crumbs hang from the tool's owner and not from the moving node, so they stay
  // where they are put while the tweezer goes on. The golden trail is given the moving node
  // instead.
  const Ref<Node> parent = tool.Owner();
  tool.m_SkinParticle = AddParticles(parent, "Pinch",
                                     {.duration = 0.1f,
                                      .burst = 1,
                                      .speed = 0,
                                      .lifetime = 0.45f,
                                      .size = 0.05f,
                                      .end_size = 3,
                                      .fade_out = 0.8f,
                                      .shape = ParticleShape::Ring,
                                      .on_top = true});
  // This one loops until it is stopped, while the others here are single bursts. At 16 a second
  // and a mean life of 0.35 seconds, five or six crumbs are in the air at once.
  tool.m_BlackheadParticle = AddParticles(parent, "Crumbs",
                                          {.loop = true,
                                           .rate = 16,
                                           .radius = 0.012f,
                                           .speed = {0.08f, 0.2f},
                                           .gravity = {0, -0.7f, 0},
                                           .lifetime = {0.25f, 0.45f},
                                           .size = {0.005f, 0.01f},
                                           .shape = ParticleShape::Disc,
                                           .colors = {Rgb(0x3a2a22), Rgb(0xf6e0a0)},
                                           .on_top = true});
  tool.m_StarsParticle = AddParticles(parent, "Stars",
                                      {.duration = 0.1f,
                                       .burst = 10,
                                       .speed = {0.35f, 0.75f},
                                       .drag = 4,
                                       .lifetime = {0.45f, 0.7f},
                                       .size = {0.025f, 0.05f},
                                       .end_size = 0.3f,
                                       .spin = {-180, 180},
                                       .shape = ParticleShape::Star,
                                       .colors = {Rgb(0xffd84d), kWhite},
                                       .on_top = true});
  // A child of the stars' node, so it starts from the same place. The plug flies up and slightly
  // to the left, turns over after about a third of a second, and is below its start when its one
  // second ends.
  AddParticles(tool.m_StarsParticle->Owner(), "Plug",
               {.duration = 0.1f,
                .burst = 1,
                .direction = {-0.3f, 1, 0},
                .cone = 14,
                .speed = 0.95f,
                .gravity = {0, -2.6f, 0},
                .lifetime = 1,
                .size = 0.1f,
                .spin = {200, 320},
                .texture = LoadTexture("SkinCare/Plug"),
                .on_top = true});
  AddGoldenTrail(tool, tool.m_Tool);
}

void AddNoseStrip(const ToolScene& scene, BlackheadsTweezer& tool) {
  const Ref<BlackheadsWaxStrip> strip = tool.m_MaskStrip =
      tool.Owner()->AddChild("NoseStrip")->Add<BlackheadsWaxStrip>();
  AddPaperTemplate(scene, *strip, "Models/SkinCare/NoseStrip", "SkinCare/NoseUnderside");
  strip->movementLimit = {0.06f, 0.1f, 0};
  strip->centerOffsetPositive = Vec3{0};
  strip->centerOffsetNegative = {0, 0.04f, 0};
  tool.m_StripStartPoint = {-0.018f, -0.11f, 0.02f};
}

void FitBlackheads(const ToolScene& scene) {
  constexpr char kModel[] = "Models/SkinCare/Blackheads";
  // Made once and shared by all customers. Only the major ones get a tag and a trigger here, so
  // the small ones offer the tweezer nothing to touch.
  std::vector<Ref<Node>> majors;
  std::vector<Ref<Node>> smalls;
  for (const int number : {1, 2}) {
    majors.push_back(AddModelPart(scene.shelf, kModel, fmt::format("Major{}", number))->Tagged(tags::kBlackhead));
    majors.back()->Add<SphereCollider>(0.018f)->trigger = true;
    smalls.push_back(AddModelPart(scene.shelf, kModel, fmt::format("Small{}", number)));
  }

  // Captures by copy, so the lists of models remain valid after this function has returned.
  scene.FitCustomers([=](CharacterControls& customer) {
    const StripPlace place = AddStripPlace(customer, "Models/SkinCare/NoseStripPlace");
    customer.blackheadMaskStripContainer = place.container;
    customer.maskStripGuide = place.guide;

    const Ref<CharacterBlackheads> blackheads = customer.HeadBone->GetInChildren<CharacterBlackheads>();
    blackheads->m_MajorBlackheadPrefabs = majors;
    blackheads->m_MinorBlackheadPrefab = smalls;
    const Ref<Node> nose = blackheads->Owner()->AddChild("Nose")->Hidden();
    const MeshPtr skin = LoadModel("Models/SkinCare/Noses")->MeshNamed(HeadName(customer));
    blackheads->m_Head = nose->Add<MeshCollider>(skin);
    // Vertices of its grid of 11 by 10, in an order that keeps the first few far apart.
    for (const int vertex : {49, 12, 93, 20, 56, 16, 64, 90, 96}) {
      blackheads->m_Points.push_back(nose->AddChild("Pore")->At(skin->Positions().at(vertex)));
    }
  });
}

}  // namespace

void BuildBlackheads(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool5_BlackHeadsTweezer, "BlackheadsTweezer", kNoseView);
  // Both limits of the reach have the same depth, so the tool slides in one plane, 0.25 nearer
  // than the view's focus.
  const Ref<BlackheadsTweezer> tool = step.AddTool<BlackheadsTweezer>(
      "BlackheadsTweezer",
      {.start = {0.08f, -2.14f, kToolZ}, .reach = {{-0.3f, -2.3f, kToolZ}, {0.3f, -1.45f, kToolZ}}});
  AddTweezerModel(*tool);
  AddEffects(*tool);
  AddNoseStrip(scene, *tool);
  AddStripHints(step, tool->m_MaskStrip);
  AddTextureSkins(scene, *tool,
                  {"Pore tweezer", kTweezerModel, "Sleeve", "SkinCare/Tweezer", "Icons/SkinCare/Tweezer"});
  FitBlackheads(scene);
}

}  // namespace salon
