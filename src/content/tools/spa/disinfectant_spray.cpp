/*
 * Sets up the step in which sore marks on the leg are sprayed with a disinfectant.
 * BuildDisinfectantSpray gives the tool its mist, an aim ring, a detector for the marks, a mark
 * template and a choice of bottles, while FitWaxPoints lists the vertices of a customer's shin
 * where wax can go. The tool's origin is the spot being sprayed, and kNozzle leads from there back
 * to the bottle, so mist and bottle both start from that offset. AddSprayMist also serves the face
 * disinfectants.
 */
#include "character/character_controls.h"
#include "content/character/customer_content.h"
#include "content/tools/painting_builder.h"
#include "content/tools/spa/leg_stage.h"
#include "content/tools/spa/spa_tools.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "foundation/layers.h"
#include "foundation/tags.h"
#include "gameplay/sequenced_procedure.h"
#include "tools/care/disinfectant_face_spray_new.h"
#include "tools/care/wax_points.h"

namespace salon {
namespace {

constexpr float kToolZ = -4.45f;
constexpr float kSprayRadius = 0.09f;
/// From the spot that the spray lands on.
constexpr Vec3 kNozzle{0.33f, -0.1f, -0.25f};

/// Holds a mark's picture up to the camera, just clear of the skin, however the mark is turned.
class MarkPicture : public Component {
 public:
  // Runs late, so that it sees where the mark and the camera ended up in this frame. The position
  // is worked out from the parent each time, so the clearance doesn't add up from frame to frame.
  void OnLateUpdate() override {
    constexpr float kClearance = 0.09f;
    const Ref<Node> camera = Camera::Main()->Owner();
    Owner()->SetRotation(camera->Rotation());
    Owner()->SetPosition(Owner()->Parent()->Position() - camera->Forward() * kClearance);
  }
};

/// On the leg, a unit of it is 0.03 in the world.
Ref<Collider> AddMarkTemplate(Ref<Node> shelf) {
  // In the mark's own units: 4.6 * 0.03 makes a picture about 0.14 wide on the leg.
  constexpr float kWidth = 4.6f;
  const Ref<Node> mark = shelf->AddChild("SoreMark")->Tagged(tags::kInfection)->OnLayer(layers::kIgnoreRaycast);
  const Ref<Node> picture = mark->AddChild("Picture");
  const TexturePtr texture = LoadTexture("Spa/SoreMark");
  picture->Add<SpriteRenderer>()->sprite = Sprite::Create(texture, static_cast<float>(texture->Width()) / kWidth);
  picture->Add<MarkPicture>();
  // A radius of a quarter of the width makes the trigger half as wide as the picture, so the spray
  // has to come near the middle of a mark to touch it.
  const Ref<Collider> trigger = mark->Add<SphereCollider>(kWidth / 4);
  trigger->trigger = true;
  return trigger;
}

/// The front of the shin, where wax goes, with no two points close together.
void FitWaxPoints(CharacterControls& customer) {
  constexpr float kSpacing = 0.008f;
  const Ref<WaxPoints> points = customer.m_WaxPoints = customer.m_dummyLeg->Add<WaxPoints>();
  points->_legMesh = CustomerPart(customer, "DummyLeg/Leg")->Get<MeshRenderer>();
  const Mesh& leg = *points->_legMesh->mesh;
  std::vector<int>& chosen = points->WaxPointsVertexList;
  // Goes through the vertices in mesh order and keeps one if it lies in the height band, faces
  // forward to within about 52 degrees (normal z of at least 0.62) and is at least kSpacing from
  // those already kept. Vertices doubled at a seam have distance 0, so just the first of them
  // stays. The list holds indices, so it is valid for this mesh alone.
  for (int vertex = 0; vertex < leg.VertexCount(); ++vertex) {
    const Vec3 place = leg.Positions()[vertex];
    if (place.y < 0.16f || place.y > 0.35f || leg.Normals()[vertex].z < 0.62f) continue;
    const auto is_near = [&](int other) { return glm::distance(leg.Positions()[other], place) < kSpacing; };
    if (std::ranges::none_of(chosen, is_near)) chosen.push_back(vertex);
  }
}

Ref<Node> AddDetector(Ref<Node> tool) {
  constexpr float kLength = 3;
  const Ref<Node> detector = tool->AddChild("Detector")->OnLayer(layers::kIgnoreRaycast);
  detector->Add<Body>();
  // The radius is the constant that also scales the aim ring, so the detector and the ring grow
  // together. As a trigger it notices marks without pushing them.
  detector->Add<CapsuleCollider>(kSprayRadius, kLength, 2)->trigger = true;
  return detector;
}

}  // namespace

Ref<ParticleSystem> AddSprayMist(Ref<Node> tool, Vec3 nozzle) {
  // The distance from nozzle to spot scales the speeds and sizes, so that a nearer nozzle gives a
  // smaller cloud. For the nozzle above it is about 0.43, which gives speeds from 2.1 to 3.4. It
  // is also a divisor, so the nozzle must not be at the origin.
  const float reach = glm::length(nozzle);
  ParticleEffect mist{.loop = true,
                      .rate = 80,
                      .direction = -nozzle / reach,
                      .cone = 20,
                      .speed = {reach * 5, reach * 8},
                      .drag = 4,
                      .lifetime = {0.3f, 0.5f},
                      .size = {reach * 0.12f, reach * 0.22f},
                      .end_size = 5,
                      .fade_out = 0.8f,
                      .rotation = {0, 360},
                      .shape = ParticleShape::Puff,
                      .colors = {Rgb(0xffffff, 0.55f), Rgb(0xcdf0ff, 0.55f)},
                      .on_top = true};
  const Ref<ParticleSystem> cloud = AddParticles(tool, "Mist", mist);
  cloud->Owner()->At(nozzle);

  // The drops start as a copy of the mist and keep its rate, direction, speed and lifetime. They
  // differ in spread, size, shape and colour.
  ParticleEffect drops = mist;
  drops.cone = 28;
  drops.size = {reach * 0.03f, reach * 0.06f};
  drops.end_size = 0.6f;
  drops.shape = ParticleShape::Disc;
  drops.colors = {kWhite, Rgb(0x9fdcff)};
  AddParticles(cloud->Owner(), "Drops", drops);
  return cloud;
}

void BuildDisinfectantSpray(const ToolScene& scene) {
  const Step step =
      AddStep<DisinfectantProdedure>(scene, ToolType::Tool13_DisinfectantSpray, "Disinfectant", kWideShinView);
  const auto tool = step.AddTool<DisinfectantFaceSprayNEW>(
      "Spray", PlacesInView(kShinView, {0.42f, 0.12f}, {{-0.85f, -1.25f}, {0.55f, 1.5f}}, kToolZ));
  tool->m_toolSensitivity = 9;
  tool->Circle = AddAimRing(tool->m_Tool, 3.6f * kSprayRadius);
  tool->m_SprayParticles = AddSprayMist(tool->m_Tool, kNozzle);
  tool->rb_InfectionDetector = AddDetector(tool->m_Tool);
  tool->_mark = AddMarkTemplate(scene.shelf);

  // One name leads to both files: "Mint" gives the model "Models/Spa/SprayMint" and the icon
  // "Icons/Spa/SprayMint".
  const auto bottle = [&](const std::string& name, bool video = false) {
    return OptionModel{AddToolModel(scene.shelf, "Models/Spa/Spray" + name), "Icons/Spa/Spray" + name, name, video};
  };
  // The hand sits at kNozzle, where the mist starts, so whichever bottle is chosen appears to be
  // its source.
  AddSkinCards(*tool, tool->m_Tool->AddChild("Hand")->At(kNozzle)->Turned({0, 14, -10}), "PICK A SPRAY",
               {bottle("Classic"), bottle("Mint"), bottle("Rose"), bottle("Lemon"), bottle("Crystal", true)});
  scene.FitCustomers(FitWaxPoints);
}

}  // namespace salon
