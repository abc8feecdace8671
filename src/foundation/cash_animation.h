#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace salon {

/// The cash and diamond counters of the top bar, and the coins that fly into them.
class CashAnimation : public Component {
 public:
  Ref<Node> m_CashBar;
  Ref<Text> m_CashText;
  Ref<Node> m_CashIcon;  ///< Rests at scale 1, as does the diamond.
  Ref<Node> m_DiamondBar;
  Ref<Text> m_DiamondsText;
  Ref<Node> m_DiamondIcon;
  /// Its children, hidden at rest, are the coins. They fly at scale 0.4.
  Ref<Node> m_CoinsContainer;
  /// What the texts show; -1 before the diamonds were ever shown.
  int lastCashAmount = 0;
  int lastDiamondsAmount = -1;

  /// Shows the amount at once. Coins still in the air no longer count.
  void UpdateCoins(int amount);
  /// Counts to the amount, except the first time and when forced.
  void UpdateDiamonds(int amount, bool forceUpdate);
  /// Flies the coins from `origin` to the cash icon. The counter follows them and shows `amount` after 1.5 s.
  void AnimateCoins(Ref<Node> origin, int amount);
  /// Flies the coins to another target and leaves the counter alone.
  void AnimateCoins(Ref<Node> origin, Ref<Node> target);

  void OnCreate() override;

 private:
  void FlyCoins(Ref<Node> origin, Ref<Node> target, float shortestSeconds, float longestSeconds);
  void LandCoin(Ref<Node> coin);
  void ShowCash(int amount);
  void ShowDiamonds(int amount);

  /// Where the coins rest in their container.
  std::optional<Vec3> m_CoinHome;
  /// What each landing coin adds, and the timer that then sets the exact total.
  int m_CashPerCoin = 0;
  Tween m_TotalTimer;
};

}  // namespace salon
