/*
 * Fades the material from the brighter grey to the darker and back, a second each way, without
 * end.
 */
#include "tools/nails/extra_nail_animation.h"

#include "engine/render/render_tweens.h"

namespace salon {

void ExtraNailAnimation::OnCreate() {
  m_Material = Owner()->Get<MeshRenderer>()->SharedMaterial();
  AnimateMaterial();
}

void ExtraNailAnimation::AnimateMaterial() {
  constexpr Color kBright{0.56f, 0.56f, 0.56f, 1};
  constexpr Color kDim{0.5f, 0.5f, 0.5f, 1};
  // A tween still running would fight the new one.
  tween::Kill(m_Material);
  m_Material->SetColor(kBright);
  tween::Tint(m_Material, kDim, 1).Ease(Ease::InOutQuad).Loops(kForever, Loop::Yoyo);
}

}  // namespace salon
