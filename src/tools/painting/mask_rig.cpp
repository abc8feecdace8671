/*
 * Poses pooled sprites in front of a camera whose render is the mask, then has a meter compare
 * that mask with a target. Paint sets up the stamp, the camera turns it into pixels, and Measure
 * passes those pixels on.
 */
#include "tools/painting/mask_rig.h"

#include "engine/render/render_tweens.h"
#include "foundation/tool_bursh_object_pool.h"

namespace salon {
namespace {

constexpr float kReliefSeconds = 0.8f;

void FadeRelief(Ref<SpriteRenderer> relief, float alpha) {
  // Stamps are reused, so a fade from the last use may still be running and would pull the new
  // alpha down.
  tween::Kill(relief);
  relief->color.a = alpha;
  tween::Fade(relief, 0, kReliefSeconds).Ease(Ease::InSine);
}

}  // namespace

Ref<SpriteRenderer> MaskRig::Paint(Vec2 uv, const StampStyle& style) {
  const Ref<SpriteRenderer> stamp = m_brushPool->GetBrush(style.color);
  const Ref<Node> node = stamp->Owner();
  const Vec3 size = Vec3{style.stretch, 1, 1} * style.size;
  node->SetParent(m_PaintContainer, Keep::Local);
  // With an orthographic size of 0.5, uv 0.5 lands on 0, the middle of the container.
  node->At({uv - m_MaskCamera->orthographic_size, 0})->Turned(Vec3{0});
  if (style.grow_seconds > 0) {
    tween::Scale(node->Scaled(size * style.start_share), size, style.grow_seconds);
  } else {
    node->Scaled(size);
  }
  if (style.relief_alpha > 0) FadeRelief(node->Child(0)->Get<SpriteRenderer>(), style.relief_alpha);
  OnStamp.Raise(stamp);
  return stamp;
}

void MaskRig::Render() {
  m_MaskCamera->Render();
  if (m_MaskNormalCamera) m_MaskNormalCamera->Render();
}

void MaskRig::Clear() {
  m_brushPool->ResetAllBrushesForcefully();
  m_Meter.ResetProgress();
  Render();
}

void MaskRig::SetTarget(TexturePtr target) {
  m_Meter.UpdateLevelTexture(target);
  if (target->Width() != Mask()->Width() || target->Height() != Mask()->Height()) {
    throw Fault{fmt::format("the target \"{}\" is not as large as its mask", target->name)};
  }
  m_Target = std::move(target);
  lastPaintTime = Time.Now();
}

void MaskRig::Measure() {
  lastPaintTime = Time.Now();
  // Rendered now so that the reading includes the stamps laid since the last render.
  m_MaskCamera->Render();
  m_Meter.UpdateProgress(Mask());
}

}  // namespace salon
