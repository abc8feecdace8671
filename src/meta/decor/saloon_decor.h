#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

// Decorating by levels, for a salon without a catalogue.

namespace salon {

enum class SaloonDecorType {
  StationTable,
  Chair,
  Mirror,
  Sofa,
  Cabinet,
  SofaTable,
  Lamp,
  Rug,
  Wallpaper,
  Clock,
  Curtain,
  ToolsRack,
  Spotlight,
  Wall,
  FlowerPot,
  WallRack,
  PhotoFrames,
  Decals,
};

struct SaloonUpgradeCost {
  enum class Currency { Cash, Video, Gems };

  Currency currency = Currency::Cash;
  float value = 0;
};

struct SaloonUpgradeModel {
  int Level = 0;
  SaloonDecorType Type = SaloonDecorType::StationTable;
  SaloonUpgradeCost Cost;
};

/// The stored level of one kind of decoration.
class SaloonDecor {
 public:
  explicit SaloonDecor(SaloonDecorType type);

  SaloonDecorType Type;
  std::vector<SaloonUpgradeModel> m_Upgrades;

  int CurrentLevel() const { return level_; }
  void AddUpgrade(const SaloonUpgradeModel& model) { m_Upgrades.push_back(model); }
  void Upgrade();

 private:
  int level_;
};

/// The button that raises one kind of decoration, with a face for cash, for a video and for the top level.
class SaloonDecorationGroupUpgradeButton : public Component {
 public:
  Ref<Text> level;
  Ref<Node> buttonSimple;
  Ref<Node> buttonAd;
  Ref<Node> buttonMaxed;
  Ref<Image> backgroundImage;
  std::shared_ptr<Sprite> activeBackgroundSprite;
  std::shared_ptr<Sprite> disabledBackgroundSprite;
  Ref<Image> buttonImage;
  Color buttonActive{1};
  Color buttonDeactive{1};
  Ref<Node> cashIconObject;
  Ref<Node> diamondIconObject;

  float priceValue = 0;
  bool upgradeWithAd = false;
  bool isMaxed = false;
  bool isDiamondUpgrade = false;

  /// Greys it out if the player cannot pay.
  void CheckButtonStatus();
  void SetAdsState(bool state);
  void SetMaxed();
  void RewardedVideoLoaded();
};

}  // namespace salon
