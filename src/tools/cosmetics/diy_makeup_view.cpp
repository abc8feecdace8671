/*
 * Turns a level's make-up data into a working palette and reports each tap as a menu and an index.
 * The buttons already exist in the scene; CreateMakeUpButtons colours, hides and binds them, and
 * remembers them for the highlights. The first shade and brush are marked without raising the
 * event, so the listener has to start from index 0 by itself.
 */
#include "tools/cosmetics/diy_makeup_view.h"

#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/extension_methods.h"
#include "gameplay/eyebrow_levels_refs.h"

namespace salon {

void DiyMakeupView::LoadData() {
  // Levels count from 1: number 3 gives index 2, while 0 and 1 both give index 0.
  CreateMakeUpButtons(
      m_LevelsData->GetMakeUpData(std::max(GameManager::Instance()->CurrentLevel().diyEyeMakeup - 1, 0)));
}

void DiyMakeupView::CreateMakeUpButtons(const MakeUpData& data) {
  const auto bind = [this](Ref<Button> button, int menu, int index, void (DiyMakeupView::*mark)(int)) {
    // Old listeners go first, or a second call would make one tap report twice.
    button->OnClick.Clear();
    AddListener(button, {this, [this, menu, index, mark] {
                           m_ToolMenuButtonClicked.Raise(menu, index);
                           (this->*mark)(index);
                         }});
  };

  m_MakeupColorButtons = m_MakeUpColorScrollRect->content->Owner()->GetAllInChildren<Button>(Inactive::Include);
  for (int i = 0; i < std::ssize(m_MakeupColorButtons); ++i) {
    const Ref<Node> shade = m_MakeupColorButtons[i]->Owner();
    // With 10 buttons and 6 shades, buttons 6 to 9 are hidden. Shades beyond the last button are
    // not shown.
    shade->SetActive(i < std::ssize(data.m_MakeUpShades));
    if (!shade->ActiveSelf()) continue;
    shade->Get<Image>()->color = data.m_MakeUpShades[i];
    bind(m_MakeupColorButtons[i], 0, i, &DiyMakeupView::ShowMakeupColorButtonHighlight);
  }
  ShowMakeupColorButtonHighlight(0);

  m_MakeupBrushTypeButtons = m_MakeUpBrushesContainer->GetAllInChildren<Button>(Inactive::Include);
  for (int i = 0; i < std::ssize(m_MakeupBrushTypeButtons); ++i) {
    bind(m_MakeupBrushTypeButtons[i], 1, i, &DiyMakeupView::SelectBrushButton);
  }
  SelectBrushButton(0);
}

void DiyMakeupView::OnEnable() {
  m_MakeUpColorScrollRect->ScrollTo(Vec2{0});
  // The view can be enabled before its buttons are collected, when at(0) would throw.
  if (!m_MakeupColorButtons.empty()) ShowMakeupColorButtonHighlight(0);
}

void DiyMakeupView::ShowMakeupColorButtonHighlight(int index) {
  m_SelectedMakeUpColorHighlight->SetParent(m_MakeupColorButtons.at(index)->Owner(), Keep::Local);
  m_SelectedMakeUpColorHighlight->At(Vec3{0})->SetActive(true);
}

void DiyMakeupView::SelectBrushButton(int index) {
  // The old icon returns before the new one is hidden, so tapping the same brush twice still
  // leaves its icon hidden.
  if (m_LastMakeupBrushIcon) m_LastMakeupBrushIcon->SetActive(true);
  m_LastMakeupBrushIcon = m_MakeupBrushTypeButtons.at(index)->Owner()->Find("Icon")->Hidden();
}

}  // namespace salon
