#include "tools/care/scrubber.h"

#include "character/character_controls.h"
#include "content/character/customer_content.h"
#include "content/tools/finger_hint.h"
#include "content/tools/painting_builder.h"
#include "content/tools/spa/leg_stage.h"
#include "content/tools/spa/spa_tools.h"
#include "engine/assets/resources.h"
#include "foundation/layers.h"
#include "foundation/tags.h"
#include "gameplay/eyebrow_levels_refs.h"

namespace salon {
namespace {

/// The dirt's pictures are made for this pitch.
constexpr ToolView kFootView{.focus = {-0.33f, -10.98f, -4.62f}, .size = 1.06f, .angles = {38, 0, 0}};
constexpr float kToolZ = -5.85f;
constexpr StampStyle kStamp{.color = kBlack, .size = 0.14f, .stretch = 1.5f};

Ref<ParticleSystem> AddLather(Ref<Node> tip) {
  const Ref<ParticleSystem> bubbles = AddParticles(tip, "Bubbles",
                                                   {.loop = true,
                                                    .rate = 34,
                                                    .box = {0.36f, 0.18f, 0},
                                                    .speed = {0.15f, 0.5f},
                                                    .gravity = {0, 0.3f, 0},
                                                    .drag = 2.5f,
                                                    .sway = 0.015f,
                                                    .lifetime = {0.6f, 1.1f},
                                                    .size = {0.03f, 0.095f},
                                                    .grow_in = 0.2f,
                                                    .fade_out = 0.2f,
                                                    .shape = ParticleShape::Bubble});
  AddParticles(bubbles->Owner(), "Specks",
               {.loop = true,
                .rate = 22,
                .box = {0.3f, 0.14f, 0},
                .speed = {0.3f, 0.8f},
                .gravity = {0, -2.2f, 0},
                .lifetime = {0.25f, 0.45f},
                .size = {0.008f, 0.02f},
                .shape = ParticleShape::Disc,
                .colors = {Rgb(0x7d5030), Rgb(0xa5774d), kWhite}});
  return bubbles;
}

/// It is part of the tool, so that it is never in the way of another's rays.
void AddFootCollider(Ref<Node> tool, MeshPtr mesh) {
  constexpr float kCustomerScale = 10;
  const Ref<Node> foot = tool->AddChild("Foot")->At(kLegOrigin)->Turned({0, 180, 0})->Scaled(kCustomerScale);
  foot->Tagged(tags::kDummyLeg)->Add<MeshCollider>(std::move(mesh));
}

/// The dirt's pictures are a view of the foot, so its texture coordinates are an even map of the leg's space. This
/// finds that map from the collider, which is laid out like them, by least squares: its rows are u and v.
std::array<Vec4, 2> DirtLayout(const Mesh& collider) {
  glm::dvec3 middle{0};
  for (const Vec3& point : collider.Positions()) middle += glm::dvec3(point);
  middle /= static_cast<double>(collider.VertexCount());
  glm::dmat4 spread{0};
  glm::dmat4x2 along{0};
  for (int i = 0; i < collider.VertexCount(); ++i) {
    const glm::dvec4 point{glm::dvec3(collider.Positions()[i]) - middle, 1};
    spread += glm::outerProduct(point, point);
    along += glm::outerProduct(glm::dvec2(collider.Uvs()[i]), point);
  }
  const glm::dmat4x2 map = along * glm::inverse(spread);
  std::array<Vec4, 2> rows;
  for (int row = 0; row < 2; ++row) {
    const glm::dvec3 gain{map[0][row], map[1][row], map[2][row]};
    rows[row] = Vec4(Vec3(gain), static_cast<float>(map[3][row] - glm::dot(gain, middle)));
  }
  return rows;
}

}  // namespace

void BuildScrubber(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool20_Scrubber, "Scrubber", kFootView);
  const Ref<Scrubber> tool = step.AddTool<Scrubber>(
      "Scrubber", PlacesInView(kFootView, {0.3f, 0.15f}, {{-0.46f, -0.95f}, {0.46f, 0.62f}}, kToolZ));
  const Ref<Node> tip = tool->m_Tool->AddChild("Tip");
  tool->m_Stroke.style = {.tag = tags::kDummyLeg, .lag = 0.01f, .layers = MaskOf(layers::kProcedure)};
  tool->m_Stroke.rig =
      AddMaskRig(*tool, {.pool = scene.game->m_toolBurshObjectPool, .side = 512, .stamp = kStamp, .clear = kWhite});
  tool->m_Stroke.tip = tip;
  tool->Circle = AddAimRing(tip, 0.48f);
  tool->_toolMovementMultiplier = 2;
  tool->makeupDustParticle = AddLather(tip);
  tool->m_CleanParticle = AddFootGleam(tool->Owner());
  const MeshPtr collider = FootFilmMesh("DirtCollider");
  AddFootCollider(tool->Owner(), collider);
  AddIdleHint(step.panel, "DRAG TO SCRUB", [tool] { return !tool->ToolCompleted && !tool->IsFlyingAway(); });

  // The wiggle is a fifth of a unit wide, so it happens inside a small space.
  constexpr float kWiggleScale = 0.25f;
  tool->m_ToolModel =
      tool->m_Tool->AddChild("Wiggle")->At({0.025f, -0.03f, 0})->Scaled(kWiggleScale)->AddChild("Model");
  const Ref<Node> pad = AddToolModel(tool->m_ToolModel, "Models/Spa/ScrubPad")->Scaled(0.9f / kWiggleScale);
  pad->SetLocalRotation(Euler(0, 0, 10) * Euler(-44, 0, 0));
  tool->m_ToolMesh = pad->GetInChildren<SkinnedMeshRenderer>();

  tool->m_LegScrubberMaterial = CustomerMaterials().leg;
  scene.art->LegDirt = {LoadTexture("Spa/Dirt1"), LoadTexture("Spa/Dirt2"), LoadTexture("Spa/Dirt3")};
  // Her set-up wipes the leg that tools paint on with her own, which therefore carries how the dirt is laid on.
  scene.FitCustomers([layout = DirtLayout(*collider), suds = LoadTexture("Spa/Suds")](CharacterControls& customer) {
    customer.RestingMaterial(customer.m_dummyLegMaterial)
        ->SetVector("_DirtU", layout[0])
        .SetVector("_DirtV", layout[1])
        .SetTexture("_Suds", suds);
  });
}

}  // namespace salon
