#pragma once

#include <memory>

#include "foundation/base_ui_screen.h"

namespace engine {
class Button;
class ScrollView;
struct Sprite;
}  // namespace engine

namespace salon {

struct LevelsMenuRefs {
  /// The container's hidden first child. Its own children are the padlock's image and the tile that shows the number.
  Ref<Button> m_LevelBtnTemplate;
  Ref<Node> m_LevelBtnContainer;
  Ref<Button> m_LevelCloseButton;
};

/// The list of levels: a button that replays each finished one, and then a run of locked ones.
class LevelsMenu : public BaseUIScreen {
 public:
  /// Levels have no end, and every button is made when the list opens, so it shows only this many of the latest.
  static constexpr int kMostReplays = 500;

  LevelsMenuRefs Refs;
  std::shared_ptr<Sprite> m_LockImage;
  Event<> LevelCloseButtonClicked;
  /// The container has been filled, with this many replay buttons first.
  Event<int> OnFilled;

  /// Adds the levels below `level`, and then `count` locked buttons. Each is named after its number.
  void AddLevelBtns(int count, int level);
  /// Closes the screen and removes the buttons.
  void HideLevelScreen();

  void OnCreate() override;

 private:
  Ref<Button> AddButton(int number);
  void Replay(int level);
};

}  // namespace salon
