// What a VIP wears or carries for her show.

#include "character/puppy_controller.h"
#include "character/vip_props.h"
#include "content/character/customer_template.h"
#include "engine/assets/model.h"

namespace salon {
namespace {

Ref<Node> AddProp(Ref<Node> parent, const std::string& name) { return AddModel(parent, "Models/Vip/" + name); }

/// Sets a prop on her hair over a point (x, z) of the head, sunk into it by `depth`.
Ref<Node> WearOnHair(const CustomerBuild& build, const std::string& name, Vec2 over, float depth) {
  // Only x and z are compared, so this is an upright column 2 cm in radius, since a customer is
  // modelled in metres.
  constexpr float kSearchRadius = 0.02f;
  // Starting from 0 means that with no vertex in the column, or none above the mesh's origin, the
  // prop lands at y = -depth.
  float top = 0;
  for (const Vec3& point : build.figure.hair->mesh->Positions()) {
    if (glm::distance(Vec2{point.x, point.z}, over) < kSearchRadius) top = std::max(top, point.y);
  }
  // The prop hangs under the hair's own node, so mesh coordinates serve as its local position;
  // `over.y` holds a z. With a highest point of 0.15, the tiara's depth of 0.02 puts it at (0,
  // 0.13, 0.01).
  return AddProp(build.figure.hair->Owner(), name)->At({over.x, top - depth, over.y});
}

// Parents the prop to a bone so that it follows her animation, and records it in the rig. The
// caller places it through the returned node, in that bone's space.
Ref<Node> Carry(const CustomerBuild& build, const std::string& name, std::string_view bone) {
  return build.rig->carriedProp = AddProp(build.figure.body->Find(bone), name);
}

// Puts the controller on the rig's node and registers it there as the animation controller. The
// result keeps its concrete type, so the caller can fill in fields that belong to that controller
// alone.
template <class Controller>
Ref<Controller> AddShow(const CustomerBuild& build) {
  const Ref<Controller> controller = build.rig->Owner()->Add<Controller>();
  build.rig->animationController = controller;
  return controller;
}

// The puppy needs no AddShow: its controller sits on the basket, and the rig's
// `animationController` is left as it was. The model must contain nodes with the names looked up
// here.
void AddPuppy(const CustomerBuild& build) {
  const Ref<Node> basket = Carry(build, "Puppy", "Hips")->At({-0.17f, -0.01f, 0.075f})->Turned({0, -12, 0});
  const Ref<PuppyController> puppy = basket->Add<PuppyController>();
  puppy->head = basket->Find("PuppyHead");
  puppy->eyes = {basket->Find("PuppyEyeL"), basket->Find("PuppyEyeR")};
}

void AddGuitar(const CustomerBuild& build) {
  const Ref<VIPGuitaristController> show = AddShow<VIPGuitaristController>(build);
  show->Guitar = Carry(build, "Guitar", "Chest")->At({0.07f, -0.12f, -0.13f})->Turned({0, 0, 32});
  show->LeftHand = build.figure.body->Find("LeftHand");
  show->RightHand = build.figure.body->Find("RightHand");
}

void AddNoteBook(const CustomerBuild& build) {
  const Ref<VIPYoutuberController> show = AddShow<VIPYoutuberController>(build);
  show->NoteBook = Carry(build, "NoteBook", "Hips")->At({0.145f, 0.02f, 0.045f})->Turned({0, 55, -8});
  show->LeftHand = build.figure.body->Find("LeftHand");
}

}  // namespace

void AddVipProp(const CustomerBuild& build) {
  using enum CharacterAnimation;
  switch (build.look.show) {
    case _tiara:
    case _fashionDress:
      WearOnHair(build, "Tiara", {0, 0.01f}, 0.02f)->Turned({8, 0, 0});
      break;
    case _birthday:
      WearOnHair(build, "PartyHat", {0.04f, 0.01f}, 0.008f)->Turned({6, 0, -20});
      break;
    case _musicFestival:
      WearOnHair(build, "FlowerCrown", {0, 0}, 0.038f)->Turned({-8, 0, 0});
      break;
    case _handbag:
      Carry(build, "Handbag", "Hips")->At({-0.135f, 0, 0.075f})->Turned({0, -40, 0});
      break;
    case _puppy:
      AddPuppy(build);
      break;
    case _guitar:
      AddGuitar(build);
      break;
    case _notebook:
      AddNoteBook(build);
      break;
    case _director:
      // The right side of an assignment is evaluated first, so the prop exists and is recorded in
      // the rig before the controller is added.
      AddShow<VIPDirectorController>(build)->ViewFinder = Carry(build, "ViewFinder", "Chest")->At({0, -0.03f, 0.115f});
      break;
    // These two shows put nothing on her here.
    case _mobile:
    case none:
      break;
  }
}

}  // namespace salon
