/*
 * Builds what painting tools share: mask rigs, an aim ring and a pointing hand. In a rig, one or
 * two square cameras, each limited to a single layer, film brush stamps into textures. Its place
 * depends on the tool's type and on the rigs already under the same step, so the tool must be in
 * its step first.
 */
#include "content/tools/painting_builder.h"

#include "engine/assets/resources.h"
#include "engine/particles/particle_effect.h"
#include "foundation/layers.h"

namespace salon {
namespace {

Ref<Camera> AddMaskCamera(Ref<Node> rig, std::string name, int layer, int side, Color clear) {
  const Ref<Camera> camera = rig->AddChild(std::move(name))->At({0, 0, -1})->Add<Camera>();
  camera->orthographic = true;
  camera->orthographic_size = 0.5f;
  camera->layer_mask = MaskOf(layer);
  camera->background = clear;
  camera->target = RenderTexture::Create(side, side, RenderTexture::Use::Mask);
  return camera;
}

/// A column for each step, and a row for each of its rigs.
Vec3 FreePlace(const AbstractTool& tool) {
  constexpr float kPitch = 4;
  const auto rigs = tool.Owner()->Parent()->GetAllInChildren<MaskRig>(Inactive::Include);
  // Rigs stand 4 apart and a camera sees a square of side 1, which keeps them out of each other's
  // pictures. Hidden tools count too: with one rig there, the next gets row 11, at y 44.
  return Vec3{static_cast<int>(tool.m_ToolType), 10 + rigs.size(), 0} * kPitch;
}

}  // namespace

Ref<MaskRig> AddMaskRig(const AbstractTool& tool, const MaskSetup& setup) {
  const Vec3 place = FreePlace(tool);
  const Ref<Node> node = tool.Owner()->AddChild("MaskRig")->At(place);
  const Ref<MaskRig> rig = node->Add<MaskRig>();
  rig->m_Stamp = setup.stamp;
  rig->m_brushPool = setup.pool;
  rig->m_PaintContainer = node->AddChild("Stamps");
  rig->m_MaskCamera = AddMaskCamera(node, "MaskCamera", layers::kMakeUpMask, setup.side, setup.clear);
  if (setup.stamp.relief_alpha > 0) {
    rig->m_MaskNormalCamera = AddMaskCamera(node, "NormalCamera", layers::kNormalMask, setup.side, setup.flat);
  }
  return rig;
}

Ref<Node> AddAimRing(Ref<Node> tip, float diameter) {
  // Dividing by the tip's scale makes `diameter` a world size: 1 under a tip scaled by 2 gives
  // 0.5.
  const Ref<Node> node = tip->AddChild("Circle")->Scaled(diameter / tip->WorldScale().x)->Hidden();
  const Ref<SpriteRenderer> ring = node->Add<SpriteRenderer>();
  const TexturePtr picture = ShapeTexture(ParticleShape::Ring);
  ring->sprite = Sprite::Create(picture, static_cast<float>(picture->Width()));
  ring->color = WithAlpha(kWhite, 0.55f);
  ring->material = Material::CreateUnlit("AimRing");
  ring->material->SetDepthTest(false);
  return node;
}

Ref<Node> AddHintHand(Ref<Node> track, float width) {
  constexpr float kLean = 20;
  const TexturePtr picture = LoadTexture("Icons/Hand");
  const SpritePtr sprite =
      Sprite::Create(picture, static_cast<float>(picture->Width()) * track->WorldScale().x / width);
  sprite->pivot = {0.4f, 0.9f};
  // Taking off the track's own turn keeps the hand's lean at 20 degrees on a slanted track.
  const Ref<Node> hand = track->AddChild("Hand")->Turned({0, 0, kLean - track->LocalEuler().z})->Hidden();
  hand->Add<SpriteRenderer>()->sprite = sprite;
  return hand;
}

}  // namespace salon
