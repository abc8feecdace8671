/*
 * Animates the polish brush and describes its tray of colours. `Follow` turns tool movement into a
 * lean of the tip, while `Relax`, called through `Animate`, pulls that lean back to zero and
 * passes it to the animator. The tilt of the brush itself eases between a raised and a lowered
 * angle.
 */
#include "tools/nails/polish_brush.h"

#include "core/level_data.h"
#include "engine/animation/animator.h"
#include "foundation/utils.h"
#include "tools/nails/nail_levels_refs.h"

namespace salon {
namespace {

constexpr Vec3 kBrushUp{70, 0, 0};
constexpr Vec3 kBrushDown{110, 0, 0};

}  // namespace

void TipSway::Follow(Vec3 toolPosition, bool onNail) {
  constexpr float kLeanPerUnit = 100;
  // The position is stored even off the nail; otherwise the whole trip through the air would count
  // as one move on touching down.
  const Vec3 moved = toolPosition - std::exchange(m_toolLastPosition, toolPosition);
  // A move of 0.004 units adds 0.4, and 0.01 is already a full lean.
  if (onNail) lean = glm::clamp(lean + Vec2{moved.x, moved.z} * kLeanPerUnit, -1.0f, 1.0f);
}

void TipSway::Relax(Ref<Animator> animator) {
  constexpr float kPerFrame = 0.2f;
  // A full lean of 1 is gone after five calls without new movement.
  lean = {MoveTowards(lean.x, 0, kPerFrame), MoveTowards(lean.y, 0, kPerFrame)};
  if (!animator) return;
  animator->SetFloat("RightLeft", lean.x);
  animator->SetFloat("UpDown", lean.y);
}

void PolishBrush::Lift() const { m_NailPolishBrush->SetLocalEuler(kBrushUp); }

void PolishBrush::Animate(bool onNail) {
  const Quat now = m_NailPolishBrush->LocalRotation();
  // Each frame covers a share of the remaining angle: lowering from 70 degrees gives 80, then
  // 87.5. Lifting is slower, from 110 to 104 in its first frame.
  m_NailPolishBrush->SetLocalRotation(onNail ? Slerp(now, Euler(kBrushDown), 0.25f)
                                             : Slerp(now, Euler(kBrushUp), 0.15f));
  sway.Relax(_toolAnimator);
}

TrayOffer PolishBrush::Offer(const NailLevelsRefs& art, const LevelData& level, int wished,
                             const std::vector<int>& first) const {
  const auto& premium = level.customPremiumNailPolishColorsData;
  return {.card = m_NailPolishOptionCard,
          .toolType = ToolType::Tool23_NailPolish,
          .hintId = wished,
          .icons = art.GetNailPolishIcons(),
          .premiumOptions = premium.empty() ? std::vector<int>{} : premium.front(),
          .groupSpacing = -10,
          .header = "Select Nail Shape",
          .order = Utils::GetOrderedList(static_cast<int>(art.NailPolishSplitTextures.size()), first)};
}

}  // namespace salon
