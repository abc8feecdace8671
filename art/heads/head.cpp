/*
 * Builds the face of one look as a mesh that can be made again in any pose. FaceBuilder takes
 * skull, skin, ear and eyeballs from the look once and bakes the shade. Its Posed cuts the skin
 * into patches by material, adds teeth, lashes and brow for the +x half, mirrors that half and
 * adds what already covers both sides. Head uses the resting pose as the base and other poses as
 * blend shapes. Patches are chosen on the common face, not on the look or pose, so the skin's
 * triangles stay the same throughout.
 */
#include "heads/head.h"

#include <algorithm>
#include <map>

#include "heads/face_paint.h"
#include "heads/face_parts.h"
#include "heads/face_skin.h"
#include "heads/head_anchors.h"
#include "kit/noise.h"
#include "kit/occlusion.h"
#include "kit/solids.h"
#include "kit/uv.h"

namespace art {
namespace {

using Region = FaceNet::Region;

// Tools find the first two by searching the names for "makeup" and "FaceMakeUp", so their order matters.
const std::string kWholeFace = "SkinMakeUp";
const std::string kEyeArea = "FaceMakeUp";
const std::string kMouth = "Mouth";
const std::string kLips = "Lips";

constexpr FacePose kEyesShut{.blink = 1};

/// Where each knot of the net lies in the front view of the common face with its eyes shut. Pictures are laid out on
/// this, so that they fit every look.
const std::vector<Vec3>& LayoutPlaces() {
  // Built on first use from a default Skull, then shared. Entry i belongs to knot i of the net, so
  // a triangle's indices lead straight to its places.
  static const std::vector<Vec3> kPlaces = FaceSkin(Skull()).Posed(kEyesShut).positions;
  return kPlaces;
}

Vec2 WholeFaceUv(Vec3 place) {
  // Behind the cheeks the picture runs out to its edge, so that the back of the head does not wear a second face.
  const Vec2 outward = Direction({place.x, place.y + 0.1f, 0});
  // A point behind z 0.1 is pushed outward by 1.6 times its distance behind it: at z -0.4 that is
  // 0.5 * 1.6 = 0.8.
  const Vec2 spread = Vec2(place) + outward * 1.6f * glm::max(0.1f - place.z, 0.f);
  return glm::clamp(kWholeFaceLayout.Uv(spread), 0.01f, 0.99f);
}

// Places at z 0.2 or further back get an x of 2. That is 1.5 from the middle, so they fail the
// test in IsInEyeArea whatever their x and y.
Vec2 EyeUv(Vec3 place) { return place.z > 0.2f ? kEyeLayout.Uv(place) : Vec2(2, 0.5f); }

/// The triangles of the skin whose knots all pass the test, as a mesh of their own.
template <class Test, class Layout>
Mesh SkinPatch(const Mesh& skin, const std::string& material, Test includes, Layout uv_at) {
  // The copy keeps all vertices of the skin, so the net's indices fit it unchanged. Its uvs are
  // overwritten in place, so the skin must bring one for each knot.
  Mesh patch = skin;
  patch.sub_meshes = {{material, {}}};
  std::ranges::transform(LayoutPlaces(), patch.uvs.begin(), uv_at);
  for (const auto& triangle : CommonFaceNet().triangles) {
    if (includes(triangle)) patch.AddTriangle(triangle[0], triangle[1], triangle[2]);
  }
  return patch.Compact();
}

using Triangle = std::array<uint32_t, 3>;

// All three corners must lie between 0.005 and 0.995 of the eye picture. A triangle across the
// edge falls to the whole-face patch, whose test is the opposite of this one outside the throat.
bool IsInEyeArea(const Triangle& triangle) {
  return std::ranges::all_of(triangle, [](uint32_t knot) {
    return glm::all(glm::lessThan(glm::abs(EyeUv(LayoutPlaces()[knot]) - 0.5f), Vec2(0.495f)));
  });
}

bool IsInMouthRings(const Triangle& triangle, int first_ring, int last_ring) {
  return std::ranges::all_of(triangle, [&](uint32_t index) {
    const FaceNet::Knot& knot = CommonFaceNet().knots[index];
    return knot.region == Region::Mouth && knot.ring >= first_ring && knot.ring <= last_ring;
  });
}

bool IsInThroat(const Triangle& triangle) { return IsInMouthRings(triangle, -99, -1); }

/// A film over the lips, which carries the lipstick and the gloss.
Mesh LipFilm(const Mesh& skin) {
  // The whole-face patch holds these triangles as well, so the film needs its small inflation to
  // lie off the skin beneath.
  const auto is_lip = [](const Triangle& triangle) { return IsInMouthRings(triangle, -1, kLipOutlineRing + 1); };
  return SkinPatch(skin, kLips, is_lip, [](Vec3 place) { return kLipsLayout.Uv(place); }).Inflate(0.002f);
}

/// Adds the -x half. Pictures that cover both halves are told by their material.
Mesh WithOtherHalf(Mesh half) {
  Mesh other = Mesh(half).MirrorX();
  for (const SubMesh& sub_mesh : other.sub_meshes) {
    if (sub_mesh.material != kWholeFace && sub_mesh.material != kLips) continue;
    // An index comes up once for each triangle that uses it, so flipping in place would undo
    // itself on the second visit. Reading from the untouched half turns 0.3 into 0.7 however often
    // it is written.
    for (uint32_t index : sub_mesh.indices) other.uvs[index].x = 1 - half.uvs[index].x;
  }
  return half.Add(other);
}

/// Puts one look's face together, in any pose.
class FaceBuilder {
 public:
  explicit FaceBuilder(const HeadLook& look) : skull_(look), skin_(skull_), ear_(Ear(skull_)) {
    // Shade is baked with the eyes shut, or the lids would carry the shadow of their own fold down with them.
    Mesh skin = skin_.Posed(kEyesShut);
    // The skin is only one half, so its mirror image must cast shade too, or the middle of the
    // face would come out too light.
    const Mesh other_half = Mesh(skin).MirrorX();
    BakeOcclusion(skin, {.reach = 0.2f, .strength = 0.45f, .rays = 48, .surroundings = other_half});
    shade_ = skin.colors;
    for (size_t i = 0; i < shade_.size(); ++i) {
      const FaceNet::Knot& knot = CommonFaceNet().knots[i];
      if (knot.region != Region::Plain && knot.ring <= 1) shade_[i] = Color(Vec3(knot.ring < 0 ? 0.8f : 0.97f), 1);
    }
    MapUvs(ear_, WholeFaceUv).Material(kWholeFace);
    eyes_ = Eyeball(skull_, false).Add(Eyeball(skull_, true).MirrorX()).Material("Eye");
  }

