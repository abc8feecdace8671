#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class ScreenBlur;
class Text;
struct Sprite;
}  // namespace engine

namespace salon {

class CashBurstAndCollectAnimationController;
class HeartAddAnimationController;
class LevelEndBonusRewardView;
class LevelEndRewardsBarView;
class LevelEndToolProgressBarView;

/// The widgets of the level-end screen.
struct LevelEndRefs {
  Ref<ParticleSystem> m_ConffetiParticle;
  Ref<ParticleSystem> m_MoneyShowerParticle;
  Ref<Node> m_VipParticles;
  Ref<ParticleSystem> m_HeartShowerParticle;
  Ref<ParticleSystem> m_HeartEyesShowerParticle;
  Ref<Image> m_Flash;
  Ref<ScreenBlur> m_BlurScreen;
  /// The dressing of an ordinary visit's ending, and of a VIP's.
  Ref<Node> m_NonBlurScreen;
  Ref<Node> magazineCoverContainer;
  Ref<Text> m_DayText;

  // The photo of her feet.
  Ref<Node> FeetImageContainer;
  Ref<Image> FeetImage;
  Ref<Text> LikeText;
  Ref<Text> m_InstaComment;
  Ref<Image> emoji;
  std::vector<std::shared_ptr<Sprite>> Emojis;

  // The satisfaction meter. Its emoji runs from local x -200 to 200.
  Ref<Node> SatisfactionContainer;
  Ref<Image> SatisfactionFiller;
  Ref<Image> Emoji;
  /// Five, the saddest first.
  std::vector<std::shared_ptr<Sprite>> Emojies;
  /// Templates.
  Ref<HeartAddAnimationController> HeartBurstAnimation;
  Ref<CashBurstAndCollectAnimationController> CashBurstAnimation;

  // The reward.
  Ref<LevelEndToolProgressBarView> m_ToolProgressView;
  Ref<LevelEndBonusRewardView> m_BonusRewardView;
  Ref<Node> m_EarnedReward;
  Ref<Text> m_buttonText;
  /// Shown when the visit closes the day.
  Ref<Text> m_contextualText;
  Ref<Node> m_CashTag;
  Ref<Text> m_EarnedCashText;
  Ref<Node> m_VIPCashTag;
  Ref<Text> m_VIPEarnedCashText;

  // The VIP's bonus banner, which only `ShowVIPBonusCash` shows.
  Ref<Node> vipBonusCashContainer;
  Ref<Node> bonusCashBanner;
  Ref<Node> rays;
  Ref<Text> m_VIPCustomerBonusCashText;
  Ref<Text> totalCashEarnedFromVIPCustomer;
  Ref<Text> diamondsEarnedFromVIPCustomer;

  // The post with the customer before and after her visit, and the day's bar. The level flow keeps them hidden.
  Ref<Node> m_InstaPost;
  Ref<Image> initialImage;
  Ref<Image> finalImage;
  Ref<Text> m_TotalLikes;
  Ref<Button> m_CollectButton;
  Ref<Button> m_AdsButton;
  Ref<LevelEndRewardsBarView> m_LevelEndRewardsBarView;
  /// By tool index.
  std::vector<std::shared_ptr<Sprite>> m_ToolIcons;
};

}  // namespace salon
