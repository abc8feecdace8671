#pragma once

#include <vector>

#include "foundation/base_ui_screen.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class ScreenBlur;
class Text;
}  // namespace engine

namespace salon {

class InfluncersCard;

struct InfluncersRefs {
  /// The list's content, and the window on it.
  Ref<Widget> m_DataContainer;
  Ref<Widget> m_ViewPort;
  Ref<Button> m_CloseBtn;
  Ref<ScreenBlur> m_Blur;

  /// What celebrates a hire.
  Ref<Widget> m_UnlockedImageContainer;
  Ref<Image> m_UnlockedImage;
  Ref<Text> m_InfluncerQuality;
  Ref<ParticleSystem> m_Confetti;
};

/// The list of influencers. Hiring one changes nothing but this screen and the hub's badge.
class InfluncersView : public BaseUIScreen {
 public:
  static constexpr float kRowHeight = 135;

  InfluncersRefs Refs;
  /// Template of a row, with an `InfluncersCard` on or below it.
  Ref<Node> m_RowContainer;

  /// Counts those who can be hired now, and announces the count.
  void Refresh();
  const std::vector<Ref<InfluncersCard>>& Cards() const { return m_CurrentCards; }

  void Initialize() override;
  void Display() override;
  void Hide() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Populate();
  void InfluncerUnlockedCalled(int id);

  std::vector<Ref<InfluncersCard>> m_CurrentCards;
  int available = 0;
  bool fromMainMenu = false;
};

}  // namespace salon
