#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace salon {

class LevelEndView;

/// What was achieved, out of how much.
struct BonusScore {
  int achieved = 0;
  int possible = 0;
};

struct LevelReward {
  int earned = 0;
  int most = 0;

  bool operator==(const LevelReward&) const = default;
};

/// Piercings can double a level's cash, by the share of them that was placed perfectly; jewellery adds its own price.
LevelReward ComputeLevelReward(int cash, BonusScore placements, BonusScore jewellery);

/// The panel of the level-end screen on which the reward counts up. The screen answers its buttons.
class LevelEndBonusRewardView : public Component {
 public:
  /// A video multiplies the reward by this.
  static constexpr int kVideoFactor = 7;

  Ref<LevelEndView> m_LevelEndView;
  Ref<Button> m_Continue;
  Ref<Button> m_Skip;
  Ref<Button> m_EarnMax;
  Ref<Button> m_Earn7xButton;
  Ref<Text> m_RewardAmount7x;

  /// The badge that shows the amount.
  Ref<Widget> m_EarnedReward;
  Ref<Image> m_EarnedRewardFill;
  Ref<Image> m_EarnedRewardShadow;
  Ref<Widget> m_EarnedRewardShine;
  Ref<Text> m_EarnedRewardText;

  Ref<Image> m_RewardFiller;
  Ref<Text> m_TotalReward;
  /// Rides on the end of the filler; anchored at its left edge.
  Ref<Widget> incBar;

  /// The ordinary panel: counts up to `total`, and offers a video for seven times as much.
  void HandleMaxEarnedScenario(int initValue, int total);
  /// The VIP's panel: counts up to `paid`, with nothing more to offer.
  void HandleNoExtraReward(int paid, int total);
  /// Counts up to `earned`, and then offers a video for all of `total`.
  void HandleEarnMaxScenario(int earned, int total);
  void TurnOffStuff();
  /// Closes the panel, stores the level as done and finishes the screen.
  void Handle2xDone();
  /// Where banknotes fly to, in the world.
  Vec3 CashLandingPoint() const;

  void OnDisable() override;

 private:
  void DressBadge(Color fill, Color shadow, float scale);
  Tween CountUp(int from, int to, int total, float seconds);

  Tween count_;
  Tween shine_;
};

}  // namespace salon
