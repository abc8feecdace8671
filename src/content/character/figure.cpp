/*
 * Puts a person together from a figure, a head, hair and perhaps glasses, and colours her by her
 * look. AddFigure hangs the head parts on the body's head bone, then gives the whole tree its own
 * materials, and only then colours them. The customers' templates and the receptionist share this
 * path. People in the salon's background change to coarse meshes when they are created, so one
 * template serves both distances.
 */
#include "content/character/figure.h"

#include "character/character_expression_controller.h"
#include "content/character/customer_content.h"
#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/assets/model_cache.h"
#include "engine/assets/resources.h"
#include "foundation/layers.h"
#include "gameplay/salon/receptionist_controller.h"

namespace salon {
namespace {

/// Gives a mesh its coarse twin when the person turns out to be part of the salon's background.
class DistantMesh : public Component {
 public:
  explicit DistantMesh(const std::string& model) : model_{model + "Distant"} {}

  void OnCreate() override {
    // The layer is checked on creation and not while building, because the same template is used
    // near and far. It has to be set by then, or the fine mesh stays.
    if (Owner()->Layer() != layers::kWaitingCustomer && Owner()->Layer() != layers::kSalon) return;
    // The node's name is also the mesh's name: "Body" of WomanTee takes the mesh "Body" from
    // "Models/Figures/WomanTeeDistant". Renaming the node would break this.
    Owner()->Get<MeshRenderer>()->mesh = LoadModel(model_)->MeshNamed(Owner()->Name());
  }

 private:
  std::string model_;
};

/// Models share their materials; a person needs her own to be coloured.
void TakeOwnMaterials(Figure& figure) {
  // Hidden parts such as the towel and the upper body count too, or they would keep the shared
  // materials and miss her colours.
  for (const Ref<MeshRenderer>& renderer : figure.body->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    for (MaterialPtr& material : renderer->materials) {
      // Copies are kept by material name, so parts that use the same name, on whichever model,
      // share one copy and are coloured together.
      MaterialPtr& own = figure.materials[material->name];
      if (!own) own = material->Copy();
      material = own;
    }
  }
}

void Colour(const Figure& figure, const Look& look) {
  constexpr Color kBrowShade = Rgb(0x2e1c1c);
  figure.materials.at("Skin")->SetColor(SkinColor(look.skin));
  figure.materials.at("SkinMakeUp")->SetTexture(FacePicture(look, "Skin", look.skin));
  figure.materials.at("FaceMakeUp")->SetTexture(FacePicture(look, "EyeArea", look.skin));
  figure.materials.at("Hair")->SetColor(Rgb(look.hair_color));
  // The brows go 55% of the way to a dark brown, so they stay visible under pale hair.
  figure.materials.at("Brow")->SetColor(Lerp(Rgb(look.hair_color), kBrowShade, 0.55f));
}

}  // namespace

MaterialPtr Figure::MaterialNamed(std::string_view name) const {
  const auto found = materials.find(name);
  return found == materials.end() ? nullptr : found->second;
}

TexturePtr FacePicture(const Look& look, std::string_view kind, int skin) {
  // A woman with skin 3 gets "Faces/Women/EyeArea3" for the kind "EyeArea". The head plays no
  // part, so all heads of one gender share the pictures.
  return LoadTexture(fmt::format("Faces/{}/{}{}", look.IsMan() ? "Men" : "Women", kind, skin));
}

Figure AddFigure(Ref<Node> root, const Look& look) {
  Figure figure;
  for (const std::string& model : {"Heads/" + look.head, "Figures/" + look.figure, "Hair/" + look.hair}) {
    // All three are requested before the first is used, so the later ones can load in the
    // meantime.
    PrefetchModel("Models/" + model);
  }
  figure.body = AddModel(root, "Models/Figures/" + look.figure);
  figure.head_bone = figure.body->Find("HeadBone");
  for (const char* spare : {"UpperBody", "Towel", "Phone", "LegHair"}) figure.body->Find(spare)->Hidden();

  figure.face = AddModel(figure.head_bone, "Models/Heads/" + look.head)->Find("Face")->Get<SkinnedMeshRenderer>();
  figure.hair = AddModel(figure.head_bone, "Models/Hair/" + look.hair)->Find("Hair")->Get<MeshRenderer>();
  if (!look.glasses.empty()) {
    figure.glasses = AddModelPart(figure.head_bone, "Models/Glasses/" + look.glasses, "Glasses");
  }
  // Only these parts, the face and the hair have a coarse twin; the glasses keep their mesh.
  for (const char* part : {"Body", "Cloths", "Shoes"}) {
    figure.body->Find(part)->Add<DistantMesh>("Models/Figures/" + look.figure);
  }
  figure.face->Owner()->Add<DistantMesh>("Models/Heads/" + look.head);
  figure.hair->Owner()->Add<DistantMesh>("Models/Hair/" + look.hair);
  // This has to follow the last part, since it only reaches what already hangs below the body.
  // Colour needs the map that it fills and would throw without it.
  TakeOwnMaterials(figure);
  Colour(figure, look);
  return figure;
}

Ref<ReceptionistController> AddReceptionist(Ref<Node> parent) {
  const Ref<Node> root = parent->AddChild("Receptionist")->Scaled(kFigureScale)->Hidden();
  // She stands in the salon's background, in the coarse meshes.
  const Look look = ReceptionistLook();
  for (const std::string& model : {"Heads/" + look.head, "Figures/" + look.figure, "Hair/" + look.hair}) {
    PrefetchModel("Models/" + model + "Distant");
  }
  const Figure figure = AddFigure(root, look);
  const Ref<ReceptionistController> receptionist = root->Add<ReceptionistController>();
  receptionist->m_receptionistAnimator = root->Add<Animator>(ReceptionistAnimatorGraph());
  receptionist->m_ExpressionController = root->Add<CharacterExpressionController>();
  receptionist->m_ExpressionController->_characterFace = figure.face;
  // The root was hidden at the start and is shown only now, when the controller has its animator
  // and face.
  root->SetActive(true);
  return receptionist;
}

}  // namespace salon
