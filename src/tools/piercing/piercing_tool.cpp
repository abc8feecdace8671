/*
 * Moves a tool after the finger, turns the customer to it and reports when the work is done. Drags
 * come in through `TakeDrag` and are paid out of `m_DragMovement` by `FollowFinger`. Delayed
 * steps, including what follows a pose, run through `After` on the tool's own node. `isAllSet`
 * gates the start of a hold, and switching the tool off clears it.
 */
#include "tools/piercing/piercing_tool.h"

#include "character/character_controls.h"
#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/analytics_manager.h"
#include "meta/tool_skin_view.h"
#include "tools/painting/tool_handling.h"
#include "tools/piercing/piercing_point.h"

namespace salon {

void PiercingTool::OnTapHoldStart() {
  if (isAllSet) holdingTap = true;
}

void PiercingTool::OnDisable() {
  isAllSet = false;
  // Drops the calls pending in `After`. A customer on the move is not stopped, as her tweens
  // belong to her node, but what should follow the move is not called.
  tween::Kill(Owner());
}

void PiercingTool::Park(Vec2 place) {
  holdingTap = isToolAnimationRunning = false;
  // Keeps z, on which the reach of the trigger depends.
  m_Tool->SetLocalPosition({place, m_Tool->LocalPosition().z});
  if (m_ToolObjectForRotation) m_ToolObjectForRotation->SetLocalRotation(kNoRotation);
}

void PiercingTool::TakeDrag(Vec2 delta, float gain) {
  m_drag = delta;
  AddDrag(delta, gain);
}

bool PiercingTool::IsHeld() const { return isAllSet && holdingTap && !toolHasControl && !isToolAnimationRunning; }

void PiercingTool::FollowFinger(float stepFactor) {
  if (!Input.Held()) return;
  // The step is the part of the drag beyond the held-back length. With a drag of 0.5, a factor of
  // 1 and 0.02 seconds, the tool moves 0.48 and 0.02 remains; a drag shorter than 0.02 moves
  // nothing.
  const Vec3 step = MoveTowards(m_DragMovement, Vec3{0}, stepFactor * Time.Delta());
  m_DragMovement -= step;
  m_Tool->SetPosition(LimitPosition(m_Tool->Position() + step));
}

// The node is the target, because the play loop completes the tweens of the tool itself when it flies it in.
void PiercingTool::After(float seconds, std::function<void()> call) {
  tween::DelayedCall(Owner(), seconds, std::move(call));
}

void PiercingTool::PoseCustomer(const PiercingPoint& spot, float settleSeconds, bool nudge,
                                std::function<void()> then) {
  constexpr float kDegreesPerSecond = 180;
  const Ref<Node> customer = Customer()->characterTransform;
  const Vec3 place{spot.r_ChOffsetX, spot.r_ChOffsetY, 0};
  // Position alone decides, so a yaw left one degree short by `nudge` does not start another move.
  if (customer->LocalPosition() == place) return After(settleSeconds, std::move(then));

  const float yaw = spot.n_characterRotation;
  // A turn of 90 degrees would take 0.5 seconds and is stretched to 0.75; one of 270 would take
  // 1.5 and is cut to 1.
  const float seconds = std::clamp(std::abs(yaw - customer->LocalEuler().y) / kDegreesPerSecond, 0.75f, 1.0f);
  // The nudge stops short on the side of zero: 40 becomes 39, and -40 becomes -39.
  MoveCustomer(place, nudge ? yaw - (yaw >= 0 ? 1 : -1) : yaw, seconds, std::move(then));
}

void PiercingTool::MoveCustomer(Vec3 position, float yaw, float seconds, std::function<void()> then) {
  const Ref<Node> customer = Customer()->characterTransform;
  tween::MoveLocal(customer, position, seconds).Ease(Ease::InOutSine);
  tween::RotateLocal(customer, {0, yaw, 0}, seconds).Ease(Ease::InOutSine);
  After(seconds, std::move(then));
}

void PiercingTool::SetTransparent(float alpha) {
  // The value of `alpha` is just a switch: anything but exactly 1 gives `kFadedAlpha`.
  salon::SetTransparent(m_ToolRenderer->materials, alpha == 1 ? 1 : kFadedAlpha);
}

void PiercingTool::LoadSkin() {
  ToolSkinsData& skins = *GameManager::Instance()->m_toolSkinView->toolSkinsDataObject;
  skins.SetToolSkin(ToolUnlockID);
  m_ToolRenderer->FindMaterial("Skin")->SetTexture(skins.getUnlockedSkin(ToolUnlockID));
}

void PiercingTool::ReportCompletion(const std::string& analyticsName) {
  OnToolCompleted.Raise();
  AnalyticsManager::LogToolCompleteEvent(analyticsName, false);
}

}  // namespace salon
