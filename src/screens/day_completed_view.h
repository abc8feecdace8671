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

class CashBurstAndCollectAnimationController;

/// The widgets of the day-complete screen.
struct DayCompletedViewRefs {
  Ref<ScreenBlur> m_BlurScreen;
  Ref<Image> m_BgImage;
  Ref<Node> m_TopSection;
  Ref<Node> m_BottomSection;
  Ref<Text> m_DayCompleteText;
  Ref<Node> m_JarContainer;
  /// The amount, and the light behind the jar with its rays.
  Ref<Node> m_CashContainer;
  Ref<Text> m_CashText;
  Ref<Node> m_CashEffectObject;
  std::vector<Ref<Node>> m_RaysObjects;
  Ref<ParticleSystem> m_Confetti;
  Ref<Button> m_AdCollectButton;
  Ref<Button> m_NoThanksButton;
  Ref<Node> m_LoadingSpinner;
  /// Template of the banknotes that fly when the tips are paid.
  Ref<CashBurstAndCollectAnimationController> CashBurstAnimation;
};

/// The tip jar at the end of a day. It only shows the amount and raises its events; the `GameManager` pays, and ignores
/// both events once the video has been watched.
class DayCompletedView : public BaseUIScreen {
 public:
  DayCompletedViewRefs m_Refs;
  /// The no-thanks button.
  Event<> OnCollectButtonClickEvent;
  /// The video button.
  Event<> OnAdsButtonClickEvent;
  /// Set before `Display`.
  int m_RewardMultiplier = 1;

  void OnCreate() override;
  void Display() override;
  void Hide() override;
  void AnimateOnOpen() override;

 private:
  void UpdateView();
  void OnAdsButtonClicked();
  void LightUpJar();
  Routine OfferButtons();
  void StopAnimations();

  Tween opening_;
};

}  // namespace salon
