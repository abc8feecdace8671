/*
 * Writes the two counters and flies the coins whose landings raise the cash total step by step. A
 * counted flight gives each coin an equal share to add on landing, and a timer then sets the exact
 * amount. Setting the cash directly cancels that timer and zeroes the share, so late coins change
 * nothing.
 */
#include "foundation/cash_animation.h"

#include "core/game_const.h"
#include "engine/ui/text.h"
#include "foundation/counter_effects.h"
#include "foundation/haptics_controller.h"

namespace salon {
namespace {

constexpr float kScatterSeconds = 0.2f;
constexpr float kCoinScale = 0.4f;
constexpr float kTotalShownAfterSeconds = 1.5f;

}  // namespace

void CashAnimation::OnCreate() { m_DiamondBar->SetActive(GameConst.IsDiamondUpgradesMetaFile); }

void CashAnimation::UpdateCoins(int amount) {
  m_TotalTimer.Kill();
  m_CashPerCoin = 0;
  ShowCash(amount);
}

void CashAnimation::UpdateDiamonds(int amount, bool forceUpdate) {
  if (lastDiamondsAmount == -1 || forceUpdate) {
    // Ends a running count, which would otherwise go on to overwrite the amount set here.
    tween::Kill(m_DiamondsText);
    ShowDiamonds(amount);
  } else {
    CountTo(m_DiamondsText, lastDiamondsAmount, amount, [this](int shown) { ShowDiamonds(shown); });
  }
}

void CashAnimation::AnimateCoins(Ref<Node> origin, int amount) {
  const double gain = static_cast<double>(amount) - lastCashAmount;
  FlyCoins(origin, m_CashIcon, 0.75f, 1.3f);
  // Rounding down leaves the remainder to the timer: from 100 to 205 with ten coins, each adds 10,
  // and the timer supplies the last 5. The lower bound of 1 avoids dividing by zero when there are
  // no coins.
  m_CashPerCoin = static_cast<int>(std::floor(gain / std::max(1, m_CoinsContainer->ChildCount())));
  m_TotalTimer.Kill();
  // Starts even when `FlyCoins` returned early for an inactive container, so the counter still
  // reaches the amount.
  m_TotalTimer = tween::DelayedCall(this, kTotalShownAfterSeconds, [this, amount] { UpdateCoins(amount); });
}

void CashAnimation::AnimateCoins(Ref<Node> origin, Ref<Node> target) {
  m_CashPerCoin = 0;
  FlyCoins(origin, target, 0.5f, 1);
}

void CashAnimation::FlyCoins(Ref<Node> origin, Ref<Node> target, float shortestSeconds, float longestSeconds) {
  m_CoinsContainer->SetPosition(WithZ(origin->Position(), m_CoinsContainer->Position().z));
  if (!m_CoinsContainer->ActiveInHierarchy()) return;
  // Taken once, before the first flight moves the coin; on a later call the first coin may be in
  // mid-air.
  if (!m_CoinHome) m_CoinHome = WithZ(m_CoinsContainer->Child(0)->LocalPosition(), 0);

  for (const Ref<Node>& coin : m_CoinsContainer->Children()) {
    const float seconds = Random.Float(shortestSeconds, longestSeconds);
    const Vec3 scatter{Random.Float(-125, 150), Random.Float(-25, 25), 0};
    tween::Kill(coin);
    coin->At(*m_CoinHome)->Scaled(0)->SetActive(true);
    tween::NewSequence(coin)
        .Append(tween::MoveLocal(coin, *m_CoinHome + scatter, kScatterSeconds).Ease(Ease::Linear))
        .Join(tween::Scale(coin, kCoinScale, kScatterSeconds).Ease(Ease::Linear))
        .Append(tween::Move(coin, WithZ(target->Position(), 0), seconds).Ease(Ease::Linear))
        .OnComplete(this, [this, coin] { LandCoin(coin); });
  }
}

void CashAnimation::LandCoin(Ref<Node> coin) {
  coin->At(*m_CoinHome)->SetActive(false);
  HapticsController.LowHapticImpact();
  BumpIcon(m_CashIcon, 0.2f, 0.1f, 1);
  ShowCash(lastCashAmount + m_CashPerCoin);
}

void CashAnimation::ShowCash(int amount) {
  lastCashAmount = amount;
  m_CashText->text = std::to_string(amount);
}

void CashAnimation::ShowDiamonds(int amount) {
  lastDiamondsAmount = amount;
  m_DiamondsText->text = std::to_string(amount);
  BumpIcon(m_DiamondIcon, 0.01f, 0.06f, 0);
}

}  // namespace salon
