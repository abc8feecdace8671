/*
 * Fills a list with clones of one template button and empties it again on closing. A click on a
 * finished level leaves the choice in `GameConst`, has the game manager select it and closes the
 * list. `AddLevelBtns` only adds, so `HideLevelScreen` must run between two fillings.
 */
#include "screens/levels_menu.h"

#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace salon {

void LevelsMenu::OnCreate() {
  Refs.m_LevelCloseButton->OnClick.Add(this, [this] { LevelCloseButtonClicked.Raise(); });
}

void LevelsMenu::AddLevelBtns(int count, int level) {
  // At level 600 the list starts at 100 and holds 500 replays; at level 1 it holds none.
  const int first = std::max(1, level - kMostReplays);
  for (int number = first; number < level; ++number) {
    const Ref<Button> button = AddButton(number);
    button->Owner()->GetInChildren<Text>()->text = button->Owner()->Name();
    button->OnClick.Add(this, [this, number] { Replay(number); });
  }
  // Locked buttons are named from 0 upwards, and their number tile is hidden.
  for (int number = 0; number < count; ++number) {
    const Ref<Node> button = AddButton(number)->Owner();
    button->Child(0)->Get<Image>()->sprite = m_LockImage;
    button->Child(1)->SetActive(false);
    button->Get<Button>()->SetEnabled(false);
  }
  OnFilled.Raise(level - first);
}

Ref<Button> LevelsMenu::AddButton(int number) {
  const Ref<Button> button = Clone(Refs.m_LevelBtnTemplate, Refs.m_LevelBtnContainer);
  button->Owner()->SetName(std::to_string(number));
  button->Owner()->SetActive(true);
  return button;
}

void LevelsMenu::Replay(int level) {
  // Both values must be set before `SelectLevel`, which is given no level.
  GameConst.DoChangeLevel = true;
  GameConst.ReplayLevelNumber = level;
  GameManager::Instance()->SelectLevel();
  HideLevelScreen();
}

void LevelsMenu::HideLevelScreen() {
  Hide();
  for (const Ref<Node>& button : Refs.m_LevelBtnContainer->Children()) {
    // The template is spared, because the next filling clones it.
    if (button != Refs.m_LevelBtnTemplate->Owner()) Destroy(button);
  }
}

}  // namespace salon
