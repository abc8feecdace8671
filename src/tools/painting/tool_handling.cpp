/*
 * Small helpers that held tools call step by step; they keep no state of their own, and the caller
 * owns the timer.
 */
#include "tools/painting/tool_handling.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/utils.h"

namespace salon {

bool IsFingerOnWork() { return Input.Held() && !Utils::IsPointerOverUIObject(Input.PointerPosition()); }

void ParkOffScreen(Ref<Node> tool) { tool->SetLocalPosition({-2, -2.203f, tool->LocalPosition().z}); }

void TurnTowards(Ref<Node> node, Vec3 target, Vec3 up, float rate) {
  // Covers a share of the remaining turn, so it slows as it gets near: rate 3 and a step of 0.02 s
  // give 6% a step.
  node->SetRotation(Lerp(node->Rotation(), LookRotation(target - node->Position(), up), Time.Delta() * rate));
}

void TurnFromCamera(Ref<Node> node, float rate) {
  const Quat away = LookRotation(node->Position() - Camera::Main()->Owner()->Position());
  node->SetLocalRotation(Lerp(node->LocalRotation(), away, Time.Delta() * rate));
}

bool Elapses(float& timer, float seconds) {
  timer += Time.Delta();
  if (timer <= seconds) return false;
  // The excess is dropped: with steps of 0.02 and a limit of 0.05, it fires at 0.06 and starts
  // again from 0.
  timer = 0;
  return true;
}

void SetTransparent(const std::vector<MaterialPtr>& materials, float alpha) {
  for (const MaterialPtr& material : materials) material->SetColor(WithAlpha(material->GetColor(), alpha));
}

}  // namespace salon
