/*
 * Builds the bare template of one customer: a root node with the control rig and the dressed
 * figure below it. BuildCustomerTemplate puts the shared pieces in a CustomerBuild and hands it to
 * one step after another, and each step finds nodes by name in the models and stores them in the
 * rig. The steps depend on each other through the rig: the body's leg hair is stored before the
 * dummy leg adds its own, and the head bone before the grooming parts hang on it. Materials that
 * tools paint on are recorded as pairs of a resting and a working one.
 */
#include "content/character/customer_template.h"

#include "character/character_animation_event_handler.h"
#include "character/character_beard.h"
#include "character/character_blackheads.h"
#include "character/character_cloths.h"
#include "character/character_expression_controller.h"
#include "character/character_eyebrow.h"
#include "character/character_eyes_controls.h"
#include "character/character_face_skin.h"
#include "character/character_glasses_controls.h"
#include "character/character_head_controls.h"
#include "character/character_model_refs.h"
#include "character/ear_hair_controls.h"
#include "character/male_character_controls.h"
#include "content/character/customer_content.h"
#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "foundation/layers.h"
#include "foundation/tags.h"

namespace salon {
namespace {

/// The pictures `<stem>01` to `<stem><count>`.
std::vector<TexturePtr> Fabrics(std::string_view stem, int count) {
  std::vector<TexturePtr> fabrics;
  // The numbers start at 1 and have two digits, while the vector starts at 0: for "Shoes/Shoes"
  // and 6 it holds Shoes01 to Shoes06, with Shoes01 at index 0.
  for (int number = 1; number <= count; ++number) fabrics.push_back(LoadTexture(fmt::format("{}{:02}", stem, number)));
  return fabrics;
}

CharacterType TypeOf(const Look& look) {
  using enum CharacterType;
  // VIPs are sorted out first, as their types depend on gender and not on skin. For the others the
  // four skins fall into three types, with 2 and 3 sharing the last.
  if (look.IsVip()) return look.IsMan() ? VIPMaleCharacter1 : VIPCharacter1;
  return look.skin == 0 ? Caucasian : look.skin == 1 ? Asian : African;
}

/// Picks the fit of the nose strip: 1 for the small noses, 2 for the other women's and 3 for the men's.
int ModelNumber(const Look& look) {
  if (look.IsMan()) return 3;
  // A woman's head that is not listed gets 1, so a new head with a larger nose has to be added
  // here.
  return look.head == "Sofia" || look.head == "Priya" || look.head == "Amara" ? 2 : 1;
}

// The animator, the model references and the event handler sit on the root, while the controls sit
// on its child "Rig". The rig therefore keeps the root as characterTransform, and that is where
// CustomerPart starts its search.
void AddRootParts(const CustomerBuild& build) {
  const Ref<CharacterModelRefs> refs = build.root->Add<CharacterModelRefs>();
  refs->m_characterAnimator = build.root->Add<Animator>(CustomerAnimatorGraph(build.look));
  refs->m_characterTransform = refs->m_characterObject = build.root;
  refs->m_characterSkinRenderer = build.figure.face;
  build.root->Add<CharacterAnimationEventHandler>()->CharacterControls = build.rig;

  CharacterControls& rig = *build.rig;
  rig.type = TypeOf(build.look);
  rig.gender = build.look.gender;
  rig.isVIPCharacter = build.look.IsVip();
  rig.characterAnimation = build.look.show;
  rig.characterTransform = build.root;
}

void WireBody(const CustomerBuild& build) {
  CharacterControls& rig = *build.rig;
  const Ref<Node> body = build.figure.body;
  rig.m_body = body->Find("Body");
  rig.m_upperBody = body->Find("UpperBody");
  rig.Cloths = body->Find("Cloths");
  rig.Towel = body->Find("Towel");
  rig.PhoneObject = body->Find("Phone");
  rig.RightFootTransform = body->Find("RightFoot");
  rig.ankletsContainer = body->Find("Anklet");
  rig.ringContainer = body->Find("ToeRing");
  rig.Shoes = {body->Find("Shoes")};
  // Entry 0 is the hair on her own legs. AddDummyLeg appends that of the dummy leg, so this
  // assignment has to run before it or it would drop that entry.
  rig._legHair = {body->Find("LegHair")};
  // These must not hang in the air while her own legs are hidden.
  rig.Shoes[0]->SetParent(rig.m_body);
  rig._legHair[0]->SetParent(rig.m_body);

  // The right foot comes first, so indices 0 to 4 are the right toes and 5 to 9 the left ones; the
  // left third toe is at 5 + 2 = 7.
  for (const char* side : {"Right", "Left"}) {
    for (int toe = 1; toe <= 5; ++toe) {
      rig.NailContainers.push_back(body->Find(fmt::format("{}Nail{}", side, toe)));
      AddPlainNail(rig.NailContainers.back());
    }
  }
  rig.ShowBareToes();
}

// Gives her the clothes component for her kind and, except for VIP women, puts on the pictures
// that `wardrobe` picks. The materials are the copies that AddFigure made for this figure, so a
// new picture does not show on others who wear the same model. A missing garment throws where it
// is fetched with at().
void AddClothes(const CustomerBuild& build, int wardrobe) {
  const Ref<Node> node = build.rig->Owner();
  const Figure& figure = build.figure;
  if (!build.look.IsVip()) {
    const Ref<CharacterClothsNormal> cloths = node->Add<CharacterClothsNormal>();
    cloths->ShirtMaterial = figure.materials.at("Shirt");
    cloths->PantsMaterial = figure.materials.at("Pants");
    cloths->ShoesMaterial = figure.materials.at("Shoes");
    // The set-up draws among as many pictures as she has pairs, so her one pair keeps its colour.
    const std::vector<TexturePtr> shoes = Fabrics("Shoes/Shoes", 6);
    cloths->ShoesTextures = {shoes[wardrobe % shoes.size()]};
    const auto wear = [wardrobe](Material& garment, std::string_view stem, const std::vector<int>& numbers) {
      // The list holds picture numbers, not positions, so it may have gaps, but it must not be
      // empty, as the remainder is taken by its size.
      garment.SetTexture(LoadTexture(fmt::format("{}{:02}", stem, numbers[wardrobe % numbers.size()])));
    };
    wear(*cloths->ShirtMaterial, "Shirts/Tshirt", cloths->ShirtTextureNumbers);
    wear(*cloths->PantsMaterial, "Legs/Legs", cloths->PantTextureNumbers);
    cloths->ShoesMaterial->SetTexture(cloths->ShoesTextures[0]);
  } else if (build.look.IsMan()) {
    node->Add<CharacterClothsMaleVIP>();
    const std::vector<TexturePtr> suits = Fabrics("Vip/Suit", 4);
    // In VipLooks men stand mostly at odd places, so halving keeps neighbours in different suits:
    // indices 1, 3, 5 and 7 give entries 1, 2, 3 and 0. Index 8 gives (8 + 1) / 2 % 4 = 0 as well.
    figure.materials.at("Suit")->SetTexture(suits[(wardrobe + 1) / 2 % suits.size()]);
  } else {
    const Ref<CharacterClothsVIP> cloths = node->Add<CharacterClothsVIP>();
    // MaterialNamed gives null for a garment that her figure lacks, where at() would throw. No
    // picture is chosen here; the component only gets the sets to choose from.
    cloths->frok = figure.MaterialNamed("Frock");
    cloths->frokTextures = Fabrics("Vip/Frock", 4);
    cloths->shirtPant = figure.MaterialNamed("ShirtPant");
    cloths->shirtPantTextures = Fabrics("Vip/ShirtPant", 3);
    cloths->suit = figure.MaterialNamed("Suit");
    cloths->suitTextures = Fabrics("Vip/Suit", 4);
  }
}

void WireHair(const CustomerBuild& build) {
  CharacterControls& rig = *build.rig;
  const Figure& figure = build.figure;
  rig.Hairs = {figure.hair->Owner()};
  rig.HairMaterials = {figure.materials.at("Hair")};
  rig.EyebrowMaterials = {figure.materials.at("Brow")};
  // Near shades only, so that she is still the person who sat in the waiting room.
  const Color own = Rgb(build.look.hair_color);
  rig.HairColors = {own, Lerp(own, kBlack, 0.12f), Lerp(own, Rgb(0xe09a5a), 0.1f)};
  // Entry 0 is the colour of her look, without any shading.
  if (build.look.IsVip()) rig.vipHairColorIndex = 0;
  rig.m_CharacterHairRefs = rig.Owner()->Add<CharacterHairRefs>();
  // The hair is a single mesh, so the same renderer stands for both the whole and the front.
  rig.m_CharacterHairRefs->m_CharacterHairMeshRenderer = {figure.hair};
  rig.m_CharacterHairRefs->m_CharacterHairFrontMeshRenderer = {figure.hair};
}

/// The front of the skin with shut eyes, laid out as one of the face's pictures.
Ref<Node> AddFaceSurface(const CustomerBuild& build, const std::string& layout, std::string_view tag) {
  const Ref<Node> node = build.figure.head_bone->AddChild(layout)->Tagged(tag);
  // `layout` names both the node and the mesh in the head's surfaces model, so the two have to
  // stay the same. Being a child of the head bone, the collider moves with her head.
  node->Add<MeshCollider>(LoadModel("Models/Heads/" + build.look.head + "Surfaces")->MeshNamed(layout));
  return node;
}

void WireFace(const CustomerBuild& build) {
  constexpr int kIrisCount = 6;
  CharacterControls& rig = *build.rig;
  const Ref<Node> node = rig.Owner();
  const Ref<SkinnedMeshRenderer> face = build.figure.face;
  rig.HeadBone = build.figure.head_bone;
  rig._expressionController = node->Add<CharacterExpressionController>();
  rig._expressionController->_characterFace = face;
  node->Add<CharacterEyesControls>()->m_EyeLids = face;

  const Ref<CharacterFaceSkin> skin = node->Add<CharacterFaceSkin>();
  skin->m_FaceRenderer = face;
  skin->m_Expression = {face->BlendShapeIndex("Face.Smile"), face->BlendShapeIndex("Face.Sad"),
                        face->BlendShapeIndex("Face.Pout"), face->BlendShapeIndex("Face.Blink")};
  const Ref<CharacterHeadControls> head = node->Add<CharacterHeadControls>();
  head->m_Head = rig.HeadBone;
  head->headMesh = face;

  rig.EyeMaterial = build.figure.materials.at("Eye");
  for (int iris = 0; iris < kIrisCount; ++iris)
    rig.EyeTextures.push_back(LoadTexture(fmt::format("Faces/Eye{}", iris)));
  // Pictures for all the skins are loaded, not just for her own, so that the position in the list
  // is the skin number.
  for (int tone = 0; tone < kSkinCount; ++tone)
    rig.m_SkinVariations.push_back({FacePicture(build.look, "EyeArea", tone)});
  // The resting materials belong to this figure alone, while the working ones are the same objects
  // for all templates.
  build.MakePaintable(build.figure.materials.at("SkinMakeUp"), CustomerMaterials().face);
  build.MakePaintable(build.figure.materials.at("FaceMakeUp"), CustomerMaterials().eyes);
  rig.faceCollider = AddFaceSurface(build, "EyeLayout", tags::kHead);
  rig.lipsCollider = AddFaceSurface(build, "LipsLayout", tags::kLips)->OnLayer(layers::kLips)->Hidden();

  // Without glasses in her look this reference is null, and the rig's glasses fields keep their
  // defaults.
  if (build.figure.glasses) {
    rig.isWaringGlasses = true;
    rig.Glasses = {build.figure.glasses};
    build.figure.glasses->Add<CharacterGlassesControls>();
  }
}

/// Each is a node of its own at the head bone, without the art that its tool brings.
void AddGroomingParts(const CustomerBuild& build) {
  CharacterControls& rig = *build.rig;
  rig.eyebrowsContainer = rig.HeadBone->AddChild("Eyebrows");
  rig.eyebrowsContainer->Add<CharacterEyebrow>();
  rig.HeadBone->AddChild("Blackheads")->Add<CharacterBlackheads>();

  const Ref<EarHairControls> ears = rig.HeadBone->AddChild("EarHairs")->Add<EarHairControls>();
  ears->LeftEarContainer = ears->Owner()->AddChild("LeftEarHairs");
  ears->RightEarContainer = ears->Owner()->AddChild("RightEarHairs");

  // The cast succeeds just for the rigs that BuildCustomerTemplate made for men, so women get no
  // beard node.
  if (const Ref<MaleCharacterControls> man = build.rig.As<MaleCharacterControls>()) {
    man->m_Beard = rig.HeadBone->AddChild("Beard")->Add<CharacterBeard>();
  }
}

}  // namespace

// This only records the pair in the rig and swaps nothing yet. It sets the surface to "layered",
// so a caller that needs another one, as the leg and the nail do, must set it after this call.
void CustomerBuild::MakePaintable(const MaterialPtr& resting, const MaterialPtr& working) const {
  resting->SetSurface("layered");
  rig->paintedSurfaces.push_back({resting, working});
}

Ref<Node> BuildCustomerTemplate(Ref<Node> shelf, const Look& look, int wardrobe) {
  // Her name ends in her model number. The body must be the root's second child.
  const Ref<Node> root = shelf->AddChild(fmt::format("{}_{}", look.head, ModelNumber(look)))->Scaled(kFigureScale);
  // The rig is added first, so that the figure's body, which AddFigure adds next, becomes the
  // second child.
  const Ref<Node> rig_node = root->AddChild("Rig");
  const Ref<CharacterControls> rig = look.IsMan() ? Ref<CharacterControls>{rig_node->Add<MaleCharacterControls>()}
                                                  : rig_node->Add<CharacterControls>();
  // The members are initialised from left to right, so the figure already exists when the steps
  // start. `look` is held by reference and must outlive the build.
  const CustomerBuild build{look, root, AddFigure(root, look), rig};

  AddRootParts(build);
  WireBody(build);
  AddClothes(build, wardrobe);
  WireHair(build);
  WireFace(build);
  AddGroomingParts(build);
  rig->UpdatePartRefs();
  AddDummyLeg(build);
  AddCompletionEffects(build);
  AddVipProp(build);
  return root;
}

}  // namespace salon