  Mesh Posed(const FacePose& pose) const {
    Mesh skin = skin_.Posed(pose);
    const Mesh lips = LipFilm(skin);
    const Mesh throat = SkinPatch(skin, kMouth, IsInThroat, WholeFaceUv).Tint(Rgb(0x7a2436));
    // Set only after lips and throat are cut, so that those two do not take the baked shade.
    skin.colors = shade_;
    const auto is_elsewhere = [](const Triangle& triangle) { return !IsInEyeArea(triangle) && !IsInThroat(triangle); };
    Mesh face = WithOtherHalf(
        Merge({SkinPatch(skin, kWholeFace, is_elsewhere, WholeFaceUv), SkinPatch(skin, kEyeArea, IsInEyeArea, EyeUv),
               ear_, throat, Teeth(skull_, pose).Material(kMouth), Lashes(skull_, pose).Material("Lash"),
               Brow(skull_, pose).Material("Brow"), lips}));
    // The eyes and freckles already cover both sides; inside WithOtherHalf they would be doubled.
    return face.Add(eyes_).Add(Freckles(pose));
  }

 private:
  Mesh Freckles(const FacePose& pose) const {
    const HeadLook& look = skull_.Look();
    Mesh marks;
    const auto add = [&](Vec2 place, float radius, Color color) {
      Mesh mark = Fill(EllipseOutline(Vec2(radius), 7)).Flip().Tint(color).Material("Freckle");
      mark.Deform([&](Vec3 point) {
        // A mark for the -x side is shaped at the matching +x place and mirrored afterwards. Its
        // points are laid on the resting skull first and then moved by the pose, so that they
        // follow the skin.
        const Vec3 on_skin = skull_.Front({glm::abs(place.x) + point.x, place.y + point.y});
        return Emote(look, pose, on_skin, Side::Upper) + kForward * (0.004f + point.z);
      });
      marks.Add(place.x < 0 ? mark.MirrorX() : mark);
    };
    // The fixed seed repeats the same draws on each call, so a freckle keeps its size and resting
    // place from pose to pose.
    Dice dice(7);
    for (int i = 0; i < look.freckles; ++i) {
      // With 26 freckles the first lies at 0.17 + 0.37 * 0.5 / 26, about 0.177, and the last at
      // about -0.533, as odd ones go to the other side.
      const float x = glm::mix(0.17f, 0.54f, (i + 0.5f) / look.freckles);
      const float y = dice.Between(-0.41f, -0.28f);
      const float radius = dice.Between(0.006f, 0.011f);
      add({i % 2 == 0 ? x : -x, y}, radius, Rgb(0xffd0b0, 0.75f));
    }
    if (look.has_beauty_spot) add({-0.3f, -0.47f}, 0.013f, Rgb(0x583830));
    return marks;
  }

