/*
 * Sets up one shade of a palette and, while enabled, listens to the colour-selection event,
 * comparing the chosen index with its own to decide its size and whether it still costs a video.
 */
#include "tools/cosmetics/eye_shade_card.h"

#include "engine/ui/image.h"
#include "foundation/events_manager.h"

namespace salon {

void EyeShadeCard::Init(Color color, int index, bool isRv) {
  m_Index = index;
  i_CardShadeCenter->color = color;
  for (const Ref<Node>& part : {i_RvIcon, m_Rv, particleSystem}) part->SetActive(isRv);
  rvStatus = isRv;
}

void EyeShadeCard::OnEnable() { EventsManager.OnEyeshadeColorSelection.Add(this, &EyeShadeCard::EyeshadeSelected); }

void EyeShadeCard::OnDisable() { EventsManager.OnEyeshadeColorSelection.RemoveAll(this); }

void EyeShadeCard::EyeshadeSelected(Color, int index) {
  constexpr float kChosenScale = 1.2f;
  constexpr float kScaleSeconds = 0.5f;
  isSelected = index == m_Index;
  if (isSelected) {
    i_RvIcon->SetActive(false);
    rvStatus = false;
  }
  // A scale change still running would fight the new one.
  t_scale.Kill();
  t_scale = tween::Scale(Owner(), isSelected ? kChosenScale : 1, kScaleSeconds);
}

}  // namespace salon
