#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
struct Sprite;
}  // namespace engine

namespace salon {

/// The widgets of the hub.
struct MainMenuRefs {
  /// Everything but the cover and the cabinet's close button.
  Ref<Node> UIContainer;
  /// Covers the salon while the hub closes.
  Ref<Image> BG;
  /// Each has a state "out", played when the customer starts.
  std::vector<Ref<Animator>> AllButtonsAnims;

  // The level and the day.
  Ref<Text> m_LevelText;
  Ref<Text> m_CurrentLevel;
  Ref<Text> m_NextLevel;
  Ref<Node> m_StartDayCounter;
  Ref<Text> m_DayCounterText;
  Ref<Node> daysContainer;
  /// A dot for each customer of the day. Its first child is the tick, and its parent is shown or hidden.
  std::vector<Ref<Image>> m_Days;

  // Starting a customer.
  /// The start button's object, which is also where earned coins fly from.
  Ref<Node> m_StartBtn;
  Ref<Button> m_StartButton;
  Ref<Text> m_StartBtnDayText;
  Ref<Button> m_SkipThisCustomerButton;
  /// Shown after a completed day.
  Ref<Node> m_DayCompleteButtons;
  Ref<Button> m_DC_StartButton;
  Ref<Button> m_DC_DecorateButton;
  Ref<Text> m_DC_StartBtnDayText;
  Ref<Node> m_DialoguePopUp;
  Ref<Text> m_SpeechBubbleText;

  // The shop upgrade.
  Ref<Node> m_UpgradeBtn;
  Ref<Button> m_UpgradeButton;
  Ref<Text> m_ShopUpdgradeCost;
  Ref<Widget> m_UpgradeButtonArrow;
  Ref<Node> tutorialHand;

  // The ways to the rest of the game.
  Ref<Button> m_DecorateButton;
  Ref<Button> m_ToolsButton;
  Ref<Button> m_ToolsCabinetCloseButton;
  Ref<Button> m_InfluncersButton;
  Ref<Node> m_InfluncersAvailableCount;
  Ref<Text> m_InfluncersAvailableCountText;
  Ref<Button> m_GalleryButton;
  Ref<Button> m_LevelsScreenButton;
  Ref<Button> m_SettingsButton;
  Ref<Node> currencyContainer;

  // The VIP banner.
  Ref<Node> VIPBanner;
  Ref<Node> vipBannerLeft;
  Ref<Node> vipBannerRight;
  Ref<Node> rays;
  Ref<Node> VipSimpleHeader;
  Ref<Image> vipLogo;
  Ref<Node> SpecialVipHeader;
  Ref<Node> SpecialVipHeaderTransform;
  Ref<Image> SpecialVipIcon;
  /// Fish pedicure, leg waxing, nail buff, and then five for the nail stencil.
  std::vector<std::shared_ptr<Sprite>> SpecialVipImages;
  Ref<Node> requestBox;
  Ref<Image> borderGlow;
  Ref<Text> vipStatement;
  Ref<Button> m_StartVIPCustomerButton;
  Ref<Text> m_StartVIPButtonText;
  Ref<Node> m_VIPButtonShine;
  Ref<Button> m_SkipVIPCustomerButton;
  Ref<Text> m_SkipVIPButtonText;
  Ref<Image> waitSpinner;

  // Outside the hub's root, above every screen.
  /// The toast.
  Ref<Text> videoNotLoadedYet;
  Ref<Text> m_FloaterText;
  Ref<Image> m_Flash;
  Ref<Node> m_TransitionLogo;
  /// The white flash between scenes.
  Ref<Node> FlashContainer;
  Ref<Image> FlashFoot;
  Ref<Image> FlashBG;
};

}  // namespace salon
