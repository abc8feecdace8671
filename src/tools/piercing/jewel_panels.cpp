/*
 * Shows and hides the jewellery buttons as they are pressed. The base press handler restores all
 * buttons, and each view then adds its own mark for the chosen one.
 */
#include "tools/piercing/jewel_panels.h"

#include "engine/ui/image.h"

namespace salon {

void JewelPanel::Init() {
  Obj->SetActive(true);
  for (const Ref<Image>& image : images) image->Owner()->SetActive(true);
}

void JewelPanel::OnPointerDown(int) {
  for (const Ref<Image>& image : images) image->color = kWhite;
  for (const Ref<Node>& button : buttons) button->SetActive(true);
}

void PiercingGunView::Init() {
  JewelPanel::Init();
  OnPointerDown(0);
}

void PiercingGunView::OnPointerDown(int index) {
  constexpr float kChosenScale = 1.2f;
  constexpr float kSeconds = 0.3f;
  JewelPanel::OnPointerDown(index);
  for (const Ref<Node>& button : buttons)
    tween::Scale(button, button == buttons.at(index) ? kChosenScale : 1, kSeconds);
}

void PiercingEaringView::OnPointerDown(int index) {
  JewelPanel::OnPointerDown(index);
  // Has to follow the base call, which shows every button again; so just the latest choice is
  // hidden.
  buttons.at(index)->SetActive(false);
}

}  // namespace salon
