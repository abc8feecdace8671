#pragma once

#include <string_view>

#include "content/gameplay_scene.h"
#include "engine/render/material.h"

/// The customers and what surrounds them.
///
/// A template is bare: it holds the figure, the dummy leg with a plain working nail, the face and lip colliders, the
/// completion effects, and every grooming component without its art. A tool fits her out in one function of its own
/// builder, which runs for each new customer before she comes alive:
///
///     scene.FitCustomers([](CharacterControls& customer) {
///       customer.waxStripContainer = CustomerPart(customer, "Anchors/Philtrum")->AddChild("WaxStrip");
///     });
namespace salon {

class CharacterControls;
class ReceptionistController;

/// The materials that tools paint on, of the surface "layered", but "nail" on the nail and "leg" on the leg. Only the
/// customer in play and her HUD portrait wear them. Her set-up wipes every slot, so bind masks and designs when a level
/// loads.
struct WorkingMaterials {
  MaterialPtr face = Material::Create("SkinMakeUp");
  MaterialPtr eyes = Material::Create("FaceMakeUp");
  MaterialPtr leg = Material::Create("Leg");
  MaterialPtr nail = Material::Create("Nail");
  /// Of the part of the nail that is cut or filed away. It is not wiped.
  MaterialPtr nail_tip = Material::Create("NailTip");
};
const WorkingMaterials& CustomerMaterials();

/// A node of the customer's models by its name in docs/art.md, such as "Anchors/NoseTip", "PiercingSpots",
/// "DummyLeg/Shin" or "WorkingNail". Their units are metres.
Ref<Node> CustomerPart(const CharacterControls& customer, std::string_view path);

/// The tones, the wish bubble, the nail wish card, the emoticon and the photo stage. Needs the play loop.
void BuildCustomers(const GameplayScene& scene);

/// She stands at the parent's origin, as large as a customer, and faces its +z.
Ref<ReceptionistController> AddReceptionist(Ref<Node> parent);

}  // namespace salon
