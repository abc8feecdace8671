/*
 * Blends each lash layer between its two shapes while it is curved, lets the lifted shapes spring
 * back, and copies the face's lid shapes every late update so that the lashes move with the lids.
 */
#include "character/lifted_lashes.h"

#include "engine/render/render_tweens.h"

namespace salon {

void LiftedLashes::Curve(int layer, float value) {
  constexpr float kFullWeight = 100;
  // A value of 10 lies three quarters of the way from -20 to 20, so the layer gets 75 lifted and
  // 25 straight.
  const float lifted = InverseLerp(kStraight, kLifted, value) * kFullWeight;
  Owner()->SetActive(true);
  m_Lashes->SetBlendWeight(m_Lashes->BlendShapeIndex(fmt::format("Straight{}", layer)), kFullWeight - lifted);
  m_Lashes->SetBlendWeight(m_Lashes->BlendShapeIndex(fmt::format("Lifted{}", layer)), lifted);
}

void LiftedLashes::Release(float delay) {
  constexpr float kSpringSeconds = 0.4f;
  for (int shape = 0; shape < m_Lashes->BlendShapeCount(); ++shape) {
    // The straight shapes keep the weights that Curve gave them.
    if (!m_Lashes->mesh->BlendShapes()[shape].name.starts_with("Lifted")) continue;
    tween::BlendWeight(m_Lashes, shape, 0, kSpringSeconds).Delay(delay).Ease(Ease::OutBack);
  }
}

void LiftedLashes::OnLateUpdate() {
  for (int shape = 0; shape < m_Lashes->BlendShapeCount(); ++shape) {
    const int of_face = m_Face->BlendShapeIndex(m_Lashes->mesh->BlendShapes()[shape].name);
    // Shapes that the face lacks are left alone, or this would undo the layers' curves.
    if (of_face >= 0) m_Lashes->SetBlendWeight(shape, m_Face->BlendWeight(of_face));
  }
}

}  // namespace salon
