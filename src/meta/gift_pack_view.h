#pragma once

#include <map>
#include <vector>

#include "core/meta_rows.h"
#include "foundation/base_ui_screen.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class ScreenBlur;
class ScrollView;
class SnapList;
class Text;
}  // namespace engine

namespace salon {

class GameDataController;
class GiftBoxRefs;
struct SkinData;

/// Where the skin of one box is shown once it is won.
struct GiftSlot {
  Ref<Node> placeholder;
  Ref<Image> icon;
  /// Where the icon lands.
  Ref<Widget> endPosition;
  Ref<Text> name;
};

/// The widgets of the gift pack.
struct GiftPackRefs {
  Ref<Image> m_BgImage;
  Ref<ScreenBlur> m_BlurScreen;
  Ref<Node> m_TopSection;
  Ref<Node> m_BottomSection;
  Ref<Node> m_OpenButton;
  Ref<Button> m_CloseButton;
  Ref<Text> m_CloseText;
  Ref<Node> waitSpinner;
  Ref<ParticleSystem> m_Confetti;
  std::vector<Ref<Node>> m_Rays;

  Ref<SnapList> snapList;
  Ref<ScrollView> scrollRect;
  /// One for each box of a pack.
  std::vector<Ref<GiftBoxRefs>> giftTemplates;

  /// Holds the slots and the cash.
  Ref<Node> cashSlots;
  /// By `giftBoxIndex`.
  std::vector<GiftSlot> slots;
  Ref<Widget> toolSkinIconStartPosition;
  Ref<Text> giftUnlockCash;
  /// Has the trigger "ClaimReward".
  Ref<Animator> cashAnimator;
  Ref<ParticleSystem> cashEffect;
  /// Where the coins fly from after a gift of cash.
  Ref<Node> cashOrigin;
};

/// Three boxes to open after a gift level. The `GameManager` answers its buttons, and ignores them while a box opens.
class GiftPackView : public BaseUIScreen {
 public:
  /// From one box to the next, in canvas units, and the part of that which is a gap, as a share of a panel.
  static constexpr float kPitch = 135;
  static constexpr float kSpacing = 0.2f;
  static constexpr float kIdleScale = 1.5f;
  static constexpr char kCloseText[] = "I DONT WANT GIFTS";

  GiftPackRefs m_Refs;
  Ref<GameDataController> m_GameData;
  Event<> OnCloseButtonClickEvent;
  Event<> OnGetSkinButtonClickEvent;
  /// The player has tapped the box in the middle.
  Event<> OnGiftClickEvent;
  bool cashSlotsEnabled = true;
  /// The cash found in the boxes so far.
  int giftUnlockCash = 0;

  bool IsGiftLevel(int level) const { return m_GiftData.contains(level); }
  /// Whether the level just played has a gift row, which it then remembers.
  bool ShowGiftPackScreen();
  /// Opens the box in the middle and shows what it holds.
  Routine GiftPackOpenAnimation();
  void ResetView();
  /// With true, takes the buttons and the wait spinner away.
  void SetButtonStatus(bool status);

  /// The box in the middle; empty while the screen is closed.
  Ref<GiftBoxRefs> ActiveBox() const { return active_; }
  /// From the opening of a box until the next one has taken its place.
  bool IsOpening() const { return opening_; }

  void Initialize() override;
  void Display() override;
  void Hide() override;
  void AnimateOnOpen() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void GenerateGifts();
  Routine BringBoxesIn();
  void ChangeActiveGiftBox();
  void GetSkinClicked();
  void CloseButtonClicked();

  /// Null, with nothing granted, when the row names no skin that exists.
  const SkinData* UnlockSkinAndGetModel(int giftBoxIndex) const;
  void ShowTool(const SkinData& skin);
  void ShowToolSkinInSlot(int giftBoxIndex, const SkinData& skin);
  void UpdateGiftUnlockCash();
  void RemoveGift();
  void CloseGap(int panel);

  /// By level.
  std::map<int, GiftData> m_GiftData;
  /// The row of the pack on offer. A replay does not move the stored level on, so it cannot be found from that.
  GiftData gift_;
  /// In the order of the row's panels.
  std::vector<Ref<GiftBoxRefs>> m_GiftBoxRefs;
  Ref<GiftBoxRefs> active_;
  bool opening_ = false;
  Tween t_skip;
  Tween removal_;
};

}  // namespace salon
