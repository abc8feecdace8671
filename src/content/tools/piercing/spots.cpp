#include "content/character/customer_content.h"
#include "content/tools/piercing/piercing_studio.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/tags.h"
#include "tools/piercing/piercing_spots.h"

namespace salon {
namespace {

using enum PiercingPlacement;

struct BodyPart {
  PiercingPlacement part;
  const char* group;
  /// The customer's yaw and shift that bring it to the middle of the view. No two parts may share a shift.
  float yaw;
  Vec2 shift;
  /// Of the triggers: as large as they can be without touching.
  float radius;
};

constexpr BodyPart kBodyParts[] = {
    {k_leftEar, "LeftEar", 57, {1.02f, 0.27f}, 0.06f},
    {k_rightEar, "RightEar", -57, {-0.92f, 0.27f}, 0.06f},
    {k_leftEyebrow, "LeftEyebrow", 22, {0.32f, -0.5f}, 0.075f},
    {k_rightEyebrow, "RightEyebrow", -22, {-0.32f, -0.5f}, 0.075f},
    {k_nose, "Nose", 0, {0, 0.16f}, 0.05f},
    {k_upperLip, "UpperLip", 0, {0, 0.3f}, 0.085f},
};

/// A picture that floats `height` above the skin.
Ref<Node> AddDecal(Ref<Node> spot, const std::string& name, float diameter, float height) {
  const Ref<Node> node = spot->AddChild(name)->At({0, 0, height});
  AddMesh(node, Mesh::Quad(Vec2{diameter}), Material::CreateUnlit(name, LoadTexture("Icons/Piercing/" + name)));
  return node;
}

/// Its units are those of the world, and its +z points out: jewellery is posed in this frame.
Ref<PiercingPoint> AddSpot(Ref<Node> node, const BodyPart& part) {
  constexpr float kDotScale = 0.3f;
  if (!IsEar(part.part)) node->SetLocalRotation(Slerp(kNoRotation, node->LocalRotation(), 0.35f));
  node->Scaled(1 / node->WorldScale().x)->Tagged(tags::kPiercingPoint)->Hidden();

  const Ref<PiercingPoint> spot = node->Add<PiercingPoint>();
  spot->collider = node->Add<SphereCollider>(part.radius);
  spot->collider->trigger = true;
  const float height = IsEar(part.part) ? 0.012f : 0.028f;
  spot->marker = AddDecal(node, "Spot", 0.092f, height);
  spot->greenSpot = AddDecal(node, "Dot", 0.052f / kDotScale, height + 0.004f)->Hidden();
  spot->swell = AddModelPart(node, "Models/Piercing/Tray", "Swell");
  spot->pIndex = node->SiblingIndex();
  spot->n_characterRotation = part.yaw;
  spot->r_ChOffsetX = spot->n_ChOffsetX = part.shift.x;
  spot->r_ChOffsetY = part.shift.y;
  spot->ear_Side = -1;
  return spot;
}

}  // namespace

void AddPiercingSpots(CharacterControls& customer) {
  const Ref<Node> groups = CustomerPart(customer, "PiercingSpots");
  for (const BodyPart& part : kBodyParts) {
    for (const Ref<Node>& node : groups->Find(part.group)->Children()) {
      SpotsOf(customer, part.part).push_back(AddSpot(node, part));
    }
  }
}

}  // namespace salon