  // Must stay ahead of the skin and the ear: members are initialised in the order of declaration,
  // and both are built from it.
  Skull skull_;
  FaceSkin skin_;
  Mesh ear_;
  Mesh eyes_;
  std::vector<Color> shade_;
};

/// The game addresses these by index as well as by name.
void AddExpressionShapes(Mesh& face, const FaceBuilder& builder) {
  // The position in this list decides the index, and Head adds its other shapes afterwards. An
  // entry put in the middle would shift all that follow.
  const std::pair<const char*, FacePose> kShapes[] = {{"Blink", {.blink = 1}},
                                                      {"Eye_Open", {.eyes_wide = 1}},
                                                      {"Eb_Up", {.brows_up = 1}},
                                                      {"Eb_Down", {.brows_down = 1}},
                                                      {"Pout", {.pout = 1}},
                                                      {"Laugh", {.laugh = 1}},
                                                      {"Disgust", {.disgust = 1}},
                                                      {"Jaw_Open", {.jaw_open = 1}},
                                                      {"Smile", {.smile = 1}},
                                                      {"Sad", {.sad = 1}},
                                                      {"Eb_Hidden", {.brows_hidden = 1}},
                                                      {"Mouth_Close", {.lips_pressed = 1}}};
  for (const auto& [name, pose] : kShapes) face.AddShape(std::string("Face.") + name, builder.Posed(pose));
}

/// The shapes that the reshaping tool drags. Left and right are hers.
void AddReshapingShapes(Mesh& face) {
  const auto add = [&face](const std::string& name, Vec3 center, Vec3 radii, Vec3 push) {
    // The push is full at the center and fades to nothing where the scaled distance reaches 1. For
    // the jaw, straight up from y -1 with a radius of 0.45, that is at y -0.55.
    face.AddShape(name, [=](Vec3 point) { return point + push * Smooth(1, 0, glm::length((point - center) / radii)); });
  };
  const std::pair<const char*, Vec3> kWays[] = {{"Up", kUp}, {"Down", -kUp}, {"Right", kRight}, {"Left", -kRight}};
  for (const auto& [way, push] : kWays)
    add(std::string("Jaw-") + way, {0, -1, 0.55f}, {0.7f, 0.45f, 0.8f}, push * 0.15f);
  for (const auto& [way, push] : kWays)
    add(std::string("Nose-") + way, {0, kNoseTipY, 0.9f}, {0.3f, 0.28f, 0.32f}, push * 0.11f);
  // The sign turns one set of numbers into both sides. Each cheek's reach of 0.4 around x 0.62
  // ends at 0.22, so the left and right shapes never move the same point.
  const std::pair<const char*, float> kSides[] = {{"Left", -1}, {"Right", 1}};
  for (const auto& [side, x] : kSides)
    add(std::string("Cheek-") + side, {0.62f * x, -0.52f, 0.5f}, Vec3(0.4f), {-0.13f * x, 0, -0.06f});
  for (const auto& [side, x] : kSides)
    add(std::string("CheekBlow-") + side, {0.62f * x, -0.52f, 0.5f}, Vec3(0.4f), {0.18f * x, -0.02f, 0.08f});
}

std::vector<Material> FaceMaterials(const HeadLook& look) {
  constexpr float kSkinRoughness = 0.52f;
  const Color brow = Mix(look.hair_color * Rgb(0xc09c90), Rgb(0x3a2420), 0.25f);
  // The names must match those that Posed gives its parts. The lips' picture is the same for each
  // look; the lipstick comes in only as the material's color.
  return {{kWholeFace, kWhite, Shading::Skin, kSkinRoughness, WholeFacePicture(look.is_man, look.skin_tone)},
          {kEyeArea, kWhite, Shading::Skin, kSkinRoughness, EyeAreaPicture(look.is_man, look.skin_tone)},
          {"Eye", kWhite, Shading::Eye, 0.3f, EyeballPicture(look.iris)},
          Matte(kMouth).TwoSided(),
          Matte("Lash", Rgb(0x2a1620)),
          Matte("Brow", brow),
          Matte("Freckle", Rgb(0xb0704c, 0.6f)),
          {kLips, look.lipstick, Shading::Skin, look.is_man ? 0.5f : 0.3f, LipsPicture()}};
}

}  // namespace

Model Head(const HeadLook& look) {
  const FaceBuilder builder(look);
  // The shapes are added before ToBoneSpace, because the centers and radii of the reshaping shapes
  // are in the skull's own space.
  Mesh face = builder.Posed({});
  AddExpressionShapes(face, builder);
  AddReshapingShapes(face);
  face.AddShape("Lips-Full", builder.Posed({.lips_full = 1}));
  Model model("Face", ToBoneSpace(face), FaceMaterials(look));
  AddHeadAnchors(model, Skull(look));
  return model;
}

Model HeadSurfaces(const HeadLook& look) {
  const Skull skull(look);
  const Mesh skin = FaceSkin(skull).Posed(kEyesShut);
  // Only the first corner is tested for depth, so a triangle at the border may reach further back
  // than -0.1.
  const auto is_front = [](const Triangle& triangle) {
    return !IsInThroat(triangle) && LayoutPlaces()[triangle[0]].z > -0.1f;
  };
  // Unlike EyeUv this drops nothing: the patch covers the whole front, and places beyond the eye
  // picture are held at its edge.
  const auto eye_uv = [](Vec3 place) { return glm::clamp(kEyeLayout.Uv(place), 0.f, 1.f); };
  Model model({Matte(kWholeFace), Matte(kEyeArea), Matte(kLips)});
  model.Add("EyeLayout", ToBoneSpace(WithOtherHalf(SkinPatch(skin, kEyeArea, is_front, eye_uv))));
  model.Add("FaceLayout", ToBoneSpace(WithOtherHalf(SkinPatch(skin, kWholeFace, is_front, WholeFaceUv))));
  model.Add("LipsLayout", ToBoneSpace(WithOtherHalf(LipFilm(skin))));
  return model;
}

}  // namespace art
